#include "writers/BotBarImages.h"

#include "writers/PictureSheet.h"

namespace writers {

namespace {

using Picture = SheetPicture;

// A button's four pictures: up in its colour, down darker, over lighter,
// disabled grey.
void add_button(std::vector<Picture>& out, std::initializer_list<const char*> names, int w, int h) {
    for (const char* n : names) out.push_back({n, w, h});
}

std::vector<Picture> botbar_pictures() {
    std::vector<Picture> p;
    // The blocks behind the buttons, the bar's full height.
    for (auto [name, w] : std::initializer_list<std::pair<const char*, int>>{{"bh1", 38},
                                                                             {"bh2", 40},
                                                                             {"bh3", 76},
                                                                             {"bh5", 112},
                                                                             {"bh7", 40},
                                                                             {"bh8", 38},
                                                                             {"udbg", 24},
                                                                             {"bgcenter", 142},
                                                                             {"SPACER", 4}})
        p.push_back({name, w, 39});
    p.push_back({"wallBg", 48, 37});
    p.push_back({"neBg", 40, 40});
    p.push_back({"ffbox", 308, 30});
    for (auto names : std::initializer_list<std::initializer_list<const char*>>{
             {"CHEF_U", "CHEF_D", "CHEF_O", "CHEF_DI"},
             {"REPORT_U", "REPORT_D", "REPORT_O", "REPOR_DI"},
             {"MENU_U", "MENU_D", "MENU_O", "MENU_DI"},
             {"RECIPE_U", "RECIPE_D", "RECIPE_O", "RECIP_DI"},
             {"RANT_U", "RANT_D", "RANT_O", "RANT_DI"},
             {"CUST_U", "CUST_D", "CUST_O", "CUST_DI"},
             {"BUILD_U", "BUILD_D", "BUILD_O", "BUILD_DI"},
             {"INTERU", "INTERD", "INTERO", "INTERDI"},
             {"UPG_U", "UPG_D", "UPG_O", "UPG_DI"},
             {"OPEN_U", "OPEN_D", "OPEN_O", "OPEN_DI"},
             {"CLOSEU", "CLOSED", "CLOSEO", "CLOSEDI"},
             {"REO_U", "REO_D", "REO_O", "REO_DI"},
             {"MSG_U", "MSG_D", "MSG_O", "MSG_DI", "msg_1", "msg_2", "msg_3"},
             {"neU", "neD1", "neD2", "neO", "neDi"},
             {"tipsU", "tipsD1", "tipsD2", "tipsO", "tipsDi"},
             {"advU", "advD", "advO", "advDi"}})
        add_button(p, names, 33, 33);
    add_button(p, {"OPTION_U", "OPTION_D", "OPTION_O"}, 33, 38);
    add_button(p, {"PLAY_U", "PLAY_O", "PLAY_DI", "STOP_U", "STOP_O", "STOP_DI"}, 18, 18);
    add_button(p, {"SPD_ON", "SPD_OFF"}, 8, 20);
    add_button(p, {"FLUPU", "FLUPD", "FLUPO", "FLUPDI", "FLDOU", "FLDOD", "FLDOO", "FLDODI"}, 16, 16);
    add_button(p, {"wallU", "wallD", "wallO", "wallDi", "wallNoU", "wallNoD", "wallNoO", "wallNoDi"}, 24, 24);
    return p;
}

std::vector<Picture> closein_pictures() {
    std::vector<Picture> p = {{"TL", 16, 16},     {"TR", 25, 16},    {"BL", 16, 32},    {"BR", 25, 32},
                              {"T", 4, 16},       {"B", 4, 32},      {"L", 16, 4},      {"R", 25, 4},
                              {"1PX", 4, 4},      {"arrow", 20, 14}, {"open", 120, 28}, {"close", 120, 28},
                              {"reopen", 120, 28}};
    for (const char* code : {"ST", "FR", "MU", "SE", "IT"})
        for (const char* suffix : {"", "O", "C"}) p.push_back({std::string(code) + suffix, 120, 96});
    return p;
}

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The state of a button picture from its name: 0 up, 1 down, 2 over, 3 disabled.
int state_of(const std::string& n) {
    if (ends_with(n, "DI") || ends_with(n, "Di")) return 3;
    if (n == "SPD_ON" || n == "neD1" || n == "tipsD1") return 1;
    if (ends_with(n, "_D") || n == "CLOSED" || n == "INTERD" || n == "FLUPD" || n == "FLDOD" ||
        n == "wallD" || n == "wallNoD" || n == "advD")
        return 1;
    if (ends_with(n, "_O") || ends_with(n, "O")) return 2;
    return 0;
}

uint32_t shade(uint32_t argb, int state) {
    auto channel = [&](int shift) { return int((argb >> shift) & 0xFF); };
    int r = channel(16), g = channel(8), b = channel(0);
    if (state == 1) r /= 2, g /= 2, b /= 2;
    if (state == 2) r = (r + 255) / 2, g = (g + 255) / 2, b = (b + 255) / 2;
    if (state == 3) r = g = b = 110;
    return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

}  // namespace

std::vector<ImageRow> botbar_rows() {
    return pack_sheet(botbar_pictures(), "botbar", botbar_sheet_width, botbar_sheet_height);
}

std::vector<ImageRow> closein_rows() {
    return pack_sheet(closein_pictures(), "CLOSEIN", closein_sheet_width, closein_sheet_height);
}

uint32_t botbar_colour(const std::string& n) {
    if (n.rfind("bh", 0) == 0 || n == "udbg" || n == "neBg") return 0xFF30343C;
    if (n == "bgcenter") return 0xFF202830;
    if (n == "SPACER") return 0xFF282C34;
    if (n == "wallBg") return 0xFF3A3A44;
    if (n == "ffbox") return 0xFFE8D890;
    if (n == "SPD_ON") return 0xFF40E040;
    if (n == "SPD_OFF") return 0xFF406040;
    if (n == "msg_1") return 0xFFFFE060;
    if (n == "msg_2") return 0xFFFFB040;
    if (n == "msg_3") return 0xFFFF8020;
    if (n == "neD1") return 0xFFFF6060;
    if (n == "neD2") return 0xFFC03030;
    if (n == "tipsD2") return 0xFF60FFFF;
    const int state = state_of(n);
    uint32_t base = 0xFF808080;
    if (n.rfind("CHEF", 0) == 0)
        base = 0xFFC04848;
    else if (n.rfind("REPO", 0) == 0)
        base = 0xFF4878C0;
    else if (n.rfind("MENU", 0) == 0)
        base = 0xFFC09048;
    else if (n.rfind("RECIP", 0) == 0)
        base = 0xFF90C048;
    else if (n.rfind("RANT", 0) == 0)
        base = 0xFF48C0A8;
    else if (n.rfind("CUST", 0) == 0)
        base = 0xFFC048B0;
    else if (n.rfind("BUILD", 0) == 0)
        base = 0xFFB0A040;
    else if (n.rfind("INTER", 0) == 0)
        base = 0xFF8060C0;
    else if (n.rfind("UPG", 0) == 0)
        base = 0xFF50A0E0;
    else if (n.rfind("OPEN", 0) == 0)
        base = 0xFF40C040;
    else if (n.rfind("CLOSE", 0) == 0)
        base = 0xFFE04040;
    else if (n.rfind("REO", 0) == 0)
        base = 0xFF40A0A0;
    else if (n.rfind("PLAY", 0) == 0)
        base = 0xFF40D040;
    else if (n.rfind("STOP", 0) == 0)
        base = 0xFFD04040;
    else if (n.rfind("MSG", 0) == 0)
        base = 0xFFA0A060;
    else if (n.rfind("ne", 0) == 0)
        base = 0xFFA06060;
    else if (n.rfind("tips", 0) == 0)
        base = 0xFF60A0A0;
    else if (n.rfind("adv", 0) == 0)
        base = 0xFFA07040;
    else if (n.rfind("OPTION", 0) == 0)
        base = 0xFF707090;
    else if (n.rfind("FL", 0) == 0)
        base = 0xFF9090C0;
    else if (n.rfind("wall", 0) == 0)
        base = n.rfind("wallNo", 0) == 0 ? 0xFFC0A080 : 0xFF80A0C0;
    return shade(base, state);
}

uint32_t closein_colour(const std::string& n) {
    if (n == "TL") return 0xFFE0C080;
    if (n == "TR") return 0xFFC0E080;
    if (n == "BL") return 0xFF80C0E0;
    if (n == "BR") return 0xFFE080C0;
    if (n == "T" || n == "B" || n == "L" || n == "R") return 0xFFB09060;
    if (n == "1PX") return 0xFFF0E8D8;
    if (n == "arrow") return 0xFFE03030;
    if (n == "open") return 0xFF30B030;
    if (n == "close") return 0xFFB03030;
    if (n == "reopen") return 0xFF3090B0;
    // The restaurant pictures: the kind's colour, light open and dark closed.
    uint32_t base = 0xFFA08060;
    if (n.rfind("FR", 0) == 0) base = 0xFF6080C0;
    if (n.rfind("MU", 0) == 0) base = 0xFF80A060;
    if (n.rfind("SE", 0) == 0) base = 0xFF60A0A0;
    if (n.rfind("IT", 0) == 0) base = 0xFFC06060;
    if (ends_with(n, "C")) return shade(base, 1);
    if (ends_with(n, "O")) return shade(base, 2);
    return base;
}

std::vector<uint32_t> botbar_sheet() {
    return paint_sheet(botbar_rows(), botbar_sheet_width, botbar_sheet_height, botbar_colour,
                       SheetStyle::rimmed);
}

std::vector<uint32_t> closein_sheet() {
    return paint_sheet(closein_rows(), closein_sheet_width, closein_sheet_height, closein_colour,
                       SheetStyle::rimmed);
}

}  // namespace writers

#include "writers/CustomerImages.h"

#include <map>

#include "writers/PictureSheet.h"

namespace writers {

namespace {

struct Picture {
    const char* name;
    int w, h;
    uint32_t colour;
};

// Laid out left to right in shelves by the order below.
const Picture pictures[] = {
    {"panelTp", 232, 72, 0xFF6A4A30}, {"panelCt", 232, 16, 0xFF5A3E28},  {"panelBt", 232, 24, 0xFF6A4A30},
    {"NAMEBAR", 168, 16, 0xFF2E4A6A}, {"LISTDARK", 184, 16, 0xFFD8C8A8}, {"LISTLIGH", 184, 16, 0xFFECE0C8},
    {"LISTD", 184, 16, 0xFFF0D890},   {"LISTO", 184, 16, 0xFFF8ECC0},    {"WHITLINE", 168, 2, 0xFFFFFFFF},
    {"CUSTDISP", 72, 56, 0xFF203040}, {"ICONS", 62, 18, 0xFF3A5A7A},     {"orBox", 40, 40, 0xFF8A6A48},
    {"offer_up", 40, 24, 0xFF3C9A40}, {"offer_dn", 40, 24, 0xFF2A6E2E},  {"offer_hl", 40, 24, 0xFF5CC060},
    {"offer_ds", 40, 24, 0xFF707070}, {"GOLISTU", 28, 14, 0xFF4060A0},   {"GOLISTD", 28, 14, 0xFF304880},
    {"GOLISTO", 28, 14, 0xFF6080C0},  {"GOLISTDI", 28, 14, 0xFF606060},  {"PROFU", 26, 18, 0xFFA07040},
    {"PROFD", 26, 18, 0xFF805030},    {"PROFO", 26, 18, 0xFFC09060},     {"ORDERU", 26, 18, 0xFF40A070},
    {"ORDERD", 26, 18, 0xFF308050},   {"ORDERO", 26, 18, 0xFF60C090},    {"COMPU", 26, 18, 0xFFA04060},
    {"COMPD", 26, 18, 0xFF803048},    {"COMPO", 26, 18, 0xFFC06080},     {"CLOSEU", 16, 14, 0xFFB03030},
    {"CLOSED", 16, 14, 0xFF802020},   {"CLOSEO", 16, 14, 0xFFD05050},    {"BACK_U", 16, 16, 0xFF4070B0},
    {"BACK_D", 16, 16, 0xFF305890},   {"BACK_O", 16, 16, 0xFF6090D0},    {"NEXT_U", 16, 16, 0xFF4070B0},
    {"NEXT_D", 16, 16, 0xFF305890},   {"NEXT_O", 16, 16, 0xFF6090D0},    {"SBAR_P", 8, 10, 0xFF40C040},
    {"SBAR_M", 8, 10, 0xFFE03030},    {"break", 16, 16, 0xFFE0C060},     {"app", 16, 16, 0xFF80C060},
    {"soup", 16, 16, 0xFFD08040},     {"main", 16, 16, 0xFFC04040},      {"dessert", 16, 16, 0xFFE080C0},
    {"coldbev", 16, 16, 0xFF60A0E0},  {"hotbev", 16, 16, 0xFFA06030},    {"dSignS", 8, 10, 0xFF208020},
    {"STARW", 10, 10, 0xFFF0D020},    {"STARH", 5, 10, 0xFFF0D020},      {"SATISW", 10, 10, 0xFFF08020},
    {"SATISH", 5, 10, 0xFFF08020},    {"satisW", 14, 14, 0xFFFF60A0},    {"waiting", 8, 10, 0xFF90A0B0},
    {"BUDGETW", 10, 10, 0xFF40B060},  {"FEMALE", 8, 12, 0xFFE070A0},     {"MALE", 8, 12, 0xFF7090E0},
    {"complain", 10, 10, 0xFFD03030}, {"sbvtop", 10, 5, 0xFF503828},     {"sbvcen", 10, 4, 0xFF604430},
    {"sbvbot", 10, 5, 0xFF503828},    {"sbvtop_u", 14, 9, 0xFFB09070},   {"sbvcen_u", 14, 4, 0xFFA08060},
    {"sbvbot_u", 14, 9, 0xFFB09070},  {"sbvtop_o", 14, 9, 0xFFD0B090},   {"sbvcen_o", 14, 4, 0xFFC0A080},
    {"sbvbot_o", 14, 9, 0xFFD0B090},  {"sbvtop_d", 14, 9, 0xFF907050},   {"sbvcen_d", 14, 4, 0xFF806040},
    {"sbvbot_d", 14, 9, 0xFF907050},
};

// The nine parts of a frame: the edges lighter than the centre.
struct Frame {
    const char* stem;
    uint32_t edge, centre;
};
const Frame frames[] = {{"LINES", 0xFF8A6A48, 0xFF4A3424},
                        {"COMBOXD", 0xFF304860, 0xFF243A50},
                        {"COMBOXL", 0xFF4A6A88, 0xFF3A5A78}};

// The pictures in sheet order, the frames' nine parts after the rest.
std::vector<SheetPicture> sheet_pictures() {
    std::vector<SheetPicture> out;
    for (const Picture& p : pictures) out.push_back({p.name, p.w, p.h, p.colour});
    for (const Frame& f : frames)
        for (int i = 0; i < 9; ++i)
            out.push_back({f.stem + std::to_string(i), 8, 8, i == 4 ? f.centre : f.edge});
    return out;
}

}  // namespace

std::vector<ImageRow> customer_rows() {
    return pack_sheet(sheet_pictures(), "CUSTOM", customer_sheet_width, customer_sheet_height);
}

uint32_t customer_colour(const std::string& name) {
    static const std::map<std::string, uint32_t> m = [] {
        std::map<std::string, uint32_t> colours;
        for (const SheetPicture& p : sheet_pictures()) colours[p.name] = p.colour;
        return colours;
    }();
    const auto it = m.find(name);
    return it == m.end() ? 0 : it->second;
}

std::vector<uint32_t> customer_sheet() {
    return paint_sheet(customer_rows(), customer_sheet_width, customer_sheet_height, customer_colour);
}

}  // namespace writers

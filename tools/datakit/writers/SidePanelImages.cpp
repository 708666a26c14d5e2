#include "writers/SidePanelImages.h"

#include "writers/PictureSheet.h"

namespace writers {

namespace {

// The list scroll bar's track and thumb, in the colours of one panel.
void add_scroll_bar(std::vector<SheetPicture>& out, uint32_t track, uint32_t thumb) {
    for (const char* n : {"sbvtop", "sbvbot"}) out.push_back({n, 10, 5, track});
    out.push_back({"sbvcen", 10, 4, track + 0x101010});
    const char* states[3] = {"u", "o", "d"};
    for (int s = 0; s < 3; ++s) {
        const uint32_t c = thumb + uint32_t(s) * 0x0C0C0C;
        out.push_back({std::string("sbvtop_") + states[s], 14, 9, c});
        out.push_back({std::string("sbvcen_") + states[s], 14, 4, c + 0x040404});
        out.push_back({std::string("sbvbot_") + states[s], 14, 9, c});
    }
}

// A nine-part frame: 8 x 8 parts, the edges lighter than the centre.
void add_frame(std::vector<SheetPicture>& out, const char* stem, uint32_t edge, uint32_t centre) {
    for (int i = 0; i < 9; ++i) out.push_back({stem + std::to_string(i), 8, 8, i == 4 ? centre : edge});
}

const std::vector<SheetPicture>& rest_pane_pictures() {
    static const std::vector<SheetPicture> list = [] {
        std::vector<SheetPicture> p = {
            {"panelTp", 240, 152, 0xFF5C4030}, {"panelCt", 240, 16, 0xFF4C3424},
            {"panelBt", 240, 72, 0xFF5E4232},  {"namebar", 168, 16, 0xFF2E4A6A},
            {"addbox", 168, 32, 0xFF38506C},   {"graph", 168, 92, 0xFF203040},
            {"cityname", 160, 16, 0xFFC8B088}, {"listDa", 160, 16, 0xFF6A5A48},
            {"listLi", 160, 16, 0xFF7E6C58},   {"listD", 160, 16, 0xFF9A8030},
            {"listO", 160, 16, 0xFF8E7C68},    {"CLOSEU", 16, 14, 0xFFB03030},
            {"CLOSED", 16, 14, 0xFF802020},    {"CLOSEO", 16, 14, 0xFFD05050},
            {"switchU", 24, 14, 0xFF4060A0},   {"switchD", 24, 14, 0xFF304880},
            {"switchO", 24, 14, 0xFF6080C0},   {"switchDi", 24, 14, 0xFF606060},
            {"back_u", 16, 16, 0xFF4070B0},    {"back_d", 16, 16, 0xFF305890},
            {"back_o", 16, 16, 0xFF6090D0},    {"next_u", 16, 16, 0xFF4272B2},
            {"next_d", 16, 16, 0xFF325A92},    {"next_o", 16, 16, 0xFF6292D2},
            {"reportU", 32, 20, 0xFF40A070},   {"reportD", 32, 20, 0xFF308050},
            {"reportO", 32, 20, 0xFF60C090},   {"profitU", 28, 20, 0xFFA07040},
            {"profitD", 28, 20, 0xFF805030},   {"profitO", 28, 20, 0xFFC09060},
            {"revenU", 28, 20, 0xFFA04060},    {"revenD", 28, 20, 0xFF803048},
            {"revenO", 28, 20, 0xFFC06080},    {"expU", 8, 8, 0xFF30B0B0},
            {"expD", 8, 8, 0xFF208080},        {"expO", 8, 8, 0xFF50D0D0},
            {"closU", 8, 8, 0xFFB0B030},       {"closD", 8, 8, 0xFF808020},
            {"closO", 8, 8, 0xFFD0D050},       {"SBAR_P", 8, 10, 0xFF40C040},
            {"SBAR_M", 8, 10, 0xFFE03030},     {"usa", 20, 14, 0xFF3050C0},
            {"french", 20, 14, 0xFF2040E0},    {"italian", 20, 14, 0xFF20A040},
            {"STAR_W", 12, 12, 0xFFF0D020},    {"STAR_H", 6, 12, 0xFFE0C010},
        };
        add_scroll_bar(p, 0xFF503828, 0xFFB09070);
        return p;
    }();
    return list;
}

const std::vector<SheetPicture>& mini_map_pictures() {
    static const std::vector<SheetPicture> list = {
        {"panelLt", 104, 184, 0xFF4A5A3A}, {"panelRt", 64, 184, 0xFF4C5C3C}, {"panelCt", 8, 184, 0xFF3E4E30},
        {"CLOSEU", 16, 14, 0xFFB03030},    {"CLOSED", 16, 14, 0xFF802020},   {"CLOSEO", 16, 14, 0xFFD05050},
        {"OWNERU", 28, 28, 0xFF4060A0},    {"OWNERD", 28, 28, 0xFF304880},   {"OWNERO", 28, 28, 0xFF6080C0},
        {"PROFITU", 28, 28, 0xFFA07040},   {"PROFITD", 28, 28, 0xFF805030},  {"PROFITO", 28, 28, 0xFFC09060},
        {"LANDVAU", 28, 28, 0xFF40A070},   {"LANDVAD", 28, 28, 0xFF308050},  {"LANDVAO", 28, 28, 0xFF60C090},
        {"ALLRESTU", 32, 24, 0xFF7050A0},  {"ALLRESTD", 32, 24, 0xFF583E80}, {"ALLRESTO", 32, 24, 0xFF9070C0},
        {"MYRESTU", 32, 24, 0xFF50A0A0},   {"MYRESTD", 32, 24, 0xFF3E8080},  {"MYRESTO", 32, 24, 0xFF70C0C0},
        {"OPPRESTU", 32, 24, 0xFFA05050},  {"OPPRESTD", 32, 24, 0xFF803E3E}, {"OPPRESTO", 32, 24, 0xFFC07070},
        {"lndMarkU", 10, 10, 0xFFE0E040},  {"lndMarkO", 10, 10, 0xFFF0F070}, {"scabar", 40, 10, 0xFFC060B0},
        {"scabar2", 40, 10, 0xFF6060C0},
    };
    return list;
}

const std::vector<SheetPicture>& message_pictures() {
    static const std::vector<SheetPicture> list = [] {
        std::vector<SheetPicture> p = {
            {"mpanel1", 360, 8, 0xFF3A4A5A},  {"listdar", 276, 40, 0xFF8A9AAA},
            {"listlig", 276, 40, 0xFFA4B4C4}, {"listdow", 276, 40, 0xFFC0B060},
            {"listove", 276, 40, 0xFFB8C8D8}, {"closeU", 16, 14, 0xFFB03030},
            {"closeD", 16, 14, 0xFF802020},   {"closeO", 16, 14, 0xFFD05050},
            {"listo", 40, 14, 0xFF4060A0},    {"listd", 40, 14, 0xFF304880},
            {"listh", 40, 14, 0xFF6080C0},    {"listn", 40, 14, 0xFF606060},
            {"detailo", 40, 14, 0xFF40A070},  {"detaild", 40, 14, 0xFF308050},
            {"detailh", 40, 14, 0xFF60C090},  {"detailn", 40, 14, 0xFF626262},
            {"nextout", 16, 16, 0xFF4070B0},  {"nextdown", 16, 16, 0xFF305890},
            {"nextover", 16, 16, 0xFF6090D0}, {"prevout", 16, 16, 0xFF7040B0},
            {"prevdown", 16, 16, 0xFF583090}, {"prevover", 16, 16, 0xFF9060D0},
            {"light_r", 10, 10, 0xFFE02020},  {"light_g", 10, 10, 0xFF20E020},
        };
        add_frame(p, "mpanelt", 0xFF50606E, 0xFF2C3C4C);
        add_frame(p, "mpanelb", 0xFF52626F, 0xFF2E3E4E);
        add_scroll_bar(p, 0xFF283850, 0xFF7090B0);
        return p;
    }();
    return list;
}

}  // namespace

std::vector<ImageRow> rest_pane_rows() {
    return pack_sheet(rest_pane_pictures(), "RESTPANE", rest_pane_sheet_width, rest_pane_sheet_height);
}

std::vector<ImageRow> mini_map_rows() {
    return pack_sheet(mini_map_pictures(), "MINIMAP", mini_map_sheet_width, mini_map_sheet_height);
}

std::vector<ImageRow> message_rows() {
    return pack_sheet(message_pictures(), "MESSAGIN", message_sheet_width, message_sheet_height);
}

uint32_t rest_pane_colour(const std::string& name) {
    return sheet_colour(rest_pane_pictures(), name);
}

uint32_t mini_map_colour(const std::string& name) {
    return sheet_colour(mini_map_pictures(), name);
}

uint32_t message_colour(const std::string& name) {
    return sheet_colour(message_pictures(), name);
}

uint32_t landmark_colour(const std::string& texture) {
    if (texture == "PARIS") return 0xFF9060D0;
    if (texture == "ROME") return 0xFFD09060;
    if (texture == "LALV") return 0xFF60D090;
    return 0;
}

std::vector<uint32_t> rest_pane_sheet() {
    return paint_sheet(rest_pane_rows(), rest_pane_sheet_width, rest_pane_sheet_height, rest_pane_colour);
}

std::vector<uint32_t> mini_map_sheet() {
    return paint_sheet(mini_map_rows(), mini_map_sheet_width, mini_map_sheet_height, mini_map_colour);
}

std::vector<uint32_t> message_sheet() {
    return paint_sheet(message_rows(), message_sheet_width, message_sheet_height, message_colour);
}

}  // namespace writers

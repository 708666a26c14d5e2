#include "writers/TopBarImages.h"

#include "writers/PictureSheet.h"

namespace writers {

namespace {

struct Piece {
    const char* name;
    int w, h;
    uint32_t colour;
};

// Bar blocks in blues, buttons in greys and greens, the lists in browns.
const Piece pieces[] = {
    {"TBLEFT", 100, 24, 0xFF203A5C},   {"TBLEFT1", 100, 24, 0xFF24405E},  {"seatOccu", 48, 24, 0xFF2A4868},
    {"TBCENTER", 285, 24, 0xFF1E3450}, {"TBRIGHT", 117, 24, 0xFF28466A},  {"SPACER", 4, 24, 0xFF101C2C},
    {"LEFT_U", 14, 16, 0xFFB0B8C0},    {"LEFT_D", 14, 16, 0xFF808890},    {"LEFT_O", 14, 16, 0xFFD8E0E8},
    {"RIGHT_U", 14, 16, 0xFFB0B8C2},   {"RIGHT_D", 14, 16, 0xFF808892},   {"RIGHT_O", 14, 16, 0xFFD8E0EA},
    {"EXTER_U", 20, 18, 0xFFC07830},   {"EXTER_D", 20, 18, 0xFF905820},   {"EXTER_O", 20, 18, 0xFFE09850},
    {"EXTER_DI", 20, 18, 0xFF605850},  {"MAPU", 28, 18, 0xFF3C9A40},      {"MAPD", 28, 18, 0xFF2A6E2E},
    {"MAPO", 28, 18, 0xFF5CC060},      {"MAPDI", 28, 18, 0xFF506050},     {"STAR_W", 6, 12, 0xFFF0D020},
    {"STAR_H", 6, 12, 0xFFB09010},     {"french", 24, 18, 0xFF2040C0},    {"italian", 24, 18, 0xFF20A040},
    {"usa", 24, 18, 0xFFC02030},       {"c_dark", 116, 20, 0xFF3A2A1C},   {"c_down", 116, 20, 0xFF5A4028},
    {"c_over", 116, 20, 0xFF6E5034},   {"b_dark", 256, 20, 0xFF3C2C1E},   {"b_down", 256, 20, 0xFF5C422A},
    {"b_over", 256, 20, 0xFF705236},   {"ft", 4, 4, 0xFFA08060},          {"fd", 4, 2, 0xFFA08062},
    {"flc", 8, 8, 0xFFA08064},         {"frc", 8, 8, 0xFFA08066},         {"fb", 2, 4, 0xFFA08068},
    {"sbvtop", 10, 5, 0xFF505860},     {"sbvcen", 10, 4, 0xFF485058},     {"sbvbot", 10, 5, 0xFF505862},
    {"sbvtop_u", 12, 9, 0xFFC8C8C8},   {"sbvcen_u", 12, 4, 0xFFC0C0C0},   {"sbvbot_u", 12, 9, 0xFFC8C8CA},
    {"sbvtop_o", 12, 9, 0xFFE8E8E8},   {"sbvcen_o", 12, 4, 0xFFE0E0E0},   {"sbvbot_o", 12, 9, 0xFFE8E8EA},
    {"sbvtop_d", 12, 9, 0xFF989898},   {"sbvcen_d", 12, 4, 0xFF909090},   {"sbvbot_d", 12, 9, 0xFF98989A},
    {"CUSTSAT", 104, 32, 0xFF6A2A5A},  {"OKU", 40, 28, 0xFF3C9A42},       {"okD", 40, 28, 0xFF2A6E30},
    {"OKH", 40, 28, 0xFF5CC062},       {"smilefac", 120, 120, 0xFFF0C040}, {"panel_10", 16, 26, 0xFF6080A0},
    {"panel_11", 4, 26, 0xFF6080A2},   {"panel_12", 23, 26, 0xFF6080A4},  {"panel_13", 16, 23, 0xFF6080A6},
    {"panel_14", 4, 23, 0xFF6080A8},   {"panel_15", 23, 23, 0xFF6080AA},
};

}  // namespace

std::vector<ImageRow> topbar_rows() {
    std::vector<SheetPicture> all;
    for (const Piece& p : pieces) all.push_back({p.name, p.w, p.h, p.colour});
    // The box's frame and the frames behind its picture and figure: corners
    // and edges of nine parts.
    for (const char* stem : {"top", "bg"})
        for (int i = 0; i < 9; ++i) all.push_back({std::string(stem) + std::to_string(i), 16, 16});
    return pack_sheet(all, "topbar", topbar_sheet_width, topbar_sheet_height);
}

uint32_t topbar_colour(const std::string& name) {
    for (const Piece& p : pieces)
        if (name == p.name) return p.colour;
    if (name == "top4") return 0xFFE8E0D0;
    if (name.rfind("top", 0) == 0) return 0xFF6080A0;
    if (name == "bg4") return 0xFF284060;
    return 0xFF405870;  // the edges of "bg"
}

std::vector<uint32_t> topbar_sheet() {
    return paint_sheet(topbar_rows(), topbar_sheet_width, topbar_sheet_height, topbar_colour);
}

}  // namespace writers

#include "writers/FoodMenuImages.h"

#include "writers/PictureSheet.h"

namespace writers {

namespace {

struct Picture {
    const char* name;
    int w, h;
    uint32_t colour;
};

// Packed left to right in rows of the sheet.
const Picture food_menu_pictures[] = {
    {"fmenuL", 208, 55, 0xFF503018},  {"1px", 1, 55, 0xFF603820},       {"center", 80, 55, 0xFF704028},
    {"fmenuR", 37, 55, 0xFF583420},   {"TitleOF", 36, 36, 0xFF2060A0},  {"TitleON", 36, 36, 0xFF104070},
    {"TitleHL", 36, 36, 0xFF4080C0},  {"TextOF", 36, 36, 0xFF20A060},   {"TextON", 36, 36, 0xFF107040},
    {"TextHL", 36, 36, 0xFF40C080},   {"BackOF", 36, 36, 0xFFA06020},   {"BackON", 36, 36, 0xFF704010},
    {"BackHL", 36, 36, 0xFFC08040},   {"DetailOF", 36, 36, 0xFF8030A0}, {"DetailON", 36, 36, 0xFF602080},
    {"DetailHL", 36, 36, 0xFFA050C0}, {"DetailDi", 36, 36, 0xFF606060}, {"berbton", 36, 36, 0xFFC0A020},
    {"berbtDn", 36, 36, 0xFF907010},  {"berbtHl", 36, 36, 0xFFE0C040},  {"AddOF", 36, 36, 0xFF30A0A0},
    {"AddON", 36, 36, 0xFF207070},    {"AddHL", 36, 36, 0xFF50C0C0},    {"DelOF", 36, 36, 0xFFC03030},
    {"DelON", 36, 36, 0xFF902020},    {"DelHL", 36, 36, 0xFFE05050},    {"DelDis", 36, 36, 0xFF707070},
    {"ArLeUn", 16, 14, 0xFF3050D0},   {"ArLeSe", 16, 14, 0xFF2038A0},   {"ArLeH", 16, 14, 0xFF5070F0},
    {"ArRiUn", 16, 14, 0xFFD05030},   {"ArRiSe", 16, 14, 0xFFA03820},   {"ArRiH", 16, 14, 0xFFF07050},
    {"closeUP", 20, 20, 0xFFB02060},  {"closeDN", 20, 20, 0xFF801040},  {"closeHL", 20, 20, 0xFFD04080},
    {"discA_U", 40, 24, 0xFF20B0E0},  {"discA_D", 40, 24, 0xFF1080B0},  {"discA_H", 40, 24, 0xFF40D0F0},
    {"discAddU", 16, 16, 0xFF40E040}, {"discAddD", 16, 16, 0xFF20B020}, {"discAddH", 16, 16, 0xFF80F080},
    {"discSubU", 16, 16, 0xFFE04040}, {"discSubD", 16, 16, 0xFFB02020}, {"discSubH", 16, 16, 0xFFF08080},
    {"discBar", 80, 20, 0xFF305070},  {"discBarL", 20, 16, 0xFF405060}, {"discBarR", 20, 16, 0xFF506070},
    {"price1px", 1, 16, 0xFF485868},  {"recipehl", 4, 4, 0xFFF0E0A0},   {"cs_U", 16, 16, 0xFF6040E0},
    {"cs_D", 16, 16, 0xFF4020B0},     {"cs_H", 16, 16, 0xFF8060F0},     {"starall", 8, 8, 0xFFFFD700},
    {"starhalf", 8, 8, 0xFFFF8C00},   {"plate_fu", 10, 10, 0xFFE8E8F8}, {"plate_ha", 10, 10, 0xFFA8A8C8},
    {"ICWinCC", 18, 25, 0xFFD4AF37},
};

std::vector<SheetPicture> sheet_pictures() {
    std::vector<SheetPicture> out;
    for (const Picture& p : food_menu_pictures) out.push_back({p.name, p.w, p.h, p.colour});
    return out;
}

std::string back_texture(int style) {
    return "FDMUBK" + std::to_string(style);
}

}  // namespace

std::vector<ImageRow> food_menu_rows() {
    return pack_sheet(sheet_pictures(), "FOODMENU", food_menu_sheet_width, food_menu_sheet_height, 2);
}

uint32_t food_menu_colour(const std::string& name) {
    for (const Picture& p : food_menu_pictures)
        if (name == p.name) return p.colour;
    return 0;
}

std::vector<uint32_t> food_menu_sheet() {
    return paint_sheet(food_menu_rows(), food_menu_sheet_width, food_menu_sheet_height, food_menu_colour);
}

// The spread 544 x 360 at the top left, the cover 273 x 360 beside it; the
// separate pages of styles 8 and 9 under them, the others' the spread's halves.
std::vector<ImageRow> food_menu_back_rows(int style) {
    const std::string t = back_texture(style);
    const bool split = style == 8 || style == 9;
    return {
        {"BackIn", t, 0, 0, 543, 359, 0, 544, 360},
        {"cover", t, 546, 0, 818, 359, 0, 273, 360},
        split ? ImageRow{"pageleft", t, 0, 362, 272, 721, 0, 273, 360}
              : ImageRow{"pageleft", t, 0, 0, 272, 359, 0, 273, 360},
        split ? ImageRow{"pagerigh", t, 275, 362, 547, 721, 0, 273, 360}
              : ImageRow{"pagerigh", t, 271, 0, 543, 359, 0, 273, 360},
    };
}

uint32_t food_menu_back_colour(int style, const std::string& name) {
    // A light paper per style, the cover darker; separate pages a shade apart.
    const uint32_t shade = uint32_t(style) * 6;
    const uint32_t paper = 0xFFF0E0C0 - (shade << 16) - (shade << 8);
    if (name == "cover") return 0xFFC89060 + (shade << 8);
    if (name == "pagerigh" && (style == 8 || style == 9)) return paper - 0x00101010;
    return paper;
}

std::vector<uint32_t> food_menu_back_sheet(int style) {
    return paint_sheet(food_menu_back_rows(style), food_menu_back_width, food_menu_back_height,
                       [style](const std::string& name) { return food_menu_back_colour(style, name); });
}

}  // namespace writers

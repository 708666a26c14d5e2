#include "writers/RecipeBookImages.h"

#include "writers/PictureSheet.h"

namespace writers {

namespace {

using Picture = SheetPicture;

// Up, down, over and disabled states of a button: its colour, half as
// bright, a quarter brighter, and greyed.
void add_button(std::vector<Picture>& out, const std::vector<std::string>& names, int w, int h,
                uint32_t rgb) {
    const uint32_t states[] = {rgb, (rgb >> 1) & 0x7F7F7F, rgb + ((0xFFFFFF - rgb) >> 2 & 0x3F3F3F),
                               ((rgb >> 2) & 0x3F3F3F) + 0x404040};
    for (size_t i = 0; i < names.size(); ++i) out.push_back({names[i], w, h, 0xFF000000u | states[i]});
}

std::vector<Picture> general() {
    std::vector<Picture> p = {{"panel", 631, 407, 0xFF6A4A2A}};
    add_button(p, {"DupliOF", "DupliON", "DupliH"}, 32, 32, 0x3080C0);
    add_button(p, {"closeUP", "closeDN", "closeHL"}, 20, 20, 0xC03030);
    add_button(p, {"TofoodOF", "TofoodON", "TofoodH", "TofoodDS"}, 32, 32, 0x30A050);
    add_button(p, {"FoodMeUp", "FoodMeDn", "FoodMeHl", "FoodMeDs"}, 32, 32, 0xA0A030);
    add_button(p, {"trecipUP", "trecipDN", "trecipHL", "trecipDS"}, 32, 32, 0x9040B0);
    add_button(p, {"tfoodUP", "tfoodDN", "tfoodHL", "tfoodDS"}, 32, 32, 0x40B0A0);
    add_button(p, {"ccU", "ccD", "ccH"}, 32, 32, 0xB07040);
    add_button(p, {"ccLeftUp", "ccLeftDn", "ccLeftHl"}, 32, 32, 0x7070B0);
    add_button(p, {"ccRighUp", "ccRighDn", "ccRighHl"}, 32, 32, 0x70B070);
    add_button(p, {"ArLeUn", "ArLeSe", "ArLeH"}, 16, 24, 0xD0A060);
    add_button(p, {"ArRiUn", "ArRiSe", "ArRiH"}, 16, 24, 0x60A0D0);
    add_button(p, {"breakfUP", "breakfDN", "breakfHL", "breakfDI"}, 36, 28, 0xE08040);
    add_button(p, {"AppetiOF", "AppetiON", "AppetiH", "AppetiDI"}, 31, 28, 0x80E040);
    add_button(p, {"SoupOF", "SoupON", "SoupH", "SoupDI"}, 31, 28, 0x40E080);
    add_button(p, {"MainCoOF", "MainCoON", "MainCoH", "MainCoDI"}, 31, 28, 0x4080E0);
    add_button(p, {"DesserOF", "DesserON", "DesserH", "DesserDI"}, 31, 28, 0xE04080);
    p.push_back({"dropdtop", 256, 16, 0xFF504030});
    p.push_back({"dropd1px", 256, 1, 0xFF584838});
    p.push_back({"dropdbot", 256, 8, 0xFF605040});
    p.push_back({"dropdbo1", 234, 48, 0xFF806850});
    p.push_back({"dropdbo2", 234, 48, 0xFF907860});
    add_recipe_page_pictures(p);
    return p;
}

std::vector<Picture> suppliers() {
    std::vector<Picture> p = {
        {"fulltop", 599, 48, 0xFF284060},  {"frame1px", 599, 1, 0xFF304868},
        {"fullbot", 599, 31, 0xFF385070},  {"header", 552, 16, 0xFF806030},
        {"slot1", 552, 16, 0xFF3C5C80},    {"slot2", 552, 16, 0xFF4A6A90},
        {"slotdown", 552, 17, 0xFF6080B0}, {"slotover", 552, 17, 0xFF5878A0},
        {"starall", 14, 14, 0xFFF0D020},   {"starhalf", 14, 14, 0xFFB09010},
        {"guage", 80, 8, 0xFF40E040},
    };
    add_button(p, {"resetU", "resetD", "resetH"}, 36, 24, 0xB06030);
    add_button(p, {"okU", "okD", "okH"}, 36, 24, 0x30B060);
    add_button(p, {"cancelU", "cancelD", "cancelH"}, 36, 24, 0xB03060);
    add_button(p, {"closeU", "closeD", "closeH"}, 20, 20, 0xC03838);
    p.push_back({"vback_tp", 10, 5, 0xFF606870});
    p.push_back({"vback_ct", 10, 4, 0xFF505860});
    p.push_back({"vback_bt", 10, 5, 0xFF606874});
    uint32_t thumb = 0xFFA0A8B0;
    for (const char* state : {"up", "hl", "dn"}) {
        p.push_back({std::string("vb_tp_") + state, 12, 9, thumb});
        p.push_back({std::string("vb_ct_") + state, 12, 4, thumb + 0x080808});
        p.push_back({std::string("vb_bt_") + state, 12, 5, thumb + 0x101010});
        thumb -= 0x181818;
    }
    return p;
}

const std::vector<Picture>& pictures(int set) {
    static const std::vector<Picture> sets[] = {general(), suppliers()};
    return sets[set];
}

}  // namespace

const char* recipe_book_texture(int set) {
    return set == 0 ? "RECIPGEN" : "Supplist";
}

std::vector<ImageRow> recipe_book_rows(int set) {
    return pack_sheet(pictures(set), recipe_book_texture(set), recipe_book_sheet_width,
                      recipe_book_sheet_height(set));
}

uint32_t recipe_book_colour(int set, const std::string& name) {
    return sheet_colour(pictures(set), name);
}

std::vector<uint32_t> recipe_book_sheet(int set) {
    return paint_sheet(recipe_book_rows(set), recipe_book_sheet_width, recipe_book_sheet_height(set),
                       [set](const std::string& name) { return recipe_book_colour(set, name); });
}

}  // namespace writers

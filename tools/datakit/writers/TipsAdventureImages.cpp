#include "writers/TipsAdventureImages.h"

#include "writers/PictureSheet.h"

namespace writers {

namespace {

using Picture = SheetPicture;

// The tips window: the nine-part frame "top" over the upper part, the six
// pieces below it, the category box with its drop-down, the arrows, OK and
// the read light.
const std::vector<Picture>& tips_pictures() {
    static const std::vector<Picture> p = {
        {"top0", 16, 16, 0xFF304868},     {"top1", 16, 16, 0xFF324A6A},     {"top2", 16, 16, 0xFF344C6C},
        {"top3", 16, 16, 0xFF364E6E},     {"top4", 16, 16, 0xFF1C2A3E},     {"top5", 16, 16, 0xFF385070},
        {"top6", 16, 16, 0xFF3A5272},     {"top7", 16, 16, 0xFF3C5474},     {"top8", 16, 16, 0xFF3E5676},
        {"panel_10", 16, 25, 0xFF283C58}, {"panel_11", 16, 25, 0xFF2A3E5A}, {"panel_12", 24, 25, 0xFF2C405C},
        {"panel_13", 16, 25, 0xFF2E425E}, {"panel_14", 16, 25, 0xFF304460}, {"panel_15", 24, 25, 0xFF324662},
        {"opBox", 156, 17, 0xFFC8D0DC},   {"opTop", 156, 12, 0xFFB0B8C8},   {"opBot", 156, 6, 0xFFA8B0C0},
        {"opBarU", 156, 16, 0xFFD8DCE4},  {"opBarD", 156, 16, 0xFF98A4B8},  {"opBarO", 156, 16, 0xFFE8ECF4},
        {"lastU", 16, 18, 0xFF6078A0},    {"lastD", 16, 18, 0xFF405878},    {"lastO", 16, 18, 0xFF7890B8},
        {"nextU", 16, 18, 0xFF6278A2},    {"nextD", 16, 18, 0xFF42587A},    {"nextO", 16, 18, 0xFF7A90BA},
        {"s_left_u", 24, 24, 0xFF508060}, {"s_left_d", 24, 24, 0xFF305840}, {"s_left_h", 24, 24, 0xFF68A078},
        {"s_righ_u", 24, 24, 0xFF528262}, {"s_righ_d", 24, 24, 0xFF325A42}, {"s_righ_h", 24, 24, 0xFF6AA27A},
        {"okU", 36, 24, 0xFF3C9A40},      {"okD", 36, 24, 0xFF2A6E2E},      {"okH", 36, 24, 0xFF5CC060},
        {"lit", 24, 24, 0xFFF0D020},      {"unlit", 24, 16, 0xFF605850},
    };
    return p;
}

// The adventure panel: its frame, the column heads' slot, the rows in
// their two shades with the selected and over states, close, fly and the
// list's scroll bar.
const std::vector<Picture>& adventure_pictures() {
    static const std::vector<Picture> p = {
        {"panel", 424, 160, 0xFF203450}, {"slotH", 320, 16, 0xFFB8C4D4},  {"slotDa", 320, 16, 0xFF2C4868},
        {"slotLi", 320, 16, 0xFF3C5C80}, {"slotD", 320, 16, 0xFFC8D8EC},  {"slotO", 320, 16, 0xFF5478A0},
        {"closeU", 16, 16, 0xFFA04848},  {"closeD", 16, 16, 0xFF703030},  {"closeO", 16, 16, 0xFFB86060},
        {"flyU", 56, 24, 0xFF30A060},    {"flyD", 56, 24, 0xFF187040},    {"flyO", 56, 24, 0xFF48B878},
        {"sbvtop", 10, 5, 0xFF606870},   {"sbvcen", 10, 4, 0xFF505860},   {"sbvbot", 10, 5, 0xFF606874},
        {"sbvtop_u", 10, 9, 0xFFA0A8B0}, {"sbvcen_u", 10, 4, 0xFF9098A0}, {"sbvbot_u", 10, 9, 0xFFA0A8B4},
        {"sbvtop_o", 10, 9, 0xFFB8C0C8}, {"sbvcen_o", 10, 4, 0xFFA8B0B8}, {"sbvbot_o", 10, 9, 0xFFB8C0CC},
        {"sbvtop_d", 10, 9, 0xFF808890}, {"sbvcen_d", 10, 4, 0xFF707880}, {"sbvbot_d", 10, 9, 0xFF808894},
    };
    return p;
}

const std::vector<Picture>& pictures(int set) {
    return set == 0 ? tips_pictures() : adventure_pictures();
}

}  // namespace

std::vector<ImageRow> tips_adventure_rows(int set) {
    return set == 0
               ? pack_sheet(tips_pictures(), "TipsIn", tips_sheet_width, tips_sheet_height)
               : pack_sheet(adventure_pictures(), "ADVENT", adventure_sheet_width, adventure_sheet_height);
}

uint32_t tips_adventure_colour(int set, const std::string& name) {
    return sheet_colour(pictures(set), name);
}

std::vector<uint32_t> tips_adventure_sheet(int set) {
    const int w = set == 0 ? tips_sheet_width : adventure_sheet_width;
    const int h = set == 0 ? tips_sheet_height : adventure_sheet_height;
    const std::vector<ImageRow> rows = tips_adventure_rows(set);
    std::vector<uint32_t> texels =
        paint_sheet(rows, w, h, [set](const std::string& name) { return tips_adventure_colour(set, name); });
    if (set != 0) return texels;
    for (const ImageRow& r : rows) {
        if (r.name != "opTop") continue;
        for (int y = r.y1; y < r.y1 + tips_list_top_clear_rows; ++y)
            for (int x = r.x1; x <= r.x2; ++x) texels[size_t(y) * size_t(w) + size_t(x)] = 0;
    }
    return texels;
}

}  // namespace writers

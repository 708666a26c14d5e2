#include "writers/UpgradeScreenImages.h"

#include "writers/PictureSheet.h"

namespace writers {

namespace {

// A nine-part frame "<stem>0" to "<stem>8": corners, edges and middle.
void frame(std::vector<SheetPicture>& out, const std::string& stem, int edge, uint32_t colour) {
    for (int i = 0; i < 9; ++i)
        out.push_back({stem + std::to_string(i), edge, edge, i == 4 ? colour : colour + 0x101010});
}

void states(std::vector<SheetPicture>& out, const std::vector<std::string>& names, int w, int h,
            uint32_t rgb) {
    const uint32_t shades[4] = {0xFF000000u | rgb, 0xFF000000u | ((rgb >> 1) & 0x7F7F7F),
                                0xFF000000u | (rgb | 0x404040), 0xFF606060u};
    for (size_t i = 0; i < names.size(); ++i) out.push_back({names[i], w, h, shades[i % 4]});
}

std::vector<SheetPicture> pictures() {
    std::vector<SheetPicture> p = {
        {"starall", 10, 10, 0xFFF0D020},  {"starhalf", 5, 10, 0xFFC0A010},  {"boxdg", 12, 12, 0xFF505050},
        {"boxy", 12, 12, 0xFFE0E040},     {"boxb", 12, 12, 0xFF4080E0},     {"boxlg", 12, 12, 0xFFB0B0B0},
        {"unavil", 20, 20, 0xFF802020},   {"check", 20, 20, 0xFF20C040},    {"exist", 20, 20, 0xFF2060A0},
        {"iupgrade", 20, 20, 0xFFA06020}, {"irating", 20, 20, 0xFF20A0A0},  {"iprice", 20, 20, 0xFF60A020},
        {"mainten", 20, 20, 0xFFA02060},  {"isteak", 20, 20, 0xFFA04020},   {"ifrench", 20, 20, 0xFF3050C0},
        {"imusic", 20, 20, 0xFFA020A0},   {"iseafood", 20, 20, 0xFF2090B0}, {"iitalian", 20, 20, 0xFF30A050},
        {"any", 20, 20, 0xFF909090},      {"sbvtop", 10, 5, 0xFF203448},    {"sbvcen", 10, 4, 0xFF304458},
        {"sbvbot", 10, 5, 0xFF203448},
    };
    const char* letters[3] = {"u", "o", "d"};
    for (int i = 0; i < 3; ++i) {
        const uint32_t c = 0xFF506478u + uint32_t(i) * 0x101010u;
        p.push_back({std::string("sbvtop_") + letters[i], 14, 9, c});
        p.push_back({std::string("sbvcen_") + letters[i], 14, 4, c + 0x080808});
        p.push_back({std::string("sbvbot_") + letters[i], 14, 9, c});
    }
    frame(p, "ugpanel", 24, 0xFF5A4630);
    frame(p, "ipanel", 12, 0xFF203040);
    frame(p, "barover", 6, 0xFF7A98B4);
    states(p, {"closU", "closD", "closO"}, 16, 14, 0xB03030);
    states(p, {"yayU", "yayD", "yayO"}, 22, 22, 0x30A040);
    states(p, {"nayU", "nayD", "nayO"}, 22, 22, 0xA04030);
    states(p, {"goListU", "goListD", "goListO", "goListDi"}, 40, 20, 0x4070B0);
    states(p, {"OUT", "DOWN", "OVER", "PRESS"}, 22, 22, 0xB08030);
    states(p, {"ublight", "ubdown", "ubover", "ubdark"}, 64, 20, 0xC8B890);
    states(p, {"barligh", "bardown", "barover", "bardark"}, 64, 20, 0x90A8C0);
    return p;
}

}  // namespace

std::vector<ImageRow> upgrade_screen_rows() {
    return pack_sheet(pictures(), "UGEXTIN", upgrade_screen_sheet_width, upgrade_screen_sheet_height);
}

uint32_t upgrade_screen_colour(const std::string& name) {
    return sheet_colour(pictures(), name);
}

std::vector<uint32_t> upgrade_screen_sheet() {
    const std::vector<SheetPicture> p = pictures();
    return paint_sheet(upgrade_screen_rows(), upgrade_screen_sheet_width, upgrade_screen_sheet_height,
                       [&](const std::string& name) { return sheet_colour(p, name); });
}

}  // namespace writers

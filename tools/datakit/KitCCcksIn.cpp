// The image set of the contest cooks screen ("CCCOOKS") with its texture:
// the buttons in their states, the title block and the round icons, the
// rating block and stars, the portrait box and skill grid, the pick list's
// rows and scroll bar, the progress bar and the message box, each a flat
// colour of its own.
#include <string>
#include <vector>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"
#include "writers/PictureSheet.h"

namespace {

constexpr int sheet_width = 512, sheet_height = 512;

void states(std::vector<writers::SheetPicture>& out, const std::vector<std::string>& names, int w, int h,
            uint32_t rgb) {
    const uint32_t shades[4] = {0xFF000000u | rgb, 0xFF000000u | ((rgb >> 1) & 0x7F7F7F),
                                0xFF000000u | (rgb | 0x404040), 0xFF808080u};
    for (size_t i = 0; i < names.size(); ++i) out.push_back({names[i], w, h, shades[i % 4]});
}

std::vector<writers::SheetPicture> pictures() {
    std::vector<writers::SheetPicture> p = {
        {"bigbox", 144, 98, 0xFF604830},   {"chefdetp", 144, 80, 0xFF385070},
        {"cskpanel", 142, 82, 0xFF304860}, {"progbBG", 216, 24, 0xFF202830},
        {"minig_bg", 48, 48, 0xFF503060},  {"RoundBox", 44, 22, 0xFF704020},
        {"bigstrL", 40, 24, 0xFF805028},   {"bigstr1p", 1, 24, 0xFF906030},
        {"bigstrR", 8, 24, 0xFF805028},    {"chefskil", 30, 20, 0xFF6080A0},
        {"csbarbg", 1, 8, 0xFF101820},     {"progb1px", 1, 8, 0xFF40C060},
        {"ingrrati", 32, 20, 0xFF60A080},  {"experati", 28, 20, 0xFFA08060},
        {"star", 10, 10, 0xFFF0D020},      {"REP_BAR1", 40, 24, 0xFF503828},
        {"REP_BAR2", 1, 24, 0xFF604830},   {"REP_BAR3", 12, 24, 0xFF503828},
        {"barbase", 80, 10, 0xFF202020},   {"bar", 77, 8, 0xFFE08030},
        {"CSKBARFU", 1, 10, 0xFF30A0E0},   {"bevBar", 128, 16, 0xFF806040},
        {"appBar", 128, 16, 0xFF608040},   {"soupBar", 128, 16, 0xFF406080},
        {"mainBar", 128, 16, 0xFF804060},  {"desBar", 128, 16, 0xFF608080},
        {"rsk1", 128, 16, 0xFF283848},     {"rsk2", 128, 16, 0xFF303F50},
        {"sbar_p", 4, 10, 0xFF70E070},     {"go", 64, 36, 0xFF30B040},
        {"quit", 28, 16, 0xFFB03030},      {"picbox", 32, 32, 0xFF404858},
        {"recipe", 32, 32, 0xFFA07050},    {"ingred", 32, 32, 0xFF50A070},
        {"arrR", 10, 12, 0xFFE0E060},      {"arrL", 10, 12, 0xFF909040},
        {"arrRD", 12, 12, 0xFFF0A020},     {"vback_tp", 10, 5, 0xFF283848},
        {"vback_ct", 10, 4, 0xFF303848},   {"vback_bt", 10, 5, 0xFF283848},
    };
    states(p, {"goU", "goD", "goH"}, 38, 40, 0x20A030);
    states(p, {"quitU", "quitD", "quitH"}, 18, 19, 0xA02020);
    states(p, {"ArLeUp", "ArLeDn", "ArLeHl"}, 16, 20, 0x4070C0);
    states(p, {"ArRiUp", "ArRiDn", "ArRiHl"}, 16, 20, 0x40A0C0);
    states(p, {"minig_up", "minig_dn", "minig_hl", "minig_ds"}, 40, 40, 0xC04090);
    states(p, {"OKU", "okD", "OKH"}, 28, 24, 0x30A040);
    states(p, {"cancelU", "cancelD", "cancelH"}, 28, 24, 0xA06030);
    const char* const stems[] = {"up", "hl", "dn"};
    for (int i = 0; i < 3; ++i) {
        const uint32_t c = 0xFF506070u + uint32_t(i) * 0x101010u;
        p.push_back({std::string("vb_tp_") + stems[i], 12, 9, c});
        p.push_back({std::string("vb_ct_") + stems[i], 12, 4, c + 0x080808});
        p.push_back({std::string("vb_bt_") + stems[i], 12, 9, c});
    }
    for (int i = 0; i < 9; ++i) p.push_back({"top" + std::to_string(i), 16, 16, 0xFFE8E0D0u - uint32_t(i)});
    for (int i = 10; i <= 15; ++i)
        p.push_back({"panel_" + std::to_string(i), i == 11 || i == 14 ? 1 : 16, i <= 12 ? 25 : 24,
                     0xFFD8D0C0u - uint32_t(i)});
    const char* const cuisines[] = {"AM", "FR", "IT", "ALL"};
    const char* const courses[] = {"", "_BREA", "_APP", "_SOUP", "_MAIN", "_DESS"};
    for (int c = 0; c < 4; ++c)
        for (int t = 0; t < 6; ++t)
            p.push_back(
                {std::string(cuisines[c]) + courses[t], 28, 24,
                 0xFF000000u | uint32_t(0x40 + 0x30 * c) << 16 | uint32_t(0x30 + 0x20 * t) << 8 | 0x90u});
    return p;
}

std::vector<writers::ImageRow> rows() {
    return writers::pack_sheet(pictures(), "CCCOOKS", sheet_width, sheet_height);
}

void write_data(const std::string& out) {
    const std::vector<writers::SheetPicture> list = pictures();
    writers::save(out + "/TEXTUREL/CCCOOKS.TGA",
                  plat::make_tga(sheet_width, sheet_height,
                                 writers::paint_sheet(rows(), sheet_width, sheet_height,
                                                      [&](const std::string& name) {
                                                          return writers::sheet_colour(list, name);
                                                      }),
                                 true));
}

kit::SetTable cooks_set("INTERFAC", "CCCOOKS", [] { return writers::make_image_table(rows()); });
kit::Registration reg("contest cooks screen", 200, write_data, nullptr);

}  // namespace

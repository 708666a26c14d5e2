// The image sets of the five contest mini-games ("CCMGAME1" to "CCMGAME5")
// with their textures "CCMGame1" to "CCMGame5": the frame, the countdown bar
// and its digits, the help, exit and OK buttons, the result box, the check
// box, and each game's own pictures, each a flat colour.
#include <string>
#include <vector>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"
#include "writers/PictureSheet.h"

namespace {

constexpr int sheet_width = 512, sheet_height = 1024;
// The digits the bar can show: the kit's time limits stay below a minute.
constexpr int largest_digit = 60;

using Pictures = std::vector<writers::SheetPicture>;

void states(Pictures& out, const std::vector<std::string>& names, int w, int h, uint32_t rgb) {
    const uint32_t shades[4] = {0xFF000000u | rgb, 0xFF000000u | ((rgb >> 1) & 0x7F7F7F),
                                0xFF000000u | (rgb | 0x404040), 0xFF808080};
    for (size_t i = 0; i < names.size(); ++i) out.push_back({names[i], w, h, shades[i % 4]});
}

// A run of pictures in colours stepping from `rgb`.
void run(Pictures& out, const std::vector<std::string>& names, int w, int h, uint32_t rgb) {
    for (size_t i = 0; i < names.size(); ++i)
        out.push_back({names[i], w, h, 0xFF000000u | ((rgb + uint32_t(i) * 0x050A03u) & 0xFFFFFF)});
}

std::vector<std::string> numbered(const std::string& stem, int first, int last,
                                  const std::string& tail = "") {
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n) names.push_back(stem + std::to_string(n) + tail);
    return names;
}

Pictures common(int game) {
    // Game 4 and 5 panels are 20 rows taller: the middle strip stretches.
    Pictures p = {
        {"BackTop", 288, 312, 0xFF5A4632}, {"Back1px", 288, 1, 0xFF6E5A46},  {"BackBot", 288, 28, 0xFF46321E},
        {"BarLeft", 2, 12, 0xFFE0C020},    {"BarMid", 1, 12, 0xFFF0D030},    {"BarRig", 2, 12, 0xFFE0C020},
        {"BarRigL", 14, 26, 0xFFB09010},   {"IC_Win", 90, 90, 0xFF30C040},   {"IC_Lose", 100, 90, 0xFFC03030},
        {"checkbox", 9, 9, 0xFFF0F0F0},    {"check", 11, 11, 0xFF2040C0},    {"panel_10", 16, 1, 0xFF9C8C70},
        {"panel_11", 1, 1, 0xFFB4A488},    {"panel_12", 24, 1, 0xFF9C8C70},  {"panel_13", 16, 24, 0xFF847458},
        {"panel_14", 1, 24, 0xFF8C7C60},   {"panel_15", 24, 24, 0xFF847458},
    };
    states(p, {"help_Up", "help_Dn", "help_Hl", "help_Ds"}, 36, 36, 0x3060C0);
    states(p, {"exit_Up", "exit_Dn", "exit_Hl", "exit_Ds"}, 36, 36, 0xC04030);
    states(p, {"OKU", "okD", "OKH"}, 32, 24, 0x30A040);
    // The result box's frame (light) and its picture frame (lighter).
    for (int i = 0; i < 9; ++i)
        p.push_back({"top" + std::to_string(i), 16, 16, i == 4 ? 0xFFD8CCB0 : 0xFFA89878});
    for (int i = 0; i < 9; ++i)
        p.push_back({"bg" + std::to_string(i), 8, 8, i == 4 ? 0xFFF4ECDC : 0xFFC8BCA0});
    run(p, numbered("Num", 0, largest_digit), 34, 14, 0x204060 + uint32_t(game) * 0x100000u);
    return p;
}

Pictures pictures(int game) {
    Pictures p = common(game);
    if (game == 1 || game == 2) {
        p.push_back({"ArrLeft", 16, 26, 0xFFD0A040});
        p.push_back({"ArrRig", 16, 26, 0xFFD0A050});
        p.push_back({"ButtonDn", 64, 64, 0xFF806040});
        p.push_back({"ButtonHL", 64, 64, 0xFFC0A080});
    }
    if (game == 1) p.push_back({"point", 16, 16, 0xFFFF2020});
    if (game == 2) p.push_back({"Barre", 6, 40, 0xFF20E0E0});
    if (game == 3) {
        run(p, numbered("", 1, 6), 65, 65, 0x4080C0);
        run(p, numbered("Lett_", 1, 6), 65, 65, 0xC08040);
        p.push_back({"Grey", 65, 65, 0xFF808080});
    }
    if (game == 4) {
        p.push_back({"big", 81, 81, 0xFFE8E0D0});
        p.push_back({"little", 50, 40, 0xFFD8D0C0});
        p.push_back({"pointer", 12, 12, 0xFFFF4040});
        run(p, numbered("ingr", 1, 14), 60, 60, 0x40A040);
        run(p, numbered("ingr", 1, 14, "b"), 40, 30, 0x40A040);
    }
    return p;
}

std::string texture_name(int game) {
    return "CCMGame" + std::to_string(game);
}

std::vector<writers::ImageRow> rows(int game) {
    return writers::pack_sheet(pictures(game), texture_name(game), sheet_width, sheet_height);
}

void write_data(const std::string& out) {
    for (int game = 1; game <= 5; ++game) {
        const Pictures list = pictures(game);
        writers::save(out + "/TEXTUREL/CCMGAME" + std::to_string(game) + ".TGA",
                      plat::make_tga(sheet_width, sheet_height,
                                     writers::paint_sheet(rows(game), sheet_width, sheet_height,
                                                          [&](const std::string& name) {
                                                              return writers::sheet_colour(list, name);
                                                          }),
                                     true));
    }
}

kit::SetTable game1_set("INTERFAC", "CCMGAME1", [] { return writers::make_image_table(rows(1)); });
kit::SetTable game2_set("INTERFAC", "CCMGAME2", [] { return writers::make_image_table(rows(2)); });
kit::SetTable game3_set("INTERFAC", "CCMGAME3", [] { return writers::make_image_table(rows(3)); });
kit::SetTable game4_set("INTERFAC", "CCMGAME4", [] { return writers::make_image_table(rows(4)); });
kit::SetTable game5_set("INTERFAC", "CCMGAME5", [] { return writers::make_image_table(rows(5)); });
kit::Registration reg("contest mini-games", 200, write_data, nullptr);

}  // namespace

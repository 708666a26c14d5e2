// The image sets of the five contest mini-games ("CCMGAME1" to "CCMGAME5")
// with their textures "CCMGame1" to "CCMGame5": the frame, the countdown bar
// and its digits, the help, exit and OK buttons, the result box, the check
// box, and each game's own pictures, each a flat colour. What a player must
// read carries its label: the countdown's digits, game 3's numbers and
// letters, game 4's ingredients (a colour and number of their own).
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"
#include "writers/PictureSheet.h"
#include "writers/TextPictures.h"

namespace {

constexpr int sheet_width = 512, sheet_height = 1024;
// The digits the bar can show: the kit's time limits stay below a minute.
constexpr int largest_digit = 60;

using Pictures = std::vector<writers::SheetPicture>;

constexpr int ingredient_count = 14;
// Game 2's rail, from the panel's left.
constexpr int rail_left = 32, rail_right = 247, rail_middle = 140;

// Fourteen colours a player tells apart.
uint32_t ingredient_colour(int n) {
    static const uint32_t colours[ingredient_count] = {0xE04040, 0x40A040, 0x4060E0, 0xE0C020, 0xA040C0,
                                                       0x40C0C0, 0xE08020, 0x806040, 0xF080B0, 0x80E060,
                                                       0x2040A0, 0xC0C0C0, 0x606060, 0xA0E0F0};
    return 0xFF000000u | colours[(n - 1) % ingredient_count];
}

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
        for (int n = 1; n <= ingredient_count; ++n)
            p.push_back({"ingr" + std::to_string(n), 60, 60, ingredient_colour(n)});
        for (int n = 1; n <= ingredient_count; ++n)
            p.push_back({"ingr" + std::to_string(n) + "b", 40, 30, ingredient_colour(n)});
    }
    return p;
}

// A picture's label: its text, its size and ink; the countdown's digits stand
// on clear texels.
struct Label {
    std::string picture, text;
    float size;
    uint32_t ink;
    bool clear = false;
};

std::vector<Label> labels(int game) {
    std::vector<Label> out;
    for (int k = 0; k <= largest_digit; ++k)
        out.push_back({"Num" + std::to_string(k), std::to_string(k), 14, 0xFFFFFFFF, true});
    if (game == 3)
        for (int n = 1; n <= 6; ++n) {
            out.push_back({std::to_string(n), std::to_string(n), 40, 0xFFFFFFFF});
            out.push_back({"Lett_" + std::to_string(n), std::string(1, char('A' + n - 1)), 40, 0xFFFFFFFF});
        }
    if (game == 4)
        for (int n = 1; n <= ingredient_count; ++n) {
            const uint32_t c = ingredient_colour(n);
            const int light = int((c >> 16 & 0xFF) * 3 + (c >> 8 & 0xFF) * 6 + (c & 0xFF)) / 10;
            const uint32_t ink = light < 110 ? 0xFFFFFFFF : 0xFF101010;
            out.push_back({"ingr" + std::to_string(n), std::to_string(n), 26, ink});
            out.push_back({"ingr" + std::to_string(n) + "b", std::to_string(n), 18, ink});
        }
    return out;
}

// What a player plays on, painted into the game's "BackTop": game 1's
// target round its centre, game 2's rail with its middle, and the stop
// button (the panel's background shows it; "ButtonHL" and "ButtonDn", round
// too, lie over it).
void draw_board(std::vector<uint32_t>& texels, const writers::ImageRow& top, int game) {
    auto put = [&](int x, int y, uint32_t c) {
        texels[size_t(top.y1 + y) * sheet_width + size_t(top.x1 + x)] = c;
    };
    auto disc = [&](double cx, double cy, double r, uint32_t fill, uint32_t rim) {
        for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
            for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x) {
                const double d = std::hypot(x - cx, y - cy);
                if (d <= r) put(x, y, d > r - 2 ? rim : fill);
            }
    };
    if (game == 1) {
        // Rings of 12 pixels out to 60, where a stop no longer scores.
        for (int ring = 5; ring >= 1; --ring)
            disc(140, 157, 12.0 * ring, ring % 2 ? 0xFFE8DCC0 : 0xFF40607A, 0xFF3C2A1C);
        disc(139.5, 286.5, 17, 0xFFC03020, 0xFF601810);
    }
    if (game == 2) {
        for (int x = rail_left; x <= rail_right; ++x)
            for (int y = 124; y <= 129; ++y) put(x, y, 0xFF2A1E14);
        for (int y = 100; y <= 153; ++y)
            for (int x = rail_middle - 2; x <= rail_middle + 2; ++x) put(x, y, 0xFFE0C020);
        for (int end : {rail_left, rail_right})
            for (int y = 112; y <= 141; ++y) put(end, y, 0xFF2A1E14);
        disc(139.5, 269.5, 17, 0xFFC03020, 0xFF601810);
    }
}

// The stop button's lit and pressed pictures are round: clear outside it.
void round_off(std::vector<uint32_t>& texels, const writers::ImageRow& r) {
    for (int y = r.y1; y <= r.y2; ++y)
        for (int x = r.x1; x <= r.x2; ++x)
            if (std::hypot(x - r.x1 - 31.5, y - r.y1 - 31.5) > 19)
                texels[size_t(y) * sheet_width + size_t(x)] = 0;
}

void draw_labels(std::vector<uint32_t>& texels, const std::vector<writers::ImageRow>& rows, int game) {
    for (const Label& l : labels(game))
        for (const writers::ImageRow& r : rows) {
            if (r.name != l.picture) continue;
            if (l.clear)
                for (int y = r.y1; y <= r.y2; ++y)
                    for (int x = r.x1; x <= r.x2; ++x) texels[size_t(y) * sheet_width + size_t(x)] = 0;
            const writers::TextStyle style{"DejaVuSans-Bold.ttf", l.size, l.ink};
            if (!writers::draw_text({texels, sheet_width}, {r.x1, r.y1, r.x2, r.y2}, l.text, style))
                throw std::runtime_error("the kit's labels need the face " + style.face);
        }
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
        const std::vector<writers::ImageRow> sheet_rows = rows(game);
        std::vector<uint32_t> texels =
            writers::paint_sheet(sheet_rows, sheet_width, sheet_height,
                                 [&](const std::string& name) { return writers::sheet_colour(list, name); });
        draw_labels(texels, sheet_rows, game);
        for (const writers::ImageRow& r : sheet_rows) {
            if (r.name == "BackTop") draw_board(texels, r, game);
            if (r.name == "ButtonHL" || r.name == "ButtonDn") round_off(texels, r);
        }
        writers::save(out + "/TEXTUREL/CCMGAME" + std::to_string(game) + ".TGA",
                      plat::make_tga(sheet_width, sheet_height, texels, true));
    }
}

kit::SetTable game1_set("INTERFAC", "CCMGAME1", [] { return writers::make_image_table(rows(1)); });
kit::SetTable game2_set("INTERFAC", "CCMGAME2", [] { return writers::make_image_table(rows(2)); });
kit::SetTable game3_set("INTERFAC", "CCMGAME3", [] { return writers::make_image_table(rows(3)); });
kit::SetTable game4_set("INTERFAC", "CCMGAME4", [] { return writers::make_image_table(rows(4)); });
kit::SetTable game5_set("INTERFAC", "CCMGAME5", [] { return writers::make_image_table(rows(5)); });
kit::Registration reg("contest mini-games", 200, write_data, nullptr);

}  // namespace

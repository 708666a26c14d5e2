// The places' own files under SCRIPT\RPG\PLACE\: the event scripts of the
// ending and the contest hall (both load the hall's floor map, put down its
// ground and walls and light it, the contest hall's also the contest's point
// items, four of each kind, and a stove and a counter beside each station for
// the dishes' chopping, frying and plating), their extracted texts in
// SCRIPT\EXTRACTED\ (the intro's too), the hall's floor map, the contest
// definition of two rounds and two rival teams with the one that follows its
// win, and the market's script with its seller (SCRIPT\RPG\AVATAR\Seller.txt).
// The folder keeps them out of the script tools' SCRIPT\RPG\*.txt.
// Beside them an avatar's script (SCRIPT\RPG\AVATAR\Guide.txt, walking
// around) with its texts, and the picture a story scene's letterbox shows
// ("INTROCAP"). The intro's story scene itself is KitStory.cpp's.
#include <cstdint>
#include <string>
#include <vector>

#include "Kit.h"
#include "writers/ImageWriters.h"

namespace {

const char* const ending_script =
    "\"Ending\" {\r\n"
    "INIT {\r\n"
    "  FUNC(\"load_floor_map\", \"PLACE\\HALL.FLM\")\r\n"
    "  FUNC(\"add_decor\", \"\", \"CONTESTROOM\", XYZ(0, 0, 0), 0.0)  // ground and walls\r\n"
    "  FUNC(\"add_light\", \"AMBIENT\", XYZ(0, 0, 0), 0.0, 0.0, 10000.0, 1.0, XYZ(230, 220, 200))\r\n"
    "  CAMERA(\"cam_goto\", \"PLACE_VIEW\", XYZ(1410, 1436, 0), -3.14, 0.6, 700.0, 0, 0.0, 0.2)\r\n"
    "  DIALOG(\"add_dialog\", 1, \"The grand prize is yours.\")\r\n"
    "}\r\n"
    "}\r\n";
const char* const hall_script =
    "\"ContestHall\" {\r\n"
    "INIT {\r\n"
    "  FUNC(\"load_floor_map\", \"PLACE\\HALL.FLM\")\r\n"
    "  FUNC(\"add_decor\", \"\", \"CONTESTROOM\", XYZ(0, 0, 0), 0.0)  // ground and walls\r\n"
    "  FUNC(\"add_light\", \"AMBIENT\", XYZ(0, 0, 0), 0.0, 0.0, 10000.0, 1.0, XYZ(230, 220, 200))\r\n"
    "  CAMERA(\"cam_goto\", \"PLACE_VIEW\", XYZ(1410, 1436, 0), -3.14, 0.6, 700.0, 0, 0.0, 0.2)\r\n"
    "  FUNC(\"add_item\", \"CCSTAT01\", \"N\", 73, 75)\r\n"
    "  FUNC(\"add_item\", \"CCSTAT01\", \"N\", 83, 75)\r\n"
    "  FUNC(\"add_item\", \"CCSTAT01\", \"N\", 93, 75)\r\n"
    "  FUNC(\"add_item\", \"CCSTAT01\", \"N\", 103, 75)\r\n"
    "  FUNC(\"add_item\", \"CCPT2_01\", \"N\", 73, 81)\r\n"
    "  FUNC(\"add_item\", \"CCPT2_01\", \"N\", 83, 81)\r\n"
    "  FUNC(\"add_item\", \"CCPT2_01\", \"N\", 93, 81)\r\n"
    "  FUNC(\"add_item\", \"CCPT2_01\", \"N\", 103, 81)\r\n"
    "  FUNC(\"add_item\", \"CCPT3_01\", \"N\", 73, 85)\r\n"
    "  FUNC(\"add_item\", \"CCPT3_01\", \"N\", 83, 85)\r\n"
    "  FUNC(\"add_item\", \"CCPT3_01\", \"N\", 93, 85)\r\n"
    "  FUNC(\"add_item\", \"CCPT3_01\", \"N\", 103, 85)\r\n"
    "  FUNC(\"add_item\", \"CCPRES01\", \"S\", 78, 95)\r\n"
    "  FUNC(\"add_item\", \"CCPRES01\", \"S\", 84, 95)\r\n"
    "  FUNC(\"add_item\", \"CCPRES01\", \"S\", 90, 95)\r\n"
    "  FUNC(\"add_item\", \"CCPRES01\", \"S\", 96, 95)\r\n"
    "  FUNC(\"add_item\", \"STOVE01\", \"N\", 76, 75)\r\n"
    "  FUNC(\"add_item\", \"COUNTER01\", \"N\", 79, 75)\r\n"
    "  FUNC(\"add_item\", \"STOVE01\", \"N\", 86, 75)\r\n"
    "  FUNC(\"add_item\", \"COUNTER01\", \"N\", 89, 75)\r\n"
    "  FUNC(\"add_item\", \"STOVE01\", \"N\", 96, 75)\r\n"
    "  FUNC(\"add_item\", \"COUNTER01\", \"N\", 99, 75)\r\n"
    "  FUNC(\"add_item\", \"STOVE01\", \"N\", 106, 75)\r\n"
    "  FUNC(\"add_item\", \"COUNTER01\", \"N\", 109, 75)\r\n"
    "}\r\n"
    "}\r\n";

// The market: the intro's square with a seller at his table, who opens the
// buy-ingredients panel on his goods when the player arrives (and, once
// seated, again when clicked).
const char* const market_script =
    "\"Market\" {\r\n"
    "INT seller INT chair\r\n"
    "INIT {\r\n"
    "  FUNC(\"load_floor_map\", \"PLACE\\INTRO.FLM\")\r\n"
    "  FUNC(\"add_decor\", \"\", \"INTROROOM\", XYZ(0, 0, 0), 0.0)  // ground and walls\r\n"
    "  FUNC(\"add_light\", \"AMBIENT\", XYZ(0, 0, 0), 0.0, 0.0, 10000.0, 1.0, XYZ(230, 220, 200))\r\n"
    "  FUNC(\"add_item\", \"TABLE01\", \"N\", 24, 24)\r\n"
    "  chair = FUNC(\"add_item\", \"CHAIR01\", \"S\", 24, 23)\r\n"
    "  seller = FUNC(\"add_unit\", \"MAN\", \"GUIDO\", \"\", 20, 22, 2, \"AVATAR\\Seller.txt\", "
    "\"Marcel\")\r\n"
    "  ACTION(\"give_order\", seller, \"ORDER_SIT_FRONT\", chair)\r\n"
    "  FUNC(\"add_inventory\", seller, 1, \"TOMATO\", 6, 80, 2.5)\r\n"
    "  FUNC(\"add_inventory\", seller, 1, \"BEEF\", 3, 60, 8.0)\r\n"
    "  FUNC(\"add_inventory\", seller, 1, \"MILK\", 4, 40, 0.9)\r\n"
    "  FUNC(\"add_inventory\", seller, 0, \"A1_1\", 1, 50, 9.0)\r\n"
    "  WAIT { FUNC(\"open_ingredients_panel\", seller) }\r\n"
    "}\r\n"
    "}\r\n";

// The market's seller: clicked, he lays out three ingredients and a dish
// and opens the buy-ingredients panel on them; what he has left goes when
// it closes.
const char* const seller_script =
    "\"Seller\" {\r\n"
    "IF( FUNC(\"unit_is_clicked\", 0) ) {\r\n"
    "  FUNC(\"add_inventory\", 0, 1, \"TOMATO\", 6, 80, 2.5)\r\n"
    "  FUNC(\"add_inventory\", 0, 1, \"BEEF\", 3, 60, 8.0)\r\n"
    "  FUNC(\"add_inventory\", 0, 1, \"MILK\", 4, 40, 0.9)\r\n"
    "  FUNC(\"add_inventory\", 0, 0, \"A1_1\", 1, 50, 9.0)\r\n"
    "  WAIT { FUNC(\"open_ingredients_panel\", 0) }\r\n"
    "}\r\n"
    "}\r\n";

// An avatar that greets the player in the dialogue box when clicked.
const char* const guide_script =
    "\"Guide\" {\r\n"
    "IF( FUNC(\"unit_is_clicked\", 0) ) {\r\n"
    "  DIALOG(\"add_dialog\", 0, \"Follow me, chef.\")\r\n"
    "}\r\n"
    "}\r\n";

// Two rounds (any Italian main dish, among them the mixed casserole the
// contest lesson asks for, then a French soup) and two rival teams of one
// member each; prizes for the first three places. The award name with the
// place's digit names the award records of places 1 to 3. A win leads to
// the next contest, a loss offers this one again.
const char* const contest_definition =
    "[NAME]CC_LOCAL\r\n"
    "[AWARD]American Local Cooking Contest 1\r\n"
    "[GRADE]5\r\n"
    "[DATE]15/03/2002\r\n"
    "[FEE]500\r\n"
    "[TEAMSIZE]2\r\n"
    "[ROUND]ITALIAN, MAIN, , 2, BEEF, TOMATO, HERBS\r\n"
    "[ROUND]FRENCH, SOUP, F3_1, 1, TOMATO, HERBS\r\n"
    "[SKILL]20, FRENCH, SOUP, F3_1\r\n"
    "[RIVAL]GUIDO\r\n"
    "[MEMBER]GUIDO, 50, 80, 0, 1:I4_1, 2:I3_1\r\n"
    "[RIVAL]CHEF003\r\n"
    "[MEMBER]CHEF003, 60, 90, 0, 1:F4_1, 2:F3_1\r\n"
    "[PRIZE]2000\r\n"
    "[PRIZERECIPE]F3_2\r\n"
    "[PRIZEINGR]HERBS\r\n"
    "[PRIZESKILL]10, 5, 3, 2, 3, F3_1\r\n"
    "[PRIZE]800\r\n"
    "[PRIZESKILL]5, 2, 1, 2, 3\r\n"
    "[PRIZE]300\r\n"
    "[PRIZERECIPE]I3_2\r\n"
    "[PRIZESKILL]2, 1, 1, 3, 4\r\n"
    "[WINSCRIPT]PLACE\\CONTEST2\r\n"
    "[LOSESCRIPT]PLACE\\CONTEST1\r\n";
// The contest that follows a win: one Italian round of a team of one.
const char* const next_contest_definition =
    "[NAME]CC_ROMA\r\n"
    "[AWARD]American Regional Cooking Contest 1\r\n"
    "[GRADE]4\r\n"
    "[DATE]15/06/2002\r\n"
    "[FEE]1000\r\n"
    "[TEAMSIZE]1\r\n"
    "[ROUND]ITALIAN, MAIN, I4_1, 1, BEEF, TOMATO\r\n"
    "[RIVAL]GUIDO\r\n"
    "[MEMBER]GUIDO, 60, 90, 0, 1:I4_1\r\n"
    "[PRIZE]4000\r\n"
    "[PRIZESKILL]15, 5, 3, 3, 4, I4_1\r\n";

// A 128 x 32 caption card: a light panel with a dark frame and a bar
// standing for its line of text.
std::vector<uint32_t> caption_texels() {
    constexpr int w = 128, h = 32;
    std::vector<uint32_t> px(size_t(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool frame = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
            const bool text = y >= 13 && y < 19 && x >= 16 && x < w - 16;
            px[size_t(y * w + x)] = frame ? 0xFF302010u : text ? 0xFF402818u : 0xE0F0E8D0u;
        }
    return px;
}

std::string extracted(const char* text) {
    return std::string("001\r\n") + text + "\r\n" + text + "\r\n~\r\n";
}

// The hall's 150 x 150 cells: a wall around an open floor of 100 x 100
// cells from (38, 40), round the point the contest's overview camera looks
// at (cell 88, 90); air outside.
constexpr int hall_side = 150, hall_x0 = 38, hall_y0 = 40, hall_floor = 100;
std::vector<uint8_t> hall_floor_map() {
    return kit::floor_map(hall_side, [](int x, int y) {
        const int dx = x - hall_x0, dy = y - hall_y0, last = hall_floor - 1;
        if (dx < 0 || dy < 0 || dx > last || dy > last) return 'A';
        return dx == 0 || dy == 0 || dx == last || dy == last ? 'S' : 'O';
    });
}

void write_data(const std::string& out) {
    const std::string dir = out + "/SCRIPT/RPG/PLACE";
    kit::make_dirs(dir);
    kit::make_dirs(out + "/SCRIPT/EXTRACTED");
    kit::write_bytes(dir + "/Ending.txt", ending_script);
    kit::write_bytes(dir + "/ContestHall.txt", hall_script);
    kit::write_bytes(dir + "/CONTEST1.TXT", contest_definition);
    kit::write_bytes(dir + "/CONTEST2.TXT", next_contest_definition);
    const std::vector<uint8_t> map = hall_floor_map();
    kit::write_bytes(dir + "/HALL.FLM", map.data(), map.size());
    kit::write_bytes(out + "/SCRIPT/EXTRACTED/Intro_extracted.res", extracted("Welcome to Paris."));
    kit::write_bytes(out + "/SCRIPT/EXTRACTED/Ending_extracted.res", extracted("The grand prize is yours."));
    kit::make_dirs(out + "/SCRIPT/RPG/AVATAR");
    kit::write_bytes(out + "/SCRIPT/RPG/AVATAR/Guide.txt", guide_script);
    kit::write_bytes(dir + "/Market.txt", market_script);
    kit::write_bytes(out + "/SCRIPT/RPG/AVATAR/Seller.txt", seller_script);
    kit::write_bytes(out + "/SCRIPT/EXTRACTED/Guide_extracted.res", extracted("Follow me, chef."));
    kit::make_dirs(out + "/TEXTUREL");
    const auto caption = plat::make_tga(128, 32, caption_texels(), true);
    kit::write_bytes(out + "/TEXTUREL/INTROCAP.TGA", caption.data(), caption.size());
}

// Seeds of the floor-map fuzz target.
void write_floor_map_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    const std::vector<uint8_t> map = hall_floor_map();
    kit::write_bytes(dir + "/hall.flm", map.data(), map.size());
    const uint8_t small[] = {'F', 'l', 'r', 'M', 2, 0, 2, 0, 'O', 4};
    kit::write_bytes(dir + "/small.flm", small, sizeof small);
}

// Seeds of the contest-definition fuzz target.
void write_definition_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    kit::write_bytes(dir + "/contest1.txt", contest_definition);
    kit::write_bytes(dir + "/six-rounds.txt", std::string(contest_definition) +
                                                  "[ROUND]FRENCH\r\n[ROUND]FRENCH\r\n[ROUND]FRENCH\r\n"
                                                  "[ROUND]FRENCH\r\n[MEMBER]X, 1, 2, 0, 9:F3_1\r\n");
}

kit::Registration places("FloorMapFuzz", 530, write_data, write_floor_map_seeds);
kit::Registration definitions("CookContDefFuzz", 531, nullptr, write_definition_seeds);

}  // namespace

namespace kit {

std::vector<uint8_t> floor_map(int side, char (*letter)(int x, int y)) {
    std::vector<uint8_t> out = {
        'F', 'l', 'r', 'M', uint8_t(side), uint8_t(side >> 8), uint8_t(side), uint8_t(side >> 8)};
    char previous = 0;
    int count = 0;
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y) {
            const char c = letter(x, y);
            if (c == previous && count < 255) {
                ++count;
                continue;
            }
            if (count) out.insert(out.end(), {uint8_t(previous), uint8_t(count)});
            previous = c;
            count = 1;
        }
    out.insert(out.end(), {uint8_t(previous), uint8_t(count)});
    return out;
}

}  // namespace kit

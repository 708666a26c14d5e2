// The eight font textures (glyphs drawn from Debian's DejaVu faces), the help
// file, and the seeds of the glyph-block, glyph-table, glyph-list, font and
// help-file targets.
#include <cstdio>
#include <cstdlib>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/FontWriters.h"

namespace {

const char* const dejavu = "/usr/share/fonts/truetype/dejavu/";

// The face each font is drawn from.
const char* face_of(const std::string& font) {
    if (font == "zapf chancery 20" || font == "baker signet 14") return "DejaVuSerif.ttf";
    if (font == "poster bodoni 20") return "DejaVuSerif-Bold.ttf";
    if (font == "impact 20" || font == "blacklight d 20") return "DejaVuSans-Bold.ttf";
    if (font == "glass gauge 14") return "DejaVuSansMono.ttf";
    if (font == "square721 14") return "DejaVuSansMono-Bold.ttf";
    return "DejaVuSans.ttf";
}

std::vector<writers::HelpFileEntry> help_entries() {
    return {
        {"okD", {}, "OK", "Confirms and carries out the choice."},
        {"cancelD", {}, "Cancel", "Closes the window without doing anything."},
        {"PopUpOk", {}, "OK", "Accepts the name you typed."},
        {"PopUpCan", {}, "Cancel", "Closes the box; the name is not changed."},
        // The close box of every window that names it (the recipe book, the
        // options, the registration, the message panel and more).
        {"CloseInt", {}, "Close", "Closes the window."},
        // The game options window: its buttons, options and saved-game rows.
        {"DrawDist", {}, "Draw distance", "How far away the city is still drawn."},
        {"Brightne", {}, "Brightness", "Makes the picture lighter or darker."},
        {"Filter", {}, "Texture filter", "Smooths the pictures on buildings and people."},
        {"flycam", {}, "Camera", "How the camera moves over the city."},
        {"MinExtRe", {}, "Restaurant fronts", "Shows fewer details on the restaurants' fronts."},
        {"SoundVol", {}, "Sound volume", "How loud the sounds of the game are."},
        {"MusicVol", {}, "Music volume", "How loud the music is."},
        {"ScrollSp", {}, "Scroll speed", "How fast the view moves when you scroll."},
        {"ContextH", {}, "Help", "When these help boxes are shown."},
        {"deleteDN", {}, "Delete", "Deletes the selected saved game."},
        {"LoadFile", {}, "Saved game", "Click to see it; double-click to load it."},
        {"SaveNew", {}, "New save", "Saves the game under a new description."},
        {"SaveFile", {}, "Saved game", "Saves the game over this one."},
        {"CompCol", {}, "Company", "The company's colour and name."},
        {"CampChap", {}, "Game", "A chapter of the campaign or a free game."},
        {"GameDate", {}, "Game date", "The date and time in the game when it was saved."},
        {"SaveDate", {}, "Saved on", "When the game was saved."},
        {"GAMEFNAM", {}, "File name", "The saved game's file."},
        {"Proceed", {}, "Proceed", "Shows the next page of the report; on the last page it closes the report."},
        // The staff screen.
        {"BackChef", {}, "Previous", "Shows the previous member or candidate."},
        {"NextChef", {}, "Next", "Shows the next member or candidate."},
        {"BackRest", {}, "Previous restaurant", "Shows the staff of the previous restaurant."},
        {"NextRest", {}, "Next restaurant", "Shows the staff of the next restaurant."},
        {"Switch", {}, "Staff list", "Back to the list of the whole staff."},
        {"SwiDis", {}, "Staff list", "The list is shown already."},
        {"ChefPane", {}, "Chefs", "Shows the chef in detail."},
        {"ChefPDis", {}, "Chefs", "This restaurant has no chef."},
        {"WSPane", {}, "Staff", "Shows a member of the other staff in detail."},
        {"WSPDis", {}, "Staff", "This restaurant has no other staff."},
        {"HireBut", {}, "Hire", "Shows the people looking for work."},
        {"HireDis", {}, "Hire", "Nobody can be hired now."},
        {"FireBut", {}, "Fire", "Dismisses the member shown."},
        {"FireDisN", {}, "Fire", "There is nobody of this kind to dismiss."},
        {"FireDisH", {}, "Fire", "Leave the hire page first."},
        {"FireDisL", {}, "Fire", "Pick a member in the list first."},
        {"RaiseBut", {}, "Wage", "Sets the wage of the member shown."},
        {"RaisDisN", {}, "Wage", "There is nobody of this kind to pay."},
        {"RaisDisH", {}, "Wage", "Leave the hire page first."},
        {"RaisDisL", {}, "Wage", "Pick a member in the list first."},
        {"TranBut", {}, "Transfer", "Moves the member shown to another of your restaurants."},
        {"TranDisN", {}, "Transfer", "There is nobody of this kind to move."},
        {"TranDisH", {}, "Transfer", "Leave the hire page first."},
        {"TranDisL", {}, "Transfer", "Pick a member in the list first."},
        {"RaiseSal", {}, "More", "Raises the new wage."},
        {"LowerSal", {}, "Less", "Lowers the new wage."},
        {"Skill", {}, "Goods", "Shows what the chef carries."},
        {"Invent", {}, "Dish", "Shows the dish the chef cooks and the dishes waiting."},
        {"Status", {}, "Skills", "Shows the chef's recipes and skills."},
        {"CloseCh", {}, "Close", "Closes the staff screen."},
        {"AllSkill", {}, "All recipes", "Click to list only the recipes on the menu."},
        {"MenuSkil", {}, "Menu recipes", "Click to list every recipe the chef knows."},
        {"AssnAuto", {}, "Any floor", "Serves wherever there is work."},
        {"AssnFirs", {}, "First floor", "Serves on the first floor only."},
        {"AssnSeco", {}, "Second floor", "Serves on the second floor only."},
        {"TAssAuto", {}, "Automatic", "Washes up or runs the dumb waiter as needed."},
        {"TAssWash", {}, "Washing up", "Only washes up."},
        {"TAssDumb", {}, "Dumb waiter", "Only runs the dumb waiter."},
        {"ChInPoFo", {}, "Portrait", "Double-click to follow this person with the camera."},
        {"ChInPoFN", {}, "Portrait", "Double-click to stop following."},
        {"Repu", {}, "Fame", "How well known the chef is."},
        {"Skills", {}, "Skill", "The chef's cooking skill, or the member's grade."},
        {"Morale", {}, "Morale", "How well the person works now."},
        {"CHlName", {}, "Name", "The kind and name of the person."},
        {"CHlSkill", {}, "Skill", "How good the person is at the job."},
        {"CHlWage", {}, "Wage", "The wage the person asks for."},
        {"TrashInv", {}, "Throw away", "Throws these goods away."},
        {"InvName", {}, "Goods", "What the chef carries."},
        {"InvQuan", {}, "Quantity", "How much of it."},
        {"InvQual", {}, "Quality", "How good it is."},
        {"ChStSk", {}, "Cooking", "How well the chef cooks this dish."},
        {"ChStRr", {}, "Recipe", "The dish's rating."},
        {"ChStOrr", {}, "Dish", "The rating of this chef's dish."},
        {"ChStCt", {}, "Time", "How long the dish takes to cook."},
        // The top-left corner of the screen in each layout.
        {"",
         {0, 0, 39, 29, -1, -1, 0, 0, 49, 36, -1, -1, 0, 0, 63, 47, -1, -1},
         "Screen corner",
         "Point at a button and wait a moment to see what it does."},
    };
}

void write_data(const std::string& out) {
    for (const writers::FontGrid& grid : writers::game_font_grids()) {
        writers::FontTexels texels;
        const std::string ttf = std::string(dejavu) + face_of(grid.name);
        if (!writers::render_font_grid(grid, ttf, &texels)) {
            std::fprintf(stderr, "datakit: cannot read %s (scripts/setup installs fonts-dejavu-core)\n",
                         ttf.c_str());
            std::exit(1);
        }
        writers::save(out + "/INT6X4/" + grid.name + ".dds", writers::make_font_dds(texels));
    }
    kit::write_bytes(out + "/RESOURCE/HELP.RES", writers::make_help_file(help_entries()));
}

void seeds_help(const std::string& dir) {
    kit::write_bytes(dir + "/kit.res", writers::make_help_file(help_entries()));
    kit::write_bytes(dir + "/odd.res",
                     "Key1\r\n  Spaced    title  \r\nLine one\r\nline\x0b\r\ntwo  ~ rest\r\n"
                     "12:34,56 78\r\nShort areas\r\n~\r\n!bad\r\nno text at the end");
    // Zero bytes inside a title and a text.
    kit::write_bytes(dir + "/zero-bytes.res", std::string("Key\r\nTi\0tle\r\nte\0\0xt~\r\n", 22));
}

void seeds_glyph_block(const std::string& dir) {
    writers::save(dir + "/two.blk",
                  writers::make_glyph_block(8, 8, 0x8140, {{1, {"#..#", ".##.", "#..#"}}, {}}));
    writers::save(dir + "/one.blk", writers::make_glyph_block(4, 4, 0xA1A1, {{0, {"####"}}}));
    // A code without glyph whose offset is the largest there is.
    auto no_glyph = writers::make_glyph_block(4, 4, 0xA1A1, {{0, {"####"}}, {}});
    for (int i = 0; i < 4; ++i) no_glyph[10 + 7 + 3 + size_t(i)] = i == 3 ? 0x7F : 0xFF;
    writers::save(dir + "/no-glyph-far-offset.blk", no_glyph);
}

void seeds_glyph_table(const std::string& dir) {
    writers::save(dir + "/linked.fnt",
                  writers::make_glyph_table(3, 0x8141, 0x8140,
                                            {{33, 0, 1, 1, 4, 9, 4, 9, 0, 0},
                                             {0x8140, 1, 0, 20, 7, 27, 8, 8, 0x8141, 0},
                                             {0x8141, 1, 8, 20, 15, 27, 8, 8, 0, 0x8140}}));
    writers::save(dir + "/empty.fnt", writers::make_glyph_table(0, 0, 0, {}));
}

// A glyph list and the block it names, split at the first zero byte.
void seeds_glyph_list(const std::string& dir) {
    const auto block = writers::make_glyph_block(8, 8, 0x8140, {{1, {"#..#", ".##.", "#..#"}}, {}});
    const std::string bits(block.begin(), block.end());
    kit::write_bytes(dir + "/twice.lst", std::string("A.BLK\r\nA.BLK\r\n", 14) + '\0' + bits);
    kit::write_bytes(dir + "/short-lines.lst", std::string("x\r\n\r\nA.BLK") + '\0' + bits);
    kit::write_bytes(dir + "/outside.lst", std::string("..\\A.BLK\nC:A.BLK\nA.BLK") + '\0' + bits);
}

// A font for the init target: cells of 6 x 8, 16 a row from code 33 to 90
// with gap 1 on a 128 x 64 texture; ink (1 + code % 4) wide in rows 1 to 6.
// Header bytes as the target reads them, then the texels, a glyph block and
// a glyph table.
std::vector<uint8_t> font_seed(int reduction, bool tga, const std::vector<uint8_t>& block,
                               const std::vector<uint8_t>& table) {
    constexpr int w = 128, h = 64, cw = 6, ch = 8, per_row = 16, first = 33, last = 90;
    // Cell size, cells a row, first code, codes after it, gap, reduction,
    // texture size - 1, TGA, block length.
    std::vector<uint8_t> out = {cw, ch, per_row, first, last - first, 1, uint8_t(reduction), w - 1, h - 1};
    out.push_back(tga ? 1 : 0);
    out.push_back(uint8_t(block.size()));
    out.push_back(uint8_t(block.size() >> 8));
    std::vector<uint16_t> texels(size_t(w * h), 0);
    for (int code = first; code <= last; ++code) {
        const int x0 = 1 + (code - first) % per_row * (cw + 1), y0 = 1 + (code - first) / per_row * (ch + 1);
        for (int y = 1; y <= 6; ++y)
            for (int x = 1; x <= 1 + code % 4; ++x) texels[size_t((y0 + y) * w + x0 + x)] = 0xFFFF;
    }
    for (uint16_t t : texels) out.insert(out.end(), {uint8_t(t), uint8_t(t >> 8)});
    out.insert(out.end(), block.begin(), block.end());
    out.insert(out.end(), table.begin(), table.end());
    return out;
}

void seeds_font_init(const std::string& dir) {
    writers::save(dir + "/grid.font", font_seed(0, false, {}, {}));
    writers::save(dir + "/reduced-tga.font", font_seed(1, true, {}, {}));
    // Two cached glyphs in the first cache cells (the cache starts at y 28 + 6).
    std::vector<writers::TableGlyph> glyphs;
    for (int code = 33; code <= 90; ++code)
        glyphs.push_back({code, 0, int16_t(code), 0, int16_t(code + 4), 5, 5, 6, 0, 0});
    glyphs.push_back({0x8140, 1, 0, 34, 7, 41, 8, 8, 0x8141, 0});
    glyphs.push_back({0x8141, 1, 8, 34, 15, 41, 8, 8, 0, 0x8140});
    const auto block = writers::make_glyph_block(
        8, 8, 0x8140, {{1, {"#..#", ".##.", "#..#"}}, {0, {"######"}}, {2, {"#"}}, {}, {0, {"##", "##"}}});
    writers::save(dir + "/cached.font",
                  font_seed(0, false, block,
                            writers::make_glyph_table(int16_t(glyphs.size()), 0x8141, 0x8140, glyphs)));
    writers::save(dir + "/block-only.font", font_seed(0, false, block, {}));
}

kit::Registration fonts("fonts", 210, write_data, nullptr);
kit::Registration help_seeds("HelpResFuzz", 900, nullptr, seeds_help);
kit::Registration block_seeds("GlyphBlockFuzz", 900, nullptr, seeds_glyph_block);
kit::Registration table_seeds("GlyphTableFuzz", 900, nullptr, seeds_glyph_table);
kit::Registration list_seeds("GlyphListFuzz", 900, nullptr, seeds_glyph_list);
kit::Registration init_seeds("FontInitFuzz", 900, nullptr, seeds_font_init);

}  // namespace

// The eight font textures (glyphs drawn from Debian's DejaVu faces), the help
// file, and the seeds of the glyph-block, glyph-table and help-file targets.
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
        {"okD", {}, "OK", "Accepts the message and closes the window."},
        {"cancelD", {}, "Cancel", "Closes the window without doing anything."},
        {"PopUpOk", {}, "OK", "Accepts the name you typed."},
        {"PopUpCan", {}, "Cancel", "Closes the box; the name is not changed."},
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

kit::Registration fonts("fonts", 210, write_data, nullptr);
kit::Registration help_seeds("HelpResFuzz", 900, nullptr, seeds_help);
kit::Registration block_seeds("GlyphBlockFuzz", 900, nullptr, seeds_glyph_block);
kit::Registration table_seeds("GlyphTableFuzz", 900, nullptr, seeds_glyph_table);

}  // namespace

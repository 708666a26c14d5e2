// Font files for the sample data kit, the tests and the benchmarks: font
// textures of glyph cells (16-bit A4R4G4B4 DDS, white ink on clear texels),
// glyph blocks of 1-bit bitmaps, glyph-table files and the help file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace writers {

// The grid of one font texture.
struct FontGrid {
    std::string name;
    int cell_width, cell_height, cells_per_row;
    int width, height;  // of the texture
    int first = 33, last = 255, gap = 1;
};

// The eight fonts the game loads at start.
const std::vector<FontGrid>& game_font_grids();

// A texture of A4R4G4B4 texels, rows top to bottom.
struct FontTexels {
    int width = 0, height = 0;
    std::vector<uint16_t> texels;
};

// Draws the glyphs of codes first..last (code page 1252) from a TrueType file
// into the grid's cells, ink fully opaque; false when the file cannot be read.
bool render_font_grid(const FontGrid& grid, const std::string& ttf_path, FontTexels* out);
// The texels as a one-level A4R4G4B4 DDS file.
std::vector<uint8_t> make_font_dds(const FontTexels& t);

// A glyph of a glyph block: rows of `width` bits, '#' ink.
struct BlockGlyph {
    uint8_t top = 0;
    std::vector<std::string> rows;  // empty: the code has no glyph
};
// A glyph block for codes first.. (one glyph each, in order).
std::vector<uint8_t> make_glyph_block(int cell_width, int cell_height, uint16_t first,
                                      const std::vector<BlockGlyph>& glyphs);

// A glyph-table file.
struct TableGlyph {
    int32_t code;
    int16_t top, x1, y1, x2, y2, width, height;
    int32_t newer_code, older_code;
};
std::vector<uint8_t> make_glyph_table(int16_t count, int32_t newest_code, int32_t oldest_code,
                                      const std::vector<TableGlyph>& glyphs);

// One entry of the help file: a key, or 18 area numbers when key is empty.
struct HelpFileEntry {
    std::string key;
    std::vector<int> areas;
    std::string title, text;
};
std::string make_help_file(const std::vector<HelpFileEntry>& entries);

}  // namespace writers

// A font drawn from a texture of glyph cells. For now it keeps its cell
// layout; the glyph tables and the texture come with the 2D layer.
#pragma once
#include <cstdint>

class Font {
  public:
    // 1 on success; on failure it warns "Warning! Cannot initialize font ".
    int init(const char* texture_name, int cell_width, int cell_height, int cells_per_row, int first_char,
             int last_char, int cell_gap, int line_spacing, int advance_reduction);
    void deinit();
    bool is_initialised() const { return initialised != 0; }

    char texture_name[33] = {};
    int16_t cell_width = 0, cell_height = 0, cells_per_row = 0;
    int16_t first_char = 0, last_char = 0;
    int16_t cell_gap = 0, line_spacing = 0, advance_reduction = 0;

  private:
    uint8_t initialised = 0;
};

extern Font font_verdana, font_zapf, font_square, font_bodoni, font_impact, font_glass, font_blacklight,
    font_baker;

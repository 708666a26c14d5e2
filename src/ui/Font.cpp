#include "ui/Font.h"

#include <cstdio>

#include "core/memory/Err.h"

Font font_verdana, font_zapf, font_square, font_bodoni, font_impact, font_glass, font_blacklight, font_baker;

int Font::init(const char* name, int cw, int ch, int per_row, int first, int last, int gap, int spacing,
               int reduction) {
    deinit();
    if (!name || !*name || cw <= 0 || ch <= 0 || per_row <= 0 || first > last) {
        err.msg("Warning! Cannot initialize font %s", name ? name : "");
        return 0;
    }
    std::snprintf(texture_name, sizeof texture_name, "%s", name);
    cell_width = int16_t(cw);
    cell_height = int16_t(ch);
    cells_per_row = int16_t(per_row);
    first_char = int16_t(first);
    last_char = int16_t(last);
    cell_gap = int16_t(gap);
    line_spacing = int16_t(spacing);
    advance_reduction = int16_t(reduction);
    initialised = 1;
    return 1;
}

void Font::deinit() {
    initialised = 0;
}

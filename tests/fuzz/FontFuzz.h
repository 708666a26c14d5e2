// Shared by the font fuzz targets: every glyph bitmap a font finds lies
// inside its bitmap buffer.
#pragma once
#include <cstddef>
#include <cstdint>

#include "ui/Font.h"

namespace fuzz {

inline void check_bitmaps(const Font& font) {
    if (font.block_first > font.block_last) return;
    const size_t bytes = font.get_bitmap_buffer().size();
    for (uint32_t code = font.block_first; code <= font.block_last; ++code) {
        const GlyphBitmapRecord* r = font.get_glyph_bitmap(code);
        if (!r) continue;
        if (r->offset < 0 || size_t(r->offset) + 4 + (size_t(r->width) * r->height + 7) / 8 > bytes)
            __builtin_trap();
    }
}

}  // namespace fuzz

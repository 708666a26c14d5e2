// Arbitrary bytes as a glyph block, added twice to a font (the second time
// widening its code range); every glyph found must lie inside the bitmaps.
#include "DataFuzz.h"

#include "ui/Font.h"

namespace {

void check_bitmaps(const Font& font) {
    if (font.block_first > font.block_last) return;
    const size_t bytes = font.get_bitmap_buffer().size();
    for (uint32_t code = font.block_first; code <= font.block_last; ++code) {
        const GlyphBitmapRecord* r = font.get_glyph_bitmap(code);
        if (!r) continue;
        if (r->offset < 0 || size_t(r->offset) + 4 + (size_t(r->width) * r->height + 7) / 8 > bytes)
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    if (size > 1 << 20) return 0;
    try {
        Font font;
        font.add_glyph_block(data, int32_t(size), "fuzz input");
        check_bitmaps(font);
        if (size > 10) font.add_glyph_block(data + 1, int32_t(size - 1), "fuzz input");
        check_bitmaps(font);
    } catch (const FatalReport&) {
    }
    return 0;
}

// Arbitrary bytes as a glyph block, added twice to a font (the second time
// widening its code range); every glyph found must lie inside the bitmaps.
#include "DataFuzz.h"
#include "FontFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    if (size > 1 << 20) return 0;
    try {
        Font font;
        font.add_glyph_block(data, int32_t(size), "fuzz input");
        fuzz::check_bitmaps(font);
        if (size > 10) font.add_glyph_block(data + 1, int32_t(size - 1), "fuzz input");
        fuzz::check_bitmaps(font);
    } catch (const FatalReport&) {
    }
    return 0;
}

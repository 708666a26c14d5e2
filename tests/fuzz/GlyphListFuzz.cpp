// Arbitrary bytes as a glyph list and a glyph block it may name: the bytes
// up to the first zero are the list "GLYPHS\LIST.TXT", the rest the file
// "GLYPHS\A.BLK"; every glyph the font then finds lies inside its bitmaps.
#include <cstring>

#include "FontFuzz.h"
#include "ScratchFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    if (size > 1 << 20) return 0;
    fuzz::enter_scratch("GlyphListFuzz");
    const auto* zero = static_cast<const uint8_t*>(data ? std::memchr(data, 0, size) : nullptr);
    const size_t list = zero ? size_t(zero - data) : size;
    fuzz::put_file("GLYPHS/LIST.TXT", data, list);
    fuzz::put_file("GLYPHS/A.BLK", zero ? zero + 1 : nullptr, zero ? size - list - 1 : 0);
    try {
        Font font;
        font.load_glyph_file_list("GLYPHS\\LIST.TXT", "GLYPHS\\");
        fuzz::check_bitmaps(font);
    } catch (const FatalReport&) {
    }
    return 0;
}

// Arbitrary bytes as a glyph-table file for a table of 300 glyphs.
#include "DataFuzz.h"

#include "ui/Font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    if (size > 1 << 20) return 0;
    try {
        GlyphTableFile table;
        if (!parse_glyph_table(data, int32_t(size), 300, &table)) {
            const size_t n = table.glyphs.size();
            if (n > 300 || table.newer_codes.size() != n || table.older_codes.size() != n) __builtin_trap();
            if (size < size_t(glyph_table_header_size) + n * glyph_table_record_size) __builtin_trap();
        }
    } catch (const FatalReport&) {
    }
    return 0;
}

// Arbitrary bytes as a glyph-table file for a table of 300 glyphs, linked
// for a font of codes 33 to 255 with a cache of 8 x 8 cells: a linked table
// is one recently-used list of cached glyphs in cells of their own.
#include "DataFuzz.h"

#include <vector>

#include "ui/Font.h"

namespace {

void check_linked(const GlyphTableFile& table, const GlyphCacheLayout& layout) {
    const int32_t n = int32_t(table.glyphs.size());
    std::vector<char> seen(size_t(n), 0);
    int32_t newer = 0;
    for (int32_t at = table.newest; at; at = table.glyphs[size_t(at - 1)].older) {
        if (at < 0 || at > n || seen[size_t(at - 1)]) __builtin_trap();
        seen[size_t(at - 1)] = 1;
        const FontGlyph& g = table.glyphs[size_t(at - 1)];
        if (g.newer != newer || (g.code >= layout.first_char && g.code <= layout.last_char)) __builtin_trap();
        if (g.x1 < 0 || g.x1 + layout.cell_width > layout.texture_width || g.y1 <= layout.last_row_y)
            __builtin_trap();
        newer = at;
    }
    if (table.oldest != newer) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    if (size > 1 << 20) return 0;
    try {
        GlyphTableFile table;
        if (!parse_glyph_table(data, int32_t(size), 300, &table)) {
            const size_t n = table.glyphs.size();
            if (n > 300 || table.newer_codes.size() != n || table.older_codes.size() != n) __builtin_trap();
            if (size < size_t(glyph_table_header_size) + n * glyph_table_record_size) __builtin_trap();
            const GlyphCacheLayout layout{33, 255, 256, 256, 8, 8, 12};
            if (!link_glyph_table(layout, &table)) check_linked(table, layout);
        }
    } catch (const FatalReport&) {
    }
    return 0;
}

#include "writers/FontWriters.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/image/Image.h"
#include "platform/system/Text.h"
#include "writers/ImageWriters.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace writers {

namespace {

// The Unicode point of a code-page 1252 byte (0 for the unassigned ones).
uint32_t unicode_of(int code) {
    const std::string utf8 = plat::cp1252_to_utf8(std::string(1, char(code)));
    const auto* b = reinterpret_cast<const unsigned char*>(utf8.data());
    if (utf8.size() == 1) return b[0];
    if (utf8.size() == 2) return uint32_t(b[0] & 0x1F) << 6 | (b[1] & 0x3F);
    if (utf8.size() != 3) return 0;
    const uint32_t cp = uint32_t(b[0] & 0x0F) << 12 | uint32_t(b[1] & 0x3F) << 6 | (b[2] & 0x3F);
    return cp == 0xFFFD ? 0 : cp;
}

// White with no cover: not drawn, but counted in a glyph's box by the scan.
constexpr uint16_t clear_edge = 0x0FFF;

void put16(std::vector<uint8_t>& out, int v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void put32(std::vector<uint8_t>& out, int32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}

}  // namespace

const std::vector<FontGrid>& game_font_grids() {
    static const std::vector<FontGrid> grids = {
        {"font_verdana_10", 12, 12, 39, 512, 128},  {"zapf chancery 20", 28, 28, 35, 1024, 256},
        {"square721 14", 20, 20, 48, 1024, 128},    {"poster bodoni 20", 28, 28, 35, 1024, 256},
        {"impact 20", 28, 28, 35, 1024, 256},       {"glass gauge 14", 20, 20, 48, 1024, 128},
        {"blacklight d 20", 28, 28, 35, 1024, 256}, {"baker signet 14", 20, 20, 48, 1024, 128},
    };
    return grids;
}

bool render_font_grid(const FontGrid& grid, const std::string& ttf_path, FontTexels* out) {
    std::ifstream in(ttf_path, std::ios::binary);
    if (!in) return false;
    std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0)))
        return false;
    out->width = grid.width;
    out->height = grid.height;
    out->texels.assign(size_t(grid.width) * size_t(grid.height), 0);
    // One row of the cell stays free below the lowest descender for the clear edge.
    const float scale = stbtt_ScaleForPixelHeight(&info, float(grid.cell_height - 1));
    int ascent = 0, descent = 0, line_gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &line_gap);
    const int baseline = int(std::lround(ascent * scale));
    auto texel = [&](int x, int y) -> uint16_t& {
        return out->texels[size_t(y) * size_t(grid.width) + size_t(x)];
    };
    int cell_x = grid.gap, cell_y = grid.gap, column = 0;
    for (int code = grid.first; code <= grid.last; ++code) {
        const uint32_t cp = unicode_of(code);
        const int glyph = cp ? stbtt_FindGlyphIndex(&info, int(cp)) : 0;
        if (glyph && code != 0xA0) {
            int w = 0, h = 0, xoff = 0, yoff = 0;
            unsigned char* bits = stbtt_GetGlyphBitmap(&info, scale, scale, glyph, &w, &h, &xoff, &yoff);
            int lsb = 0, advance = 0;
            stbtt_GetGlyphHMetrics(&info, glyph, &advance, &lsb);
            const int left = std::max(0, (grid.cell_width - w) / 2);
            // One bit of ink a texel, as a bitmap font has it; thin strokes
            // that stay below half cover keep their strongest texels.
            int strongest = 0;
            for (int i = 0; i < w * h; ++i) strongest = std::max(strongest, int(bits[i]));
            const int threshold = std::min(128, (strongest + 1) / 2);
            int ink_left = grid.cell_width, ink_right = -1, ink_top = grid.cell_height, ink_bottom = -1;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const int cx = left + x, cy = baseline + yoff + y;
                    if (cx < 0 || cy < 0 || cx >= grid.cell_width || cy >= grid.cell_height) continue;
                    if (strongest > 0 && bits[y * w + x] >= threshold) {
                        texel(cell_x + cx, cell_y + cy) = 0xFFFF;
                        ink_left = std::min(ink_left, cx), ink_right = std::max(ink_right, cx);
                        ink_top = std::min(ink_top, cy), ink_bottom = std::max(ink_bottom, cy);
                    }
                }
            // A clear edge right of and below the ink, as a smoothed face has
            // it: the glyph's box then ends in a clear column and row, so a
            // quad that samples a little short of its last texel still shows
            // every inked one.
            if (ink_right >= 0) {
                if (ink_right + 1 < grid.cell_width)
                    texel(cell_x + ink_right + 1, cell_y + ink_top) = clear_edge;
                if (ink_bottom + 1 < grid.cell_height)
                    texel(cell_x + ink_left, cell_y + ink_bottom + 1) = clear_edge;
            }
            stbtt_FreeBitmap(bits, nullptr);
        }
        cell_x += grid.cell_width + grid.gap;
        ++column;
        if (cell_x + grid.cell_width > grid.width || column >= grid.cells_per_row) {
            cell_x = grid.gap;
            cell_y += grid.cell_height + grid.gap;
            column = 0;
        }
    }
    return true;
}

std::vector<uint8_t> make_font_dds(const FontTexels& t) {
    std::vector<uint8_t> level;
    level.reserve(t.texels.size() * 2);
    for (uint16_t v : t.texels) put16(level, v);
    return plat::make_dds(uint32_t(t.width), uint32_t(t.height), 1,
                          plat::dds_rgb(0x41, 16, 0x0F00, 0x00F0, 0x000F, 0xF000), false, {level});
}

std::vector<uint8_t> make_glyph_block(int cell_width, int cell_height, uint16_t first,
                                      const std::vector<BlockGlyph>& glyphs) {
    std::vector<uint8_t> out;
    put16(out, cell_width);
    put16(out, cell_height);
    put16(out, 0);
    put16(out, first);
    put16(out, first + int(glyphs.size()) - 1);
    std::vector<uint8_t> bitmaps;
    for (const BlockGlyph& g : glyphs) {
        const int w = g.rows.empty() ? 0 : int(g.rows[0].size()), h = int(g.rows.size());
        out.push_back(g.top);
        out.push_back(uint8_t(w));
        out.push_back(uint8_t(h));
        put32(out, int32_t(bitmaps.size()));
        // Each bitmap follows 4 bytes of its own (left 0 here).
        bitmaps.insert(bitmaps.end(), 4, 0);
        std::vector<uint8_t> bits(size_t((w * h + 7) / 8), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (g.rows[size_t(y)][size_t(x)] == '#')
                    bits[size_t((y * w + x) / 8)] |= uint8_t(1 << ((y * w + x) % 8));
        bitmaps.insert(bitmaps.end(), bits.begin(), bits.end());
    }
    out.insert(out.end(), bitmaps.begin(), bitmaps.end());
    return out;
}

std::vector<uint8_t> make_glyph_table(int16_t count, int32_t newest_code, int32_t oldest_code,
                                      const std::vector<TableGlyph>& glyphs) {
    std::vector<uint8_t> out;
    put16(out, count);
    put32(out, newest_code);
    put32(out, oldest_code);
    for (const TableGlyph& g : glyphs) {
        put32(out, g.code);
        for (int16_t v : {g.top, g.x1, g.y1, g.x2, g.y2, g.width, g.height}) put16(out, v);
        put32(out, g.newer_code);
        put32(out, g.older_code);
    }
    return out;
}

std::string make_help_file(const std::vector<HelpFileEntry>& entries) {
    std::string out;
    for (const HelpFileEntry& e : entries) {
        if (!e.key.empty()) {
            out += e.key;
        } else {
            for (size_t i = 0; i < e.areas.size(); ++i) out += (i ? "," : "") + std::to_string(e.areas[i]);
        }
        out += "\r\n" + e.title + "\r\n" + e.text + "~\r\n";
    }
    return out;
}

}  // namespace writers

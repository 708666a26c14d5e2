// Bitmap fonts: the grid scan, the advance reduction, glyph blocks and the
// double-byte glyph cache, glyph-table files, the cache writer and the fatal
// missing font.
#include "FontFixture.h"

#include <cstdlib>

#include "core/memory/File.h"
#include "engine/texture/Texture2D.h"
#include "platform/gfx/Resource.h"
#include "writers/DataWriters.h"
#include "writers/ImageWriters.h"

using namespace fonttest;

namespace {

TEST_F(FontTest, GridScanFindsEachCellsInk) {
    load();
    EXPECT_TRUE(font.is_loaded());
    EXPECT_EQ(font.glyph_count, last - first + 1);
    struct Case {
        int code, x1, y1, width, height, top;
    } cases[] = {
        {'!', cell_x('!') + 1, cell_y('!') + 1, ink_width('!'), 6, 0},
        {'A', cell_x('A') + 1, cell_y('A') + 1, ink_width('A'), 6, 0},
        {'Z', cell_x('Z') + 1, cell_y('Z') + 1, ink_width('Z'), 6, 0},
        {'.', cell_x('.') + 1, cell_y('.') + 5, ink_width('.'), 2, 4},
        // An empty cell: one texel at its bottom-right corner.
        {'#', cell_x('#') + cell_w - 1, cell_y('#') + cell_h - 1, 1, 1, 6},
    };
    for (const Case& c : cases) {
        FontGlyph* g = font.find_glyph(uint32_t(c.code));
        ASSERT_NE(g, nullptr) << char(c.code);
        EXPECT_EQ(g->x1, c.x1) << char(c.code);
        EXPECT_EQ(g->y1, c.y1) << char(c.code);
        EXPECT_EQ(g->x2, c.x1 + c.width - 1) << char(c.code);
        EXPECT_EQ(g->y2, c.y1 + c.height - 1) << char(c.code);
        EXPECT_EQ(g->width, c.width) << char(c.code);
        EXPECT_EQ(g->height, c.height) << char(c.code);
        EXPECT_EQ(g->top, c.top) << char(c.code);
    }
    EXPECT_EQ(font.max_width, 4);
    EXPECT_EQ(font.max_height, 6);
    EXPECT_EQ(font.line_height, 6);
    EXPECT_EQ(font.space_width, ink_width('1'));
    // A blank is below the grid and has no glyph.
    EXPECT_EQ(font.find_glyph(' '), nullptr);
    EXPECT_EQ(font.get_height_scaled(1.5f), 9);
    EXPECT_EQ(font.get_space_width_scaled(1.25f), 3);  // 2.5 rounds away from zero
}

TEST_F(FontTest, AdvanceReductionTakesAPixelOffEveryGlyph) {
    load(1);
    for (int code : {'A', 'B', 'C', 'D'}) {
        FontGlyph* g = font.find_glyph(uint32_t(code));
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->width, ink_width(code) - 1) << char(code);
        EXPECT_EQ(g->x2 - g->x1 + 1, ink_width(code)) << "the ink stays";
    }
    // "ABC": advances 1 + 2 + 3 and two letter spacings.
    EXPECT_EQ(font.get_text_width("ABC"), 1 + 2 + 3 + 2);
}

TEST_F(FontTest, FontTextureWrittenByImageMagick) {
    // Cells of 10 x 12 at x 1, 12, 23: A with ink in x 3-5, y 2-9, B filled, C empty.
    const std::string out = dir.path("INT6X4/magick.bmp");
    const std::string command =
        "convert -size 40x16 xc:none +antialias -fill white -draw 'rectangle 3,2 5,9' "
        "-draw 'rectangle 12,1 21,12' 'BMP:" +
        out + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) GTEST_SKIP() << "no ImageMagick convert";
    ASSERT_EQ(font.init("magick", 10, 12, 3, 'A', 'C', 1, 1, 0), 1);
    struct Case {
        int code, x1, y1, width, height;
    } cases[] = {{'A', 3, 2, 3, 8}, {'B', 12, 1, 10, 12}, {'C', 32, 12, 1, 1}};
    for (const Case& c : cases) {
        const FontGlyph* g = font.find_glyph(uint32_t(c.code));
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->x1, c.x1) << char(c.code);
        EXPECT_EQ(g->y1, c.y1) << char(c.code);
        EXPECT_EQ(g->width, c.width) << char(c.code);
        EXPECT_EQ(g->height, c.height) << char(c.code);
    }
}

TEST_F(FontTest, MissingFontTextureEndsTheProgram) {
    EXPECT_EXIT(font.init("no such font", cell_w, cell_h, per_row, first, last, gap, 1, 0),
                ::testing::ExitedWithCode(254), "Warning! Cannot initialize font \"no such font\"!");
}

// ---- Double-byte glyphs ------------------------------------------------------

std::vector<writers::BlockGlyph> four_glyphs() {
    return {
        {1, {"#...", "##..", "###."}},  // 0x8140
        {0, {"######", "#....#"}},      // 0x8141
        {2, {"#"}},                     // 0x8142
        {0, {}},                        // 0x8143: no glyph
        {0, {"##", "##"}},              // 0x8144
    };
}

TEST_F(FontTest, DoubleByteGlyphsAreCachedLeastRecentlyUsedFirst) {
    load();
    // Four cells: the block's last - first.
    const auto block = writers::make_glyph_block(8, 8, 0x8140, four_glyphs());
    ASSERT_EQ(font.add_glyph_block(block.data(), int32_t(block.size())), 1);
    EXPECT_EQ(font.capacity, font.glyph_count + 4);
    EXPECT_EQ(font.line_height, 8);
    EXPECT_EQ(font.find_glyph(0x8143), nullptr) << "width 0: no glyph";

    FontGlyph* a = font.find_glyph(0x8140);
    ASSERT_NE(a, nullptr);
    const int a_x = a->x1, a_y = a->y1;
    EXPECT_EQ(a->width, 8) << "centred in a whole cell";
    EXPECT_EQ(a->height, 3);
    EXPECT_EQ(a->top, 1);
    const int b_x = font.find_glyph(0x8141)->x1;
    EXPECT_EQ(b_x, a_x + 8);
    font.find_glyph(0x8142);
    font.find_glyph(0x8144);
    // A, B, C, E fill the four cells; A drawn again is the newest.
    font.touch_glyph(font.find_glyph(0x8140));
    const int count = font.glyph_count;

    // A new code takes the cell of the least recently drawn: B.
    font.add_glyph_block(writers::make_glyph_block(8, 8, 0x8145, {{0, {"#"}}}).data(),
                         int32_t(writers::make_glyph_block(8, 8, 0x8145, {{0, {"#"}}}).size()));
    FontGlyph* f = font.find_glyph(0x8145);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(font.glyph_count, count) << "no new record";
    EXPECT_EQ(f->x1, b_x);
    EXPECT_EQ(f->y1, a_y);
    // B is gone; asking again reuses C's cell, never A's.
    FontGlyph* b = font.find_glyph(0x8141);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b->x1, a_x);
    EXPECT_EQ(b->x1, a_x + 16);
    EXPECT_EQ(font.find_glyph(0x8140)->x1, a_x);
}

TEST_F(FontTest, CachedGlyphBitsArePaintedCentredInTheCell) {
    load();
    const auto block = writers::make_glyph_block(8, 8, 0x8140, four_glyphs());
    ASSERT_EQ(font.add_glyph_block(block.data(), int32_t(block.size())), 1);
    FontGlyph* g = font.find_glyph(0x8140);
    ASSERT_NE(g, nullptr);
    auto* device = static_cast<Texture2D*>(font.texture)->texture;
    gfx::LockedRect lr;
    ASSERT_EQ(device->lock_rect(0, &lr, nullptr, gfx::LOCK_READONLY), gfx::OK);
    // Width 4 in a cell of 8: (8 - 4 + 1) / 2 = 2 blank texels first.
    const char* want[] = {"..#.....", "..##....", "..###..."};
    for (int y = 0; y < 3; ++y) {
        std::string row;
        for (int x = 0; x < 8; ++x) {
            const uint8_t* t = static_cast<uint8_t*>(lr.bits) + (g->y1 + y) * lr.pitch + (g->x1 + x) * 2;
            const int v = t[0] | t[1] << 8;
            row += v == 0xFFFF ? '#' : v == 0 ? '.' : '?';
        }
        EXPECT_EQ(row, want[y]) << "row " << y;
    }
    device->unlock_rect(0);
}

TEST_F(FontTest, DamagedGlyphBlocksAreRefused) {
    load();
    const auto good = writers::make_glyph_block(8, 8, 0x8140, four_glyphs());
    auto with = [&](size_t at, uint8_t v) {
        auto b = good;
        b[at] = v;
        return b;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"shorter than its header", {good.begin(), good.begin() + 9}},
        {"records past the end", {good.begin(), good.begin() + 10 + 7 * 5 - 1}},
        {"last bitmap cut short", {good.begin(), good.end() - 1}},
        {"first code after the last", with(7, 0x90)},
        {"zero cell width", with(0, 0)},
        {"glyph wider than its cell", with(10 + 7 + 1, 9)},
        {"offset past the bitmaps", with(10 + 3 + 3, 0x70)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(font.add_glyph_block(c.bytes.data(), int32_t(c.bytes.size()), "test block"), 0) << c.what;
        EXPECT_EQ(font.get_glyph_bitmap(0x8140), nullptr) << c.what;
        EXPECT_EQ(font.capacity, 0) << c.what;
    }
}

TEST_F(FontTest, GlyphBlocksOfAnArchiveJoinTheirCodeRanges) {
    dir.write("RESOURCE/FEX_SWIS.RES",
              writers::make_resx({{"A", writers::make_glyph_block(8, 8, 0x8150, {{0, {"#"}}, {0, {"##"}}})},
                                  {"B", writers::make_glyph_block(8, 8, 0x8140, {{0, {"###"}}})}}));
    load();
    EXPECT_EQ(font.block_first, 0x8140);
    EXPECT_EQ(font.block_last, 0x8151);
    ASSERT_NE(font.get_glyph_bitmap(0x8151), nullptr);
    EXPECT_EQ(font.get_glyph_bitmap(0x8151)->width, 2);
    EXPECT_EQ(font.get_glyph_bitmap(0x8140)->width, 3);
    EXPECT_EQ(font.get_glyph_bitmap(0x8145), nullptr);
    ASSERT_NE(font.find_glyph(0x8151), nullptr);
}

TEST_F(FontTest, AGlyphListAddsTheFilesItNamesBelowItsFolder) {
    dir.write("GLYPHS/A.BLK", writers::make_glyph_block(8, 8, 0x8140, {{0, {"#"}}}));
    dir.write("GLYPHS/B.BLK", writers::make_glyph_block(8, 8, 0x8150, {{0, {"##"}}}));
    dir.write("OUT.BLK", writers::make_glyph_block(8, 8, 0x8160, {{0, {"###"}}}));
    // Lines of one character are skipped; names leaving the folder are refused.
    dir.write_text("GLYPHS/LIST.TXT", "A.BLK\r\nx\r\n..\\OUT.BLK\nC:OUT.BLK\n\nB.BLK");
    EXPECT_EQ(font.load_glyph_file_list("GLYPHS\\LIST.TXT", "GLYPHS\\"), 1);
    EXPECT_NE(font.get_glyph_bitmap(0x8140), nullptr);
    EXPECT_NE(font.get_glyph_bitmap(0x8150), nullptr);
    EXPECT_EQ(font.get_glyph_bitmap(0x8160), nullptr);
}

TEST_F(FontTest, AFontTextureOfAnotherLayoutCachesNoGlyph) {
    std::vector<uint32_t> argb(size_t(tex_w * tex_h), 0);
    const auto t16 = fixture_texels();
    for (size_t i = 0; i < argb.size(); ++i) argb[i] = t16.texels[i] ? 0xFFFFFFFF : 0;
    dir.write("INT6X4/wide.tga", plat::make_tga(tex_w, tex_h, argb, true));
    load(0, "wide");
    EXPECT_EQ(font.find_glyph('A')->width, ink_width('A'));
    const auto block = writers::make_glyph_block(8, 8, 0x8140, four_glyphs());
    ASSERT_EQ(font.add_glyph_block(block.data(), int32_t(block.size())), 1);
    EXPECT_EQ(font.find_glyph(0x8140), nullptr);
}

// ---- Glyph-table files and the cache writer ----------------------------------------

// The grid glyphs as a glyph-table file lists them, each moved to x1 = code.
std::vector<writers::TableGlyph> listed_grid() {
    std::vector<writers::TableGlyph> glyphs;
    for (int code = first; code <= last; ++code)
        glyphs.push_back({code, 0, int16_t(code), 0, int16_t(code + 4), 5, 5, 6, 0, 0});
    return glyphs;
}

// The first cache row is below the grid's last cell row: 1 + 3 * 9 + 6.
constexpr int16_t cache_top = 34;

// Two cached glyphs in the first two cache cells, 0x8141 the newest.
std::vector<writers::TableGlyph> listed_with_cache() {
    auto glyphs = listed_grid();
    glyphs.push_back({0x8140, 1, 0, cache_top, 7, cache_top + 7, 8, 8, 0x8141, 0});
    glyphs.push_back({0x8141, 2, 8, cache_top, 15, cache_top + 7, 8, 8, 0, 0x8140});
    return glyphs;
}

void write_cache_block(test_support::ScratchFolder& dir) {
    dir.write("RESOURCE/FEX_SWIS.RES",
              writers::make_resx({{"A", writers::make_glyph_block(8, 8, 0x8140, four_glyphs())}}));
}

TEST_F(FontTest, GlyphTableFileReplacesTheScannedGlyphs) {
    const auto grid = listed_grid();
    auto with_cache = listed_with_cache();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool read;
    } cases[] = {
        {"more glyphs than the table",
         writers::make_glyph_table(int16_t(with_cache.size()), 0x8141, 0x8140, with_cache), false},
        {"truncated", writers::make_glyph_table(3, 0, 0, {grid[0], grid[1]}), false},
        {"grid only", writers::make_glyph_table(int16_t(grid.size()), 0, 0, grid), true},
    };
    for (const Case& c : cases) {
        font.deinit();
        dir.write("RESOURCE/testfont.fnt", c.bytes);
        load();
        EXPECT_EQ(font.find_glyph('A')->x1, c.read ? 'A' : cell_x('A') + 1) << c.what;
        EXPECT_EQ(font.find_glyph('A')->width, c.read ? 5 : ink_width('A')) << c.what;
    }

    // With a glyph block the table has room for cached glyphs: the file's
    // cached glyphs and their links come back.
    write_cache_block(dir);
    dir.write("RESOURCE/testfont.fnt",
              writers::make_glyph_table(int16_t(with_cache.size()), 0x8141, 0x8140, with_cache));
    font.deinit();
    load();
    EXPECT_EQ(font.glyph_count, int(with_cache.size()));
    FontGlyph* a = font.find_glyph(0x8140);
    FontGlyph* b = font.find_glyph(0x8141);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->y1, cache_top);
    EXPECT_EQ(b->x1, 8);
    EXPECT_EQ(font.get_glyphs()[size_t(font.newest - 1)].code, 0x8141);
    EXPECT_EQ(font.get_glyphs()[size_t(font.oldest - 1)].code, 0x8140);
    EXPECT_EQ(b->newer, 0);
    EXPECT_EQ(font.get_glyphs()[size_t(b->older - 1)].code, 0x8140);

    // A new glyph takes the next free cell, not the cell of a listed one;
    // when the cells are used up the oldest listed glyph gives up its cell.
    FontGlyph* c = font.find_glyph(0x8142);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x1, 16);
    EXPECT_EQ(c->y1, cache_top);
    ASSERT_NE(font.find_glyph(0x8144), nullptr);
    EXPECT_EQ(font.find_glyph(0x8144)->x1, 24);
    EXPECT_EQ(font.find_glyph(0x8140)->x1, 0) << "still the listed glyph";
    font.touch_glyph(font.find_glyph(0x8140));
    font.add_glyph_block(writers::make_glyph_block(8, 8, 0x8145, {{0, {"#"}}}).data(),
                         int32_t(writers::make_glyph_block(8, 8, 0x8145, {{0, {"#"}}}).size()));
    FontGlyph* f = font.find_glyph(0x8145);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->x1, 8) << "0x8141 was the least recently drawn";
}

TEST_F(FontTest, DamagedGlyphTablesLeaveTheFontAsScanned) {
    write_cache_block(dir);
    using Glyphs = std::vector<writers::TableGlyph>;
    const Glyphs good = listed_with_cache();
    const size_t a = good.size() - 2, b = good.size() - 1;  // 0x8140, 0x8141
    auto changed = [&](auto change) {
        Glyphs g = good;
        change(g);
        return g;
    };
    struct Case {
        const char* what;
        Glyphs glyphs;
        int32_t newest, oldest;
    } cases[] = {
        {"a neighbour naming no glyph", changed([&](Glyphs& g) { g[b].newer_code = 0x9999; }), 0x8141,
         0x8140},
        {"a list end naming no glyph", good, 0x9999, 0x8140},
        {"a loop", changed([&](Glyphs& g) { g[a].older_code = 0x8141; }), 0x8141, 0x8140},
        {"neighbours that do not match", changed([&](Glyphs& g) { g[a].newer_code = 0; }), 0x8141, 0x8140},
        {"list ends that do not match", good, 0x8141, 0x8141},
        {"a grid glyph in the list", changed([&](Glyphs& g) { g[a].newer_code = g[b].older_code = 0; }), 'B',
         'B'},
        {"a grid glyph as the oldest", changed([&](Glyphs& g) {
             g[a].older_code = 'B';
             g['B' - first].newer_code = 0x8140;
         }),
         0x8141, 'B'},
        {"a cached glyph over the grid", changed([&](Glyphs& g) { g[a].y1 = cache_top - 8; }), 0x8141,
         0x8140},
        {"a cached glyph between cells", changed([&](Glyphs& g) { g[a].x1 = 4; }), 0x8141, 0x8140},
        {"a cached glyph past the texture", changed([&](Glyphs& g) { g[a].x1 = tex_w; }), 0x8141, 0x8140},
        {"two cached glyphs in one cell", changed([&](Glyphs& g) { g[b].x1 = 0; }), 0x8141, 0x8140},
        {"overlapping cached glyphs", changed([&](Glyphs& g) {
             g[b].x1 = 0;
             g[b].y1 = cache_top + 4;
         }),
         0x8141, 0x8140},
        {"a linked glyph outside the list", changed([&](Glyphs& g) {
             g.push_back({0x8142, 0, 16, cache_top, 23, cache_top + 7, 8, 8, 0, 0x8141});
         }),
         0x8141, 0x8140},
    };
    for (const Case& c : cases) {
        dir.write("RESOURCE/testfont.fnt",
                  writers::make_glyph_table(int16_t(c.glyphs.size()), c.newest, c.oldest, c.glyphs));
        // A fresh texture: the last case painted a glyph into this one.
        font.deinit();
        texture_array.purge_unused(-1);
        load();
        EXPECT_EQ(font.glyph_count, last - first + 1) << c.what;
        EXPECT_EQ(font.newest, 0) << c.what;
        EXPECT_EQ(font.oldest, 0) << c.what;
        EXPECT_EQ(font.find_glyph('B')->x1, cell_x('B') + 1) << c.what;
        // The cache starts empty: the first double-byte glyph takes the first cell.
        FontGlyph* g = font.find_glyph(0x8141);
        ASSERT_NE(g, nullptr) << c.what;
        EXPECT_EQ(g->x1, 0) << c.what;
        EXPECT_EQ(g->y1, cache_top) << c.what;
    }
}

TEST_F(FontTest, CacheFilesHoldTheTextureAndTheGlyphTable) {
    dir.write("RESOURCE/FEX_SWIS.RES",
              writers::make_resx({{"A", writers::make_glyph_block(8, 8, 0x8140, four_glyphs())}}));
    load();
    ASSERT_NE(font.find_glyph(0x8141), nullptr);
    ASSERT_NE(font.find_glyph(0x8140), nullptr);
    ASSERT_EQ(font.save_cache_files(0), 1);
    const auto dds = dir.read("testfont.dds");
    const auto source = dir.read("INT6X4/testfont.dds");
    ASSERT_EQ(dds.size(), 128u + tex_w * tex_h * 2);
    EXPECT_TRUE(std::equal(dds.begin(), dds.begin() + 128, source.begin()));
    // The painted glyph is in the written texels, the scanned ink unchanged.
    const FontGlyph g = *font.find_glyph(0x8140);
    EXPECT_EQ(dds[128 + size_t(g.y1 * tex_w + g.x1 + 2) * 2], 0xFF);
    EXPECT_TRUE(std::equal(dds.begin() + 128, dds.begin() + 128 + 30 * tex_w * 2, source.begin() + 128));

    GlyphTableFile table;
    const auto fnt = dir.read("testfont.fnt");
    ASSERT_EQ(parse_glyph_table(fnt.data(), int32_t(fnt.size()), 1000, &table), nullptr);
    ASSERT_EQ(int(table.glyphs.size()), font.glyph_count);
    EXPECT_EQ(table.newest_code, 0x8140);
    EXPECT_EQ(table.oldest_code, 0x8141);
    EXPECT_EQ(table.glyphs.back().code, 0x8140);
    EXPECT_EQ(table.older_codes.back(), 0x8141);
    EXPECT_EQ(table.glyphs[0].code, first);

    // Written back where the game reads them, they give the same font.
    dir.write("INT6X4/testfont.dds", dds);
    dir.write("RESOURCE/testfont.fnt", fnt);
    font.deinit();
    texture_array.purge_unused(-1);
    load();
    FontGlyph* again = font.find_glyph(0x8140);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->x1, g.x1);
    EXPECT_EQ(font.get_glyphs()[size_t(font.newest - 1)].code, 0x8140);
}

}  // namespace

#include <gtest/gtest.h>

#include <random>

#include "PixelTestSurface.h"
#include "core/data/Bitmap.h"
#include "core/memory/Mem.h"
#include "pixels/Blit.h"
#include "pixels/Pixels.h"
#include "pixels/SurfaceOps.h"

namespace {

constexpr int transparent = 0xFF;

// The codes of a run-length stream, one a pixel, 0xFF for transparent ones.
std::vector<int> decode_rle(const std::vector<uint8_t>& rle) {
    int n = bitmap_width(rle.data()) * bitmap_height(rle.data());
    std::vector<int> out;
    for (size_t i = 4; int(out.size()) < n;) {
        int code = rle.at(i++);
        int run = code < 0xF8 ? 0 : code == 0xF8 ? rle.at(i++) : 256 - code;
        if (code < 0xF8) out.push_back(code);
        for (int k = 0; k < run; k++) out.push_back(transparent);
    }
    out.resize(n);
    return out;
}

// A random stream of opaque pixels, effect pixels and runs of every coding.
std::vector<uint8_t> random_rle(std::mt19937& rng, int w, int h) {
    std::vector<uint8_t> data;
    int64_t n = 0;
    while (n < int64_t(w) * h) {
        int pick = rng() % 10;
        if (pick < 5) {
            data.push_back(uint8_t(rng() % 0xEF)), n++;
        } else if (pick < 7) {
            data.push_back(uint8_t(0xEF + rng() % 9)), n++;
        } else if (pick < 9) {
            data.push_back(uint8_t(0xF9 + rng() % 7)), n += 256 - data.back();
        } else {
            int run = rng() % 3 == 0 ? 0 : int(rng() % (2 * w + 3));
            data.push_back(0xF8), data.push_back(uint8_t(run)), n += run;
        }
    }
    return make_bitmap(w, h, data);
}

// What a blit of a bitmap whose pixel codes are `codes` must leave on the
// surface `before`: the window (in drawn coordinates) cut to bitmap and
// surface, codes below 0xEF through the remap table, effects applied.
template <int B>
std::vector<uint32_t> expected_blit(const TestSurface& before, int x, int y, int w, int h,
                                    const std::vector<int>& codes, PixelRect win, bool mirror,
                                    const std::vector<RemapEntry<B>>& remap) {
    std::vector<uint32_t> out = before.pixels();
    int sw = before.s.width;
    for (int r = std::max(win.y1, 0); r <= std::min(win.y2, h - 1); r++) {
        for (int c = std::max(win.x1, 0); c <= std::min(win.x2, w - 1); c++) {
            int dx = x + c, dy = y + r;
            if (dx < 0 || dy < 0 || dx >= sw || dy >= before.s.height) continue;
            int code = codes[r * w + (mirror ? w - 1 - c : c)];
            uint32_t& px = out[dy * sw + dx];
            if (code < first_effect_code) {
                px = remap[code];
            } else if (code <= last_effect_code) {
                uint8_t tmp[4];
                store_pixel<B>(tmp, px);
                apply_pixel_effect<B>(tmp, code);
                px = load_pixel<B>(tmp);
            }
        }
    }
    return out;
}

template <int B>
void check_rle_against_decoder(int kind) {
    select_pixel_format(kind);
    auto remap = test_remap<B>();
    std::mt19937 rng(B * 100 + kind);
    for (int iter = 0; iter < 300; iter++) {
        int w = 1 + rng() % 9, h = 1 + rng() % 7;
        auto rle = random_rle(rng, w, h);
        auto codes = decode_rle(rle);
        int x = int(rng() % 16) - 5, y = int(rng() % 14) - 5;
        bool part = rng() % 2, mirror = rng() % 2;
        PixelRect win = {0, 0, w - 1, h - 1};
        if (part) {
            win.x1 = rng() % w, win.x2 = win.x1 + rng() % (w - win.x1);
            win.y1 = rng() % h, win.y2 = win.y1 + rng() % (h - win.y1);
        }
        TestSurface s(10, 8, B, kind);
        for (int i = 0; i < 80; i++) s.set(i % 10, i / 10, rng() & (B == 2 ? 0xFFFF : 0xFFFFFF));
        auto expect = expected_blit<B>(s, x, y, w, h, codes, win, mirror, remap);
        const uint8_t* b = rle.data();
        if (!part && !mirror) draw_rle<B>(s.s, x, y, b, remap.data());
        if (!part && mirror) draw_rle_mirror<B>(s.s, x, y, b, remap.data());
        if (part && !mirror) draw_rle_part<B>(s.s, x, y, b, win.x1, win.y1, win.x2, win.y2, remap.data());
        if (part && mirror)
            draw_rle_part_mirror<B>(s.s, x, y, b, win.x1, win.y1, win.x2, win.y2, remap.data());
        ASSERT_EQ(s.pixels(), expect) << "iteration " << iter << " part " << part << " mirror " << mirror;
        ASSERT_TRUE(s.guards_intact()) << iter;
        for (int py = 0; py < h; py++)
            for (int px = 0; px < w; px++) ASSERT_EQ(get_rle_pixel(b, px, py), codes[py * w + px]);
    }
}

TEST(BlitTest, RleFamiliesMatchADecodedStream) {
    check_rle_against_decoder<2>(3);
    check_rle_against_decoder<2>(0);
    check_rle_against_decoder<3>(5);
    check_rle_against_decoder<4>(7);
}

// One-row surfaces show the run codings directly.
TEST(BlitTest, RunCodings) {
    select_pixel_format(3);
    auto remap = test_remap<2>();
    struct Case {
        int w, h;
        std::vector<uint8_t> data;
        std::vector<int> codes;  // per pixel, 0xFF untouched
    } cases[] = {
        // F8 00 draws and skips nothing.
        {3, 1, {0xF8, 0x00, 1, 2, 3}, {1, 2, 3}},
        // F9 skips seven, FF one.
        {9, 1, {0xF9, 4, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 4, 0xFF}},
        // A run ending exactly at a row's end: drawing goes on at the next row.
        {3, 2, {1, 0xF8, 2, 5, 6, 7}, {1, 0xFF, 0xFF, 5, 6, 7}},
        // A run over two rows and three pixels: the row after goes on at column 3.
        {4, 3, {0xF8, 4 + 4 + 3, 9}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 9}},
        // Drawing stops after width × height pixels.
        {2, 1, {1, 2, 3, 4}, {1, 2}},
    };
    for (const auto& c : cases) {
        TestSurface s(c.w, c.h + 1, 2, 3, 0x77);
        auto rle = make_bitmap(c.w, c.h, c.data);
        draw_rle<2>(s.s, 0, 0, rle.data(), remap.data());
        for (int i = 0; i < c.w * c.h; i++) {
            uint32_t expect = c.codes[i] == 0xFF ? 0x7777 : remap[c.codes[i]];
            EXPECT_EQ(s.get(i % c.w, i / c.w), expect) << "pixel " << i;
        }
        for (int x = 0; x < c.w; x++) EXPECT_EQ(s.get(x, c.h), 0x7777u);
        EXPECT_TRUE(s.guards_intact());
    }
}

TEST(BlitTest, RlePixelLookup) {
    auto rle = make_bitmap(4, 2, {0xF8, 3, 0xEF, 7, 0xF8, 0, 8, 0xFE});
    EXPECT_EQ(get_rle_pixel(rle.data(), 1, 0), 0xFF);  // inside the F8 run
    EXPECT_EQ(get_rle_pixel(rle.data(), 3, 0), 0xEF);  // effect codes as they are
    EXPECT_EQ(get_rle_pixel(rle.data(), 0, 1), 7);
    EXPECT_EQ(get_rle_pixel(rle.data(), 1, 1), 8);  // past an empty run
    EXPECT_EQ(get_rle_pixel(rle.data(), 2, 1), 0xFF);
    EXPECT_EQ(get_rle_pixel(rle.data(), 4, 0), 0xFF);  // outside the bitmap
    EXPECT_EQ(get_rle_pixel(rle.data(), 0, -1), 0xFF);
}

TEST(BlitTest, RleHalfMixesOpaquePixelsOnly) {
    select_pixel_format(3);
    std::vector<uint16_t> remap(256);
    for (int i = 0; i < 256; i++) remap[i] = uint16_t(0xFFFF - i * 0x0101);
    // Pixel 0 over itself, pixel 1 over black, an effect pixel, a run.
    auto rle = make_bitmap(5, 1, {0, 1, 0xF3, 0xFE});
    TestSurface s(5, 1, 2, 3);
    s.set(0, 0, remap[0]);
    s.set(2, 0, 0x1234);
    s.set(3, 0, 0x4321);
    draw_rle_half(s.s, 0, 0, rle.data(), remap.data());
    EXPECT_EQ(s.get(0, 0), 0xFFFFu & ~0x0821u);  // lowest bit of each field cleared
    EXPECT_EQ(s.get(1, 0), uint32_t(remap[1] >> 1 & 0x7BEF));
    EXPECT_EQ(s.get(2, 0), 0x1234u);
    EXPECT_EQ(s.get(3, 0), 0x4321u);
    EXPECT_TRUE(s.guards_intact());

    // The mirrored part form against the plain form drawn at the mirrored place.
    TestSurface a(6, 1, 2, 3, 0x11), b(6, 1, 2, 3, 0x11);
    auto row = make_bitmap(3, 1, {5, 0xFF, 9});
    draw_rle_half_part_mirror(a.s, 1, 0, row.data(), 0, 0, 1, 0, remap.data());  // drawn columns 0-1: 9, run
    auto single = make_bitmap(1, 1, {9});
    draw_rle_half(b.s, 1, 0, single.data(), remap.data());
    EXPECT_EQ(a.pixels(), b.pixels());
}

TEST(BlitTest, Rle8BitThroughTheByteTable) {
    std::vector<uint8_t> table(256);
    for (int i = 0; i < 256; i++) table[i] = uint8_t(i ^ 0x5A);
    auto rle = make_bitmap(3, 2, {0x00, 0xF7, 0xFF, 0xF8, 1, 0xEE, 0x10});
    TestSurface s(4, 2, 1, 8, 0x33);
    draw_rle_8bit(s.s, 1, 0, rle.data(), table.data());
    EXPECT_EQ(s.pixels(),
              (std::vector<uint32_t>{0x33, 0x5A, 0xF7 ^ 0x5A, 0x33, 0x33, 0x33, 0xEE ^ 0x5A, 0x10 ^ 0x5A}));
    EXPECT_TRUE(s.guards_intact());
}

template <int B>
void check_bitmap_families(int kind) {
    select_pixel_format(kind);
    auto remap = test_remap<B>();
    std::mt19937 rng(B);
    for (int iter = 0; iter < 300; iter++) {
        int w = 1 + rng() % 8, h = 1 + rng() % 6;
        std::vector<uint8_t> data(w * h);
        for (auto& d : data) d = rng() % 3 == 0 ? 0xFF : uint8_t(rng() % 0xEE);
        auto bmp = make_bitmap(w, h, data);
        int x = int(rng() % 14) - 4, y = int(rng() % 12) - 4;
        bool part = rng() % 2, mirror = rng() % 2, keyed = rng() % 2;
        PixelRect win = {0, 0, w - 1, h - 1};
        if (part) {
            win.x1 = rng() % w, win.x2 = win.x1 + rng() % (w - win.x1);
            win.y1 = rng() % h, win.y2 = win.y1 + rng() % (h - win.y1);
        }
        // Unkeyed blits draw index 0xFF like any other: the expectation stands
        // 0xEE (not in the data) in for it.
        std::vector<int> codes(data.begin(), data.end());
        auto remap_ff = remap;
        if (!keyed)
            for (auto& c : codes) c = c == 0xFF ? 0xEE : c;
        if (!keyed) remap_ff[0xEE] = remap[0xFF];
        TestSurface s(9, 7, B, kind, 0x42);
        auto expect = expected_blit<B>(s, x, y, w, h, codes, win, mirror, remap_ff);
        const uint8_t* b = bmp.data();
        const auto* r = remap.data();
        int x1 = win.x1, y1 = win.y1, x2 = win.x2, y2 = win.y2;
        switch (keyed * 4 + part * 2 + mirror) {
            case 0:
                draw_bitmap<B>(s.s, x, y, b, r);
                break;
            case 1:
                draw_bitmap_mirror<B>(s.s, x, y, b, r);
                break;
            case 2:
                draw_bitmap_part<B>(s.s, x, y, b, x1, y1, x2, y2, r);
                break;
            case 3:
                draw_bitmap_part_mirror<B>(s.s, x, y, b, x1, y1, x2, y2, r);
                break;
            case 4:
                draw_bitmap_keyed<B>(s.s, x, y, b, r);
                break;
            case 5:
                draw_bitmap_keyed_mirror<B>(s.s, x, y, b, r);
                break;
            case 6:
                draw_bitmap_keyed_part<B>(s.s, x, y, b, x1, y1, x2, y2, r);
                break;
            case 7:
                draw_bitmap_keyed_part_mirror<B>(s.s, x, y, b, x1, y1, x2, y2, r);
                break;
        }
        ASSERT_EQ(s.pixels(), expect)
            << "iteration " << iter << " keyed " << keyed << " part " << part << " mirror " << mirror;
        ASSERT_TRUE(s.guards_intact()) << iter;
    }
}

TEST(BlitTest, BitmapFamiliesDrawTheWindowMirroredOrNotAndClip) {
    check_bitmap_families<2>(1);
    check_bitmap_families<3>(4);
    check_bitmap_families<4>(6);
}

TEST(BlitTest, MirroredFormsPutTheFirstColumnAtTheRight) {
    select_pixel_format(7);
    auto remap = test_remap<4>();
    auto bmp = make_bitmap(3, 2, {1, 2, 3, 4, 5, 6});
    TestSurface s(5, 2, 4);
    draw_bitmap_mirror<4>(s.s, 1, 0, bmp.data(), remap.data());
    EXPECT_EQ(s.get(1, 0), remap[3]);
    EXPECT_EQ(s.get(3, 0), remap[1]);
    EXPECT_EQ(s.get(1, 1), remap[6]);
    // Part window x 0..1 of the drawn image: bitmap columns 2 and 1.
    TestSurface p(5, 2, 4);
    draw_bitmap_part_mirror<4>(p.s, 1, 0, bmp.data(), 0, 1, 1, 1, remap.data());
    EXPECT_EQ(p.pixels(), (std::vector<uint32_t>{0, 0, 0, 0, 0, 0, remap[6], remap[5], 0, 0}));
}

TEST(BlitTest, EmptyWindowsDrawNothing) {
    select_pixel_format(3);
    auto remap = test_remap<2>();
    auto bmp = make_bitmap(3, 3, std::vector<uint8_t>(9, 1));
    auto rle = make_bitmap(3, 3, std::vector<uint8_t>(9, 1));
    TestSurface s(4, 4, 2, 3, 0x66);
    auto before = s.pixels();
    draw_bitmap_part<2>(s.s, 0, 0, bmp.data(), 0, 2, 2, 1, remap.data());
    draw_rle_part<2>(s.s, 0, 0, rle.data(), 0, 2, 2, 1, remap.data());
    draw_rle_part_mirror<2>(s.s, 0, 0, rle.data(), 2, 0, 1, 2, remap.data());
    draw_bitmap<2>(s.s, 4, 0, bmp.data(), remap.data());
    draw_bitmap<2>(s.s, -3, 0, bmp.data(), remap.data());
    draw_rle<2>(s.s, 0, 1000000, rle.data(), remap.data());
    draw_bitmap<2>(s.s, INT32_MIN, INT32_MAX, bmp.data(), remap.data());
    draw_iso<2>(s.s, INT32_MIN, 0, bmp.data(), remap.data());
    draw_iso_part<2>(s.s, INT32_MAX, INT32_MIN, bmp.data(), 0, 0, 9, 9, remap.data());
    EXPECT_EQ(s.pixels(), before);
    EXPECT_TRUE(s.guards_intact());
}

TEST(BlitTest, MaskBitsRunOnAcrossRows) {
    select_pixel_format(5);
    // 3 × 3 = 9 bits: 1 0 1 / 1 1 0 / 0 0 1, least significant first.
    auto mask = make_bitmap(3, 3, {0b00011101, 0b00000001});
    TestSurface s(4, 3, 3, 5, 0);
    draw_mask<3>(s.s, 1, 0, mask.data(), 0xABCDEF);
    const uint32_t v = 0xABCDEF;
    EXPECT_EQ(s.pixels(), (std::vector<uint32_t>{0, v, 0, v, 0, v, v, 0, 0, 0, 0, v}));
    // Clipped on the left: the remaining columns keep their bits.
    TestSurface c(2, 3, 3, 5, 0);
    draw_mask<3>(c.s, -1, 0, mask.data(), v);
    EXPECT_EQ(c.pixels(), (std::vector<uint32_t>{0, v, v, 0, 0, v}));
    EXPECT_TRUE(c.guards_intact());
}

TEST(BlitTest, SixteenBitKeyedCopiesAllButZero) {
    auto bmp = make_bitmap(3, 2, {0x34, 0x12, 0, 0, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0x80});
    TestSurface s(3, 2, 2, 3, 0x55);
    draw_bitmap16_keyed(s.s, 0, 0, bmp.data());
    EXPECT_EQ(s.pixels(), (std::vector<uint32_t>{0x1234, 0x5555, 0xFFFF, 0x0001, 0x5555, 0x8000}));
    TestSurface p(3, 2, 2, 3, 0x55);
    draw_bitmap16_keyed_part(p.s, 0, 0, bmp.data(), 1, 0, 2, 1);
    EXPECT_EQ(p.pixels(), (std::vector<uint32_t>{0x5555, 0x5555, 0xFFFF, 0x5555, 0x5555, 0x8000}));
}

TEST(BlitTest, OverTakesTheSecondSurfaceUnderTransparentPixels) {
    select_pixel_format(7);
    auto remap = test_remap<4>();
    auto bmp = make_bitmap(2, 2, {1, 0xFF, 0xFF, 2});
    TestSurface dst(3, 3, 4, 7, 0), under(3, 2, 4, 7, 0);
    for (int i = 0; i < 6; i++) under.set(i % 3, i / 3, 0x900 + i);
    draw_bitmap_over<4>(dst.s, under.s, 1, 1, bmp.data(), remap.data());
    // Row 2 lies outside the second surface: nothing is drawn there.
    EXPECT_EQ(dst.pixels(), (std::vector<uint32_t>{0, 0, 0, 0, remap[1], 0x905, 0, 0, 0}));
    EXPECT_TRUE(dst.guards_intact());
}

TEST(BlitTest, AlphaBlendsByLevel) {
    select_pixel_format(3);
    std::vector<uint16_t> table(9 * 256);
    for (int s = 0; s <= 8; s++)
        for (int i = 0; i < 256; i++) table[s * 256 + i] = uint16_t(s * 0x1000 + i);
    // Words: index 3 level 0, index 4 level 1, index 5 level 2, index 6 level -1.
    auto bmp = make_bitmap(4, 1, {3, 0, 4, 1, 5, 2, 6, 0xFF});
    TestSurface s(4, 1, 2, 3);
    for (int x = 0; x < 4; x++) s.set(x, 0, 0xFFFF);
    draw_alpha(s.s, 0, 0, bmp.data(), table.data());
    EXPECT_EQ(s.get(0, 0), (0x0003u + 0xFFFF) & 0xFFFF);
    EXPECT_EQ(s.get(1, 0), 0x1004u + (0xFFFF >> 1 & 0x7BEF));
    EXPECT_EQ(s.get(2, 0), 0x2005u + (0xFFFF >> 2 & 0x39E7));
    EXPECT_EQ(s.get(3, 0), (0x0006u + 0xFFFF) & 0xFFFF);  // a negative level counts as 0
    // Halfstep: level 2 becomes 1, 1 becomes 0.
    TestSurface h(4, 1, 2, 3);
    for (int x = 0; x < 4; x++) h.set(x, 0, 0x0842);
    draw_alpha_halfstep_mirror(h.s, 0, 0, bmp.data(), table.data());
    EXPECT_EQ(h.get(1, 0), 0x1005u + (0x0842 >> 1 & 0x7BEF));
    EXPECT_EQ(h.get(2, 0), 0x0004u + 0x0842);
    TestSurface p(4, 1, 2, 3);
    draw_alpha_part(p.s, 0, 0, bmp.data(), 2, 0, 2, 0, table.data());
    EXPECT_EQ(p.pixels(), (std::vector<uint32_t>{0, 0, 0x2005, 0}));
}

TEST(BlitTest, IsometricDiamond) {
    select_pixel_format(7);
    auto remap = test_remap<4>();
    // 3 × 3 bitmap, pixel (u, v) = index 10 v + u.
    auto bmp = make_bitmap(3, 3, {0, 1, 2, 10, 11, 12, 20, 21, 22});
    auto land = [](int u, int v) { return std::pair{2 - 2 * (v / 2) + u, (v + 1) / 2 + u / 2}; };
    TestSurface whole(6, 5, 4, 7, 0xEE), part(6, 5, 4, 7, 0xEE);
    draw_iso<4>(whole.s, 0, 0, bmp.data(), remap.data());
    draw_iso_part<4>(part.s, 0, 0, bmp.data(), 0, 0, 5, 4, remap.data());
    int drawn = 0;
    for (int v = 0; v < 3; v++) {
        for (int u = 0; u < 3; u++) {
            auto [c, r] = land(u, v);
            uint32_t px = remap[10 * v + u];
            EXPECT_EQ(part.get(c, r), px) << u << "," << v;
            if (u < 2 && v < 2) {
                EXPECT_EQ(whole.get(c, r), px) << u << "," << v;
            }
        }
    }
    for (uint32_t p : whole.pixels()) drawn += p != 0xEEEEEEEE;
    EXPECT_EQ(drawn, 4);  // only the top-left 2 × 2
    drawn = 0;
    for (uint32_t p : part.pixels()) drawn += p != 0xEEEEEEEE;
    EXPECT_EQ(drawn, 9);
    // A window and the surface edge cut pixels off; nothing lands outside.
    TestSurface cut(3, 2, 4, 7, 0xEE);
    draw_iso_part<4>(cut.s, -1, 0, bmp.data(), 0, 0, 3, 0, remap.data());
    EXPECT_EQ(cut.get(1, 0), remap[0]);     // (0,0) at column 2 - 1
    EXPECT_EQ(cut.get(2, 0), remap[1]);     // (1,0) at column 3 - 1
    EXPECT_EQ(cut.get(0, 1), 0xEEEEEEEEu);  // row 1 is outside the window
    EXPECT_TRUE(cut.guards_intact());
}

// The cursor's path: a core Bitmap drawn keyed, then grabbed into a core
// BitmapD and put back elsewhere.
TEST(BlitTest, CoreBitmapsThroughTheBlitters) {
    select_pixel_format(7);
    auto remap = test_remap<4>();
    Bitmap* shape = Bitmap::alloc(3, 2);
    const uint8_t indices[] = {1, 0xFF, 2, 0xFF, 3, 0xFF};
    std::memcpy(shape->get_pixel_ptr(0, 0), indices, sizeof indices);
    TestSurface s(6, 4, 4, 7, 0);
    draw_bitmap_keyed<4>(s.s, 1, 1, bitmap_bytes(shape), remap.data());
    EXPECT_EQ(s.get(1, 1), remap[1]);
    EXPECT_EQ(s.get(2, 1), 0u);
    EXPECT_EQ(s.get(2, 2), remap[3]);

    BitmapD* saved = BitmapD::alloc(3, 2);
    grab_rect<4>(s.s, 1, 1, 3, 2, bitmap_bytes(saved));
    EXPECT_EQ(saved->get_width(), 3);
    EXPECT_EQ(saved->get_height(), 2);
    put_image<4>(s.s, 3, 2, bitmap_bytes(saved));
    EXPECT_EQ(s.get(3, 2), remap[1]);
    EXPECT_EQ(s.get(5, 2), remap[2]);
    EXPECT_EQ(s.get(4, 3), remap[3]);
    EXPECT_TRUE(s.guards_intact());
    mem_del(shape);
    mem_del(saved);
}

}  // namespace

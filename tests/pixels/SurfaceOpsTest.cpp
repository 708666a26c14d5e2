#include <gtest/gtest.h>

#include <random>
#include <set>

#include "PixelTestSurface.h"
#include "pixels/Pixels.h"
#include "pixels/SurfaceOps.h"

namespace {

// Surface whose pixel at (x, y) is a value that tells the place.
TestSurface numbered(int w, int h, int bytes, int kind) {
    TestSurface s(w, h, bytes, kind);
    uint32_t bits = bytes == 4 ? 0xFFFFFFFF : (1u << (8 * bytes)) - 1;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) s.set(x, y, (0x9E3779B9u * uint32_t(y * w + x + 1)) & bits);
    return s;
}

std::vector<uint32_t> filled_expectation(const TestSurface& s, PixelRect r, uint32_t v) {
    auto out = s.pixels();
    for (int y = std::max(r.y1, 0); y <= std::min(r.y2, s.s.height - 1); y++)
        for (int x = std::max(r.x1, 0); x <= std::min(r.x2, s.s.width - 1); x++) out[y * s.s.width + x] = v;
    return out;
}

TEST(SurfaceOpsTest, FillRectShapesAndClipping) {
    struct Case {
        int kind;
        PixelRect r;
    } cases[] = {
        {3, {2, 1, 2, 5}},  // one-pixel column
        {3, {1, 0, 3, 2}},  // odd width at 2 bytes: last pixel too
        {0, {0, 0, 8, 6}},  // whole surface
        {5, {0, 0, 0, 0}},  // 3 bytes, widths 1 to 9 (pattern and rest)
        {5, {1, 2, 4, 3}},   {5, {0, 1, 8, 1}},
        {5, {2, 0, 6, 0}},   {7, {-3, -2, 3, 2}},  // cut at the top-left
        {7, {6, 4, 20, 20}},                       // cut at the bottom-right
        {6, {9, 0, 12, 3}},                        // wholly outside
    };
    for (auto c : cases) {
        select_pixel_format(c.kind);
        int b = get_pixel_bytes();
        TestSurface s = numbered(9, 7, b, c.kind);
        uint32_t v = b == 2 ? 0xBEEF : b == 3 ? 0xC0FFEE : 0xDEADBEEF;
        auto expect = filled_expectation(s, c.r, v);
        fill_rect(s.s, c.r.x1, c.r.y1, c.r.x2, c.r.y2, v | (b == 2 ? 0xFFFF0000u : b == 3 ? 0xFF000000u : 0));
        EXPECT_EQ(s.pixels(), expect) << "kind " << c.kind << " rect " << c.r.x1 << "," << c.r.y1;
        EXPECT_TRUE(s.guards_intact());
    }
}

TEST(SurfaceOpsTest, BlendRectKeepsAFractionOfThePixel) {
    struct Case {
        int kind, shift;
        uint32_t p, c, expect;
    } cases[] = {
        {3, 0, 0x1234, 0xFFFF, 0x1234},                    // shift 0 keeps the pixel
        {0, 0, 0x1234, 0x8000, 0x9234},                    // bit 15 from c
        {3, 1, 0xFFFF, 0x0000, 0x7BEF},                    // ⌊p/2⌋
        {3, 1, 0x0000, 0x0821, 0x0821},                    // ⌈c/2⌉ of 1 is 1 in every field
        {3, 1, 0xF800, 0x07FF, 0x7800 + 0x0400 + 0x0010},  // red 15, green 32, blue 16
        {0, 5, 0x7FFF, 0x1234, 0x1234},                    // mask 0: filled with c
        {3, 5, 0xFFFF, 0x0000, 0x0020},                    // only 6-bit green keeps a bit: 63 >> 5 = 1
        {3, 6, 0xFFFF, 0x1234, 0x1234},
        {7, 8, 0x00FFFFFF, 0xAB123456, 0xAB123456},
        {7, 0, 0x00FFFFFF, 0xAB123456, 0xABFFFFFF},  // byte 3 from c
        {7, 2, 0x00FF8040, 0x00000000, 0x003F2010},
        {5, 1, 0xFF8001, 0x000003, 0x7F4002},
    };
    for (auto c : cases) {
        select_pixel_format(c.kind);
        int b = get_pixel_bytes();
        TestSurface s(3, 2, b, c.kind);
        s.set(1, 1, c.p);
        blend_rect(s.s, 1, 1, 1, 1, c.shift, c.c);
        EXPECT_EQ(s.get(1, 1), c.expect) << "kind " << c.kind << " shift " << c.shift;
        EXPECT_EQ(s.get(0, 1), 0u);
        EXPECT_TRUE(s.guards_intact());
    }
    // Shift 8 equals a fill, for any kind.
    for (int kind : {0, 3, 5, 7}) {
        select_pixel_format(kind);
        int b = get_pixel_bytes();
        TestSurface a = numbered(5, 4, b, kind), f = numbered(5, 4, b, kind);
        uint32_t c = b == 2 ? 0x7A5A : b == 3 ? 0x5A7A5A : 0x12345678;
        blend_rect(a.s, 1, 0, 3, 2, 8, c);
        fill_rect(f.s, 1, 0, 3, 2, c);
        EXPECT_EQ(a.pixels(), f.pixels()) << kind;
    }
}

TEST(SurfaceOpsTest, BrightenRectAtTheEndsOfTheScale) {
    struct Case {
        int kind, level;
        uint32_t p, expect;
    } cases[] = {
        {0, 0, 0x5555, 0x5555},
        {2, 0, 0x7FFF, 0x7FFF},
        {1, 0, 0xFFFF, 0xFFDF},
        {3, 0, 0x0821, 0x0801},
        {0, -32, 0x7FFF, 0},
        {3, -32, 0xFFFF, 0},
        {0, 32, 0, 0x7FFF},
        {3, 32, 0x0000, 0xFFDF},
        {5, 0, 0x123456, 0x123456},
        {5, -32, 0xFFFFFF, 0},
        {4, 32, 0, 0xFFFFFF},
        {7, 0, 0x99123456, 0x99123456},
        {7, -32, 0x99FFFFFF, 0x99000000},
        {6, 32, 0x01000000, 0x01FFFFFF},
    };
    for (auto c : cases) {
        select_pixel_format(c.kind);
        build_brightness_tables(c.kind);
        TestSurface s(3, 3, get_pixel_bytes(), c.kind);
        for (int y = 0; y < 3; y++)
            for (int x = 0; x < 3; x++) s.set(x, y, c.p);
        brighten_rect(s.s, 0, 1, 5, 1, c.level);
        EXPECT_EQ(s.get(2, 1), c.expect) << "kind " << c.kind << " level " << c.level;
        EXPECT_EQ(s.get(0, 0), c.p);
        EXPECT_EQ(s.get(0, 2), c.p);
        EXPECT_TRUE(s.guards_intact());
    }
}

template <int B>
void check_brighten_copy(int kind) {
    select_pixel_format(kind);
    build_brightness_tables(kind);
    TestSurface src = numbered(6, 5, B, kind), in_place = numbered(6, 5, B, kind);
    TestSurface dst(6, 5, B, kind, 0x3C);
    auto untouched = dst.pixels();
    brighten_copy_rect<B>(dst.s, src.s, 1, 1, 9, 3, -7);
    brighten_rect(in_place.s, 1, 1, 9, 3, -7);
    auto d = dst.pixels(), p = in_place.pixels();
    for (int i = 0; i < 30; i++) {
        bool inside = i % 6 >= 1 && i / 6 >= 1 && i / 6 <= 3;
        EXPECT_EQ(d[i], inside ? p[i] : untouched[i]) << "kind " << kind << " pixel " << i;
    }
    EXPECT_TRUE(dst.guards_intact());
}

TEST(SurfaceOpsTest, BrightenCopyEqualsBrightenInPlace) {
    check_brighten_copy<2>(1);
    check_brighten_copy<3>(4);
    check_brighten_copy<4>(7);
}

template <int B>
void check_copy(int kind) {
    TestSurface src = numbered(7, 5, B, kind), dst(5, 6, B, kind, 0x11);
    auto expect = dst.pixels();
    for (int y = 1; y <= 4; y++)
        for (int x = 2; x <= 4; x++) expect[y * 5 + x] = src.get(x, y);
    copy_surface_rect<B>(dst.s, src.s, 2, 1, 6, 9);  // cut to the smaller of the two
    EXPECT_EQ(dst.pixels(), expect) << kind;
    EXPECT_TRUE(dst.guards_intact());
}

TEST(SurfaceOpsTest, CopySurfaceRectToTheSamePlace) {
    check_copy<2>(3);
    check_copy<3>(5);
    check_copy<4>(7);
}

// The move through a separate buffer, cut to the surface.
std::vector<uint32_t> moved_expectation(const TestSurface& s, PixelRect r, int to_x, int to_y) {
    auto before = s.pixels(), out = before;
    int w = s.s.width, h = s.s.height;
    for (int y = std::max(r.y1, 0); y <= std::min(r.y2, h - 1); y++) {
        for (int x = std::max(r.x1, 0); x <= std::min(r.x2, w - 1); x++) {
            int tx = to_x + x - r.x1, ty = to_y + y - r.y1;
            if (tx >= 0 && ty >= 0 && tx < w && ty < h) out[ty * w + tx] = before[y * w + x];
        }
    }
    return out;
}

template <int B>
void check_moves(int kind) {
    std::mt19937 rng(B);
    for (int iter = 0; iter < 400; iter++) {
        TestSurface s = numbered(8, 6, B, kind);
        PixelRect r;
        r.x1 = int(rng() % 10) - 1, r.x2 = r.x1 + int(rng() % 6);
        r.y1 = int(rng() % 8) - 1, r.y2 = r.y1 + int(rng() % 5);
        int to_x = r.x1 + int(rng() % 7) - 3, to_y = r.y1 + int(rng() % 5) - 2;
        auto expect = moved_expectation(s, r, to_x, to_y);
        move_rect<B>(s.s, r.x1, r.y1, r.x2, r.y2, to_x, to_y);
        ASSERT_EQ(s.pixels(), expect) << "iteration " << iter << " rect " << r.x1 << "," << r.y1 << "-"
                                      << r.x2 << "," << r.y2 << " to " << to_x << "," << to_y;
        ASSERT_TRUE(s.guards_intact());
    }
}

TEST(SurfaceOpsTest, MoveRectOverlapsLikeACopyThroughABuffer) {
    // Onto its own place: nothing changes.
    TestSurface s = numbered(6, 4, 2, 3);
    auto before = s.pixels();
    move_rect<2>(s.s, 1, 1, 4, 2, 1, 1);
    EXPECT_EQ(s.pixels(), before);
    // One pixel right over itself.
    auto expect = moved_expectation(s, {0, 0, 4, 3}, 1, 0);
    move_rect<2>(s.s, 0, 0, 4, 3, 1, 0);
    EXPECT_EQ(s.pixels(), expect);
    check_moves<2>(3);
    check_moves<4>(7);
}

template <int B>
void check_grab_put(int kind) {
    TestSurface s = numbered(7, 6, B, kind);
    auto before = s.pixels();
    std::vector<uint8_t> image(4 + B * 7 * 6, 0xCC);
    grab_rect<B>(s.s, 2, 1, 5, 4, image.data());
    EXPECT_EQ(bitmap_width(image.data()), 4);
    EXPECT_EQ(bitmap_height(image.data()), 4);
    EXPECT_EQ(load_pixel<B>(image.data() + 4), s.get(2, 1));
    EXPECT_EQ(load_pixel<B>(image.data() + 4 + B * 5), s.get(3, 2));
    fill_rect(s.s, 2, 1, 5, 4, 0);
    put_image<B>(s.s, 2, 1, image.data());
    EXPECT_EQ(s.pixels(), before) << kind;

    // A grab cut to the surface records the cut size.
    grab_rect<B>(s.s, 5, 4, 9, 9, image.data());
    EXPECT_EQ(bitmap_width(image.data()), 2);
    EXPECT_EQ(bitmap_height(image.data()), 2);
    grab_rect<B>(s.s, 8, 0, 9, 2, image.data());
    EXPECT_EQ(bitmap_width(image.data()), 0);

    // Part of an image, each pixel at its place; an image hanging off the
    // surface is cut.
    TestSurface src = numbered(4, 3, B, kind);
    grab_rect<B>(src.s, 0, 0, 3, 2, image.data());
    TestSurface p(6, 4, B, kind, 0);
    put_image_part<B>(p.s, 1, 1, image.data(), 1, 1, 2, 2);
    for (int y = 0; y < 4; y++) {
        for (int x = 0; x < 6; x++) {
            bool inside = x >= 2 && x <= 3 && y >= 2 && y <= 3;
            EXPECT_EQ(p.get(x, y), inside ? src.get(x - 1, y - 1) : 0u) << x << "," << y;
        }
    }
    put_image<B>(p.s, 4, -1, image.data());
    EXPECT_EQ(p.get(4, 0), src.get(0, 1));
    EXPECT_EQ(p.get(5, 1), src.get(1, 2));
    EXPECT_TRUE(p.guards_intact());
}

TEST(SurfaceOpsTest, GrabThenPutLeavesTheSurfaceUnchanged) {
    select_pixel_format(3);
    check_grab_put<2>(3);
    select_pixel_format(5);
    check_grab_put<3>(5);
    select_pixel_format(7);
    check_grab_put<4>(7);
}

std::set<std::pair<int, int>> plotted(const TestSurface& s) {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < s.s.height; y++)
        for (int x = 0; x < s.s.width; x++)
            if (s.get(x, y)) out.insert({x, y});
    return out;
}

TEST(SurfaceOpsTest, LinePoints) {
    using Points = std::set<std::pair<int, int>>;
    struct Case {
        int x1, y1, x2, y2;
        Points expect;
    } cases[] = {
        {0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {4, 2, 0, 0, {{4, 2}, {3, 2}, {2, 1}, {1, 1}, {0, 0}}},
        {2, 0, 2, 3, {{2, 0}, {2, 1}, {2, 2}, {2, 3}}},
        {3, 3, 3, 3, {{3, 3}}},
        {-2, 1, 7, 1, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},  // leaves the area on both sides
        {-3, -3, 10, 10, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {6, 0, 9, 3, {}},
    };
    for (int bytes : {1, 2, 3, 4}) {
        for (const auto& c : cases) {
            TestSurface s(5, 4, bytes, 7);
            draw_line(s.s, c.x1, c.y1, c.x2, c.y2, 0xFFFFFFFF, bytes);
            EXPECT_EQ(plotted(s), c.expect)
                << bytes << " bytes, " << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
            EXPECT_TRUE(s.guards_intact());
        }
    }
    // Without a size the current kind's is used.
    select_pixel_format(5);
    TestSurface s(5, 4, 3, 5);
    draw_line(s.s, 0, 3, 4, 3, 0x123456);
    EXPECT_EQ(s.get(4, 3), 0x123456u);
    EXPECT_TRUE(s.guards_intact());
}

// The line steps plainly, every point tested.
std::set<std::pair<int, int>> reference_line(int w, int h, int x1, int y1, int x2, int y2) {
    std::set<std::pair<int, int>> out;
    int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1), sx = x2 < x1 ? -1 : 1, sy = y2 < y1 ? -1 : 1;
    int x = x1, y = y1, e = 0;
    auto plot = [&] {
        if (x >= 0 && y >= 0 && x < w && y < h) out.insert({x, y});
    };
    plot();
    for (int i = 0; i < std::max(dx, dy); i++) {
        if (dy < dx) {
            x += sx, e += dy;
            if (e >= dx) e -= dx, y += sy;
        } else {
            y += sy, e += dx;
            if (e >= dy) e -= dy, x += sx;
        }
        plot();
    }
    return out;
}

TEST(SurfaceOpsTest, LinesStartingOrEndingFarOutside) {
    std::mt19937 rng(11);
    for (int i = 0; i < 2000; i++) {
        int c[4];
        for (int& v : c) v = int(rng() % 61) - 30;
        TestSurface s(10, 8, 2, 3);
        draw_line(s.s, c[0], c[1], c[2], c[3], 0xFFFF, 2);
        ASSERT_EQ(plotted(s), reference_line(10, 8, c[0], c[1], c[2], c[3]))
            << c[0] << "," << c[1] << " to " << c[2] << "," << c[3];
    }
    // Far ends cost no time and still draw what lies inside.
    TestSurface s(10, 8, 4, 7);
    draw_line(s.s, INT32_MIN, 1, INT32_MAX, 1, 1, 4);
    draw_line(s.s, -1000000000, -1000000000, 1000000000, 1000000000, 1, 4);
    draw_line(s.s, 3, INT32_MAX, 3, INT32_MIN, 1, 4);
    std::set<std::pair<int, int>> expect;
    for (int x = 0; x < 10; x++) expect.insert({x, 1});
    for (int i = 0; i < 8; i++) expect.insert({i, i}), expect.insert({3, i});
    EXPECT_EQ(plotted(s), expect);
    EXPECT_TRUE(s.guards_intact());
}

TEST(SurfaceOpsTest, RoutinesOfTheWrongSizeStayInsideTheRows) {
    // A 2-byte surface treated as 4 bytes a pixel: cut to what the pitch holds.
    select_pixel_format(7);
    TestSurface s(6, 3, 2, 3);
    fill_rect(s.s, 0, 0, 5, 2, 0xFFFFFFFF);
    draw_line(s.s, 0, 0, 5, 2, 0xFFFFFFFF);
    blend_rect(s.s, 0, 0, 5, 2, 1, 0xFFFFFFFF);
    EXPECT_TRUE(s.guards_intact());
}

}  // namespace

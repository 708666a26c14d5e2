#include <gtest/gtest.h>

#include <random>

#include "pixels/Pixels.h"

namespace {

// Field layout of the kinds as the tests see them: shift and width of red,
// green and blue.
struct Field {
    int shift, bits;
};
struct KindFields {
    int kind;
    Field r, g, b;
};
const KindFields kind_fields[] = {
    {0, {0, 5}, {5, 5}, {10, 5}}, {1, {0, 5}, {5, 6}, {11, 5}}, {2, {10, 5}, {5, 5}, {0, 5}},
    {3, {11, 5}, {5, 6}, {0, 5}}, {4, {0, 8}, {8, 8}, {16, 8}}, {5, {16, 8}, {8, 8}, {0, 8}},
    {6, {0, 8}, {8, 8}, {16, 8}}, {7, {16, 8}, {8, 8}, {0, 8}}, {10, {0, 8}, {8, 8}, {16, 8}},
};

uint32_t get_field(uint32_t p, Field f) {
    return p >> f.shift & ((1u << f.bits) - 1);
}
uint32_t put_field(uint32_t v, Field f) {
    return v << f.shift;
}

// The pixel with every field mapped by fn(value, bits).
template <class Fn>
uint32_t map_fields(const KindFields& k, uint32_t p, Fn fn) {
    return put_field(fn(get_field(p, k.r), k.r.bits), k.r) | put_field(fn(get_field(p, k.g), k.g.bits), k.g) |
           put_field(fn(get_field(p, k.b), k.b.bits), k.b);
}

TEST(PixelFormatTest, UnlistedKindsTakeTheLayoutOfKindSevenAndTenOfSix) {
    struct Case {
        int kind, like, bytes;
    } cases[] = {{8, 7, 4}, {9, 7, 4}, {11, 7, 4}, {-1, 7, 4}, {99, 7, 4}, {10, 6, 4}, {5, 5, 3}, {0, 0, 2}};
    for (auto c : cases) {
        select_pixel_format(c.like);
        uint32_t expect = rgb_to_pixel(0x44332211);
        select_pixel_format(c.kind);
        EXPECT_EQ(get_pixel_format(), c.kind);
        EXPECT_EQ(get_pixel_bytes(), c.bytes) << c.kind;
        EXPECT_EQ(rgb_to_pixel(0x44332211), expect) << c.kind;
        EXPECT_EQ(pixel_kind_bytes(c.kind), c.bytes);
    }
}

TEST(PixelFormatTest, ColourWordToPixel) {
    struct Case {
        int kind;
        uint32_t rgb, pixel;
    } cases[] = {
        {0, 0x00FFFFFF, 0x7FFF},     {2, 0x00FFFFFF, 0x7FFF},     {1, 0x00FFFFFF, 0xFFFF},
        {3, 0x00FFFFFF, 0xFFFF},     {2, 0x000000FF, 0x7C00},     {3, 0x000000FF, 0xF800},
        {0, 0x000000FF, 0x001F},     {1, 0x0000FF00, 0x07E0},     {0, 0x0000FF00, 0x03E0},
        {1, 0x00FF0000, 0xF800},     {3, 0x00FF0000, 0x001F},     {0, 0xFF000000, 0x0000},
        {3, 0x00070307, 0x0000},     {3, 0x00080408, 0x0821},     {4, 0x44332211, 0x44332211},
        {6, 0x44332211, 0x44332211}, {5, 0x44332211, 0x44112233}, {7, 0x44332211, 0x44112233},
    };
    for (auto c : cases) {
        select_pixel_format(c.kind);
        EXPECT_EQ(rgb_to_pixel(c.rgb), c.pixel) << "kind " << c.kind << " rgb " << std::hex << c.rgb;
        EXPECT_EQ(get_pixel_ops()[0](c.rgb), c.pixel);
    }
}

TEST(PixelFormatTest, PixelToColourWordKeepsEveryPixelOfTheSixteenBitKinds) {
    for (int kind = 0; kind < 4; kind++) {
        select_pixel_format(kind);
        uint32_t spare = kind == 0 || kind == 2 ? 0x7FFF : 0xFFFF;
        for (uint32_t p = 0; p <= spare; p++) ASSERT_EQ(rgb_to_pixel(pixel_to_rgb(p)), p) << kind;
        EXPECT_EQ(pixel_to_rgb(spare), 0x00FFFFFFu);
    }
    select_pixel_format(7);
    EXPECT_EQ(pixel_to_rgb(0x44112233), 0x44332211u);
    select_pixel_format(4);
    EXPECT_EQ(pixel_to_rgb(0x00112233), 0x00112233u);
}

TEST(PixelFormatTest, ShadeMaskHalvesEveryFieldWithoutCarry) {
    std::mt19937 rng(7);
    for (const auto& k : kind_fields) {
        select_pixel_format(k.kind);
        int bytes = get_pixel_bytes();
        for (int n = 0; n <= 8; n++) {
            uint32_t mask = get_shade_mask(bytes, n);
            for (int i = 0; i < 200; i++) {
                uint32_t p = map_fields(k, rng(), [](uint32_t v, int) { return v; });
                uint32_t expect = map_fields(k, p, [n](uint32_t v, int) { return v >> n; });
                ASSERT_EQ(p >> n & mask, expect) << "kind " << k.kind << " shift " << n;
            }
        }
    }
}

TEST(PixelFormatTest, SixteenAndThirtyTwoBitShadeSetsAreKeptApart) {
    select_pixel_format(1);
    select_pixel_format(7);
    EXPECT_EQ(get_shade_mask(2, 1), 0x7BEFu);
    EXPECT_EQ(get_shade_mask(2, 5), 0x0020u);
    EXPECT_EQ(get_shade_mask(4, 1), 0x7F7F7Fu);
    select_pixel_format(0);
    EXPECT_EQ(get_shade_mask(2, 1), 0x3DEFu);
    EXPECT_EQ(get_shade_mask(2, 5), 0u);
    EXPECT_EQ(get_shade_mask(3, 7), 0x010101u);
    EXPECT_EQ(get_shade_mask(4, 8), 0u);
}

TEST(PixelFormatTest, EffectCodesHalveThePixelAndAddHalfAColour) {
    std::mt19937 rng(3);
    for (const auto& k : kind_fields) {
        select_pixel_format(k.kind);
        for (int code = first_effect_code; code <= last_effect_code; code++) {
            int colours = code == first_effect_code ? 0 : code - 0xF0;
            for (int i = 0; i < 50; i++) {
                uint32_t p = map_fields(k, rng(), [](uint32_t v, int) { return v; });
                uint32_t expect = map_fields(k, p, [](uint32_t v, int) { return v >> 1; });
                if (colours & 1) expect += 1u << (k.b.shift + k.b.bits - 1);
                if (colours & 2) expect += 1u << (k.g.shift + k.g.bits - 1);
                if (colours & 4) expect += 1u << (k.r.shift + k.r.bits - 1);
                ASSERT_EQ(get_pixel_ops()[2 + code - first_effect_code](p), expect)
                    << "kind " << k.kind << " code " << std::hex << code;
            }
        }
    }
}

TEST(PixelFormatTest, EffectsInPlaceByPixelSize) {
    select_pixel_format(0);
    uint8_t px[3] = {0x00, 0x00, 0xEE};
    apply_pixel_effect<2>(px, 0xF7);
    EXPECT_EQ(px[0] | px[1] << 8, 0x4210);  // 16 in each field: half white
    EXPECT_EQ(px[2], 0xEE);

    px[0] = 0xFF, px[1] = 0xFF;
    apply_pixel_effect<2>(px, 0xEF);
    uint8_t same[2] = {0xFF, 0xFF};
    apply_pixel_effect<2>(same, 0xF0);
    EXPECT_EQ(px[0] | px[1] << 8, same[0] | same[1] << 8);
    EXPECT_EQ(px[0] | px[1] << 8, 0x3DEF);  // bit 15 cleared

    select_pixel_format(5);
    uint8_t p3[4] = {0x10, 0x20, 0x40, 0x99};
    apply_pixel_effect<3>(p3, 0xF4);  // red is byte 2 in kind 5
    EXPECT_EQ(p3[0], 0x08);
    EXPECT_EQ(p3[1], 0x10);
    EXPECT_EQ(p3[2], 0xA0);
    EXPECT_EQ(p3[3], 0x99);

    select_pixel_format(7);
    uint8_t p4[4] = {0xFE, 0xFE, 0xFE, 0xFF};
    apply_pixel_effect<4>(p4, 0xF1);  // blue is byte 0 in kind 7; byte 3 cleared
    EXPECT_EQ(p4[0], 0xFF);
    EXPECT_EQ(p4[1], 0x7F);
    EXPECT_EQ(p4[2], 0x7F);
    EXPECT_EQ(p4[3], 0x00);
}

TEST(PixelFormatTest, BrightnessOfSixteenBitPixels) {
    struct Case {
        int kind, level;
        uint32_t pixel, expect;
    } cases[] = {
        {0, 0, 0x7FFF, 0x7FFF}, {2, 0, 0x1234, 0x1234},  {1, 0, 0xFFFF, 0xFFDF},   {3, 0, 0x07E0, 0x07C0},
        {1, 0, 0x0020, 0x0000}, {0, -32, 0x7FFF, 0},     {3, -32, 0xFFFF, 0},      {0, 32, 0, 0x7FFF},
        {3, 32, 0, 0xFFDF},     {1, 32, 0x0000, 0xFFDF}, {0, -16, 0x7FFF, 0x3DEF},  // 31 → 15
        {2, 16, 0, 0x3DEF},     {2, 16, 0x7C00, 0x7DEF},                            // 0 → 15, 31 stays 31
    };
    for (auto c : cases) {
        build_brightness_tables(c.kind);
        EXPECT_EQ(get_brightness_kind16(), c.kind);
        EXPECT_EQ(brighten_pixel<2>(c.pixel, c.level), c.expect)
            << "kind " << c.kind << " level " << c.level << " pixel " << std::hex << c.pixel;
    }
}

TEST(PixelFormatTest, BrightnessOfByteKinds) {
    struct Case {
        int kind, level;
        uint32_t pixel, expect3, expect4;
    } cases[] = {
        {7, 0, 0xAA123456, 0x123456, 0xAA123456},  {4, -32, 0xAAFFFFFF, 0, 0xAA000000},
        {6, 32, 0x00000000, 0xFFFFFF, 0x00FFFFFF}, {5, -16, 0x00C86432, 0x643219, 0x00643219},
        {7, 16, 0x00006400, 0x7FB17F, 0x007FB17F},  // 0 → 127, 100 → 177
    };
    for (auto c : cases) {
        build_brightness_tables(c.kind);
        EXPECT_EQ(brighten_pixel<3>(c.pixel & 0xFFFFFF, c.level), c.expect3) << c.kind << " " << c.level;
        EXPECT_EQ(brighten_pixel<4>(c.pixel, c.level), c.expect4) << c.kind << " " << c.level;
    }
}

TEST(PixelFormatTest, BrightnessTablesServeEveryFourByteKind) {
    // Kinds 8, 10 and 11 are 4-byte surfaces: their byte table must be built
    // too, not left from an earlier kind.
    for (int kind : {8, 10, 11}) {
        build_brightness_tables(3);
        build_brightness_tables(kind);
        EXPECT_EQ(brighten_pixel<4>(0x00000000, 32), 0x00FFFFFFu) << kind;
        EXPECT_EQ(brighten_pixel<4>(0x11FFFFFF, -32), 0x11000000u) << kind;
    }
    // Building for kinds 4 to 7 leaves the 16-bit tables of the last 16-bit kind.
    build_brightness_tables(0);
    build_brightness_tables(7);
    EXPECT_EQ(get_brightness_kind16(), 0);
    EXPECT_EQ(brighten_pixel<2>(0, 32), 0x7FFFu);
}

TEST(PixelFormatTest, ValuePairIsKept) {
    set_value_pair(-5, 123456789);
    ValuePair p;
    get_value_pair(&p);
    EXPECT_EQ(p.a, -5);
    EXPECT_EQ(p.b, 123456789);
}

}  // namespace

// The terrain bitmap reader: each header check refusing before anything is
// read, row padding and the bottom-up order, the first (blue) byte of 24-
// and 32-bit pixels, an 8-bit picture through its palette, heights from
// the values with the vertices past the picture kept, and a file that
// ImageMagick wrote.
#include "city/TerrainBitmap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "city/City.h"
#include "city/CityArray.h"
#include "platform/system/ByteOrder.h"
#include "support/ScratchFolder.h"
#include "writers/ImageWriters.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A 3 x 2 8-bit grey picture: top row 10 20 30, bottom row 40 50 60.
Bytes small_grey() {
    return plat::make_bmp8_grey(3, 2, {10, 20, 30, 40, 50, 60});
}

Bytes with_u32(Bytes b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
    return b;
}

Bytes with_u16(Bytes b, size_t at, uint16_t v) {
    b[at] = uint8_t(v), b[at + 1] = uint8_t(v >> 8);
    return b;
}

TEST(TerrainBitmapTest, HeaderChecks) {
    const Bytes good = small_grey();
    Bytes cut = good;
    cut.resize(cut.size() - 1);
    Bytes no_bm = good;
    no_bm[0] = 'X';
    struct Case {
        const char* what;
        Bytes bytes;
        TerrainBitmap::Status status;
    } cases[] = {
        {"a grey picture", good, TerrainBitmap::ok},
        {"empty", {}, TerrainBitmap::not_a_bitmap},
        {"headers cut", Bytes(good.begin(), good.begin() + 53), TerrainBitmap::not_a_bitmap},
        {"no BM", no_bm, TerrainBitmap::not_a_bitmap},
        {"info header of 12 bytes", with_u32(good, 14, 12), TerrainBitmap::bad_header},
        {"width 0", with_u32(good, 18, 0), TerrainBitmap::bad_header},
        {"negative height (top-down)", with_u32(good, 22, uint32_t(-2)), TerrainBitmap::bad_header},
        {"width past the limit", with_u32(good, 18, 8193), TerrainBitmap::bad_header},
        {"bit count 0", with_u16(good, 28, 0), TerrainBitmap::bad_depth},
        {"bit count 4", with_u16(good, 28, 4), TerrainBitmap::bad_depth},
        {"run-length coded", with_u32(good, 30, 1), TerrainBitmap::bad_depth},
        {"last row one byte short", cut, TerrainBitmap::pixels_missing},
        {"pixel offset past the end", with_u32(good, 10, 0xFFFFFFF0u), TerrainBitmap::pixels_missing},
        {"height that overflows 32 bits of rows", with_u32(with_u16(good, 28, 32), 22, 8192),
         TerrainBitmap::pixels_missing},
    };
    for (const Case& c : cases) {
        TerrainBitmap b;
        EXPECT_EQ(b.parse(c.bytes.data(), c.bytes.size()), c.status) << c.what;
        if (c.status != TerrainBitmap::ok) {
            EXPECT_EQ(b.get_width(), 0) << c.what;
            EXPECT_EQ(b.value_at(0, 0), 0) << c.what;
        }
    }
}

TEST(TerrainBitmapTest, StoredRowsBottomFirstThroughPaddingAndFirstBytes) {
    const Bytes grey = small_grey();
    TerrainBitmap b;
    ASSERT_EQ(b.parse(grey.data(), grey.size()), TerrainBitmap::ok);
    EXPECT_EQ(b.get_width(), 3);
    EXPECT_EQ(b.get_height(), 2);
    // Stored row 0 is the picture's bottom row; rows of 3 bytes padded to 4.
    const int want[2][3] = {{40, 50, 60}, {10, 20, 30}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(b.value_at(x, y), want[y][x]) << x << ", " << y;
    EXPECT_EQ(b.value_at(3, 0), 0);
    EXPECT_EQ(b.value_at(0, -1), 0);

    // 24 and 32 bits: the blue byte.
    const std::vector<uint32_t> argb = {0xFF112233, 0xFF445566, 0xFF778899, 0xFFAABBCC};
    for (const Bytes& bytes : {plat::make_bmp24(2, 2, argb), plat::make_bmp32(2, 2, argb)}) {
        ASSERT_EQ(b.parse(bytes.data(), bytes.size()), TerrainBitmap::ok);
        EXPECT_EQ(b.value_at(0, 0), 0x99);
        EXPECT_EQ(b.value_at(1, 1), 0x66);
    }

    // An 8-bit picture whose palette is no ramp: its colours' first bytes.
    Bytes odd = small_grey();
    for (int i = 0; i < 256; ++i) odd[54 + size_t(i) * 4] = uint8_t(255 - i);
    ASSERT_EQ(b.parse(odd.data(), odd.size()), TerrainBitmap::ok);
    EXPECT_EQ(b.value_at(0, 0), 255 - 40);
}

TEST(TerrainBitmapTest, HeightsFromValuesAndVerticesPastThePictureKept) {
    City city;
    city.init(3, 3, 0);  // 4 x 4 vertices
    for (int y = 0; y <= 3; ++y)
        for (int x = 0; x <= 3; ++x) city.get_vertex(int16_t(x), int16_t(y))->height = -7;
    const Bytes grey = plat::make_bmp8_grey(3, 2, {0, 128, 255, 51, 102, 204});
    TerrainBitmap b;
    ASSERT_EQ(b.parse(grey.data(), grey.size()), TerrainBitmap::ok);
    b.apply(city, 0, 255);
    EXPECT_FLOAT_EQ(city.get_vertex(0, 1)->height, 0);
    EXPECT_FLOAT_EQ(city.get_vertex(1, 1)->height, 128);
    EXPECT_FLOAT_EQ(city.get_vertex(2, 0)->height, 204);
    EXPECT_FLOAT_EQ(city.get_vertex(3, 0)->height, -7) << "past the picture's columns";
    EXPECT_FLOAT_EQ(city.get_vertex(0, 2)->height, -7) << "past its rows";
    b.apply(city, -100, 100);
    EXPECT_FLOAT_EQ(city.get_vertex(2, 1)->height, 100);
    EXPECT_FLOAT_EQ(city.get_vertex(1, 0)->height, -100 + 200 * 102 / 255.0f);
    city.deinit();
}

// ImageMagick's own 8-bit (palette) and 24-bit grey files.
TEST(TerrainBitmapTest, AFileImageMagickWrote) {
    if (std::system("command -v convert > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "ImageMagick is not installed";
    test_support::ScratchFolder folder;
    const std::string p8 = folder.path("p8.bmp"), g24 = folder.path("g24.bmp");
    const std::string make =
        "convert -size 5x65 gradient:white-black -type Palette -depth 8 -compress None BMP3:" + p8 +
        " && convert -size 5x65 gradient:white-black -type Grayscale BMP3:" + g24;
    ASSERT_EQ(std::system(make.c_str()), 0);
    for (const std::string& path : {p8, g24}) {
        const Bytes bytes = test_support::read_file(path);
        TerrainBitmap b;
        ASSERT_EQ(b.parse(bytes.data(), bytes.size()), TerrainBitmap::ok) << path;
        EXPECT_EQ(b.get_width(), 5);
        EXPECT_EQ(b.get_height(), 65);
        // White on top, black at the bottom: stored row 0 is black.
        EXPECT_EQ(b.value_at(0, 0), 0) << path;
        EXPECT_EQ(b.value_at(4, 64), 255) << path;
        EXPECT_EQ(b.value_at(2, 32), b.value_at(0, 32)) << path;
        EXPECT_NEAR(b.value_at(2, 32), 128, 8) << path;
        for (int y = 1; y < 65; ++y) EXPECT_GE(b.value_at(1, y), b.value_at(1, y - 1)) << path;
    }
    // The palette file is 8 bits a pixel with fewer greys than a ramp.
    const Bytes bytes = test_support::read_file(p8);
    EXPECT_EQ(le::get_u16(bytes.data() + 28), 8);
}

}  // namespace

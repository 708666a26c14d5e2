#include "pixels/Pixels.h"

#include "core/data/Bitmap.h"
#include "core/memory/Mem.h"

#include <gtest/gtest.h>

#include <cstring>

// A packed picture 6 wide, 2 high: 1 2 [3 transparent] 4 / [248: 5 transparent] 9.
TEST(PixelsTest, PackedPixelsThroughTheSkip) {
    install_pixel_routines();
    const uint8_t packed[] = {6, 0, 2, 0, 1, 2, 253, 4, 248, 5, 9};
    Bitmap* b = Bitmap::alloc(int(sizeof packed), 1);
    std::memcpy(b->get_pixel_ptr(0, 0), packed, sizeof packed);
    const int expected[2][6] = {{1, 2, 255, 255, 255, 4}, {255, 255, 255, 255, 255, 9}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(b->get_packed_pixel(x, y), expected[y][x]) << x << "," << y;
    EXPECT_EQ(b->get_packed_pixel(0, 5), 255);  // past the end
    mem_del(b);
    Bitmap::set_packed_skip(nullptr);
}

#include "core/data/Bitmap.h"

#include "core/memory/Mem.h"

#include <gtest/gtest.h>

TEST(BitmapTest, BlockSizesAndPixelAddresses) {
    EXPECT_EQ(Bitmap::size_for(32, 32), 1028);
    EXPECT_EQ(BitmapW::size_for(32, 32), 2052);
    EXPECT_EQ(BitmapD::size_for(32, 32), 4100);
    EXPECT_EQ(BitmapM::size_for(3, 3), 6);

    Bitmap* b = Bitmap::alloc(10, 3);
    EXPECT_EQ(b->get_width(), 10);
    EXPECT_EQ(b->get_height(), 3);
    EXPECT_EQ(b->get_pitch(), 10);
    EXPECT_EQ(b->get_size(), 34);
    EXPECT_EQ(b->get_pixel_ptr(0, 1) - reinterpret_cast<uint8_t*>(b), 14);
    mem_del(b);

    BitmapT* t = BitmapT::alloc(10, 2);
    EXPECT_EQ(t->get_pitch(), 30);
    EXPECT_EQ(t->get_pixel_ptr(1, 1) - reinterpret_cast<uint8_t*>(t), 37);
    mem_del(t);

    BitmapM* m = BitmapM::alloc(3, 3);
    EXPECT_EQ(m->get_size(), 6);
    mem_del(m);
}

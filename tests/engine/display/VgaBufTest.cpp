// Display buffers: the lock stack, surfaces renewed while locked, fills and
// palette blits, BMP writing; the display object and its palette.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/display/RemapTables.h"
#include "engine/display/Vga.h"
#include "engine/display/VgaBuf.h"
#include "engine/display/VgaLock.h"
#include "pixels/Pixels.h"
#include "platform/gfx/Device.h"
#include "platform/input/Cursor.h"
#include "support/RecordingManager.h"
#include "support/ScratchFolder.h"

using namespace test_support;

namespace {

std::vector<uint8_t> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t u32(const std::vector<uint8_t>& v, size_t at) {
    return uint32_t(v[at]) | uint32_t(v[at + 1]) << 8 | uint32_t(v[at + 2]) << 16 | uint32_t(v[at + 3]) << 24;
}

class VgaBufTest : public ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        start();
        vga.init(device_manager.get_device());
    }
    void TearDown() override {
        vga.deinit();
        ManagerTest::TearDown();
    }
    ScratchFolder dir{ScratchFolder::entered};
};

TEST_F(VgaBufTest, DisplayKindComesFromTheDisplayMode) {
    EXPECT_TRUE(vga.is_initialized());
    EXPECT_EQ(vga.get_pixel_kind(), 7);  // X8R8G8B8
    EXPECT_EQ(get_pixel_format(), 7);
}

TEST_F(VgaBufTest, LockStackRestoresEachSavedState) {
    VgaBuf b;
    b.create(8, 8, 0, -1);
    ASSERT_TRUE(b.is_initialized());
    b.push_lock();
    b.push_lock();
    EXPECT_TRUE(b.is_locked());
    b.pop_lock();
    EXPECT_TRUE(b.is_locked());
    b.pop_lock();
    EXPECT_FALSE(b.is_locked());

    b.lock();
    b.push_unlock();
    EXPECT_FALSE(b.is_locked());
    b.push_lock();
    b.pop_lock();
    EXPECT_FALSE(b.is_locked());
    b.pop_unlock();
    EXPECT_TRUE(b.is_locked());
    EXPECT_EQ(b.get_lock_depth(), 0);
    b.pop_unlock();  // nothing saved: nothing changes
    EXPECT_TRUE(b.is_locked());
}

TEST_F(VgaBufTest, SixteenStatesFitAndASeventeenthStops) {
    VgaBuf b;
    b.create(4, 4, 0, -1);
    for (int i = 0; i < VgaBuf::lock_stack_size; ++i) (i % 2 ? b.push_lock() : b.push_unlock());
    for (int i = 0; i < VgaBuf::lock_stack_size; ++i) (i % 2 ? b.pop_unlock() : b.pop_lock());
    EXPECT_FALSE(b.is_locked());
    for (int i = 0; i < VgaBuf::lock_stack_size; ++i) b.push_lock();
    EXPECT_EXIT(b.push_lock(), ::testing::ExitedWithCode(254), "lock stack");
}

TEST_F(VgaBufTest, NewSurfaceWhileLockedStaysLockedWithItsPitch) {
    VgaBuf b;
    b.create(16, 4, 0, 11);
    b.lock();
    gfx::Surface* wider = nullptr;
    ASSERT_EQ(device_manager.get_device()->create_image_surface(64, 2, gfx::FMT_R5G6B5, &wider), gfx::OK);
    b.set_surface(wider);
    wider->release();
    EXPECT_TRUE(b.is_locked());
    EXPECT_EQ(b.get_pitch(), 128);
    EXPECT_EQ(b.get_width(), 64);
    EXPECT_EQ(b.get_pixel_kind(), 3);
    EXPECT_EQ(b.get_bytes_per_pixel(), 2);
    EXPECT_TRUE(b.get_surface()->is_locked());
}

TEST_F(VgaBufTest, BmpOf128By128) {
    VgaBuf b;
    b.create(128, 128, 0, 11);
    b.lock();
    b.fill_rect(0, 0, 127, 127, b.rgb_to_pixel(0, 0, 255));
    b.fill_rect(0, 127, 0, 127, b.rgb_to_pixel(10, 20, 30));  // bottom-left corner
    b.unlock();
    EXPECT_EQ(get_pixel_format(), 7);  // the fill left the display's kind current
    EXPECT_EQ(b.write_bmp("SHOT.BMP"), 1);
    EXPECT_FALSE(b.is_locked());
    std::vector<uint8_t> f = read_file("SHOT.BMP");
    ASSERT_EQ(f.size(), 54u + 49152u);
    EXPECT_EQ(f[0], 'B');
    EXPECT_EQ(f[1], 'M');
    EXPECT_EQ(u32(f, 2), 54u + 49152u);
    EXPECT_EQ(u32(f, 10), 54u);
    EXPECT_EQ(u32(f, 14), 40u);
    EXPECT_EQ(u32(f, 18), 128u);
    EXPECT_EQ(u32(f, 22), 128u);
    EXPECT_EQ(f[28], 24);
    EXPECT_EQ(u32(f, 34), 49152u);
    // Bottom row first, blue, green, red.
    EXPECT_EQ(f[54], 30);
    EXPECT_EQ(f[55], 20);
    EXPECT_EQ(f[56], 10);
    EXPECT_EQ(f[57], 255);
    EXPECT_EQ(f[59], 0);
}

TEST_F(VgaBufTest, BmpRowsArePaddedToFourBytes) {
    VgaBuf b;
    b.create(5, 2, 0, 3);
    b.write_bmp("ODD.BMP");
    std::vector<uint8_t> f = read_file("ODD.BMP");
    EXPECT_EQ(f.size(), 54u + 2 * 16u);
    EXPECT_EQ(u32(f, 34), 32u);
}

TEST_F(VgaBufTest, PaletteBitmapsThroughTheGivenOrABuiltTable) {
    VgaBuf b;
    b.create(4, 2, 0, 11);
    b.lock();
    b.fill_rect(0, 0, 3, 1, 0x11111111);
    // A 3 x 1 bitmap: index 1, the transparent 0xFF, index 2.
    const uint8_t bitmap[] = {3, 0, 1, 0, 1, 0xFF, 2};
    uint8_t rgb[768] = {};
    rgb[3] = 200;  // index 1 red
    rgb[8] = 100;  // index 2 blue
    RemapTables tables;
    tables.create(rgb, nullptr, nullptr, nullptr);
    tables.make_argb(true);
    EXPECT_EQ(tables.table32[1], 0xFFC80000u);
    EXPECT_EQ(tables.table32[255] >> 24, 0u);
    b.draw_cursor(1, 0, bitmap, rgb, 0, nullptr, tables.table32);
    auto at = [&](int x, int y) { return b.read_pixel(b.pixel_address(x, y)); };
    EXPECT_EQ(at(0, 0), 0x11111111u);
    EXPECT_EQ(at(1, 0), 0xFFC80000u);
    EXPECT_EQ(at(2, 0), 0x11111111u);
    EXPECT_EQ(at(3, 0), 0xFF000064u);
    // Without a table the palette gives the buffer's own pixels.
    b.draw_bitmap(-1, 1, bitmap, rgb, 0, nullptr, nullptr);
    EXPECT_EQ(at(0, 1) & 0xFFFFFF, 0x000000u);  // index 0xFF drawn, palette entry black
    EXPECT_EQ(at(1, 1) & 0xFFFFFF, 0x000064u);
    EXPECT_EQ(get_pixel_format(), 7);
}

TEST_F(VgaBufTest, SixteenBitBufferTakesTheSixteenBitTable) {
    VgaBuf b;
    b.create(2, 1, 0, 3);
    b.lock();
    const uint8_t bitmap[] = {2, 0, 1, 0, 7, 9};
    uint16_t table[256] = {};
    table[7] = 0xF800;
    table[9] = 0x001F;
    b.draw_bitmap(0, 0, bitmap, nullptr, 0, table, nullptr);
    EXPECT_EQ(b.read_pixel(b.pixel_address(0, 0)), 0xF800u);
    EXPECT_EQ(b.read_pixel(b.pixel_address(1, 0)), 0x001Fu);
    uint8_t rgb[3];
    b.pixel_to_rgb(0xF800, rgb);
    EXPECT_EQ(get_pixel_format(), 7);
}

TEST_F(VgaBufTest, PaletteFileSkipsEightBytes) {
    std::vector<uint8_t> pal(8 + 768, 0);
    for (int i = 0; i < 768; ++i) pal[8 + i] = uint8_t(i);
    dir.write("Resource/Pal_Std.res", pal);
    vga.load_palette("RESOURCE\\PAL_STD.RES");
    const uint8_t* p = vga.get_palette();
    EXPECT_EQ(p[4], 3);
    EXPECT_EQ(p[5], 4);
    EXPECT_EQ(p[6], 5);
    EXPECT_EQ(p[7], 0);
    EXPECT_EQ(p[255 * 4 + 2], uint8_t(767));
    EXPECT_EXIT(vga.load_palette("RESOURCE\\NONE.RES"), ::testing::ExitedWithCode(254), "");
}

TEST_F(VgaBufTest, RefusedSurfaceLeavesTheBufferEmpty) {
    VgaBuf b;
    b.create(0, 10, 0, 11);
    EXPECT_FALSE(b.is_initialized());
    b.create(10, 10, 0, 4);  // a kind without a device format
    EXPECT_FALSE(b.is_initialized());
    b.lock();
    EXPECT_FALSE(b.is_locked());
}

TEST_F(VgaBufTest, DialogGuardUnlocksTheTargetAndLocksItAgain) {
    target_buf.attach_surface(device_manager.get_back_buffer());
    target_buf.lock();
    int shown = plat::show_cursor(true);
    plat::show_cursor(false);
    {
        VgaLock guard;
        EXPECT_FALSE(target_buf.is_locked());
        EXPECT_EQ(plat::show_cursor(true), shown + 1);  // the system cursor is up for the box
        plat::show_cursor(false);
    }
    EXPECT_TRUE(target_buf.is_locked());
    EXPECT_EQ(target_buf.get_lock_depth(), 0);
    EXPECT_EQ(plat::show_cursor(true), shown);
    plat::show_cursor(false);
    target_buf.release();
}

TEST_F(VgaBufTest, UnknownDisplayFormatWarnsAndTakesKind3) {
    testing::internal::CaptureStderr();
    vga.init(nullptr);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Cannot determine the pixel format of this display mode."), std::string::npos)
        << said;
    EXPECT_EQ(vga.get_pixel_kind(), 3);
    EXPECT_EQ(get_pixel_format(), 3);
}

// Each wrapper reaches its own blitter family: a 3 x 1 picture of indices
// 1, 0xFF, 2 (A, C, B) drawn whole, mirrored and through the window 2..2.
TEST_F(VgaBufTest, EveryBlitterWrapperDrawsItsFamily) {
    using Draw =
        void (VgaBuf::*)(int, int, const uint8_t*, const uint8_t*, int, VgaBuf::Table16, VgaBuf::Table32);
    using DrawPart = void (VgaBuf::*)(int, int, const uint8_t*, int, int, int, int, const uint8_t*, int,
                                      VgaBuf::Table16, VgaBuf::Table32);
    const struct {
        Draw whole;
        DrawPart part;
        const char* expected;  // Z marks an untouched pixel
    } cases[] = {
        {&VgaBuf::draw_bitmap, nullptr, "ACB"},
        {&VgaBuf::draw_bitmap_mirror, nullptr, "BCA"},
        {nullptr, &VgaBuf::draw_bitmap_part, "ZZB"},
        {nullptr, &VgaBuf::draw_bitmap_part_mirror, "ZZA"},
        {&VgaBuf::draw_cursor, nullptr, "AZB"},
        {&VgaBuf::draw_keyed_mirror, nullptr, "BZA"},
        {nullptr, &VgaBuf::draw_keyed_part, "ZZB"},
        {nullptr, &VgaBuf::draw_keyed_part_mirror, "ZZA"},
        {&VgaBuf::draw_rle, nullptr, "AZB"},  // 0xFF codes one transparent pixel
        {&VgaBuf::draw_rle_mirror, nullptr, "BZA"},
        {nullptr, &VgaBuf::draw_rle_part, "ZZB"},
        {nullptr, &VgaBuf::draw_rle_part_mirror, "ZZA"},
    };
    const uint8_t bitmap[] = {3, 0, 1, 0, 1, 0xFF, 2};
    for (int kind : {11, 3}) {
        VgaBuf b;
        b.create(3, 1, 0, kind);
        b.lock();
        uint32_t t32[256] = {};
        uint16_t t16[256] = {};
        const uint32_t colour[3] = {0x1111, 0x2222, 0x3333};  // A, B, C
        t32[1] = t16[1] = uint16_t(colour[0]);
        t32[2] = t16[2] = uint16_t(colour[1]);
        t32[255] = t16[255] = uint16_t(colour[2]);
        for (const auto& c : cases) {
            b.fill_rect(0, 0, 2, 0, 0x7777);
            if (c.whole)
                (b.*c.whole)(0, 0, bitmap, nullptr, 0, t16, t32);
            else
                (b.*c.part)(0, 0, bitmap, 2, 0, 2, 0, nullptr, 0, t16, t32);
            std::string got;
            for (int x = 0; x < 3; ++x) {
                uint32_t v = b.read_pixel(b.pixel_address(x, 0)) & 0xFFFF;
                got += v == 0x7777      ? 'Z'
                       : v == colour[0] ? 'A'
                       : v == colour[1] ? 'B'
                       : v == colour[2] ? 'C'
                                        : '?';
            }
            EXPECT_EQ(got, c.expected) << "kind " << kind << " case " << (&c - cases);
        }
    }
}

}  // namespace

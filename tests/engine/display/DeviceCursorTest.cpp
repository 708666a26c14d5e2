#include "engine/display/DeviceCursor.h"

#include <gtest/gtest.h>

#include "engine/display/Vga.h"
#include "support/RecordingManager.h"

namespace {

// A pixel of a 32-bit surface, as its bytes are in memory (little-endian).
uint32_t pixel(gfx::Surface* s, int x, int y) {
    gfx::LockedRect r;
    if (s->lock_rect(&r, nullptr, 0) != gfx::OK) return 0xDEADBEEFu;
    const uint8_t* p = static_cast<const uint8_t*>(r.bits) + y * r.pitch + x * 4;
    const uint32_t v = p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
    s->unlock_rect();
    return v;
}

class DeviceCursorTest : public test_support::ManagerTest {
  protected:
    void start_display() {
        start();
        vga.init(device_manager.get_device());
    }
    void TearDown() override {
        device_cursor.release();
        vga.deinit();
        ManagerTest::TearDown();
    }
};

TEST_F(DeviceCursorTest, HandsTheImageHotSpotAndVisibilityToTheRenderDevice) {
    start_display();
    EXPECT_TRUE(device_cursor.has_color_cursor());

    uint32_t image[32 * 32] = {};
    image[0] = 0xFF102030u;
    image[31 * 32 + 31] = 0xFF405060u;
    device_cursor.set_cursor_properties(4, 5, image);
    gfx::Surface* surface = dev->cursor_image_now();
    ASSERT_NE(surface, nullptr) << "the device took the image";
    EXPECT_EQ(surface, device_cursor.get_buffer().get_surface());
    EXPECT_EQ(pixel(surface, 0, 0), 0xFF102030u);
    EXPECT_EQ(pixel(surface, 31, 31), 0xFF405060u);
    EXPECT_EQ(pixel(surface, 1, 0), 0u);

    image[0] = 0;
    image[1] = 0x80FFFFFFu;
    device_cursor.set_cursor_properties(6, 7, image);  // the surface is made once and refilled
    EXPECT_EQ(dev->cursor_image_now(), surface);
    EXPECT_EQ(pixel(surface, 0, 0), 0u);
    EXPECT_EQ(pixel(surface, 1, 0), 0x80FFFFFFu);
    EXPECT_EQ(pixel(surface, 31, 31), 0xFF405060u);
    ASSERT_EQ(dev->count("set_cursor_properties"), 2u);
    EXPECT_EQ(lines_with("set_cursor_properties").back(), "set_cursor_properties 6 7");

    device_cursor.show_device_cursor(true);
    EXPECT_EQ(lines_with("show_cursor").back(), "show_cursor 1");
    EXPECT_EQ(dev->show_cursor(1), 1) << "shown before";
    device_cursor.show_device_cursor(false);
    EXPECT_EQ(lines_with("show_cursor").back(), "show_cursor 0");
    EXPECT_EQ(dev->show_cursor(0), 0) << "hidden before";
    device_cursor.set_cursor_position(10, 12);
    EXPECT_EQ(lines_with("set_cursor_position").back(), "set_cursor_position 10 12 1") << "moved at once";
}

TEST_F(DeviceCursorTest, WithoutAColourCursorTheSystemCursorIsHidden) {
    d3d->caps.cursor_caps = 0;
    start();
    EXPECT_FALSE(device_cursor.has_color_cursor());
}

TEST_F(DeviceCursorTest, DoesNothingWithoutADevice) {
    uint32_t image[32 * 32] = {};
    image[0] = 0xFFFFFFFFu;
    device_cursor.set_cursor_properties(1, 1, image);
    device_cursor.set_cursor_position(3, 4);
    device_cursor.show_device_cursor(true);
    EXPECT_FALSE(device_cursor.get_buffer().is_initialized()) << "no surface is made";
    EXPECT_EQ(d3d->last_device, nullptr);

    // Nothing was kept for a device made afterwards.
    ASSERT_EQ(device_manager.init(), 1);
    dev = d3d->last_device;
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->cursor_image_now(), nullptr);
    EXPECT_EQ(dev->count("set_cursor"), 0u);
    EXPECT_EQ(dev->count("show_cursor"), 0u);
    EXPECT_EQ(dev->show_cursor(0), 0) << "hidden";
}

}  // namespace

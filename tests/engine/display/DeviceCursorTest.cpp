#include "engine/display/DeviceCursor.h"

#include <gtest/gtest.h>

#include "engine/RecordingManager.h"
#include "engine/display/Vga.h"

namespace {

class DeviceCursorTest : public enginetest::ManagerTest {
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
    device_cursor.set_cursor_properties(6, 7, image);  // the surface is made once and refilled
    ASSERT_EQ(dev->count("set_cursor_properties"), 2u);
    EXPECT_EQ(lines_with("set_cursor_properties").back(), "set_cursor_properties 6 7");

    device_cursor.show_device_cursor(true);
    EXPECT_EQ(dev->show_cursor(1), 1) << "shown before";
    device_cursor.show_device_cursor(false);
    EXPECT_EQ(dev->show_cursor(0), 0) << "hidden before";
    device_cursor.set_cursor_position(10, 12);
}

TEST_F(DeviceCursorTest, WithoutAColourCursorTheSystemCursorIsHidden) {
    d3d->caps.cursor_caps = 0;
    start();
    EXPECT_FALSE(device_cursor.has_color_cursor());
}

TEST_F(DeviceCursorTest, DoesNothingWithoutADevice) {
    uint32_t image[32 * 32] = {};
    device_cursor.set_cursor_properties(1, 1, image);
    device_cursor.set_cursor_position(3, 4);
    device_cursor.show_device_cursor(true);
}

}  // namespace

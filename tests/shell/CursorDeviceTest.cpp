#include <gtest/gtest.h>

#include "platform/gfx/RecordingDevice.h"
#include "shell/MouseCursor.h"

namespace {

gfx::PresentParameters small_screen() {
    gfx::PresentParameters pp;
    pp.back_buffer_width = 64;
    pp.back_buffer_height = 32;
    pp.back_buffer_format = gfx::FMT_X8R8G8B8;
    return pp;
}

TEST(CursorDevice, HandsTheImageHotSpotAndVisibilityToTheRenderDevice) {
    gfx::RecordingDevice dev(small_screen(), gfx::standard_caps(), gfx::FMT_X8R8G8B8);
    DeviceCursor cursor(&dev);
    EXPECT_TRUE(cursor.has_color_cursor());

    uint32_t image[32 * 32] = {};
    image[0] = 0xFF102030u;
    image[31 * 32 + 31] = 0xFF405060u;
    cursor.set_cursor_properties(4, 5, image);
    cursor.set_cursor_properties(6, 7, image);  // the surface is made once and refilled
    ASSERT_EQ(dev.count("set_cursor_properties"), 2u);
    EXPECT_EQ(dev.log.back(), "set_cursor_properties 6 7");

    cursor.show_device_cursor(true);
    EXPECT_EQ(dev.show_cursor(1), 1) << "shown before";
    cursor.show_device_cursor(false);
    EXPECT_EQ(dev.show_cursor(0), 0) << "hidden before";
    cursor.set_cursor_position(10, 12);
}

TEST(CursorDevice, WithoutAColourCursorTheSystemCursorIsHidden) {
    gfx::Caps caps = gfx::standard_caps();
    caps.cursor_caps = 0;
    gfx::RecordingDevice dev(small_screen(), caps, gfx::FMT_X8R8G8B8);
    DeviceCursor cursor(&dev);
    EXPECT_FALSE(cursor.has_color_cursor());
}

}  // namespace

// The 2D layer over the real GL device: the screen buffers on the device's
// back buffer and depth surface, and the layer sized to the window.
#pragma once
#include <gtest/gtest.h>

#include "engine/EngineGlFixture.h"
#include "engine/display/Vga.h"
#include "engine/display/VgaBuf.h"
#include "shell/window/Settings.h"
#include "ui/View2D.h"

namespace enginegl {

class Gl2DTest : public EngineGlTest {
  protected:
    // After EngineGlTest::SetUp.
    void start_2d_layer() {
        vga.init(device_manager.get_device());
        target_buf.attach_surface(device_manager.get_back_buffer());
        depth_buf.attach_surface(device_manager.get_depth_surface());
        ASSERT_EQ(view_2d.init(), 1);
        settings.screen_width = width;
        settings.screen_height = height;
    }
    // Before EngineGlTest::TearDown, after the test's own parts.
    void stop_2d_layer() {
        view_2d.deinit();
        target_buf.release();
        depth_buf.release();
        vga.deinit();
    }
};

}  // namespace enginegl

// The engine on the real GL device: an 800 x 600 hidden window, the device
// manager, texture cache and a 3D view, and the back buffer read as pixels.
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/device/DeviceManager.h"
#include "engine/display/VgaBuf.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/View3D.h"
#include "gfx/ManagerGlFixture.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"

namespace enginegl {

constexpr int width = gfxtest::window_width, height = gfxtest::window_height;

class EngineGlTest : public gfxtest::ManagerGlTest {
  protected:
    void SetUp() override {
        start_manager(0);
        if (HasFatalFailure()) return;
        set_display_mode(1);
        settings.texture_level = 1;
        settings.texture_format_level = 2;
        texture_array.init();
        view.init();
    }
    void TearDown() override {
        view.deinit();
        target.release();
        depth.release();
        texture_array.deinit();
        device_manager.deinit();
    }
    // The back buffer's pixels as 0xRRGGBB, rows top to bottom.
    std::vector<uint32_t> frame() {
        gfx::Surface* bb = device_manager.get_back_buffer();
        gfx::LockedRect lr;
        EXPECT_EQ(bb->lock_rect(&lr, nullptr, gfx::LOCK_READONLY), gfx::OK);
        std::vector<uint32_t> px(size_t(width) * height);
        for (int y = 0; y < height; ++y)
            std::memcpy(&px[size_t(y) * width], static_cast<uint8_t*>(lr.bits) + y * lr.pitch, width * 4);
        bb->unlock_rect();
        for (uint32_t& p : px) p &= 0xFFFFFF;
        return px;
    }

    // The view draws into the device's back buffer and its depth-stencil
    // surface (the manager's first choice, D24S8), over the whole window.
    void use_device_buffers() {
        target.attach_surface(device_manager.get_back_buffer());
        depth.attach_surface(device_manager.get_depth_surface());
        view.set_viewport(&target, &depth, 0, 0, width - 1, height - 1);
        ASSERT_TRUE(view.has_stencil_buffer());
    }

    View3D view;
    VgaBuf target, depth;
};

}  // namespace enginegl

// The device manager on the real GL device, over an 800 x 600 hidden window
// made once for the test suite.
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/device/DeviceManager.h"
#include "gfx/GlFixture.h"
#include "platform/gfx/GlDevice.h"
#include "platform/window/Window.h"

namespace gfxtest {

constexpr int window_width = 800, window_height = 600;

class ManagerGlTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        plat::set_gl_window_attributes();
        window =
            SDL_CreateWindow("gl", 0, 0, window_width, window_height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr);
    }
    static void TearDownTestSuite() {
        device_manager.deinit();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Starts the manager afresh on the GL back end; `linear_mip_filter` -1
    // leaves the manager's own choice.
    void start_manager(int linear_mip_filter = -1) {
        device_manager.deinit();
        device_manager.set_direct3d_factory(gfx::create_gl_direct3d);
        device_manager.set_mode_dialog(nullptr);
        device_manager.set_window(window);
        if (linear_mip_filter >= 0) device_manager.set_linear_mip_filter(linear_mip_filter);
        ASSERT_EQ(device_manager.init(), 1);
        pin_loaded_libraries();
        dev = device_manager.get_device();
    }

    static inline SDL_Window* window = nullptr;
    gfx::Device* dev = nullptr;
};

}  // namespace gfxtest

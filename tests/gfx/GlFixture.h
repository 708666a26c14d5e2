// A real GL device on a hidden window (SDL_VIDEODRIVER=offscreen in the tests).
#pragma once
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gfx/GlDevice.h"
#include "platform/window/Window.h"

namespace gfxtest {

// Keeps every loaded library mapped to the end, so that the leak checker can
// name (and the suppressions match) what the GL driver leaves behind.
inline void pin_loaded_libraries() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        auto slash = line.find('/');
        if (slash == std::string::npos || line.find(".so") == std::string::npos) continue;
        dlopen(line.substr(slash).c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

constexpr uint32_t W = 64, H = 48;

struct ScreenVertex {
    float x, y, z, rhw;
    uint32_t colour;
    float u, v;
};
constexpr uint32_t SCREEN_FVF = gfx::FVF_XYZRHW | gfx::FVF_DIFFUSE | (1 << gfx::FVF_TEXCOUNT_SHIFT);

class GlTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        plat::set_gl_window_attributes();
        window = SDL_CreateWindow("gfx", 0, 0, W, H, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        d3d = gfx::create_gl_direct3d();
        gfx::PresentParameters pp;
        pp.back_buffer_width = W;
        pp.back_buffer_height = H;
        pp.back_buffer_format = gfx::FMT_X8R8G8B8;
        pp.back_buffer_count = 1;
        pp.swap_effect = gfx::SWAP_DISCARD;
        pp.enable_auto_depth_stencil = 1;
        pp.auto_depth_stencil_format = gfx::FMT_D24S8;
        pp.full_screen_presentation_interval = gfx::PRESENT_INTERVAL_IMMEDIATE;
        ASSERT_EQ(
            d3d->create_device(0, gfx::DEVTYPE_HAL, window, gfx::CREATE_HARDWARE_VERTEXPROCESSING, &pp, &dev),
            gfx::OK);
        pin_loaded_libraries();
    }
    static void TearDownTestSuite() {
        gfx::safe_release(dev);
        gfx::safe_release(d3d);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void SetUp() override {
        gfx::PresentParameters pp;
        pp.back_buffer_width = W;
        pp.back_buffer_height = H;
        pp.back_buffer_format = gfx::FMT_X8R8G8B8;
        pp.back_buffer_count = 1;
        pp.swap_effect = gfx::SWAP_DISCARD;
        pp.enable_auto_depth_stencil = 1;
        pp.auto_depth_stencil_format = gfx::FMT_D24S8;
        ASSERT_EQ(dev->reset(&pp), gfx::OK);  // fresh default states for every test
        dev->keep_front_buffer(false);
        dev->set_render_state(gfx::RS_LIGHTING, 0);
        dev->set_render_state(gfx::RS_CULLMODE, gfx::CULL_NONE);
        dev->set_render_state(gfx::RS_ZENABLE, 0);
        dev->set_vertex_shader(SCREEN_FVF);
    }

    // The frame as 0xAARRGGBB values, rows top to bottom.
    static std::vector<uint32_t> read_frame() {
        gfx::Surface* bb = nullptr;
        EXPECT_EQ(dev->get_back_buffer(0, &bb), gfx::OK);
        gfx::LockedRect lr;
        EXPECT_EQ(bb->lock_rect(&lr, nullptr, gfx::LOCK_READONLY), gfx::OK);
        std::vector<uint32_t> px(W * H);
        for (uint32_t y = 0; y < H; ++y)
            std::memcpy(&px[y * W], static_cast<uint8_t*>(lr.bits) + y * lr.pitch, W * 4);
        bb->unlock_rect();
        bb->release();
        return px;
    }
    static uint32_t rgb(uint32_t argb) { return argb & 0xFFFFFF; }

    // The front buffer's pixel (x, y) as 0xRRGGBB over a surface filled with
    // 0x010203; the read's result goes to `result`, else is expected to be OK.
    static uint32_t front_pixel(uint32_t x, uint32_t y, gfx::Result* result = nullptr) {
        gfx::Surface* dump = nullptr;
        EXPECT_EQ(dev->create_image_surface(W, H, gfx::FMT_A8R8G8B8, &dump), gfx::OK);
        gfx::LockedRect lr;
        dump->lock_rect(&lr, nullptr, 0);
        std::fill_n(static_cast<uint32_t*>(lr.bits), size_t(lr.pitch / 4) * H, 0xFF010203u);
        dump->unlock_rect();
        const gfx::Result r = dev->get_front_buffer(dump);
        if (result)
            *result = r;
        else
            EXPECT_EQ(r, gfx::OK);
        dump->lock_rect(&lr, nullptr, gfx::LOCK_READONLY);
        const uint32_t v = static_cast<uint32_t*>(lr.bits)[y * (uint32_t(lr.pitch) / 4) + x] & 0xFFFFFF;
        dump->unlock_rect();
        dump->release();
        return v;
    }

    static void quad(float x0, float y0, float x1, float y1, uint32_t colour, float z = 0.5f) {
        ScreenVertex v[4] = {{x0, y0, z, 1, colour, 0, 0},
                             {x1, y0, z, 1, colour, 1, 0},
                             {x0, y1, z, 1, colour, 0, 1},
                             {x1, y1, z, 1, colour, 1, 1}};
        ASSERT_EQ(dev->draw_primitive_up(gfx::PT_TRIANGLESTRIP, 2, v, sizeof(ScreenVertex)), gfx::OK);
    }

    static inline SDL_Window* window = nullptr;
    static inline gfx::Direct3D* d3d = nullptr;
    static inline gfx::Device* dev = nullptr;
};

}  // namespace gfxtest

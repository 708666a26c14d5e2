// The GL device and the 2D layer in a hidden window, for the benchmarks that
// draw through the layer: opened and closed in the game's order.
#pragma once
#include <SDL.h>

#include "engine/device/DeviceManager.h"
#include "engine/display/Vga.h"
#include "engine/display/VgaBuf.h"
#include "engine/texture/TextureArray.h"
#include "platform/gfx/GlDevice.h"
#include "shell/window/DisplayMode.h"
#include "ui/View2D.h"

namespace bench2d {

// Window, device, screen buffers, texture cache and 2D layer; false when
// one of them cannot start.
inline bool open(SDL_Window** window, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    *window = SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!*window) return false;
    device_manager.set_direct3d_factory(gfx::create_gl_direct3d);
    device_manager.set_mode_dialog(nullptr);
    device_manager.set_window(*window);
    if (!device_manager.init()) return false;
    set_display_mode(1);
    vga.init(device_manager.get_device());
    target_buf.attach_surface(device_manager.get_back_buffer());
    depth_buf.attach_surface(device_manager.get_depth_surface());
    texture_array.init();
    view_2d.init();
    return true;
}

// The other way round; the caller's own parts are freed before.
inline void close(SDL_Window* window) {
    view_2d.deinit();
    texture_array.deinit();
    target_buf.release();
    depth_buf.release();
    vga.deinit();
    device_manager.deinit();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Waits for the frame: reading one pixel of the back buffer.
inline void finish() {
    gfx::Surface* bb = device_manager.get_back_buffer();
    gfx::LockedRect lr;
    gfx::Rect one{0, 0, 1, 1};
    if (bb->lock_rect(&lr, &one, gfx::LOCK_READONLY) == gfx::OK) bb->unlock_rect();
}

}  // namespace bench2d

// The guard around system message boxes hands the cursor position to the box
// and takes it back afterwards.
#include "engine/display/VgaLock.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/window/Window.h"
#include "shell/input/Mouse.h"

namespace {

intptr_t pass(void*, plat::Window* w, uint32_t msg, uintptr_t wparam, intptr_t lparam) {
    return plat::default_window_proc(w, msg, wparam, lparam);
}

TEST(VgaLockTest, CursorStaysWhereTheGameHadItAcrossABox) {
    ASSERT_TRUE(plat::init_video());
    plat::WindowDesc desc;
    desc.class_name = "ZM";
    desc.title = "Zelmora";
    desc.width = 800;
    desc.height = 600;
    plat::Window* w = plat::Window::create(desc, pass, nullptr);
    ASSERT_NE(w, nullptr) << SDL_GetError();
    // The system cursor rests elsewhere in the window than the game's one.
    SDL_WarpMouseInWindow(w->sdl_window(), 5, 7);
    mouse.reset_bounds();
    mouse.x = 321;
    mouse.y = 123;

    VgaLock::release_for_dialog();
    VgaLock::restore_after_dialog();

    EXPECT_EQ(mouse.x, 321);
    EXPECT_EQ(mouse.y, 123);
    w->destroy();
}

}  // namespace

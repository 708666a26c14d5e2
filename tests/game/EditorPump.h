// Mouse input for the editor's tests on the kit city: SDL events through the
// platform's input and the mouse's poll, a frame of the test's own after
// each (the view's input step, and drawing where the test draws), points
// and cells of the city found through the view that shows them.
#pragma once
#include <gtest/gtest.h>

#include "engine/view/View3D.h"
#include "platform/input/Input.h"
#include "shell/input/Mouse.h"
#include "support/FakeClock.h"
#include "support/SdlEvents.h"

class EditorPump {
  protected:
    virtual ~EditorPump() = default;
    // One frame, after the pump moved the mouse or sent a button.
    virtual void frame() = 0;

    void screen_of(float x, float y, float z, int* sx, int* sy) {
        int vx = 0, vy = 0;
        ASSERT_TRUE(pump_view->world_to_screen(Vector3{x, y, z}, &vx, &vy));
        pump_view->screen_from_viewport(vx, vy, sx, sy);
    }
    void go_world(float x, float y, float z = 0) {
        int sx = 0, sy = 0;
        screen_of(x, y, z, &sx, &sy);
        mouse.set_position(sx, sy, mouse.z);
        frame();
    }
    void go_cell(int x, int y) { go_world((float(x) + 0.5f) * 256, (float(y) + 0.5f) * 256); }
    void left(bool down) {
        plat::handle_input_event(sdl_events::button(SDL_BUTTON_LEFT, down));
        frame();
    }
    void double_click_cell(int x, int y) {
        test_support::FakeClock::now += 1000;
        go_cell(x, y);
        left(true);
        left(false);
        left(true);
        left(false);
    }

    View3D* pump_view = nullptr;
};

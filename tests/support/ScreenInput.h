// The frame's input for the views' input tests: a screen that takes a click
// inside its rectangle (counting how often it was offered one), the mouse
// and key state put back to nothing, and a left press.
#pragma once
#include <cstdint>

#include "screens/Screen.h"
#include "shell/input/Mouse.h"

namespace screen_input {

class TakingScreen : public Screen {
  public:
    TakingScreen() : Screen("taking") {}
    int on_detect(uint8_t) override {
        ++offered;
        return 0;
    }
    int on_draw(uint8_t) override { return 1; }
    int offered = 0;
};

// The pointer in the middle of 800 x 600, no button, wheel or key.
inline void reset_input() {
    mouse.x = 400;
    mouse.y = 300;
    mouse.left_held = mouse.right_held = 0;
    mouse.modifiers = mouse.event_modifiers = mouse.arrows = 0;
    mouse.dz = mouse.previous_dz = 0;
    mouse.tracks[0] = mouse.tracks[1] = {};
    mouse.event_type = int32_t(InputEventType::KeyRelease);
    mouse.key_code = mouse.key_char = 0;
}

// A left press at (x, y) as the frame's event.
inline void left_press(int16_t x, int16_t y) {
    mouse.x = x;
    mouse.y = y;
    mouse.event_type = int32_t(InputEventType::LeftPress);
    mouse.is_mouse_event = 1;
    mouse.tracks[0] = {x, y, 0, 0, 1, 4990, 0};
}

}  // namespace screen_input

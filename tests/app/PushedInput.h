// A player's mouse and keys put into SDL's queue, for the window's own pump
// to deliver to the running game.
#pragma once
#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "shell/input/Mouse.h"
#include "support/SdlEvents.h"
#include "ui/Button.h"

namespace pushed_input {

inline bool push(SDL_Event e) {
    return SDL_PushEvent(&e) == 1;
}

// Moves of at most 7 pixels, one a frame, from the mouse towards (x, y).
inline bool steer_mouse_to(int x, int y) {
    int cx = mouse.x, cy = mouse.y;
    while (cx != x || cy != y) {
        const int dx = std::clamp(x - cx, -7, 7), dy = std::clamp(y - cy, -7, 7);
        if (!push(sdl_events::motion(dx, dy))) return false;
        cx += dx;
        cy += dy;
    }
    return true;
}

inline bool click() {
    return push(sdl_events::button(SDL_BUTTON_LEFT, true)) &&
           push(sdl_events::button(SDL_BUTTON_LEFT, false));
}

// The pump reads the two clicks a frame apart, well within the double-click
// time.
inline bool double_click() {
    return click() && click();
}

// Steers to the point, then clicks once the mouse is within two pixels of
// it (the window scales the moves): 1 clicked, 0 on its way, -1 when SDL
// refused an event.
inline int click_near(int x, int y) {
    if (std::abs(mouse.x - x) > 2 || std::abs(mouse.y - y) > 2) return steer_mouse_to(x, y) ? 0 : -1;
    return click() ? 1 : -1;
}
inline int click_near(const Button& b) {
    return click_near((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
}

inline bool tap(SDL_Scancode key) {
    return push(sdl_events::key(key, true)) && push(sdl_events::key(key, false));
}

}  // namespace pushed_input

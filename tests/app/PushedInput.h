// A player's mouse and keys put into SDL's queue, for the window's own pump
// to deliver to the running game.
#pragma once
#include <SDL.h>

#include <algorithm>

#include "shell/input/Mouse.h"
#include "support/SdlEvents.h"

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

inline bool tap(SDL_Scancode key) {
    return push(sdl_events::key(key, true)) && push(sdl_events::key(key, false));
}

}  // namespace pushed_input

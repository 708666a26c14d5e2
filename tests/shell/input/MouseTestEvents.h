// Scripted SDL events and a fake clock for the input tests.
#pragma once
#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/system/Clock.h"

namespace test_input {

inline uint32_t now = 10000;
inline uint32_t fake_clock() {
    return now;
}

inline SDL_Event key(SDL_Scancode code, bool down) {
    SDL_Event e = {};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    return e;
}

inline SDL_Event motion(int dx, int dy) {
    SDL_Event e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

inline SDL_Event button(uint8_t which, bool down) {
    SDL_Event e = {};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = which;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

inline SDL_Event wheel(int notches) {
    SDL_Event e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    return e;
}

inline void feed(const SDL_Event& e) {
    plat::handle_input_event(e);
}

}  // namespace test_input

// A key tapped as a player does, with its frame step: the input events
// reach the platform layer, the mouse takes them, and one frame step of the
// game reads them.
#pragma once
#include <initializer_list>

#include "app/GameTick.h"
#include "platform/input/Input.h"
#include "shell/input/Mouse.h"
#include "support/SdlEvents.h"

namespace app_test {

// Holds the modifiers, taps the key, and runs one frame step for it.
inline void press_for_frame_step(SDL_Scancode code, std::initializer_list<SDL_Scancode> held = {}) {
    using sdl_events::key;
    for (SDL_Scancode h : held) plat::handle_input_event(key(h, true));
    plat::handle_input_event(key(code, true));
    plat::handle_input_event(key(code, false));
    for (SDL_Scancode h : held) plat::handle_input_event(key(h, false));
    mouse.poll();
    game_frame_step();
    while (mouse.next_event()) {
    }
}

}  // namespace app_test

// Scripted SDL events and a fake clock for the input tests.
#pragma once
#include "platform/Clock.h"
#include "platform/Input.h"
#include "support/SdlEvents.h"

namespace test_input {

inline uint32_t now = 10000;
inline uint32_t fake_clock() {
    return now;
}

using namespace sdl_events;

inline void feed(const SDL_Event& e) {
    plat::handle_input_event(e);
}

}  // namespace test_input

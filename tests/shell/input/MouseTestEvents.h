// Scripted SDL events and a fake clock for the input tests.
#pragma once
#include "platform/input/Input.h"
#include "support/FakeClock.h"
#include "support/SdlEvents.h"

namespace test_input {

using test_support::FakeClock;
inline uint32_t& now = FakeClock::now;

using namespace sdl_events;

inline void feed(const SDL_Event& e) {
    plat::handle_input_event(e);
}

}  // namespace test_input

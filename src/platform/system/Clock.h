// The program's one millisecond clock (32-bit, wrapping), as the multimedia
// timer gave it. Every time stamp of the game comes from here, so tests can
// drive the whole program on a fake clock.
#pragma once
#include <cstdint>

namespace plat {

using ClockSource = uint32_t (*)();

uint32_t ticks_ms();

// Replaces the clock (null restores the real one) and forgets any shift.
void set_clock_source(ClockSource source);
// From now on the clock reads `delta` later than its source (wrapping).
void shift_clock(uint32_t delta);

}  // namespace plat

#include "platform/system/Clock.h"

#include <time.h>

namespace plat {
namespace {

uint32_t real_ticks() {
    timespec ts;
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    uint64_t ms = uint64_t(ts.tv_sec) * 1000u + uint64_t(ts.tv_nsec) / 1000000u;
    return uint32_t(ms);
}

ClockSource source = real_ticks;
uint32_t shift = 0;

}  // namespace

uint32_t ticks_ms() {
    return source() + shift;
}

void set_clock_source(ClockSource s) {
    source = s ? s : real_ticks;
    shift = 0;
}

void shift_clock(uint32_t delta) {
    shift += delta;
}

}  // namespace plat

#include "platform/gfx/PresentPacer.h"

#include <time.h>

namespace gfx {

void PresentPacer::set_mode(uint32_t refresh_hz, bool wait_for_retrace) {
    period = wait_for_retrace ? 1000000u / (refresh_hz ? refresh_hz : 60u) : 0;
    has_last = false;
}

uint64_t PresentPacer::wait_before(uint64_t now_us) const {
    if (!has_last || period == 0) return 0;
    const uint64_t due = last + period;
    return now_us < due ? due - now_us : 0;
}

void PresentPacer::presented(uint64_t now_us) {
    last = now_us;
    has_last = true;
}

uint64_t PresentPacer::now_us() {
    timespec ts;
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return uint64_t(ts.tv_sec) * 1000000u + uint64_t(ts.tv_nsec) / 1000u;
}

void PresentPacer::sleep_us(uint64_t us) {
    timespec ts{time_t(us / 1000000u), long(us % 1000000u) * 1000};
    while (::clock_nanosleep(CLOCK_MONOTONIC, 0, &ts, &ts) != 0) {
    }
}

}  // namespace gfx

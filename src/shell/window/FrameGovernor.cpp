#include "shell/window/FrameGovernor.h"

FrameGovernor frame_governor;

namespace {
// A rate of 0 or less would divide by zero; such a rate means "as fast as
// possible", a period of 0.
int32_t period_of(int32_t rate) {
    return rate > 0 ? 1000 / rate : 0;
}
}  // namespace

void FrameGovernor::init(int32_t a, int32_t b, int32_t skip_max, uint32_t now) {
    max_skip = skip_max;
    set_rate_a(a);
    set_rate_b(b);
    use_b = 0;
    last_update = now;
    lag = 0;
    skip_run = 0;
    processed = 0;
    drawn = 0;
    skip = 0;
    paused = 0;
    rate_window_start = now;
    window_count = 0;
    measured_rate = 0;
}

void FrameGovernor::set_rate_a(int32_t rate) {
    rate_a = rate;
    period_a = period_of(rate);
}

void FrameGovernor::set_rate_b(int32_t rate) {
    rate_b = rate;
    period_b = period_of(rate);
}

void FrameGovernor::start_watch(uint32_t now) {
    if (paused) return;
    pause_start = now;
    paused = 1;
}

void FrameGovernor::stop_watch(uint32_t now) {
    if (!paused) return;
    last_update += now - pause_start;  // the stopped time is not lag
    paused = 0;
}

uint32_t FrameGovernor::wait_time(uint32_t now) const {
    if (skip_run > 0) return 0;
    uint32_t elapsed = now - last_update;
    uint32_t p = uint32_t(period());
    return elapsed >= p ? 0 : p - elapsed;
}

void FrameGovernor::update(uint32_t now) {
    const uint32_t p = uint32_t(period());
    const uint32_t e = now - last_update;
    if (skip_run > 0)
        lag += e;
    else if (e > p)
        lag += e - p;
    skip = skip_run < max_skip && lag > p ? 1 : 0;
    last_update = now;
    const uint32_t window = now - rate_window_start;
    if (window >= 1000) {
        measured_rate = float(window_count) / float(window) * 1000.0f;
        rate_window_start = now;
        window_count = 0;
    }
}

int32_t FrameGovernor::end_frame() {
    if (process_due()) ++processed;
    if (render_due()) ++drawn;
    if (skip) {
        ++skip_run;
        lag -= uint32_t(period());
    } else {
        skip_run = 0;
    }
    return ++window_count;
}

// Paces the main loop: how long it may wait before the next iteration, a lag
// account of how far it has fallen behind, whether an iteration skips drawing,
// and the iteration rate measured once a second. Times are milliseconds of
// the one clock, compared as unsigned differences.
#pragma once
#include <cstdint>

class FrameGovernor {
  public:
    void init(int32_t rate_a, int32_t rate_b, int32_t max_skip, uint32_t now);
    void set_rate_a(int32_t rate);
    void set_rate_b(int32_t rate);
    void use_rate_b() { use_b = 1; }
    void use_rate_a() { use_b = 0; }
    void start_watch(uint32_t now);
    void stop_watch(uint32_t now);
    uint32_t wait_time(uint32_t now) const;
    void update(uint32_t now);
    bool process_due() const { return use_b == 0; }
    bool render_due() const { return skip == 0; }
    int32_t end_frame();
    // The clock was set `delta` later: every stamp moves with it.
    void shift(uint32_t delta) {
        last_update += delta;
        pause_start += delta;
        rate_window_start += delta;
    }

    int32_t period() const { return use_b ? period_b : period_a; }
    // Milliseconds behind the current period.
    uint32_t get_lag() const { return lag; }
    // Iterations that processed the game and that drew, since init.
    int32_t get_processed() const { return processed; }
    int32_t get_drawn() const { return drawn; }
    // Iterations a second in the last whole measuring window (0 before it).
    float get_measured_rate() const { return measured_rate; }

  private:
    int32_t max_skip = 0;
    int32_t rate_a = 0;
    int32_t period_a = 0;
    int32_t rate_b = 0;
    int32_t period_b = 0;
    int32_t use_b = 0;
    uint32_t last_update = 0;
    uint32_t lag = 0;
    int32_t skip_run = 0;
    int32_t processed = 0;
    int32_t drawn = 0;
    int32_t skip = 0;
    int32_t paused = 0;
    uint32_t pause_start = 0;
    uint32_t rate_window_start = 0;
    int32_t window_count = 0;
    float measured_rate = 0;
};

extern FrameGovernor frame_governor;

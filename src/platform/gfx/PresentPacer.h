// Paces presents that wait for the retrace: at most one a refresh period, on
// the monotonic clock. A driver that waits for the retrace itself leaves
// nothing to wait for; one without a retrace (offscreen, some virtual
// displays) returns from its swap at once, and then this wait stands in.
#pragma once
#include <cstdint>

namespace gfx {

class PresentPacer {
  public:
    // refresh_hz 0 is the common 60 Hz; without waiting every wait is 0.
    void set_mode(uint32_t refresh_hz, bool wait_for_retrace);
    // Microseconds to wait at `now_us` before the next present.
    uint64_t wait_before(uint64_t now_us) const;
    // A present went to the driver at `now_us`; the next is due a period on.
    void presented(uint64_t now_us);

    uint64_t period_us() const { return period; }

    // The monotonic clock in microseconds, and a sleep on it.
    static uint64_t now_us();
    static void sleep_us(uint64_t us);

  private:
    uint64_t period = 0;
    uint64_t last = 0;
    bool has_last = false;
};

}  // namespace gfx

// The program's clock in a test's hand: while a FakeClock lives, every time
// stamp reads `now`, which the test sets and moves.
#pragma once
#include <cstdint>

#include "platform/system/Clock.h"

namespace test_support {

class FakeClock {
  public:
    explicit FakeClock(uint32_t start) {
        now = start;
        plat::set_clock_source(read);
    }
    ~FakeClock() { plat::set_clock_source(nullptr); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    static inline uint32_t now = 0;

  private:
    static uint32_t read() { return now; }
};

}  // namespace test_support

// A per-frame step of the processing tick. Each run is stamped from one
// counter shared by every step, so the order of a tick can be read back.
#pragma once
#include <cstdint>

class TickStep {
  public:
    void mark() {
        last_run = ++counter;
        ++runs;
    }
    uint32_t last_run = 0;
    uint32_t runs = 0;

    static inline uint32_t counter = 0;
};

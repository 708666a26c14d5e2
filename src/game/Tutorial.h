// The tutorial state: whether a lesson runs.
#pragma once
#include <cstdint>

class Tutorial {
  public:
    bool is_active() const { return active != 0; }
    uint8_t active = 0;
};

extern Tutorial tutorial;

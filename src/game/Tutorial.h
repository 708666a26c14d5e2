// The tutorial state: the lesson that runs (0 for none).
#pragma once
#include <cstdint>

class Tutorial {
  public:
    int get_lesson() const { return lesson; }
    bool is_active() const { return active != 0; }
    uint8_t active = 0;
    int16_t lesson = 0;
};

extern Tutorial tutorial;

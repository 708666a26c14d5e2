// The tutorial state: whether a lesson runs.
#pragma once
#include <cstdint>

class Tutorial {
  public:
    void init() {}
    // Frees the lesson's steps.
    void free_steps() { active = 0; }
    void set_finished() { finished = 1; }
    void stop() { free_steps(); }

    bool is_active() const { return active != 0; }
    bool is_finished() const { return finished != 0; }
    uint8_t active = 0;
    uint8_t finished = 0;
};

extern Tutorial tutorial;

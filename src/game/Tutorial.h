// The tutorial state: the lesson that runs (0 for none).
#pragma once
#include <cstdint>

class Tutorial {
  public:
    void init() {}
    // Frees the lesson's steps.
    void free_steps() { active = 0; }
    void set_finished() { finished = 1; }
    void stop() { free_steps(); }

    int get_lesson() const { return lesson; }
    // The stage reached in the running lesson.
    int get_stage() const { return stage; }
    bool is_active() const { return active != 0; }
    bool is_finished() const { return finished != 0; }
    uint8_t active = 0;
    uint8_t finished = 0;
    int16_t lesson = 0;
    uint8_t stage = 0;
};

extern Tutorial tutorial;

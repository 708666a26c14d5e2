// The game calendar: day and minute of the day, moved by the system object's
// frame time and speed.
#pragma once
#include <cstdint>

class GameClock {
  public:
    // Game milliseconds that make one game minute.
    static constexpr uint32_t ms_per_minute = 1000;
    static constexpr uint32_t minutes_per_day = 1440;
    static constexpr uint32_t early_minutes = 6 * 60;

    // Stands still at speed 0; before 6:00 it runs four times as fast.
    void advance();
    void advance_by(uint32_t frame_ms, int speed);

    int32_t day = 1;
    uint32_t minute = 8 * 60;
    uint32_t carry_ms = 0;
};

extern GameClock game_clock;

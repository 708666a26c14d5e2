#include "game/GameClock.h"

#include "system/Sys.h"

GameClock game_clock;

void GameClock::advance() {
    advance_by(sys.frame_ms, sys.speed);
}

void GameClock::advance_by(uint32_t frame_ms, int speed) {
    if (speed <= 0) return;
    uint32_t step = frame_ms * uint32_t(speed);
    if (minute < early_minutes) step *= 4;
    carry_ms += step;
    minute += carry_ms / ms_per_minute;
    carry_ms %= ms_per_minute;
    while (minute >= minutes_per_day) {
        minute -= minutes_per_day;
        ++day;
    }
}

#include "game/GameClock.h"

#include <gtest/gtest.h>

namespace {

TEST(GameClock, MovesWithSpeedAndRunsFourTimesAsFastBeforeSix) {
    struct Case {
        uint32_t minute;
        uint32_t frame_ms;
        int speed;
        uint32_t expected_minute;
        int32_t expected_day;
    };
    const Case cases[] = {
        {8 * 60, 1000, 0, 8 * 60, 1},      // paused
        {8 * 60, 1000, 1, 8 * 60 + 1, 1},  // one game minute a second
        {8 * 60, 1000, 3, 8 * 60 + 3, 1},  // speed scales it
        {5 * 60, 1000, 1, 5 * 60 + 4, 1},  // before 6:00
        {1439, 2000, 1, 1, 2},             // over midnight
    };
    for (const Case& c : cases) {
        GameClock clock;
        clock.minute = c.minute;
        clock.advance_by(c.frame_ms, c.speed);
        EXPECT_EQ(clock.minute, c.expected_minute) << c.minute << " " << c.speed;
        EXPECT_EQ(clock.day, c.expected_day);
    }
}

TEST(GameClock, KeepsThePartOfAMinute) {
    GameClock clock;
    for (int i = 0; i < 50; ++i) clock.advance_by(20, 1);
    EXPECT_EQ(clock.minute, 8u * 60 + 1);
    EXPECT_EQ(clock.carry_ms, 0u);
}

}  // namespace

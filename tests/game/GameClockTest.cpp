#include "game/calendar/GameClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "core/values/Date.h"
#include "firm/FirmArray.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/money/FranchiseArray.h"
#include "game/Economy.h"
#include "game/EndCond.h"
#include "platform/system/ByteOrder.h"

namespace {

using game_test::fake_seconds;
using game_test::GameWorld;

class GameClockTest : public GameWorld {};

// Records the model steps as they run.
std::vector<std::string>* ran = nullptr;
const std::vector<std::pair<const TickStep*, const char*>>& named_steps() {
    static const std::vector<std::pair<const TickStep*, const char*>> steps = {
        {&firm_array.day_step, "firm day"},
        {&franchise_array.day_step, "franchise day"},
        {&group_array.day_step, "group day"},
        {&game.goal_month_step, "game month"},
        {&firm_array.month_step, "firm month"},
        {&franchise_array.month_step, "franchise month"},
        {&group_array.month_step, "group month"},
        {&economy.update_step, "economy"},
        {&food_menu_array.month_step, "food menu month"},
        {&firm_array.year_step, "firm year"},
        {&franchise_array.year_step, "franchise year"},
        {&group_array.year_step, "group year"},
    };
    return steps;
}
void record_step(const TickStep* step) {
    for (const auto& [s, name] : named_steps())
        if (s == step && ran) ran->push_back(name);
}

class StepLog {
  public:
    StepLog() {
        ran = &names;
        TickStep::set_watcher(record_step);
    }
    ~StepLog() {
        TickStep::set_watcher(nullptr);
        ran = nullptr;
    }
    int count(const std::string& name) const { return int(std::count(names.begin(), names.end(), name)); }
    std::vector<std::string> names;
};

TEST_F(GameClockTest, InitTakesTheDateAndTheConstants) {
    EXPECT_EQ(game_clock.today, Date::julian_date(2002, 1, 1));
    EXPECT_EQ(game_clock.start_day, game_clock.today);
    EXPECT_EQ(game_clock.start_year, 2002);
    EXPECT_EQ(game_clock.day, 1);
    EXPECT_EQ(game_clock.month, 1);
    EXPECT_FLOAT_EQ(game_clock.minute, 480.0f);
    EXPECT_EQ(game_clock.running, 1);
    EXPECT_EQ(game_clock.real_start, 1000);
    EXPECT_FLOAT_EQ(GameClock::lunch.begin, 690.0f);
    EXPECT_FLOAT_EQ(GameClock::opening_margin, 30.0f);
}

TEST_F(GameClockTest, AdvanceMovesTheTimeOfDay) {
    struct Case {
        const char* what;
        float minute;
        int16_t speed;
        int32_t step_ms;
        int view_mode;
        float expected_minute;
        int expected_days;
    };
    const Case cases[] = {
        {"paused", 600, 0, 1000, view_modes::city, 600, 0},
        {"a minute a second", 600, 1, 1000, view_modes::city, 601, 0},
        {"ends exactly at midnight", 1439, 1, 1000, view_modes::city, 1440, 0},
        {"just past midnight", 1439.5f, 1, 1000, view_modes::city, 0.5f, 1},
        {"before 6:00 four times", 300, 1, 1000, view_modes::city, 304, 0},
        {"crossing 6:00 keeps its start factor", 359, 1, 1000, view_modes::city, 363, 0},
        {"from 6:00 normal", 360, 1, 1000, view_modes::city, 361, 0},
        {"place view wraps without a date", 1439.5f, 1, 1000, view_modes::place, 0.5f, 0},
    };
    settings.calendar_period = 2;  // one day per day change
    for (const Case& c : cases) {
        game_clock.init(2002, 3, 10);
        game_clock.minute = c.minute;
        sys.speed = c.speed;
        sys.view_mode = int8_t(c.view_mode);
        frame(c.step_ms);
        EXPECT_FLOAT_EQ(game_clock.minute, c.expected_minute) << c.what;
        EXPECT_EQ(game_clock.today - game_clock.start_day, c.expected_days) << c.what;
    }
}

TEST_F(GameClockTest, DayChangeCoversTheDaysOfTheStepMode) {
    struct Case {
        int mode;
        int month, day;
        int expected_days;
        int expected_month, expected_day;
        int month_steps;
    };
    const Case cases[] = {
        {0, 1, 1, 31, 2, 1, 1},  // to the first of the next month
        {0, 1, 15, 17, 2, 1, 1}, {0, 2, 1, 28, 3, 1, 1},  {1, 1, 1, 14, 1, 15, 0},  // the next 1st or 15th
        {1, 1, 15, 17, 2, 1, 1}, {1, 1, 20, 12, 2, 1, 1}, {2, 1, 1, 1, 1, 2, 0},    // any other mode: one day
    };
    for (const Case& c : cases) {
        settings.calendar_period = c.mode;
        game_clock.init(2002, c.month, c.day);
        game_clock.minute = 1439.9f;
        StepLog log;
        frame(1000);
        const std::string what = "mode " + std::to_string(c.mode) + " from " + std::to_string(c.month) + "/" +
                                 std::to_string(c.day);
        EXPECT_EQ(game_clock.today - game_clock.start_day, c.expected_days) << what;
        EXPECT_EQ(game_clock.day_index, c.expected_days % 30) << what;
        EXPECT_EQ(game_clock.month, c.expected_month) << what;
        EXPECT_EQ(game_clock.day, c.expected_day) << what;
        EXPECT_EQ(game_clock.weekday, game_clock.today % 7) << what;
        EXPECT_EQ(log.count("firm day"), 1) << what;
        EXPECT_EQ(log.count("game month"), c.month_steps) << what;
        EXPECT_EQ(game_clock.month_index12, c.month_steps) << what;
        EXPECT_TRUE(message_sys.is_expiry_marked(1)) << what;
        end_of_month_report.Panel::hide();
        message_sys.process();
    }
}

TEST_F(GameClockTest, TheThirtyFirstShowsThirty) {
    settings.calendar_period = 2;
    game_clock.init(2002, 1, 30);
    game_clock.next_day();
    EXPECT_EQ(Date::get_day(game_clock.today), 31);
    EXPECT_EQ(game_clock.day, 30);
    game_clock.next_day();
    EXPECT_EQ(game_clock.day, 1);
    EXPECT_EQ(game_clock.month, 2);

    // A game started on a 31st saves a record its reader takes.
    game_clock.init(2002, 1, 31);
    EXPECT_EQ(game_clock.day, 30);
    EXPECT_EQ(Date::get_day(game_clock.today), 31);
    uint8_t bytes[GameClock::record_size];
    game_clock.write(bytes);
    GameClock loaded;
    EXPECT_TRUE(loaded.read(bytes));
}

TEST_F(GameClockTest, MonthStepRunsTheModelInOrderThenTheReport) {
    const int visitor = visitor_array.add_visitor();
    visitor_array.get(visitor)->restaurant = 7;
    game_clock.init(2002, 1, 31);
    StepLog log;
    game_clock.next_day();
    const std::vector<std::string> expected = {"game month", "firm month", "franchise month", "group month",
                                               "economy"};
    ASSERT_GE(log.names.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(log.names.begin(), log.names.begin() + 5), expected);
    EXPECT_EQ(log.names[5], "food menu month");
    EXPECT_EQ(visitor_array.get(visitor)->restaurant, 0);
    EXPECT_TRUE(end_of_month_report.is_shown());
    EXPECT_FALSE(end_of_month_report.is_ready()) << "ready only once its process has seen the restaurants";
    EXPECT_FALSE(win_lose_screen.is_shown()) << "free play";
    EXPECT_TRUE(message_sys.is_period_marked(2));
    EXPECT_TRUE(message_sys.is_expiry_marked(2));
    game_clock.stop();
    end_of_month_report.hide();
    EXPECT_TRUE(game_clock.is_running()) << "free play: hiding the report starts the day clock";
    game_clock.stop();
    end_of_month_report.hide();
    EXPECT_FALSE(game_clock.is_running()) << "hiding a hidden report starts nothing";
}

TEST_F(GameClockTest, MonthlyScreensOnlyWhileTheGameRunsWithoutALesson) {
    struct Case {
        const char* what;
        int8_t result;
        int16_t scenario;
        int16_t lesson;
        bool report, progress;
    };
    const Case cases[] = {
        {"scenario", 0, 3, 0, true, true},
        {"free play", 0, 0, 0, true, false},
        {"scenario lost", -1, 3, 0, false, false},
        {"lesson", 0, 3, 2, false, false},
    };
    for (const Case& c : cases) {
        game.result = c.result;
        game.scenario = c.scenario;
        tutorial.lesson = c.lesson;
        // One goal the month's check does not meet, so the scenario goes on.
        game.free_lists();
        game.goal_list = new EndCond[1];
        game.goal_list[0].set(53, 1.0f, 0, 0, 0);
        game.goal_count = 1;
        game.deadline = Date::julian_date(2010, 1, 1);
        game_clock.init(2002, 4, 30);
        game_clock.next_day();
        game.free_lists();
        game.deadline = 0;
        EXPECT_EQ(end_of_month_report.is_shown(), c.report) << c.what;
        EXPECT_EQ(win_lose_screen.is_shown(), c.progress) << c.what;
        if (c.progress) {
            EXPECT_EQ(win_lose_screen.result, 0);
            EXPECT_EQ(win_lose_screen.form, 2);
        }
        end_of_month_report.hide();
        win_lose_screen.hide();
    }
}

TEST_F(GameClockTest, NewYearRunsAfterTheMonthStep) {
    game_clock.init(2002, 12, 31);
    game_clock.month_index6 = 5;
    StepLog log;
    game_clock.next_day();
    EXPECT_EQ(game_clock.year, 2003);
    EXPECT_EQ(game_clock.month, 1);
    EXPECT_EQ(game_clock.years_elapsed, 1);
    EXPECT_EQ(game_clock.year_index10, 1);
    EXPECT_EQ(game_clock.year_index30, 1);
    EXPECT_EQ(game_clock.month_index6, 0);
    const auto month = std::find(log.names.begin(), log.names.end(), "game month");
    const auto year = std::find(log.names.begin(), log.names.end(), "firm year");
    ASSERT_NE(year, log.names.end());
    EXPECT_LT(month, year);
    EXPECT_EQ(game_clock.get_previous_month_index(), 0);
    game_clock.month_index12 = 0;
    EXPECT_EQ(game_clock.get_previous_month_index(), 11);
}

TEST_F(GameClockTest, EveryNewHourMarksTheHourlyMessages) {
    message_sys.process();
    game_clock.minute = 600.5f;
    frame(1000);
    EXPECT_FALSE(message_sys.is_period_marked(1));
    game_clock.minute = 659.5f;
    frame(1000);
    EXPECT_TRUE(message_sys.is_period_marked(1));
}

TEST_F(GameClockTest, MinutesSinceAndTheTestsOfTheDay) {
    game_clock.minute = 60;
    EXPECT_FLOAT_EQ(game_clock.minutes_since(30), 30);
    EXPECT_FLOAT_EQ(game_clock.minutes_since(1380), 120) << "across midnight";
    EXPECT_FLOAT_EQ(game_clock.minutes_since(61), 1439);
    struct Case {
        float minute;
        bool night, dark, lunch, peak_lunch, dinner;
    };
    const Case cases[] = {
        {0, true, true, false, false, false},    {359.9f, true, true, false, false, false},
        {360, false, true, false, false, false}, {420, false, false, false, false, false},
        {690, false, false, true, false, false}, {720, false, false, true, true, false},
        {780, false, false, true, false, false}, {1139, false, false, false, false, true},
        {1140, false, true, false, false, true}, {1380, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        game_clock.minute = c.minute;
        EXPECT_EQ(game_clock.is_night(), c.night) << c.minute;
        EXPECT_EQ(game_clock.is_dark(), c.dark) << c.minute;
        EXPECT_EQ(game_clock.is_lunch(), c.lunch) << c.minute;
        EXPECT_EQ(game_clock.is_peak_lunch(), c.peak_lunch) << c.minute;
        EXPECT_EQ(game_clock.is_dinner(), c.dinner) << c.minute;
    }
}

TEST_F(GameClockTest, ClosedHoursAreSkippedOnlyWhenEveryPlayerRestaurantIsClosed) {
    struct Case {
        const char* what;
        float minute;
        bool moved;
        float expected;
    };
    // One restaurant open 10:00 to 22:00, margins 30: the day runs 9:30 to 22:30.
    add_firm(1, player, Firm::state_closed, 600, 1320);
    add_firm(2, rival, 0, 300, 1400);  // AI restaurants do not count
    const Case cases[] = {
        {"before the opening margin", 500, true, 570},
        {"inside the day", 700, false, 700},
        {"at the opening margin", 570, false, 570},
        {"at the closing margin", 1350, false, 1350},
        {"after the closing margin", 1400, true, 1440},
        {"after midnight, before the earliest opening", 100, true, 570},
    };
    for (const Case& c : cases) {
        game_clock.minute = c.minute;
        EXPECT_EQ(game_clock.skip_closed_hours(), c.moved) << c.what;
        EXPECT_FLOAT_EQ(game_clock.minute, c.expected) << c.what;
    }
}

TEST_F(GameClockTest, ClosedHoursWithAClosingPastMidnight) {
    add_firm(1, player, Firm::state_closed, 370, 60);  // opens 6:10, closes 1:00
    struct Case {
        float minute;
        bool moved;
        float expected;
    };
    // The day runs from 6:00 (6:10 less the margin, held at the earliest
    // opening) to 1:30 the next morning.
    const Case cases[] = {
        {30, false, 30}, {89, false, 89}, {100, true, 360}, {350, true, 360}, {1430, false, 1430}};
    for (const Case& c : cases) {
        game_clock.minute = c.minute;
        EXPECT_EQ(game_clock.skip_closed_hours(), c.moved) << c.minute;
        EXPECT_FLOAT_EQ(game_clock.minute, c.expected) << c.minute;
    }
}

TEST_F(GameClockTest, ClosedHoursAreKept) {
    struct Case {
        const char* what;
        void (*set_up)(GameClockTest&);
    };
    const Case cases[] = {
        {"no restaurant at all", [](GameClockTest&) {}},
        {"only an AI restaurant", [](GameClockTest& t) { t.add_firm(1, t.rival, Firm::state_closed); }},
        {"one player restaurant open",
         [](GameClockTest& t) {
             t.add_firm(1, t.player, Firm::state_closed);
             t.add_firm(2, t.player, 0);
         }},
        {"clock stopped",
         [](GameClockTest& t) {
             t.add_firm(1, t.player, Firm::state_closed);
             game_clock.stop();
         }},
        {"main menu shown",
         [](GameClockTest& t) {
             t.add_firm(1, t.player, Firm::state_closed);
             main_menu.show();
         }},
    };
    for (const Case& c : cases) {
        c.set_up(*this);
        game_clock.minute = 100;
        EXPECT_FALSE(game_clock.skip_closed_hours()) << c.what;
        EXPECT_FLOAT_EQ(game_clock.minute, 100) << c.what;
        occupier_array.deinit();
        game_clock.start();
        main_menu.Panel::hide();
    }
}

TEST_F(GameClockTest, AdvanceSkipsClosedHoursOnlyInTheCityView) {
    add_firm(1, player, Firm::state_closed, 600, 1320);
    game_clock.minute = 500;
    sys.view_mode = view_modes::place;
    frame(1000);
    EXPECT_FLOAT_EQ(game_clock.minute, 501);
    sys.view_mode = view_modes::city;
    frame(1000);
    EXPECT_FLOAT_EQ(game_clock.minute, 570);
}

TEST_F(GameClockTest, SixtyNineBytesRoundTripWithTheRealTimePlayed) {
    game_clock.init(2003, 5, 17);
    game_clock.minute = 754.25f;
    game_clock.month_index30 = 29;
    game_clock.years_elapsed = 1;
    fake_seconds = 1100;
    uint8_t bytes[GameClock::record_size];
    game_clock.write(bytes);
    EXPECT_EQ(game_clock.real_played, 100);
    EXPECT_EQ(game_clock.real_start, 1100);
    EXPECT_EQ(bytes[68], 1) << "the running flag is the last byte";
    int32_t today = 0;
    for (int i = 3; i >= 0; --i) today = today << 8 | bytes[8 + i];
    EXPECT_EQ(today, Date::julian_date(2003, 5, 17));

    fake_seconds = 5000;
    // As in a program that loads a game before it has begun one.
    const float speed = GameClock::speed;
    ASSERT_GT(speed, 0.0f);
    GameClock::speed = 0;
    GameClock loaded;
    ASSERT_TRUE(loaded.read(bytes));
    EXPECT_EQ(GameClock::speed, speed) << "the clock runs after a load";
    EXPECT_EQ(loaded.today, game_clock.today);
    EXPECT_FLOAT_EQ(loaded.minute, 754.25f);
    EXPECT_EQ(loaded.month_index30, 29);
    EXPECT_EQ(loaded.years_elapsed, 1);
    EXPECT_EQ(loaded.real_played, 100);
    EXPECT_EQ(loaded.real_start, 5000);
    EXPECT_TRUE(loaded.is_running());
    fake_seconds = 5030;
    EXPECT_EQ(loaded.get_time_played(), 130);
}

// Every field of the 69 bytes at its own offset, each with a value no other
// field has, and each read back into its own member.
TEST_F(GameClockTest, EveryFieldSitsAtItsOffset) {
    game_clock.init(2003, 5, 17);
    GameClock& c = game_clock;
    c.minute = 754.25f;
    c.day_index = 21;
    c.month_index30 = 22;
    c.year_index30 = 23;
    c.year_index10 = 4;
    c.month_index6 = 5;
    c.month_index12 = 11;
    c.weekday = 3;
    c.years_elapsed = 6;
    c.real_start = 1000;
    c.real_played = 70;
    fake_seconds = 1100;
    uint8_t bytes[GameClock::record_size];
    c.write(bytes);
    struct Field {
        int at;
        int32_t value;
        int32_t GameClock::*member;
    } const fields[] = {{0, Date::julian_date(2003, 5, 17), &GameClock::start_day},
                        {4, 2003, &GameClock::start_year},
                        {8, Date::julian_date(2003, 5, 17), &GameClock::today},
                        {16, 17, &GameClock::day},
                        {20, 5, &GameClock::month},
                        {24, 2003, &GameClock::year},
                        {28, 21, &GameClock::day_index},
                        {32, 22, &GameClock::month_index30},
                        {36, 23, &GameClock::year_index30},
                        {40, 4, &GameClock::year_index10},
                        {44, 5, &GameClock::month_index6},
                        {48, 11, &GameClock::month_index12},
                        {52, 1100, &GameClock::real_start},
                        {56, 170, &GameClock::real_played},
                        {60, 3, &GameClock::weekday},
                        {64, 6, &GameClock::years_elapsed}};
    for (const Field& f : fields) EXPECT_EQ(le::get_i32(&bytes[f.at]), f.value) << "offset " << f.at;
    EXPECT_EQ(le::get_f32(&bytes[12]), 754.25f);
    EXPECT_EQ(bytes[68], 1);

    GameClock loaded;
    ASSERT_TRUE(loaded.read(bytes));
    // The period start is the load's own moment.
    for (const Field& f : fields) {
        if (f.at == 52) continue;
        EXPECT_EQ(loaded.*f.member, f.value) << "offset " << f.at;
    }
}

TEST_F(GameClockTest, ADamagedRecordIsRefusedAndChangesNothing) {
    uint8_t good[GameClock::record_size];
    game_clock.write(good);
    struct Case {
        const char* what;
        int offset;
        uint8_t value;
    };
    const Case cases[] = {{"month 13", 20, 13}, {"day 0", 16, 0}, {"minute not a number", 15, 0x7F}};
    for (const Case& c : cases) {
        uint8_t bytes[GameClock::record_size];
        std::copy(std::begin(good), std::end(good), bytes);
        bytes[c.offset] = c.value;
        if (c.offset == 15) bytes[14] = 0xC0;  // 0x7FC0.... is a NaN
        GameClock kept = game_clock;
        kept.minute = 1.0f;
        EXPECT_FALSE(kept.read(bytes)) << c.what;
        EXPECT_FLOAT_EQ(kept.minute, 1.0f) << c.what;
    }
}

}  // namespace

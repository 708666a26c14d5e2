// The in-game option menu's layout, rows and keys, the scenario end actions'
// choices and the win and lose screen's numbers, texts and music, on the
// kit's text tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "core/values/Date.h"
#include "game/EndCond.h"
#include "game/EndCondRes.h"
#include "game/Game.h"
#include "game/Tutorial.h"
#include "game/calendar/AwardArray.h"
#include "game/calendar/AwardRes.h"
#include "game/characters/RestaurantNameRes.h"
#include "save/GameFile.h"
#include "save/GameFileArray.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "support/ScratchFolder.h"
#include "support/ScreenInput.h"
#include "system/Sys.h"

namespace {

class MusicLog : public SysGameHooks {
  public:
    void play_music_event(int event) override { events.push_back(event); }
    std::vector<int> events;
};

void set_goals(const std::vector<int>& types) {
    game.free_lists();
    if (types.empty()) return;
    game.goal_list = new EndCond[types.size()];
    for (size_t i = 0; i < types.size(); ++i) {
        game.goal_list[i].clear();
        game.goal_list[i].set(types[i], 1.0f, 0, 0, 0);
    }
    game.goal_count = int8_t(types.size());
}

class EndScreensTest : public ::testing::Test {
  protected:
    void SetUp() override {
        screen_input::reset_input();
        game.scenario = 0;
        game.difficulty = 0;
        tutorial.lesson = 0;
        autosave_name[0] = '\0';
        option_menu.y1 = 288;
        option_menu.x1 = 576;
        option_menu.width = 216;
        option_menu.use_city_view_layout();
        option_menu.allow_save();
        option_menu.Panel::hide();
        win_lose_screen.Panel::hide();
        end_of_month_report.Panel::hide();
    }
    void TearDown() override {
        sys.set_hooks(nullptr);
        game.free_lists();
        game.scenario = 0;
        tutorial.lesson = 0;
        autosave_name[0] = '\0';
        option_menu.Panel::hide();
        win_lose_screen.Panel::hide();
        screen_input::reset_input();
    }
};

TEST_F(EndScreensTest, MenuLayoutByGameAndView) {
    struct Case {
        const char* what;
        int16_t scenario;
        bool place_view;
        int rows, height, base;
    } cases[] = {
        {"free game", 0, false, 6, 244, 288 + 32},
        {"free game in the place view", 0, true, 6, 244, 288 + 32},
        {"scenario", 2, false, 7, 276, 288},
        {"scenario in the place view", 2, true, 7, 276, 288 + 40},
    };
    for (const Case& c : cases) {
        game.scenario = c.scenario;
        if (c.place_view)
            option_menu.use_place_view_layout();
        else
            option_menu.use_city_view_layout();
        EXPECT_EQ(option_menu.get_row_count(), c.rows) << c.what;
        EXPECT_EQ(option_menu.get_box_height(), c.height) << c.what;
        EXPECT_EQ(option_menu.get_base_y(), c.base) << c.what;
        EXPECT_EQ(option_menu.row_top(1), c.base + 16 + 35) << c.what;
        EXPECT_EQ(option_menu.get_row(c.rows - 1), OpMenu::resume) << c.what;
        EXPECT_EQ(option_menu.get_row(3), c.scenario ? OpMenu::restart : OpMenu::main_menu_row) << c.what;
    }
}

TEST_F(EndScreensTest, SaveRowGreyOrSkip) {
    struct Case {
        const char* what;
        int16_t scenario;
        bool save_allowed;
        int8_t lesson;
        OpMenu::Row row;
        bool enabled;
    } cases[] = {
        {"free game", 0, true, 0, OpMenu::save, true},
        {"place view of a free game", 0, false, 0, OpMenu::save, false},
        {"lesson of a free game", 0, false, 2, OpMenu::save, false},
        {"place view of a scenario", 3, false, 0, OpMenu::save, false},
        {"lesson of a scenario", 3, false, 2, OpMenu::skip, true},
    };
    for (const Case& c : cases) {
        game.scenario = c.scenario;
        tutorial.lesson = c.lesson;
        if (c.save_allowed)
            option_menu.allow_save();
        else
            option_menu.forbid_save();
        EXPECT_EQ(option_menu.get_row(1), c.row) << c.what;
        EXPECT_EQ(option_menu.row_enabled(option_menu.get_row(1)), c.enabled) << c.what;
    }
}

TEST_F(EndScreensTest, EscHidesTheShownMenuAndTheSaveKeyIsDeadWhenGrey) {
    option_menu.Panel::show();
    mouse.event_type = int32_t(InputEventType::KeyPress);
    mouse.key_char = 27;
    EXPECT_EQ(option_menu.on_detect(0), 1);
    EXPECT_FALSE(option_menu.is_shown());

    option_menu.Panel::show();
    option_menu.forbid_save();
    game_option_menu.Panel::hide();
    mouse.key_char = 's';
    EXPECT_EQ(option_menu.on_detect(0), 0) << "the grey save row ignores its key";
    EXPECT_TRUE(option_menu.is_shown());
    EXPECT_FALSE(game_option_menu.is_shown());
}

TEST_F(EndScreensTest, RestartAvailabilityIsTestedWhileHidden) {
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    const char* file = "SAVE\\ZM0003.AUT";
    std::snprintf(autosave_name, sizeof autosave_name, "%s", file);
    struct Case {
        const char* what;
        int16_t scenario;
        bool file_there;
        uint8_t before, after;
    } cases[] = {
        {"scenario 1 without a file", 1, false, 0, 1},
        {"scenario 3 without a file", 3, false, 1, 0},
        {"scenario 3 with its automatic save", 3, true, 0, 1},
        {"a free game keeps the flag", 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        std::remove("SAVE/ZM0003.AUT");
        if (c.file_there) {
            std::system("mkdir -p SAVE");
            std::fclose(std::fopen("SAVE/ZM0003.AUT", "wb"));
        }
        game.scenario = c.scenario;
        option_menu.restart_available = c.before;
        option_menu.process();
        EXPECT_EQ(option_menu.restart_available, c.after) << c.what;
        EXPECT_EQ(WinLosIn::retry_possible(), c.scenario == 1 || c.file_there) << c.what;
    }
    option_menu.Panel::show();
    option_menu.restart_available = 0;
    game.scenario = 1;
    option_menu.process();
    EXPECT_EQ(option_menu.restart_available, 0) << "nothing while shown";
}

TEST_F(EndScreensTest, AdjustableGoalsOverEveryType) {
    for (int t = 1; t <= 55; ++t) {
        set_goals({t});
        const bool retried_at_once = t == 23 || (t >= 36 && t <= 38) || (t >= 44 && t <= 51) || t > 52;
        EXPECT_EQ(WinLosIn::has_adjustable_goal(), !retried_at_once) << "type " << t;
    }
    set_goals({});
    EXPECT_FALSE(WinLosIn::has_adjustable_goal()) << "an empty list";
    set_goals({23, 40});
    EXPECT_TRUE(WinLosIn::has_adjustable_goal()) << "any condition of the list";
    set_goals({23, 36, 51, 53});
    EXPECT_FALSE(WinLosIn::has_adjustable_goal());
}

TEST_F(EndScreensTest, RetryWithoutAnAutomaticSaveLeavesTheGameInPlay) {
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    game_file_array.clear();
    game.scenario = 3;
    game.difficulty = 1;
    set_goals({7});
    EXPECT_FALSE(win_lose_screen.retry());
    EXPECT_FALSE(win_lose_screen.easier_goal());
    EXPECT_EQ(game.scenario, 3);
    EXPECT_EQ(game.difficulty, 1);
    EXPECT_EQ(game.goal_count, 1) << "the model is not freed";
}

TEST_F(EndScreensTest, NumbersOfTheScreen) {
    const struct {
        int n, tens, units;
    } digits[] = {{12, 1, 2}, {7, 0, 7}, {0, 0, 0}, {10, 1, 0}, {99, 9, 9}};
    for (const auto& d : digits) {
        int tens = -1, units = -1;
        split_tens_units(d.n, &tens, &units);
        EXPECT_EQ(tens, d.tens) << d.n;
        EXPECT_EQ(units, d.units) << d.n;
    }
    const struct {
        int32_t today, start, deadline;
        float f;
    } gauges[] = {
        {100, 100, 100, 1.0f},  // start = deadline: full, no division by zero
        {150, 100, 200, 0.5f}, {100, 100, 200, 0.0f}, {90, 100, 200, 0.0f}, {250, 100, 200, 1.0f},
    };
    for (const auto& g : gauges) EXPECT_FLOAT_EQ(time_gauge_fraction(g.today, g.start, g.deadline), g.f);
    // 2002-05-10 to a deadline in 2003-02.
    EXPECT_EQ(months_left(Date::julian_date(2002, 5, 10), Date::julian_date(2003, 2, 1)), 9);
    EXPECT_EQ(months_left(Date::julian_date(2002, 5, 10), Date::julian_date(2002, 5, 30)), 0);
}

class EndScreenTextsTest : public EndScreensTest {
  protected:
    void SetUp() override {
        const char* sample = std::getenv("ZM_SAMPLE_DATA");
        if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        EndScreensTest::SetUp();
        dir.copy_from(sample);
        txt_basic.load_basic();
        txt_winlos.load_winlos();
        txt_new2.load_new2();
    }
    void TearDown() override {
        if (IsSkipped()) return;
        txt_basic.deinit();
        txt_winlos.deinit();
        txt_new2.deinit();
        EndScreensTest::TearDown();
    }
    static EndCond cond(int type, float threshold, int16_t restaurant = 0) {
        EndCond c;
        c.clear();
        c.set(type, threshold, 0, 0, restaurant);
        return c;
    }
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
};

TEST_F(EndScreenTextsTest, MonthsLeft) {
    const struct {
        int m;
        const char* text;
    } cases[] = {{0, "0 months left"},     {1, "One month left"}, {2, "Two months left"},
                 {3, "Three months left"}, {4, "4 months left"},  {-2, "(2) months left"}};
    for (const auto& c : cases) EXPECT_STREQ(months_left_text(c.m), c.text) << c.m;
}

TEST_F(EndScreenTextsTest, SummariesUseTheSingularForOneCondition) {
    EXPECT_EQ(goal_summary_text(0, 1, 1), "1 of 1 condition met");
    EXPECT_EQ(goal_summary_text(0, 0, 0), "0 of 0 condition met");
    EXPECT_EQ(goal_summary_text(0, 1, 3), "1 of 3 conditions met");
    EXPECT_EQ(goal_summary_text(1, 1, 1), "1 of 1 bonus goal met");
    EXPECT_EQ(goal_summary_text(1, 1, 3), "1 of 3 bonus goals met");
}

// Each row says what its goal is, and its state agrees with its target and
// its current value (no game: every value is 0).
TEST_F(EndScreenTextsTest, EachRowNamesItsGoalAndItsStateFollowsItsValue) {
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    end_cond_res.init();
    const char* levels[3] = {"Easy", "Normal", "Hard"};
    const struct {
        int type;
        float threshold;
        const char* label;
        const char* status;
    } cases[] = {
        {8, 10000.0f, "Profit: $0", "Not yet"},
        {8, 0.0f, "Profit: $0", "Yes"},
        {10, 4.0f, "Staff: 0", "Not yet"},
        {9, 2.0f, "Restaurants: 0", "Not yet"},
        {16, 1000.0f, "Customers: 0", "Not yet"},
        {13, 60.0f, "Seat occupancy: 0%", "Not yet"},
        {21, 5.0f, "Complaints (at most): 0", "Yes"},
        {23, 1.0f, "Rival chef's rank: 0", "Yes"},
        {24, 3.0f, "Golden Ladle", "Not yet"},
    };
    for (const auto& c : cases) {
        const GoalRowTexts r = goal_row_texts(cond(c.type, c.threshold), levels);
        EXPECT_EQ(r.label, c.label) << "type " << c.type;
        EXPECT_EQ(r.status, c.status) << "type " << c.type << " threshold " << c.threshold;
        EXPECT_NE(r.label, r.current) << "type " << c.type << ": the label is more than the value";
    }
    end_cond_res.deinit();
    game_set.deinit();
}

TEST_F(EndScreenTextsTest, TimePlayedAndTimePassedAreWrittenOut) {
    EXPECT_STREQ(txt_basic.basic_time_span_between(6.25, 0.0, 0, 1, 0), "0 hours 6 minutes 15 seconds");
    EXPECT_STREQ(txt_basic.basic_time_span_between(61.0, 0.0, 0, 1, 0), "1 hour 1 minute 0 seconds");
    EXPECT_STREQ(
        txt_basic.basic_date_span_between(Date::julian_date(2002, 2, 1), Date::julian_date(2002, 1, 1), 0, 1),
        "0 years 1 month 0 days");
}

TEST_F(EndScreenTextsTest, RowTextsByType) {
    const char* levels[3] = {"Easy", "Normal", "Hard"};
    const struct {
        int type;
        float threshold;
        const char* target;
        const char* current;
        bool two_lines;
    } cases[] = {
        {3, 12.5f, "12.50", "0.00", true}, {7, 1500.9f, "$1,500", "$0", true},
        {2, 70.0f, "70%", "0%", true},     {9, 2.0f, "2", "0", true},
        {23, 1.0f, "1", "0", false},       {24, 2.0f, "Normal", "No", false},
        {40, 4.0f, "", "No", false},       {37, 1.0f, "Any", "Any", false},
        {44, 1.0f, "Any", "Any", true},    {53, 12345.0f, "12,345", "0", true},
    };
    for (const auto& c : cases) {
        const GoalRowTexts r = goal_row_texts(cond(c.type, c.threshold), levels);
        EXPECT_EQ(r.target, c.target) << "type " << c.type;
        EXPECT_EQ(r.current, c.current) << "type " << c.type;
        EXPECT_EQ(r.two_lines, c.two_lines) << "type " << c.type;
        EXPECT_EQ(r.status, c.type == 23 ? "Yes" : "Not yet") << "type " << c.type << " (no rival ranks)";
    }
    const GoalRowTexts all = goal_row_texts(cond(9, 2.0f), levels);
    EXPECT_EQ(all.heading, "All restaurants");
    const GoalRowTexts met = goal_row_texts(cond(21, 5.0f), levels);
    EXPECT_EQ(met.status, "Yes") << "no opinions are at most five";
    EXPECT_EQ(met.status_colour.get_value(), 0xFF00FFFFu) << "yellow";
    const GoalRowTexts unknown = goal_row_texts(cond(9, 2.0f, 999), levels);
    EXPECT_EQ(unknown.heading, "") << "a restaurant number the table lacks names nothing";
}

TEST_F(EndScreenTextsTest, RestaurantHeadingAndTheContestsRedText) {
    restaurant_name_res.init();
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    award_res.init();
    ASSERT_GT(award_res.get_count(), 0);
    const char* levels[3] = {"Easy", "Normal", "Hard"};
    const int record = restaurant_name_res.find_name("La Cosa Nostra");
    ASSERT_GT(record, 0);
    EXPECT_EQ(goal_row_texts(cond(9, 2.0f, int16_t(record)), levels).heading, "La Cosa Nostra:");
    EXPECT_EQ(goal_row_texts(cond(23, 1.0f, int16_t(record)), levels).heading, "") << "one line, no heading";

    const GoalRowTexts before = goal_row_texts(cond(50, 1.0f), levels);
    EXPECT_EQ(before.status, "Not yet");
    EXPECT_EQ(before.status_colour.get_value(), 0xFFFFFFFFu) << "white";
    ASSERT_NE(award_array.add_award_by_name("American Local Cooking Contest 11"), 0);
    const GoalRowTexts lost = goal_row_texts(cond(50, 1.0f), levels);
    EXPECT_NE(lost.status, "Not yet");
    EXPECT_FALSE(lost.status.empty());
    EXPECT_EQ(lost.status_colour.get_value(), 0xFF0000FFu) << "red";
    EXPECT_EQ(goal_row_texts(cond(51, 1.0f), levels).status_colour.get_value(), 0xFFFFFFFFu)
        << "only type 50 turns red";
    award_array.deinit();
    award_res.deinit();
    game_set.deinit();
    restaurant_name_res.deinit();
}

TEST_F(EndScreensTest, MusicStartsOnTheFirstDrawAfterTheReport) {
    MusicLog log;
    sys.set_hooks(&log);
    game.scenario = 2;
    win_lose_screen.show(1, 1);
    ASSERT_TRUE(win_lose_screen.is_shown());
    EXPECT_TRUE(log.events.empty()) << "nothing from show";
    win_lose_screen.show(0, 2);
    EXPECT_EQ(win_lose_screen.form, 1) << "a second show changes nothing";

    end_of_month_report.Panel::show();
    EXPECT_EQ(win_lose_screen.on_draw(3), 0);
    win_lose_screen.Panel::show();
    EXPECT_EQ(win_lose_screen.on_detect(0), 0) << "no input while the report shows";
    EXPECT_TRUE(log.events.empty());
    end_of_month_report.Panel::hide();

    EXPECT_EQ(win_lose_screen.on_draw(3), 1);
    EXPECT_EQ(log.events, (std::vector<int>{27, 20}));
    win_lose_screen.on_draw(3);
    EXPECT_EQ(log.events.size(), 2u) << "once";
    win_lose_screen.hide();
    EXPECT_EQ(log.events, (std::vector<int>{27, 20, 21, 23}));

    log.events.clear();
    win_lose_screen.show(-1, 1);
    win_lose_screen.on_draw(1);
    EXPECT_EQ(log.events, (std::vector<int>{27, 22}));
    win_lose_screen.hide();
}

}  // namespace

namespace {

TEST_F(EndScreensTest, ListsScrollOnlyPastTwoConditions) {
    game.scenario = 2;
    const struct {
        int count;
        int last_position;
    } cases[] = {{0, 0}, {2, 0}, {3, 1}, {5, 3}};
    for (const auto& c : cases) {
        set_goals(std::vector<int>(size_t(c.count), 53));
        win_lose_screen.show(1, 1);
        EXPECT_EQ(win_lose_screen.list1_bar.get_last_position(), c.last_position) << c.count << " conditions";
        EXPECT_EQ(win_lose_screen.list2_bar.get_last_position(), 0) << "an empty second list";
        win_lose_screen.Panel::hide();
    }
}

TEST_F(EndScreensTest, WhichEndButtonsLive) {
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    std::snprintf(autosave_name, sizeof autosave_name, "%s", "SAVE\\ZM0001.AUT");
    const struct {
        const char* what;
        int16_t scenario, result, mode;
        bool again, quit, next;
    } cases[] = {
        {"won", 2, 1, 1, false, false, true},
        {"lost in scenario 2 without an automatic save", 2, -1, 1, false, true, false},
        {"lost in scenario 1", 1, -1, 1, true, true, false},
        {"the monthly box", 1, 0, 2, false, false, false},
    };
    for (const auto& c : cases) {
        game.scenario = c.scenario;
        win_lose_screen.show(c.result, c.mode);
        win_lose_screen.on_draw(1);
        EXPECT_EQ(win_lose_screen.again_button.enabled != 0, c.again) << c.what;
        EXPECT_EQ(win_lose_screen.quit_button.enabled != 0, c.quit) << c.what;
        EXPECT_EQ(win_lose_screen.next_button.enabled != 0, c.next) << c.what;
        EXPECT_EQ(win_lose_screen.retry_button.enabled, 0) << c.what;
        win_lose_screen.hide();
    }
}

TEST_F(EndScreensTest, NextAfterTheLastScenarioCountsTheWin) {
    game.scenario = 5;  // past the (empty) scenario table
    game.difficulty = 2;
    win_lose_screen.result = 0;
    const int wins = settings.wins;
    win_lose_screen.Panel::show();
    win_lose_screen.next_scenario();
    EXPECT_EQ(game.scenario, 6);
    EXPECT_EQ(game.difficulty, 0) << "a scenario won starts again at the first goal";
    EXPECT_EQ(settings.wins, wins + 1);
    EXPECT_FALSE(win_lose_screen.is_shown());
}

}  // namespace

// Goal conditions, the economy's drift and the game's goals.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

#include <cmath>
#include <string>
#include <vector>

#include "GoalTables.h"
#include "core/values/Misc.h"
#include "game/Economy.h"
#include "game/calendar/AwardArray.h"
#include "game/calendar/AwardRes.h"
#include "support/ViewRatings.h"
#include "unit/opinions/OpinionArray.h"

namespace {

using game_test::GoalTables;

class EndCondTest : public GoalTables {
  protected:
    // After the set-up, which loads the rating weights.
    void SetUp() override {
        GoalTables::SetUp();
        ratings.emplace();
    }
    void TearDown() override {
        ratings.reset();
        GoalTables::TearDown();
    }
    // A restaurant of the player with a monthly rating (from its view, as
    // `ratings` weighs it) and a name record.
    Firm* add_rated(float rating, int16_t name_record, float last_month = 0) {
        Firm* f = firm(add_firm(1, player));
        f->set_name_record(name_record);
        ratings->rate(*f, int8_t(rating));
        f->money().set_history(1, MoneyBook::current - 1, last_month);
        return f;
    }
    std::optional<test_support::ViewRatings> ratings;
};

TEST_F(EndCondTest, TableReadsEveryColumn) {
    ASSERT_EQ(end_cond_res.count(), 52);
    const EndCondType* t = end_cond_res.get_type(16);
    EXPECT_EQ(t->type, 16);
    EXPECT_FLOAT_EQ(t->default_threshold, 160);
    EXPECT_FLOAT_EQ(t->second_default, 1.5f);
    EXPECT_STREQ(t->description, "Type 16 \xE9t\xE9");
    EXPECT_STREQ(t->name, "Type 16");
    EXPECT_STREQ(t->value_format, "%1d customers");
    EXPECT_EQ(end_cond_res.find_type("Ladle"), 24);
    EXPECT_EQ(end_cond_res.find_type("ladle"), 0) << "names compare with case";
    EXPECT_EQ(end_cond_res.find_type("Type 1"), 1);
    EXPECT_EQ(end_cond_res.find_type(""), 0);
}

TEST_F(EndCondTest, ShortRecordsStopTheLoadNamingTheTable) {
    writers::DbfWriter w;
    w.field("DEFAULT", 'N', 12).field("DESCR", 'C', 200);
    w.row({"1", "Short"});
    write_set({{"ECOND", w.bytes()}});
    EXPECT_EXIT(end_cond_res.init(), ::testing::ExitedWithCode(254),
                "Error Loading ECOND: its records hold 212 characters, 724 are needed.");
}

TEST_F(EndCondTest, RecordKeepsItsFifteenBytes) {
    EndCond c;
    c.clear();
    c.set(21, 2.5f, -7, 100, 3);
    const uint8_t expected[EndCond::record_bytes] = {21,   0, 0, 0x20, 0x40, 0xF9, 0xFF, 0xFF,
                                                     0xFF, 0, 0, 0xC8, 0x42, 3,    0};
    EXPECT_EQ(std::vector<uint8_t>(c.bytes, c.bytes + 15), std::vector<uint8_t>(expected, expected + 15));
    EXPECT_EQ(c.get_type(), 21);
    EXPECT_FLOAT_EQ(c.get_threshold(), 2.5f);
    EXPECT_EQ(c.get_second_value(), -7);
    EXPECT_FLOAT_EQ(c.get_bonus(), 100);
    EXPECT_EQ(c.get_restaurant(), 3);
}

TEST_F(EndCondTest, CompanyAndRestaurantValues) {
    add_rated(80, 1, 60);  // 4 stars, 3 last month
    Firm* middle = add_rated(50, 2);
    add_rated(100, 3);
    middle->money().set_history(19, MoneyBook::current, 0.25f);
    middle->money().set_history(11, MoneyBook::current - 1, 42);
    group_array.get(player)->set_history(19, MoneyBook::current, 0.125f);
    struct Case {
        const char* what;
        int type;
        int16_t restaurant;
        int h;
        float expected;
    };
    const Case cases[] = {
        {"type 3: the lowest stars", 3, 0, 119, 2.5f},
        {"type 3 of one restaurant", 3, 1, 119, 4},
        {"type 3 of last month", 3, 1, 118, 3},
        {"type 3 at another entry", 3, 1, 100, 0},
        {"type 4: the average rating in stars", 4, 0, 119, (80 + 50 + 100) / 3.0f / 20},
        {"type 4 reads the whole company", 4, 2, 119, (80 + 50 + 100) / 3.0f / 20},
        {"type 9: the restaurants", 9, 2, 119, 3},
        {"type 12: series 2 in percent", 12, 2, 119, 25},
        {"type 12 of the company", 12, 0, 119, 12.5f},
        {"type 16: series 5 last month", 16, 2, 118, 42},
        {"a name no restaurant carries", 3, 9, 119, 0},
        {"... for a series too", 12, 9, 119, 0},
        {"type 15 has no value", 15, 0, 119, 0},
        {"type 20 has no value", 20, 0, 119, 0},
        {"type 0", 0, 0, 119, 0},
        {"type 53", 53, 0, 119, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(cond(c.type, 0, c.restaurant).get_value(c.h), c.expected) << c.what;
}

TEST_F(EndCondTest, LowerIsBetterForOpinionsAndTheRivalsRank) {
    add_rated(80, 1);
    struct Case {
        const char* what;
        int type;
        float threshold;
        int16_t restaurant;
        bool met;
    };
    const Case cases[] = {
        {"an unknown restaurant's 0 meets a threshold of 0", 3, 0, 9, true},
        {"... not one of 1", 3, 1, 9, false},
        {"4 stars meet 4", 3, 4, 1, true},
        {"4 stars do not meet 4.5", 3, 4.5f, 1, false},
        {"no opinions: met at 0", 21, 0, 1, true},
        {"no opinions: met at 0 for the company", 21, 0, 0, true},
        {"rank 0 is met at 1", 23, 1, 0, true},
        {"type 23 at -1 is not met", 23, -1, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cond(c.type, c.threshold, c.restaurant).is_met(119), c.met) << c.what;
}

TEST_F(EndCondTest, AwardConditionIsMetByANumberUpToTheThreshold) {
    writers::DbfWriter w;
    w.field("NAME", 'C', 64).field("TEXT", 'C', 128);
    for (const char* name : {"Ladle1", "Ladle2", "Ladle3", "Ladle4", "Award 251"}) w.row({name, name});
    write_set({{"ECOND", game_test::cond_type_table()}, {"AWARD", w.bytes()}});
    award_res.init();
    struct Case {
        const char* won;
        float threshold;
        float expected;
    };
    const Case cases[] = {
        {"Ladle1", 3, 3},    {"Ladle2", 3, 3},       {"Ladle3", 3, 3},
        {"Ladle4", 3, 0},    {"Ladle3", 3.9f, 3.9f}, {"Ladle1", 0.5f, 0},
        {"Award 251", 3, 0}, {"Ladle4", 2e9f, 2e9f},  // a huge threshold is no loop over every number
    };
    for (const Case& c : cases) {
        award_array.deinit();
        ASSERT_NE(award_array.add_award_by_name(c.won), 0);
        const EndCond ladle = cond(24, c.threshold);
        EXPECT_FLOAT_EQ(ladle.get_value(119), c.expected) << c.won << " for " << c.threshold;
        EXPECT_EQ(ladle.is_met(119), c.expected > 0) << c.won << " for " << c.threshold;
    }
    award_array.deinit();
    award_array.add_award_by_name("Award 251");
    EXPECT_FLOAT_EQ(cond(25, 1).get_value(119), 1) << "\"Award 25\" and 1";
    award_array.deinit();
}

TEST_F(EndCondTest, TextFillsTheValueFormat) {
    Firm* f = add_rated(70, 1);
    f->money().set_history(11, MoneyBook::current, 1234);
    EXPECT_STREQ(cond(16, 0, 1).get_text(119), "1,234 customers");
    EXPECT_STREQ(cond(3, 0, 1).get_text(119), "3.50 stars");
    EXPECT_STREQ(cond(20, 0).get_text(119), "");
    for (int type : {0, 53, 255}) {
        const char* text = cond(type, 0).get_text(119);
        ASSERT_NE(text, nullptr) << type;
        EXPECT_STREQ(text, "") << type;
    }
}

class EconomyTest : public GoalTables {};

TEST_F(EconomyTest, InitTakesTheDefaultRate) {
    economy.interest_rate = 3;
    economy.init();
    EXPECT_FLOAT_EQ(economy.interest_rate, 6);
    EXPECT_FLOAT_EQ(Economy::max_deviation, 2);
}

TEST_F(EconomyTest, RateDriftsInTenthsWithinItsBounds) {
    economy.init();
    misc.set_seed(77);
    bool rose = false, fell = false;
    for (int month = 0; month < 2000; ++month) {
        const float before = economy.interest_rate;
        economy.update();
        const float r = economy.interest_rate, step = std::fabs(r - before);
        ASSERT_GE(r, 4 - 1e-5f);
        ASSERT_LE(r, 8 + 1e-5f);
        if (r > 4 + 1e-4f && r < 8 - 1e-4f) {
            ASSERT_LE(step, 1.0f + 1e-4f);
            ASSERT_NEAR(step * 10, std::round(step * 10), 1e-3f) << "steps of a tenth";
        }
        rose = rose || r > before;
        fell = fell || r < before;
    }
    EXPECT_TRUE(rose);
    EXPECT_TRUE(fell);
}

TEST_F(EconomyTest, RateAtEitherBoundGoesOnlyBack) {
    economy.init();
    misc.set_seed(5);
    for (int i = 0; i < 500; ++i) {
        economy.interest_rate = 8;
        economy.update();
        ASSERT_LE(economy.interest_rate, 8) << "DEFLI + MAXDI cannot rise";
        economy.interest_rate = 4;
        economy.update();
        ASSERT_GE(economy.interest_rate, 4) << "DEFLI - MAXDI cannot fall";
    }
}

// The drawn position (0..100 between the bounds) against the rate's own:
// above it the rate rises, below it falls, equal it stays.
TEST_F(EconomyTest, RateStepsTowardsTheDrawnPosition) {
    economy.init();
    const struct { float rate, position; } cases[] = {{4, 0}, {5, 25}, {6, 50}, {7.5f, 87.5f}, {8, 100}};
    for (const auto& c : cases) {
        int rose = 0, fell = 0;
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            misc.set_seed(seed * 7919u);
            Misc ahead;
            ahead.set_seed(misc.get_seed());
            const float drawn = float(ahead.random(101));
            economy.interest_rate = c.rate;
            economy.update();
            const float moved = economy.interest_rate - c.rate;
            if (drawn > c.position) {
                EXPECT_GT(moved, 0.0f) << c.rate << " drawn " << drawn;
                ++rose;
            } else if (drawn < c.position) {
                EXPECT_LT(moved, 0.0f) << c.rate << " drawn " << drawn;
                ++fell;
            } else {
                EXPECT_EQ(moved, 0.0f) << c.rate << " drawn " << drawn;
            }
        }
        // Positions on both sides were drawn wherever there are two sides.
        if (c.position > 0) {
            EXPECT_GT(fell, 0) << c.rate;
        }
        if (c.position < 100) {
            EXPECT_GT(rose, 0) << c.rate;
        }
    }
}

class GameGoalTest : public GoalTables {};

TEST_F(GameGoalTest, ClassesOfTheTypes) {
    const std::vector<std::pair<int, int>> cases = {{0, 0},  {1, 1},  {20, 1}, {21, 2},
                                                    {22, 1}, {23, 0}, {52, 0}};
    for (auto [type, expected] : cases) EXPECT_EQ(Game::get_goal_class(type), expected) << type;
}

TEST_F(GameGoalTest, DifficultyScalesThresholdsAndValues) {
    struct Case {
        const char* what;
        int difficulty, type;
        float threshold;
        int32_t value;
        float expected;
        int32_t expected_value;
    };
    const Case cases[] = {
        // The float factor lies just under 0.81: the value is cut to 809.
        {"0.9 twice: 1000 gives 810", 2, 16, 1000, 1000, 810, 809},
        {"999.54 has two digits: 1000", 2, 16, 1234, 0, 1000, 0},
        {"no difficulty: two digits", 0, 3, 3.345f, 7, 3.3f, 7},
        {"a whole-number type is cut", 0, 9, 2.6f, 0, 2, 0},
        {"a fractional type keeps two digits", 1, 4, 3.5f, 0, 3.1f, 0},  // 3.1499...
        {"lower is better: 1.1 twice, cut", 2, 21, 10, 10, 12, 12},
        {"class 0 is unchanged", 3, 24, 3.75f, 9, 3.75f, 9},
        {"an unknown type is unchanged", 3, 60, 1234.5f, 5, 1234.5f, 5},
    };
    for (const Case& c : cases) {
        game.free_lists();
        game.difficulty = int16_t(c.difficulty);
        ASSERT_TRUE(game.add_end_condition(c.type, 0, c.threshold, c.value, 50, 4)) << c.what;
        ASSERT_EQ(game.goal_count, 1);
        const EndCond& e = game.goal_list[0];
        EXPECT_EQ(e.get_type(), c.type) << c.what;
        EXPECT_FLOAT_EQ(e.get_threshold(), c.expected) << c.what;
        EXPECT_EQ(e.get_second_value(), c.expected_value) << c.what;
        EXPECT_FLOAT_EQ(e.get_bonus(), 50) << c.what;
        EXPECT_EQ(e.get_restaurant(), 4) << c.what;
    }
}

TEST_F(GameGoalTest, ListsGrowToTheirLimitAndNoFurther) {
    for (int n = 0; n < Game::max_goals; ++n) ASSERT_TRUE(game.add_end_condition(9, 1, float(n), 0, 0, 0));
    EXPECT_EQ(game.goal_count2, 127);
    EXPECT_FALSE(game.add_end_condition(9, 1, 1, 0, 0, 0)) << "the count is a signed byte";
    EXPECT_EQ(game.goal_count2, 127);
    EXPECT_FLOAT_EQ(game.goal_list2[126].get_threshold(), 130) << "126 in two digits";
    EXPECT_FALSE(game.add_end_condition(9, 2, 1, 0, 0, 0)) << "no third list";
    EXPECT_EQ(game.goal_count, 0);
    game.free_lists();
    EXPECT_EQ(game.goal_list2, nullptr);
    EXPECT_EQ(game.goal_count2, 0);
}

TEST_F(GameGoalTest, ScoreWeighsTheReportGoals) {
    Firm* f = firm(add_firm(1, player));
    f->money().set_history(1, MoneyBook::current, 60);
    f->money().set_history(1, MoneyBook::current - 2, 20);
    Group* g = group_array.get(player);
    g->add_income(0, 5000);
    g->add_expense(3, 1000);
    g->add_income(10, 200);
    g->close_month();
    // "x" 10 multiplies, a blank operator leaves the raw value, "/" 100
    // divides, "*" 0.5 multiplies.
    EXPECT_FLOAT_EQ(game.get_goal_score(1, 0, 0), 3);
    EXPECT_FLOAT_EQ(game.get_goal_score(1, 1, 0), 30);
    EXPECT_FLOAT_EQ(game.get_goal_score(1, 1, 2), 10) << "two months back";
    EXPECT_FLOAT_EQ(game.get_goal_score(2, 1, 0), 0);
    EXPECT_FLOAT_EQ(game.get_goal_score(3, 0, 0), 5000);
    EXPECT_FLOAT_EQ(game.get_goal_score(3, 1, 0), 50);
    EXPECT_FLOAT_EQ(game.get_goal_score(4, 0, 0), 4200);
    EXPECT_FLOAT_EQ(game.get_goal_score(4, 1, 0), 2100);
    EXPECT_FLOAT_EQ(game.get_goal_score(6, 1, 0), 0);
    game.bonus_base = 7;
    f->set_name_record(1);
    ASSERT_TRUE(game.add_end_condition(9, 0, 1, 0, 100, 0));   // met
    ASSERT_TRUE(game.add_end_condition(9, 1, 2, 0, 1000, 0));  // not met
    ASSERT_TRUE(game.add_end_condition(3, 1, 3, 0, 10, 1));    // 3 stars: met
    ASSERT_TRUE(game.add_end_condition(21, 1, 0, 0, 0, 0));    // met, no bonus
    EXPECT_FLOAT_EQ(game.get_goal_score(5, 0, 0), 117);
    EXPECT_FLOAT_EQ(game.get_goal_score(0, 1, 0), 30 + 0 + 50 + 2100 + 117);
}

TEST_F(GameGoalTest, ConditionOnTheScoreWithABonusEnds) {
    game.bonus_base = 5;
    ASSERT_TRUE(game.add_end_condition(1, 0, 1, 0, 20, 0));
    // Inside the bonus sum its value is the score without the conditions'
    // bonuses: 5 meets 1, so the score holds its bonus.
    EXPECT_FLOAT_EQ(game.get_goal_score(5, 0, 0), 25);
    EXPECT_FLOAT_EQ(game.goal_list[0].get_value(119), 25);
    EXPECT_TRUE(game.goal_list[0].is_met(119));
}

class MonthlyCheckTest : public GoalTables {
  protected:
    void SetUp() override {
        GoalTables::SetUp();
        game.deadline = game_clock.today + 60;
    }
    void TearDown() override {
        win_lose_screen.Panel::hide();
        game.scenario = 0;
        game.result = 0;
        GoalTables::TearDown();
    }
    static void expect_screen(int result, const char* what) {
        EXPECT_TRUE(win_lose_screen.is_shown()) << what;
        EXPECT_EQ(win_lose_screen.result, result) << what;
        EXPECT_EQ(win_lose_screen.form, 1) << what;
        win_lose_screen.Panel::hide();
    }
};

TEST_F(MonthlyCheckTest, WithoutWinningConditionsAScenarioIsWonEveryMonth) {
    game.scenario = 1;
    for (int month = 0; month < 3; ++month) {
        game.update_goals(0);
        expect_screen(1, "won");
        EXPECT_EQ(game.result, 0) << "a win leaves the result";
    }
}

TEST_F(MonthlyCheckTest, UnmetGoalWaitsForTheDeadlineThenLosesOnce) {
    game.scenario = 2;
    ASSERT_TRUE(game.add_end_condition(9, 0, 5, 0, 0, 0));
    game.update_goals(0);
    EXPECT_FALSE(win_lose_screen.is_shown()) << "before the deadline";
    EXPECT_EQ(game.result, 0);
    game_clock.today = game.deadline;
    game.update_goals(0);
    expect_screen(-1, "lost at the deadline");
    EXPECT_EQ(game.result, -1);
    game.update_goals(0);
    EXPECT_FALSE(win_lose_screen.is_shown()) << "later checks do nothing";
    EXPECT_EQ(game.result, -1);
    game.update_goals(1);
    expect_screen(1, "a forced win still shows");
}

TEST_F(MonthlyCheckTest, ForcedResults) {
    game.scenario = 1;
    ASSERT_TRUE(game.add_end_condition(9, 0, 5, 0, 0, 0));
    game.update_goals(1);
    expect_screen(1, "mode 1 wins with an unmet goal");
    game.update_goals(-1);
    expect_screen(-1, "mode -1 loses before the deadline");
    EXPECT_EQ(game.result, -1);
}

TEST_F(MonthlyCheckTest, FreePlayLosesWithoutAScreen) {
    ASSERT_TRUE(game.add_end_condition(9, 0, 5, 0, 0, 0));
    game.update_goals(1);
    EXPECT_FALSE(win_lose_screen.is_shown());
    game_clock.today = game.deadline + 1;
    game.update_goals(0);
    EXPECT_FALSE(win_lose_screen.is_shown());
    EXPECT_EQ(game.result, -1);
}

TEST_F(MonthlyCheckTest, MonthStepShiftsTheScoreHistoryAndChecksOutsideTheFrontEnd) {
    for (int i = 0; i < Game::goal_history_months; ++i) game.goal_score_history[i] = float(i);
    game.bonus_base = 12.5f;
    game.scenario = 1;
    game.month_step();
    EXPECT_FLOAT_EQ(game.goal_score_history[0], 1);
    EXPECT_FLOAT_EQ(game.goal_score_history[118], 119);
    EXPECT_FLOAT_EQ(game.goal_score_history[119], 12.5f) << "this month's weighted score";
    expect_screen(1, "checked");
    for (Screen* s : std::initializer_list<Screen*>{&main_menu, &sand_box_panel, &credits_screen, &demo_screen}) {
        s->Panel::show();
        game.month_step();
        EXPECT_FALSE(win_lose_screen.is_shown()) << "no check while a front-end screen shows";
        s->Panel::hide();
    }
    tutorial.lesson = 2;
    game.month_step();
    EXPECT_FALSE(win_lose_screen.is_shown()) << "no check during a lesson";
    tutorial.lesson = 0;
    std::memset(game.goal_score_history, 0, sizeof game.goal_score_history);
}

}  // namespace

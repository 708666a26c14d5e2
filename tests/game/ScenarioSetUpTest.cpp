// A scenario record made into a game: the clock, the deadline, the script,
// the goals measured against last month, the company's rate, the speed and
// the player's scenario counters.
#include <gtest/gtest.h>

#include "GoalTables.h"
#include "core/values/Date.h"
#include "game/Economy.h"
#include "game/ScenarioRes.h"

namespace {

class ScenarioSetUpTest : public game_test::GoalTables {
  protected:
    void TearDown() override {
        game.script_name[0] = 0;
        game.reload_script = 0;
        game.scenario = 0;
        GoalTables::TearDown();
    }
    static Scenario record(int year) {
        Scenario s;
        s.year = year;
        s.month = 5;
        s.day = 10;
        s.hour = 9;
        s.minute = 30;
        s.duration = 6;
        return s;
    }
    static ScenarioGoal goal(int type, float threshold, float factor, int16_t restaurant, float bonus = 0) {
        ScenarioGoal g;
        g.type = uint8_t(type);
        g.threshold = threshold;
        g.factor = factor;
        g.restaurant = restaurant;
        g.bonus = bonus;
        return g;
    }
};

TEST_F(ScenarioSetUpTest, TheRecordSetsTheClockDeadlineAndScript) {
    Scenario s = record(2003);
    std::snprintf(s.script, sizeof s.script, "%s", "SCENE1.TXT");
    game.script_value = 7;
    game.setup_scenario(s);
    EXPECT_EQ(game_clock.today, Date::julian_date(2003, 5, 10));
    EXPECT_FLOAT_EQ(game_clock.minute, 9 * 60 + 30);
    EXPECT_EQ(game.duration, 6);
    EXPECT_EQ(game.deadline, Date::julian_date(2003, 11, 10));
    EXPECT_EQ(game.start_date, game_clock.today);
    EXPECT_STREQ(game.script_name, "SCENE1.TXT");
    EXPECT_EQ(game.reload_script, 1);
    EXPECT_EQ(game.script_value, 0);
}

TEST_F(ScenarioSetUpTest, YearMinusOneKeepsTheDateAndTimeOfDay) {
    game_clock.init(2004, 2, 29);
    game_clock.minute = 700;
    const int32_t today = game_clock.today;
    Scenario s = record(-1);
    s.duration = 12;
    game.setup_scenario(s);
    EXPECT_EQ(game_clock.today, today);
    EXPECT_FLOAT_EQ(game_clock.minute, 700);
    EXPECT_EQ(game.deadline, Date::julian_date(2005, 2, 28)) << "the day held to the month";
}

TEST_F(ScenarioSetUpTest, AFactorMeasuresTheGoalAgainstLastMonth) {
    // Type 16 reads a restaurant's series 5 (history 11): 300 last month,
    // and -40 for another.
    Firm* busy = firm(add_firm(1, player));
    busy->set_name_record(2);
    busy->money().set_history(11, MoneyBook::current - 1, 300);
    busy->money().set_history(11, MoneyBook::current, 9999);
    Firm* losing = firm(add_firm(1, player));
    losing->set_name_record(3);
    losing->money().set_history(11, MoneyBook::current - 1, -40);
    game.add_end_condition(1, 0, 5, 0, 0, 0);  // the old goals go

    Scenario s = record(2002);
    s.goals = {goal(16, 100, 0.5f, 2, 20), goal(16, 100, 0, 2), goal(16, 100, 0.5f, 3)};
    s.goals2 = {goal(16, 10, 2, 2)};
    game.setup_scenario(s);
    ASSERT_EQ(game.goal_count, 3);
    EXPECT_FLOAT_EQ(game.goal_list[0].get_threshold(), 250) << "100 + 0.5 x 300";
    EXPECT_FLOAT_EQ(game.goal_list[0].get_bonus(), 20);
    EXPECT_EQ(game.goal_list[0].get_restaurant(), 2);
    EXPECT_FLOAT_EQ(game.goal_list[1].get_threshold(), 100) << "factor 0: the threshold as written";
    EXPECT_FLOAT_EQ(game.goal_list[2].get_threshold(), 100) << "a value below 0 counts 0";
    ASSERT_EQ(game.goal_count2, 1);
    EXPECT_FLOAT_EQ(game.goal_list2[0].get_threshold(), 610);
}

TEST_F(ScenarioSetUpTest, TheCompanyTakesTheRateAndThePlayersCountersStartAgain) {
    Firm* own = firm(add_firm(1, player));
    Firm* rivals = firm(add_firm(1, rival));
    own->block().set(FirmBlock::scenario_counter, int16_t(5));
    rivals->block().set(FirmBlock::scenario_counter, int16_t(5));
    Group& company = *group_array.get(1);
    company.set_credit_limit(1500);
    economy.interest_rate = 6.5f;
    sys.speed = 4;
    game.setup_scenario(record(2002));
    EXPECT_EQ(own->get_scenario_counter(), 0);
    EXPECT_EQ(rivals->get_scenario_counter(), 5) << "an AI company's restaurant keeps its counter";
    EXPECT_FLOAT_EQ(company.get_scenario_rate(), 6.5f);
    EXPECT_FLOAT_EQ(company.get_extra_credit(), 0);
    EXPECT_EQ(sys.speed, 1);
}

}  // namespace

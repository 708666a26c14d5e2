// The goals page on a small model with the kit's picture tables and texts:
// the period steps and list, the graph's history span, the months played,
// the gauge, the condition lists' ranges, the condition columns by type and
// the daily estimate of a restaurant that is gone.
#include <gtest/gtest.h>

#include <string>

#include "ReportPageFixture.h"
#include "city/BuildingFixture.h"
#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "core/values/Date.h"
#include "game/EndCond.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/calendar/GameClock.h"
#include "screens/report/Report.h"
#include "shell/window/Settings.h"
#include "support/SampleData.h"
#include "support/ScreenInput.h"
#include "system/Sys.h"
#include "ui/ImageSet.h"
#include "writers/DataWriters.h"
#include "writers/RepoGoalImages.h"
#include "writers/ReportImages.h"

namespace {

using namespace building_test;

TEST(RepoGoalRules, BackAndNextWrapThroughTheThreePeriods) {
    const struct {
        int16_t from, back, next;
    } cases[] = {{2, 4, 3}, {3, 2, 4}, {4, 3, 2}, {0, 4, 2}, {5, 4, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(RepoGoal::period_before(c.from), c.back) << c.from;
        EXPECT_EQ(RepoGoal::period_after(c.from), c.next) << c.from;
    }
}

TEST(RepoGoalRules, TheGraphSpansThePeriodsMonths) {
    const struct {
        int period, month, year, start_month, start_year, played;
        int first, last;
    } cases[] = {
        {2, 5, 2002, 5, 2002, 0, 119, 119},  // the first month: nothing to plot
        {2, 9, 2002, 5, 2002, 4, 115, 119},
        {2, 3, 2003, 5, 2002, 10, 117, 119},
        {3, 7, 2002, 5, 2002, 2, 0, 0},  // no previous year yet
        {3, 3, 2003, 5, 2002, 10, 120 - 3 - 8, 119 - 3},
        {3, 10, 2003, 5, 2002, 17, 120 - 10 - 8, 119 - 10},
        {3, 4, 2005, 1, 2002, 39, 104, 115},
        {4, 3, 2003, 5, 2002, 10, 109, 119},
        {4, 1, 2020, 1, 2002, 119, 0, 119},
    };
    for (const auto& c : cases) {
        const RepoGoal::Span s =
            RepoGoal::graph_span(c.period, c.month, c.year, c.start_month, c.start_year, c.played);
        EXPECT_EQ(s.first, c.first) << c.period << " " << c.month << "/" << c.year;
        EXPECT_EQ(s.last, c.last) << c.period << " " << c.month << "/" << c.year;
    }
}

TEST(RepoGoalRules, MonthsPlayedCountFromTheStartMonthUpTo119) {
    EXPECT_EQ(RepoGoal::count_months_played(5, 2002, 5, 2002), 0);
    EXPECT_EQ(RepoGoal::count_months_played(9, 2002, 5, 2002), 4);
    EXPECT_EQ(RepoGoal::count_months_played(3, 2003, 5, 2002), 10);
    EXPECT_EQ(RepoGoal::count_months_played(5, 2004, 5, 2002), 24);
    EXPECT_EQ(RepoGoal::count_months_played(1, 2040, 1, 2002), 119);
}

TEST(RepoGoalRules, TheGaugeIsFullWhenTheDeadlineIsNotAfterTheStart) {
    const struct {
        int32_t today, start, deadline;
        float f;
    } cases[] = {{150, 100, 200, 0.5f}, {100, 100, 200, 0.0f}, {250, 100, 200, 1.0f},
                 {90, 100, 200, 0.0f},  {100, 100, 100, 1.0f}, {120, 100, 90, 1.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(RepoGoal::gauge_fraction(c.today, c.start, c.deadline), c.f)
            << c.today << " " << c.deadline;
}

class RepoGoalTest : public report_page::ReportPageTest {
  protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        set_parameters(std::string(price_parameters) +
                       "{GAME}\n[DIFFREDU]0.9\n"
                       "{REPOGOAL}\n[FRATIMU_]x\n[FRATIMUL]10\n[STARCHE_]x\n[STARCHEF]7\n"
                       "[MAXREVE_]/\n[MAXREVEN]100\n[MAXPROF_]/\n[MAXPROFI]100\n");
        Game::load_goal_constants();
        txt_basic.load((std::string(test_support::sample_data_folder()) + "/RESOURCE/T_BASIC.TXR").c_str());
        game.free_lists();
        open_page("REPOGOAL", writers::repo_goal_rows(), report_goal_res, report_goal_panel);
    }
    void TearDown() override {
        close_page();
        game.free_lists();
        txt_basic.deinit();
        game.start_date = game.deadline = 0;
        for (float& v : game.goal_score_history) v = 0;
        BuildingFixture::TearDown();
    }
    static void open_goals() {
        report_panel.page = Report::goals_page;
        report_panel.prepare();
        report_panel.show();
        draw_all();
    }
    static void draw_all() {
        for (uint8_t layer : {1, 2, 4}) {
            report_panel.on_draw(layer);
            report_goal_panel.on_draw(layer);
            report_goal_panel.draw_top(layer);
        }
    }
    static std::string shown_periods() {
        std::string s;
        for (int p = 2; p <= 4; ++p)
            if (report_goal_panel.period_rows[p].shown)
                s += std::to_string(p) + "@" + std::to_string(report_goal_panel.period_rows[p].row) + " ";
        return s;
    }
    static EndCond cond(int type, float threshold, int16_t restaurant = 0) {
        EndCond c;
        c.clear();
        c.set(type, threshold, 0, 0, restaurant);
        return c;
    }
};

TEST_F(RepoGoalTest, BackNextAndTheListKeepTheOtherTwoPeriodsInOrder) {
    RepoGoal& page = report_goal_panel;
    open_goals();
    ASSERT_TRUE(page.is_shown());
    ASSERT_EQ(page.view, RepoGoal::score_view);
    EXPECT_EQ(page.period, 2);
    EXPECT_EQ(shown_periods(), "3@0 4@1 ");
    EXPECT_TRUE(click(page, 84, 228)) << "Back";
    EXPECT_EQ(page.period, 4);
    EXPECT_EQ(shown_periods(), "2@0 3@1 ");
    EXPECT_TRUE(click(page, 252, 228)) << "Next";
    EXPECT_EQ(page.period, 2);

    // The period box opens the list only while the frame's list is closed.
    report_panel.list_open = 1;
    click(page, 170, 230);
    EXPECT_EQ(page.period_list_open, 0);
    report_panel.list_open = 0;
    EXPECT_TRUE(click(page, 170, 230));
    ASSERT_EQ(page.period_list_open, 1);
    draw_all();
    // The second row (period 4) picked from the list.
    EXPECT_TRUE(click(page, 150, 240 + 16 + 8));
    EXPECT_EQ(page.period, 4);
    EXPECT_EQ(page.period_list_open, 0);
    // A press outside the list closes it.
    click(page, 170, 230);
    ASSERT_EQ(page.period_list_open, 1);
    EXPECT_TRUE(click(page, 400, 120));
    EXPECT_EQ(page.period_list_open, 0);
    EXPECT_EQ(page.period, 4);
}

TEST_F(RepoGoalTest, TheGoalTabShowsTheConditionsWithTheirScrollRanges) {
    RepoGoal& page = report_goal_panel;
    const struct {
        int goals, losing;
        int goal_max, losing_max;
    } cases[] = {{1, 1, 0, 0}, {2, 0, 0, 0}, {3, 1, 2, 0}, {5, 4, 4, 3}};
    for (const auto& c : cases) {
        game.free_lists();
        for (int i = 0; i < c.goals; ++i)
            ASSERT_TRUE(game.add_end_condition(3, 0, 10.0f + float(i), 0, 0, 0));
        for (int i = 0; i < c.losing; ++i) ASSERT_TRUE(game.add_end_condition(23, 1, 2.0f, 0, 0, 0));
        open_goals();
        EXPECT_TRUE(click(page, 240, 40)) << "the goal tab";
        EXPECT_EQ(page.view, RepoGoal::conditions_view);
        EXPECT_EQ(page.goal_bar.get_max(), c.goal_max) << c.goals;
        EXPECT_EQ(page.losing_bar.get_max(), c.losing_max) << c.losing;
        page.goal_bar.set_position(c.goal_max);
        draw_all();
        EXPECT_TRUE(click(page, 190, 40)) << "the score tab";
        EXPECT_EQ(page.view, RepoGoal::score_view);
        report_panel.hide();
    }
}

TEST_F(RepoGoalTest, EveryViewDrawsInAScenarioAndInFreePlayWithTheDeadlineAtTheStart) {
    game.add_end_condition(7, 0, 1500.0f, 0, 0, 0);
    game.add_end_condition(24, 0, 7.0f, 0, 0, 0);
    game.add_end_condition(50, 1, 1.0f, 0, 0, 0);
    for (int16_t scenario : {0, 5}) {
        game.scenario = scenario;
        game.start_date = game.deadline = game_clock.today;
        for (int16_t view : {RepoGoal::score_view, RepoGoal::conditions_view}) {
            open_goals();
            report_goal_panel.view = view;
            report_goal_panel.process();
            draw_all();
            EXPECT_TRUE(report_goal_panel.is_shown());
            report_panel.hide();
        }
    }
}

TEST_F(RepoGoalTest, ConditionColumnsFollowTheirType) {
    // A month's target reads the days of the month: February has 28.
    const EndCond monthly = cond(7, 1500.0f);
    const RepoGoal::Columns feb = RepoGoal::condition_columns(monthly, 0, Date::days_in_month(2));
    EXPECT_TRUE(feb.two_line_current);
    EXPECT_NE(std::string(feb.current).find(" X 28"), std::string::npos) << feb.current;
    EXPECT_EQ(std::string(feb.current2).rfind("= ", 0), 0u) << feb.current2;
    EXPECT_EQ(std::string(feb.target), "$1,500");
    // Type 8 uses the estimate, not the value.
    const RepoGoal::Columns daily = RepoGoal::condition_columns(cond(8, 100.0f), 10.0f, 30);
    EXPECT_STREQ(daily.current2, "= $300");

    const struct {
        float target;
        const char* text;
    } levels[] = {{1, "Easy"}, {2, "Normal"}, {3, "Hard"}, {0, ""}, {4, ""}, {-1, ""}};
    for (const auto& l : levels) {
        const RepoGoal::Columns c = RepoGoal::condition_columns(cond(24, l.target), 0, 30);
        EXPECT_STREQ(c.target, l.text) << l.target;
        EXPECT_FALSE(c.two_line_description);
    }
    EXPECT_STREQ(RepoGoal::condition_columns(cond(36, 1), 0, 30).target, "Any");
    EXPECT_TRUE(RepoGoal::condition_columns(cond(44, 1), 0, 30).two_line_description);
    EXPECT_FALSE(RepoGoal::condition_columns(cond(23, 1), 0, 30).two_line_description);
}

TEST_F(RepoGoalTest, ADailyEstimateOfARestaurantThatIsGoneIsZero) {
    ASSERT_TRUE(game.add_end_condition(8, 0, 100.0f, 0, 0, 77));
    EXPECT_FLOAT_EQ(report_goal_panel.estimate_daily_profit(1, 0), 0.0f);
    EXPECT_FLOAT_EQ(report_goal_panel.estimate_daily_profit(1, 5), 0.0f) << "an index past the list";
    EXPECT_FLOAT_EQ(report_goal_panel.estimate_daily_profit(2, 0), 0.0f) << "an empty list";
}

}  // namespace

// The goals page's conditions view on the real GL device with the kit's
// pictures: the list headers and rows, the empty second row, the tabs, the
// info bar and the time gauge at half the way to the deadline.
#include <gtest/gtest.h>

#include "KitGameGlFixture.h"

#include <vector>

#include "core/data/GameSet.h"
#include "engine/device/DeviceManager.h"
#include "game/Game.h"
#include "game/calendar/GameClock.h"
#include "platform/gfx/Device.h"
#include "platform/system/Path.h"
#include "screens/report/Report.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/Gl2DFixture.h"
#include "ui/View2D.h"
#include "writers/RepoGoalImages.h"

namespace {

class RepoGoalGlTest : public screens_gl::KitGameGlTest {
  protected:
    void SetUp() override {
        KitGameGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(load_verdana());
        sys.now = 50000;
    }
    void TearDown() override {
        if (IsSkipped()) return;
        report_panel.hide();
        game.free_lists();
        game.scenario = 0;
        KitGameGlTest::TearDown();
    }
    void draw_frame() {
        report_panel.process();
        report_goal_panel.process();
        clear_frame();
        for (uint8_t layer : {1, 2, 4}) {
            report_panel.on_draw(layer);
            report_goal_panel.on_draw(layer);
        }
        for (uint8_t layer : {1, 2, 4}) report_goal_panel.draw_top(layer);
        view_2d.render();
    }
};

TEST_F(RepoGoalGlTest, TheConditionsViewShowsItsRowsAndTheGaugeHalfFull) {
    game.scenario = 5;
    game.start_date = game_clock.today - 100;
    game.deadline = game_clock.today + 100;
    ASSERT_TRUE(game.add_end_condition(23, 0, 2.0f, 0, 0, 0));
    ASSERT_TRUE(game.add_end_condition(23, 1, 2.0f, 0, 0, 0));
    ASSERT_TRUE(game.add_end_condition(23, 1, 3.0f, 0, 0, 0));
    ASSERT_TRUE(game.add_end_condition(23, 1, 4.0f, 0, 0, 0));
    report_panel.page = Report::goals_page;
    report_panel.prepare();
    report_panel.show();
    report_goal_panel.update_scroll_ranges();
    report_goal_panel.view = RepoGoal::conditions_view;
    draw_frame();
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    const std::vector<uint32_t> px = frame();
    auto at = [&](int x, int y) { return px[size_t(y0 + y) * enginegl::width + size_t(x0 + x)]; };
    auto colour = [](const char* name) { return writers::repo_goal_colour(name) & 0xFFFFFF; };
    const struct {
        const char* what;
        int x, y;
        const char* picture;
    } cases[] = {
        {"the goal list's header", 82, 121, "goalHead"},
        {"the first goal row", 82, 140, "goalDa"},
        {"the empty second goal row", 82, 172, "goalLi"},
        {"the losing list's header", 82, 225, "goalHead"},
        {"the first losing row", 82, 244, "goalDa"},
        {"the second losing row", 82, 276, "goalLi"},
        {"the score tab up", 186, 26, "scoreU"},
        {"the goal tab down", 234, 26, "goalD"},
        {"the gauge's start", 112, 328, "guage"},
        {"the gauge at 230 pixels", 109 + 228, 328, "guage"},
        {"past the gauge's end", 109 + 236, 328, "guageBk"},
        {"the info bar", 106, 366, "infoBar"},
        {"the losing list's bar track", 599, 290, "sbvcen"},
    };
    for (const auto& c : cases) EXPECT_EQ(at(c.x, c.y), colour(c.picture)) << c.what;
}

TEST_F(RepoGoalGlTest, TheGaugeIsFullWithTheDeadlineAtTheStart) {
    game.scenario = 5;
    game.start_date = game.deadline = game_clock.today;
    report_panel.page = Report::goals_page;
    report_panel.prepare();
    report_panel.show();
    report_goal_panel.view = RepoGoal::conditions_view;
    draw_frame();
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    const std::vector<uint32_t> px = frame();
    auto at = [&](int x, int y) { return px[size_t(y0 + y) * enginegl::width + size_t(x0 + x)]; };
    EXPECT_EQ(at(109 + 460, 328), writers::repo_goal_colour("guage") & 0xFFFFFF);
    EXPECT_EQ(at(82, 140), writers::repo_goal_colour("goalDa") & 0xFFFFFF) << "an empty list's rows";
}

}  // namespace

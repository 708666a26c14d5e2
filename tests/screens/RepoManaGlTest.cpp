// The management page's loans tab on the real GL device with the kit's
// pictures: its boxes, buttons and graph box, the dividing line, and this
// year's loan plotted in white.
#include <gtest/gtest.h>

#include "KitGameGlFixture.h"

#include <vector>

#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GameSet.h"
#include "core/values/Date.h"
#include "engine/device/DeviceManager.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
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
#include "writers/RepoManaImages.h"

namespace {

class RepoManaGlTest : public screens_gl::KitGameGlTest {
  protected:
    void SetUp() override {
        KitGameGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(load_verdana());
        game.scenario = 5;
        sys.now = 50000;
        if (group_array.size() < 1) group_array.add_group(1, "Player");
        const int16_t city = city_array.add_city(16, 12, 0);
        occupier_array.add_firm(city, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, "Chez Test", 0, 0, 0);
        report_panel.set_scope({ReportScope::company, 1, 0});
    }
    void TearDown() override {
        if (IsSkipped()) return;
        report_panel.hide();
        game.scenario = 0;
        KitGameGlTest::TearDown();
    }
    void draw_frame() {
        report_panel.process();
        report_management_panel.process();
        clear_frame();
        for (uint8_t layer : {1, 2, 4}) {
            report_panel.on_draw(layer);
            report_management_panel.on_draw(layer);
        }
        view_2d.render();
    }
};

TEST_F(RepoManaGlTest, TheLoansTabShowsItsBoxesAndThisYearsLoan) {
    Group* g = group_array.get(1);
    ASSERT_NE(g, nullptr);
    // Six months into the start year, the loan rising from 0 to 60000.
    game_clock.start_day = Date::julian_date(game_clock.year, 1, 1);
    game_clock.month = 7;
    for (int i = 0; i < 120; ++i) g->set_loan_history(i, i >= 113 ? float(i - 113) * 10000.0f : 0.0f);
    report_panel.page = Report::management_page;
    report_panel.prepare();
    report_panel.show();
    report_management_panel.tab = RepoMana::loans_tab;
    draw_frame();
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    const std::vector<uint32_t> px = frame();
    auto at = [&](int x, int y) { return px[size_t(y0 + y) * enginegl::width + size_t(x0 + x)]; };
    auto colour = [](const char* name) { return writers::repo_mana_colour(name) & 0xFFFFFF; };
    const struct {
        const char* what;
        int x, y;
        const char* picture;
    } cases[] = {
        {"the first loan box", 82, 106, "loanLo"},
        {"the fourth", 82, 226, "loanLo"},
        {"a share box", 82, 274, "loanSh"},
        {"borrow +", 290, 271, "plusU"},
        {"borrow OK", 320, 274, "okU"},
        {"repay -", 290, 328, "minorU"},
        {"the graph box's corner", 346, 106, "graph"},
        {"the loans tab down", 330 + 4, 26, "loanD"},
        {"the policy tab up", 186, 26, "policyU"},
    };
    for (const auto& c : cases) EXPECT_EQ(at(c.x, c.y), colour(c.picture)) << c.what;
    EXPECT_EQ(at(336, 300), 0xFFFFFFu) << "the dividing line";
    int ink = 0;
    for (int y = 110; y <= 236; ++y)
        for (int x = 350; x <= 588; ++x) ink += at(x, y) == 0xFFFFFF;
    EXPECT_GT(ink, 100) << "the loan plotted in white";

    // January of a later year: nothing plotted.
    game_clock.year += 1;
    game_clock.month = 1;
    draw_frame();
    const std::vector<uint32_t> jan = frame();
    int jan_ink = 0;
    for (int y = 110; y <= 236; ++y)
        for (int x = 350; x <= 588; ++x)
            jan_ink += jan[size_t(y0 + y) * enginegl::width + size_t(x0 + x)] == 0xFFFFFF;
    EXPECT_EQ(jan_ink, 0);
}

}  // namespace

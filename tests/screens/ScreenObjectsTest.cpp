// The screen objects as the program builds them: inactive and empty until
// the loader opens them, and closed twice (by the unload, then by the
// destructor at exit) without freeing anything twice.
#include <gtest/gtest.h>

#include <cstdlib>

#include "screens/contest/Contest.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "screens/ingame/TopBar.h"
#include "screens/report/Report.h"
#include "screens/staff/Staff.h"
#include "support/ScratchFolder.h"

namespace {

Screen* const all_screens[] = {&main_menu,
                               &food_menu_interface,
                               &recipe_menu_interface,
                               &beverage_panel,
                               &game_option_menu,
                               &chef_assignment_panel,
                               &supplier_panel,
                               &sand_box_panel,
                               &offer_favor_food_panel,
                               &customer_dialog_panel,
                               &customer_dialog_select_chef_panel,
                               &top_menu_bar,
                               &bot_menu_bar,
                               &chef_panel,
                               &customer_panel,
                               &restaurant_panel,
                               &adventure_panel,
                               &mini_map,
                               &end_of_month_report,
                               &option_menu,
                               &close_firm_panel,
                               &tips_panel,
                               &interior_panel,
                               &win_lose_screen,
                               &credits_screen,
                               &demo_screen,
                               &buy_ingredients_panel,
                               &building_resturant_building_detail_panel,
                               &building_resturant_franchise_panel,
                               &building_resturant_independent_panel,
                               &building_resturant_rename_panel,
                               &upgrade_exterior_panel,
                               &message_panel,
                               &tutorial_panel,
                               &item_detail_panel,
                               &report_panel,
                               &report_management_panel,
                               &report_list_panel,
                               &report_report_panel,
                               &report_goal_panel,
                               &cook_cont_reg_panel,
                               &cook_cont_cs_panel,
                               &cook_cont_score_broad,
                               &cook_cont_win_lose_panel,
                               &cc_mini_game1_panel,
                               &cc_mini_game2_panel,
                               &cc_mini_game3_panel,
                               &cc_mini_game4_panel,
                               &cc_mini_game5_panel};

void expect_inactive_and_empty() {
    for (Screen* s : all_screens) {
        SCOPED_TRACE(s->name);
        EXPECT_FALSE(s->is_active());
        EXPECT_EQ(s->is_visible(), 0);
        EXPECT_EQ(s->x1, -1);
        EXPECT_EQ(s->y2, -1);
        EXPECT_EQ(s->width, 0);
        EXPECT_EQ(s->input, 0);
        EXPECT_EQ(s->draw(7), 0) << "an inactive panel draws nothing";
        EXPECT_EQ(s->detect(0), 0);
    }
    EXPECT_EQ(demo_screen.picture, 0);
    EXPECT_FALSE(demo_screen.buttons[0].is_created());
}

// Looked at in a fresh run of this program (the child runs this test
// alone), where nothing has opened the global screens, whatever the tests
// before it in this run did with them.
TEST(ScreenObjects, AreInactiveAndEmptyUntilOpened) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            expect_inactive_and_empty();
            std::exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ScreenObjects, CloseTwiceAsUnloadAndExitDo) {
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    for (Screen* s : all_screens) {
        SCOPED_TRACE(s->name);
        ASSERT_EQ(s->open(0, 0, 800, 600, 0, 1, 0), 1);
        EXPECT_TRUE(s->is_active());
        EXPECT_EQ(s->close(), 1);
        EXPECT_EQ(s->close(), 1) << "the destructor's second close";
        EXPECT_FALSE(s->is_active());
        EXPECT_EQ(s->deinit(), 1) << "and a plain screen's second deinit";
        s->Panel::hide();
    }
    EXPECT_FALSE(main_menu.holds_textures());
}

}  // namespace

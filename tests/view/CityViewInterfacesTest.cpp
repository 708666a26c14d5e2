// The city view's hold on the screens: close_interfaces over every screen
// by its flags (hide stamps, the restaurant panel's page, the recipe book
// over the ingredient purchase), the game speed kept across a place visit,
// and the screens whose lists keep the mouse wheel from the camera.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "screens/contest/Contest.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/frontend/GameOpti.h"
#include "screens/ingame/InGame.h"
#include "screens/ingame/TopBar.h"
#include "screens/report/Report.h"
#include "screens/staff/Staff.h"
#include "script/DialogSystem.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "ui/PopUpWin.h"
#include "view/city/CityView.h"

namespace {

// Every screen close_interfaces may hide, hidden again after each case.
std::vector<Screen*> all_screens() {
    return {&option_menu,
            &chef_panel,
            &interior_panel,
            &customer_panel,
            &food_menu_interface,
            &recipe_menu_interface,
            &beverage_panel,
            &chef_assignment_panel,
            &cook_cont_reg_panel,
            &game_option_menu,
            &mini_map,
            &restaurant_panel,
            &adventure_panel,
            &report_panel,
            &report_management_panel,
            &report_list_panel,
            &report_report_panel,
            &report_goal_panel,
            &building_resturant_rename_panel,
            &building_resturant_building_detail_panel,
            &building_resturant_independent_panel,
            &building_resturant_franchise_panel,
            &upgrade_exterior_panel,
            &message_panel,
            &item_detail_panel,
            &close_firm_panel,
            &tips_panel,
            &offer_favor_food_panel,
            &customer_dialog_panel,
            &customer_dialog_select_chef_panel,
            &buy_ingredients_panel};
}

// Shown as the panel's flag alone, without the screens' own show steps.
void show(Screen& s) {
    static_cast<Panel&>(s).show();
}

class CityViewInterfacesTest : public testing::Test {
  protected:
    void SetUp() override {
        city_view = CityView();
        saved_sys = {sys.now,     sys.speed,    sys.saved_speed,   sys.speed_before_ff,
                     sys.running, sys.ff_stamp, sys.saved_ff_stamp};
        sys.now = 7000;
        reset_screens();
    }
    void TearDown() override {
        reset_screens();
        sys.now = saved_sys.now;
        sys.speed = saved_sys.speed;
        sys.saved_speed = saved_sys.saved_speed;
        sys.speed_before_ff = saved_sys.speed_before_ff;
        sys.running = saved_sys.running;
        sys.ff_stamp = saved_sys.ff_stamp;
        sys.saved_ff_stamp = saved_sys.saved_ff_stamp;
        bot_menu_bar.saved_speed_index = 1;
        city_view = CityView();
    }
    struct SysSpeed {
        uint32_t now;
        int16_t speed, saved_speed, speed_before_ff;
        uint8_t running;
        uint32_t ff_stamp, saved_ff_stamp;
    } saved_sys{};
    static void reset_screens() {
        for (Screen* s : all_screens()) {
            static_cast<Panel*>(s)->hide();
            s->hide_time = 0;
        }
        chef_panel.shown = customer_panel.flag = food_menu_interface.flag = recipe_menu_interface.flag = 0;
        recipe_menu_interface.ingredient_view = recipe_menu_interface.dropdown_open = 0;
        chef_panel.page = 0;
        customer_panel.view = 1;
        restaurant_panel.page = 0;
        adventure_panel.selection = 0;
        building_resturant_building_detail_panel.select_land_slot(-1);
        top_menu_bar.city_list_open = top_menu_bar.restaurant_list_open = top_menu_bar.level_up_open = 0;
        top_menu_bar.level_up_ok_button.hide();
        for (PopUpWin* p : {&bot_menu_bar.popup, &rt_popup_window, &second_popup_window}) p->close();
        dialog_system.clear();
        game_option_menu.select_tab(GameOpti::tab_load);
        mouse.x = mouse.y = 400;
        settings.screen_width = 800;
        settings.screen_height = 600;
    }
};

// Everything up at once, with the states the steps read.
void show_everything() {
    for (Screen* s : all_screens()) show(*s);
    chef_panel.shown = customer_panel.flag = food_menu_interface.flag = recipe_menu_interface.flag = 1;
    restaurant_panel.page = 1;
    adventure_panel.selection = 3;
    building_resturant_building_detail_panel.select_land_slot(2);
    top_menu_bar.city_list_open = top_menu_bar.restaurant_list_open = top_menu_bar.level_up_open = 1;
    top_menu_bar.level_up_ok_button.show();
    for (PopUpWin* p : {&bot_menu_bar.popup, &rt_popup_window, &second_popup_window}) p->open();
    dialog_system.add_dialog(0, "Hello");
}

TEST_F(CityViewInterfacesTest, EachFlagCombinationHidesItsScreensAndStampsTheOnesThatKeepAStamp) {
    // Hidden whatever the flags; those with a hide stamp get the frame time.
    const std::vector<Screen*> always = {&option_menu,
                                         &chef_panel,
                                         &interior_panel,
                                         &customer_panel,
                                         &food_menu_interface,
                                         &recipe_menu_interface,
                                         &beverage_panel,
                                         &chef_assignment_panel,
                                         &cook_cont_reg_panel,
                                         &game_option_menu,
                                         &adventure_panel,
                                         &report_panel,
                                         &building_resturant_rename_panel,
                                         &upgrade_exterior_panel,
                                         &message_panel,
                                         &item_detail_panel,
                                         &close_firm_panel,
                                         &tips_panel,
                                         &offer_favor_food_panel};
    const std::vector<Screen*> stamped = {&chef_panel,
                                          &customer_panel,
                                          &food_menu_interface,
                                          &building_resturant_rename_panel,
                                          &upgrade_exterior_panel,
                                          &message_panel,
                                          &item_detail_panel};
    const std::vector<Screen*> dialogs = {&customer_dialog_panel, &customer_dialog_select_chef_panel,
                                          &buy_ingredients_panel};
    for (int flags = 0; flags < 8; ++flags) {
        const bool restaurant = flags & 1, map = flags & 2, dialog = flags & 4;
        SCOPED_TRACE(testing::Message()
                     << "restaurant " << restaurant << " map " << map << " dialog " << dialog);
        reset_screens();
        show_everything();
        city_view.close_interfaces(restaurant, map, dialog);
        for (Screen* s : always) EXPECT_FALSE(s->is_shown()) << s->name;
        for (Screen* s : stamped) EXPECT_EQ(s->hide_time, 7000u) << s->name;
        EXPECT_EQ(chef_panel.get_flag() | customer_panel.get_flag() | food_menu_interface.get_flag(), 0);
        EXPECT_EQ(adventure_panel.selection, 0);
        EXPECT_EQ(building_resturant_building_detail_panel.get_selected_land_slot(), -1);
        EXPECT_EQ(
            top_menu_bar.city_list_open | top_menu_bar.restaurant_list_open | top_menu_bar.level_up_open, 0);
        for (PopUpWin* p : {&bot_menu_bar.popup, &rt_popup_window, &second_popup_window})
            EXPECT_FALSE(p->is_open());

        EXPECT_EQ(mini_map.is_shown(), !map);
        EXPECT_EQ(restaurant_panel.is_shown(), !restaurant);
        EXPECT_EQ(restaurant_panel.page, restaurant ? 1 : 0) << "kept open, it goes back to the city's list";
        for (Screen* s : dialogs) EXPECT_EQ(s->is_shown(), !dialog) << s->name;
        EXPECT_EQ(dialog_system.get_dialog_count() == 0, dialog);
    }
}

TEST_F(CityViewInterfacesTest, AScreenNotShownKeepsItsStamp) {
    item_detail_panel.hide_time = 1234;
    chef_panel.hide_time = 1234;
    show(message_panel);
    city_view.close_interfaces(true, true, true);
    EXPECT_EQ(item_detail_panel.hide_time, 1234u);
    EXPECT_EQ(chef_panel.hide_time, 1234u);
    EXPECT_EQ(message_panel.hide_time, 7000u);
}

TEST_F(CityViewInterfacesTest, TheRecipeBookOverTheIngredientPurchaseGoesOnlyWithTheDialogues) {
    struct Case {
        bool ingredient_view;
        bool dialog;
        bool stays;
    };
    for (const Case c : {Case{false, false, false}, Case{false, true, false}, Case{true, false, true},
                         Case{true, true, false}}) {
        SCOPED_TRACE(testing::Message() << "ingredient view " << c.ingredient_view << " dialog " << c.dialog);
        reset_screens();
        show(recipe_menu_interface);
        recipe_menu_interface.flag = 1;
        recipe_menu_interface.ingredient_view = c.ingredient_view;
        show(buy_ingredients_panel);
        city_view.close_interfaces(true, true, c.dialog);
        EXPECT_EQ(recipe_menu_interface.is_shown(), c.stays);
        EXPECT_EQ(recipe_menu_interface.get_flag() != 0, c.stays);
        EXPECT_EQ(buy_ingredients_panel.is_shown(), !c.dialog);
    }
}

TEST_F(CityViewInterfacesTest, FastForwardAndEverySpeedStepSurviveAPlaceVisit) {
    struct Case {
        int speed;
        bool fast_forward;
        int index;
    };
    for (const Case c : {Case{1, false, 1}, Case{2, false, 2}, Case{4, false, 3}, Case{4, true, 4}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " fast-forward " << c.fast_forward);
        sys.set_speed(c.speed, c.fast_forward);
        city_view.save_clock();
        EXPECT_EQ(bot_menu_bar.saved_speed_index, c.index);
        sys.set_speed(1, false);  // the place runs at speed 1
        EXPECT_TRUE(city_view.restore_clock());
        EXPECT_EQ(sys.speed, c.speed);
        EXPECT_EQ(sys.is_fast_forward(), c.fast_forward);
        EXPECT_FALSE(city_view.restore_clock()) << "nothing kept any more";
    }
}

TEST_F(CityViewInterfacesTest, APausedCityKeepsNoSpeedStepButStillRestoresItsClock) {
    sys.set_speed(2, false);
    sys.pause();
    city_view.save_clock();
    EXPECT_EQ(bot_menu_bar.saved_speed_index, 0);
    sys.set_speed(1, false);
    EXPECT_TRUE(city_view.restore_clock()) << "the shell then skips its own speed restore";
    EXPECT_EQ(sys.speed, 1);
}

TEST_F(CityViewInterfacesTest, TheWheelIsKeptByEachScreenWithAList) {
    struct Case {
        const char* what;
        std::function<void()> set_up;
        bool free;
    };
    const int list_bottom_restaurant = 600 - 1 - RestPane::list_bottom_margin;
    const int list_bottom_customer = 600 - CustomIn::list_bottom_margin;
    const std::vector<Case> cases = {
        {"nothing shown", [] {}, true},
        {"the report", [] { show(report_panel); }, false},
        {"the chef panel on the hire page",
         [] {
             chef_panel.show();
             chef_panel.page = 1;
         },
         false},
        {"the chef panel on another page", [] { chef_panel.show(); }, true},
        {"the recipe book with its list open",
         [] {
             show(recipe_menu_interface);
             recipe_menu_interface.flag = recipe_menu_interface.dropdown_open = 1;
         },
         false},
        {"the recipe book with its list closed",
         [] {
             show(recipe_menu_interface);
             recipe_menu_interface.flag = 1;
         },
         true},
        {"the game options on the load page", [] { show(game_option_menu); }, false},
        {"the game options on the save page",
         [] {
             show(game_option_menu);
             game_option_menu.select_tab(GameOpti::tab_save);
         },
         false},
        {"the game options on the options page",
         [] {
             show(game_option_menu);
             game_option_menu.select_tab(GameOpti::tab_options);
         },
         true},
        {"the ingredient purchase", [] { show(buy_ingredients_panel); }, false},
        {"the exterior upgrades", [] { show(upgrade_exterior_panel); }, false},
        {"the restaurant list under the mouse",
         [=] {
             show(restaurant_panel);
             mouse.x = 248;
             mouse.y = int16_t(list_bottom_restaurant);
         },
         false},
        {"the restaurant list beside the mouse",
         [=] {
             show(restaurant_panel);
             mouse.x = 249;
             mouse.y = 100;
         },
         true},
        {"one restaurant under the mouse",
         [] {
             show(restaurant_panel);
             restaurant_panel.page = 1;
             mouse.x = mouse.y = 100;
         },
         true},
        {"the customer list under the mouse",
         [=] {
             customer_panel.show();
             mouse.x = 8;
             mouse.y = int16_t(list_bottom_customer);
         },
         false},
        {"the customer list below the mouse",
         [=] {
             customer_panel.show();
             mouse.x = 100;
             mouse.y = int16_t(list_bottom_customer + 1);
         },
         true},
        {"one customer under the mouse",
         [] {
             customer_panel.show();
             customer_panel.view = 2;
             mouse.x = mouse.y = 100;
         },
         true},
    };
    for (const Case& c : cases) {
        reset_screens();
        c.set_up();
        EXPECT_EQ(city_view.is_wheel_free(), c.free) << c.what;
    }
}

}  // namespace

TEST_F(CityViewInterfacesTest, OnlyTheFirstShownBuildingPanelGoesAndTheSiteSelectionIsCleared) {
    // Naming, then site, then independent, then franchise panel.
    const std::vector<Screen*> order = {&building_resturant_rename_panel, &building_resturant_building_detail_panel,
                                        &building_resturant_independent_panel, &building_resturant_franchise_panel};
    for (size_t first = 0; first < order.size(); ++first) {
        SCOPED_TRACE(order[first]->name);
        reset_screens();
        for (size_t i = first; i < order.size(); ++i) show(*order[i]);
        building_resturant_building_detail_panel.select_land_slot(1);
        building_resturant_building_detail_panel.select_building_slot(0);
        city_view.close_interfaces(false, false, false);
        for (size_t i = first; i < order.size(); ++i) EXPECT_EQ(order[i]->is_shown(), i != first) << order[i]->name;
        EXPECT_EQ(order[first]->hide_time, 7000u);
        EXPECT_EQ(building_resturant_building_detail_panel.get_selected_land_slot(), -1);
        EXPECT_EQ(building_resturant_building_detail_panel.get_selected_building_slot(), -1);
    }
}

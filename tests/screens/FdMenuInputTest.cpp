// The food menu book's editing on real menus: the price steps and their
// limits, the discount, the set-menu prices, deleting lines (with the sets
// and the franchise), the page target, and turning pages with the book
// animation off or without a usable page model.
#include <gtest/gtest.h>

#include <vector>

#include "engine/model/ActorDef.h"
#include "firm/MenuWorld.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/money/FranchiseArray.h"
#include "game/Game.h"
#include "screens/food/Food.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "support/ScreenInput.h"
#include "system/Sys.h"
#include "view/city/CityView.h"
#include "writers/PageModels.h"

namespace {

class FdMenuInputTest : public firm_test::MenuWorld {
  protected:
    void SetUp() override {
        MenuWorld::SetUp();
        screen_input::reset_input();
        sys.now = 100000;
        game.scenario = 0;
        saved_option = settings.food_menu_option;
        food_menu_interface.init();
        f = restaurant(player);
    }
    void TearDown() override {
        food_menu_interface.set_menu_id(0);
        food_menu_interface.hide();
        food_menu_interface.deinit();
        beverage_panel.Panel::hide();
        chef_assignment_panel.Panel::hide();
        city_view.firm_under_selection = nullptr;
        settings.food_menu_option = saved_option;
        sys.now = 0;
        MenuWorld::TearDown();
    }
    void open() {
        city_view.firm_under_selection = f;
        food_menu_interface.refresh();
        food_menu_interface.set_flag(1);
    }
    static FdMenuIn& book() { return food_menu_interface; }
    static MenuLine& line(int section, int n = 0) { return *book().sections[section].lines[size_t(n)]; }
    FoodMenu& menu() { return menu_of(f); }
    // A press and release on a button given a place and a size as drawn
    // (the test loads no pictures); 1 when the book took either.
    static int click(Button& b) {
        // Each button a place of its own along a row.
        if (!b.is_created()) {
            static int16_t next_x = 100;
            b.set_rect(next_x, 100, int16_t(next_x + 20), 115, 1, 0, 0, 1, 1);
            next_x = int16_t(next_x + 30);
        }
        b.show();
        b.mark_drawn();
        const int16_t x = int16_t(b.x1 + 2), y = int16_t(b.y1 + 2);
        screen_input::left_press(x, y);
        int taken = book().on_detect(0);
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.tracks[0].release_x = x;
        mouse.tracks[0].release_y = y;
        mouse.held[0] = 0;
        b.mark_drawn();
        taken |= book().on_detect(0);
        screen_input::reset_input();
        return taken;
    }

    Firm* f = nullptr;
    uint8_t saved_option = 1;
};

TEST_F(FdMenuInputTest, PriceStepsKeepDishesAboveZeroAndDrinksNearTheirListPrice) {
    // The beer's list price is 3.00: drinks stay within 0.60 and 9.00.
    const struct {
        const char* what;
        bool drink;
        float price;
        int sign;
        bool large;
        float expected;
    } cases[] = {
        {"a dish at 0.1 is not lowered", false, 0.1f, -1, false, 0.1f},
        {"a dish at 1.0 is lowered by the left button", false, 1.0f, -1, false, 0.8f},
        {"but not by the right button", false, 1.0f, -1, true, 1.0f},
        {"a dish at 0.2 is not lowered to 0", false, 0.2f, -1, false, 0.2f},
        {"a dish has no upper limit", false, 500.0f, 1, true, 501.0f},
        {"a left step up is 0.2", false, 4.0f, 1, false, 4.2f},
        {"a drink raised past 3 times its list price", true, 8.5f, 1, true, 9.0f},
        {"a drink at the ceiling stays", true, 9.0f, 1, false, 9.0f},
        {"a drink lowered under 0.2 times its list price", true, 1.5f, -1, true, 0.6f},
        {"a drink at 1.0 is not lowered to 0 by the right button", true, 1.0f, -1, true, 1.0f},
        {"a drink lowered by the left step", true, 2.0f, -1, false, 1.8f},
    };
    menu().add_dish(soup, 5, 1, "", 0);
    menu().add_drink(beer(), 3);
    open();
    for (const auto& c : cases) {
        MenuLine& l = line(c.drink ? 6 : 1);
        if (c.drink)
            menu().get_drink(1)->price = c.price;
        else
            menu().get_dish(1)->price = c.price;
        book().step_line_price(l, c.sign, c.large);
        const float now = c.drink ? menu().get_drink(1)->price : menu().get_dish(1)->price;
        EXPECT_NEAR(now, c.expected, 1e-4) << c.what;
    }
}

TEST_F(FdMenuInputTest, TheDiscountGoesUpInFivesToEightyAndDownOnlyFromFive) {
    open();
    for (int n = 0; n < 20; ++n) book().step_discount(1);
    EXPECT_EQ(menu().discount, 80) << "held down, the plus stops at 80";
    menu().discount = 7;
    book().step_discount(-1);
    EXPECT_EQ(menu().discount, 2);
    book().step_discount(-1);
    EXPECT_EQ(menu().discount, 2) << "under 5 the minus does nothing";
}

TEST_F(FdMenuInputTest, ASetMenuPriceRisesFreelyAndStopsAboveZero) {
    ASSERT_EQ(menu().add_set_entry(1, soup, 1), 1);
    open();
    MenuSet& set = *menu().get_set(1);
    set.set_price(1.0f);
    book().step_set_price(1, -1, true);
    EXPECT_FLOAT_EQ(set.get_price(), 1.0f) << "1.0 less 1.0 would be 0";
    book().step_set_price(1, -1, false);
    EXPECT_NEAR(set.get_price(), 0.8f, 1e-4);
    set.set_price(0.2f);
    book().step_set_price(1, -1, false);
    EXPECT_NEAR(set.get_price(), 0.2f, 1e-4);
    set.set_price(999.0f);
    book().step_set_price(1, 1, true);
    EXPECT_NEAR(set.get_price(), 1000.0f, 1e-3) << "no upper limit";
    book().step_set_price(2, 1, false);
    EXPECT_NEAR(menu().get_set(2)->get_price(), 0.2f, 1e-4) << "set 2 on its own";
}

TEST_F(FdMenuInputTest, DeletingADishReachesBothSetMenusAndTheFranchise) {
    Firm* other = restaurant(player);
    other->set_franchise(franchise_array.create_franchise(f->id, int16_t(player)));
    menu().add_dish(stew, 10, 1, "", 0);
    menu().add_dish(soup, 5, 1, "", 0);
    ASSERT_EQ(menu().add_set_entry(1, stew, 1), 1);
    ASSERT_EQ(menu().add_set_entry(2, stew, 1), 1);
    menu_of(other).add_dish(stew, 10, 1, "", 0);
    open();
    ASSERT_EQ(book().current_page, 1);
    MenuLine& stew_line = line(2);
    ASSERT_EQ(stew_line.line_kind, MenuLine::dish);
    stew_line.row_button.set_down();
    book().delete_selected_lines();
    EXPECT_EQ(menu().find_dish(stew), 0);
    EXPECT_NE(menu().find_dish(soup), 0);
    EXPECT_EQ(menu().get_set(1)->get_entry_count(), 0);
    EXPECT_EQ(menu().get_set(2)->get_entry_count(), 0);
    EXPECT_EQ(menu_of(other).find_dish(stew), 0) << "the franchise's other menu";
    EXPECT_EQ(book().current_page, 1);
}

TEST_F(FdMenuInputTest, DeletingKeepsTheBookOnARemainingSpread) {
    // Soups on page 1, mains 2, beer 3, cola 5; the sets 7 and 9 (page 9 the last).
    menu().add_dish(soup, 5, 1, "", 0);
    menu().add_dish(stew, 10, 1, "", 0);
    menu().add_drink(beer(), 3);
    menu().add_drink(cola(), 2);
    ASSERT_EQ(menu().add_set_entry(2, broth, 1), 1);
    open();
    const int16_t last = book().sections[FdMenuIn::set2_section].first_page;
    ASSERT_EQ(book().page_count, last);
    book().current_page = last;
    line(FdMenuIn::set2_section).row_button.set_down();
    book().delete_selected_lines();
    EXPECT_EQ(book().current_page % 2, 1);
    EXPECT_LE(book().current_page, book().page_count) << "the only line of the last spread";
    EXPECT_GE(book().current_page, 1);

    // The menu's last line: the book stays open on its first spread.
    for (int n = menu().get_dish_count(); n >= 2; --n) menu().remove_dish(n, 1);
    for (int n = menu().get_drink_count(); n >= 1; --n) menu().remove_drink(n, 1);
    book().build_pages(book().menu_id);
    ASSERT_EQ(book().current_page, 1);
    line(1).row_button.set_down();
    book().delete_selected_lines();
    EXPECT_TRUE(menu().is_empty());
    EXPECT_EQ(book().current_page, 1) << "not the cover";
}

TEST_F(FdMenuInputTest, ThePageTargetNamesTheSetMenuOfTheSpread) {
    menu().add_dish(soup, 5, 1, "", 0);
    open();
    const int16_t set1 = book().sections[FdMenuIn::set1_section].first_page;
    const int16_t set2 = book().sections[FdMenuIn::set2_section].first_page;
    const struct {
        int16_t page;
        int target;
    } cases[] = {{1, 0}, {set1, 1}, {set2, 2}, {0, 0}};
    for (const auto& c : cases) {
        book().current_page = c.page;
        EXPECT_EQ(book().page_target(), c.target) << c.page;
    }
    book().current_page = set2;
    book().open_beverage_panel(int8_t(book().page_target()));
    EXPECT_TRUE(beverage_panel.is_shown());
    EXPECT_EQ(beverage_panel.mode, 2);
    EXPECT_FALSE(book().takes_input()) << "the book stays open under the panel";
    EXPECT_TRUE(book().get_flag());
    EXPECT_EQ(book().input, 0) << "the book's panel leaves the presses to the panel over it";
    beverage_panel.hide();
    book().process();
    EXPECT_EQ(book().input, 1);
}

TEST_F(FdMenuInputTest, WithoutAnimationThePageButtonsTurnAtOnceAndNoModelLoads) {
    settings.food_menu_option = 0;
    menu().add_dish(soup, 5, 1, "", 0);
    menu().add_drink(beer(), 3);
    open();
    // Soup on page 1, the beer on 2, the set menus 3 and 5.
    ASSERT_EQ(book().page_count, 5);
    const struct {
        const char* what;
        Button* button;
        int16_t from, to;
    } cases[] = {
        {"the cover opens", &book().next_page_button, 0, 1},
        {"forwards", &book().next_page_button, 1, 3},
        {"backwards", &book().prev_page_button, 3, 1},
        {"onto the cover", &book().prev_page_button, 1, 0},
    };
    for (const auto& c : cases) {
        book().current_page = c.from;
        EXPECT_EQ(click(*c.button), 1) << c.what;
        EXPECT_EQ(book().current_page, c.to) << c.what;
        EXPECT_EQ(book().turn_kind, 0) << c.what;
        EXPECT_FALSE(book().get_page_model()->is_loaded()) << c.what;
    }
    // While a page turns the book takes nothing, page buttons included.
    book().current_page = 1;
    book().set_turn_kind(2);
    EXPECT_FALSE(book().takes_input());
    EXPECT_EQ(click(book().next_page_button), 0);
    EXPECT_EQ(book().current_page, 1);
}

// The turn ends at once, the page moved, when its model cannot sheet it:
// no file (named in a warning) or no animation set (no ANIMATE table here).
TEST_F(FdMenuInputTest, ATurnWithoutAUsableModelEndsAtOnceWithThePageMoved) {
    menu().add_dish(soup, 5, 1, "", 0);
    open();
    const struct {
        const char* what;
        bool with_file;
        int16_t from;
        int32_t kind;
        int16_t to;
    } cases[] = {
        {"no file: opening the cover", false, 0, 4, 1},
        {"no file: forwards", false, 1, 2, 3},
        {"no animation set: backwards", true, 3, 1, 1},
        {"no animation set: closing", true, 1, 3, 0},
    };
    for (const auto& c : cases) {
        const char* name = FdMenuIn::get_turn_model(c.kind);
        if (c.with_file) dir.write(std::string("MODEL/") + name + ".AM1", writers::page_am1());
        book().current_page = c.from;
        book().set_turn_kind(c.kind);
        testing::internal::CaptureStderr();
        book().start_page_turn();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(book().turn_kind, 0) << c.what;
        EXPECT_EQ(book().current_page, c.to) << c.what;
        EXPECT_EQ(book().get_page_actor(), nullptr) << c.what;
        if (!c.with_file) EXPECT_NE(said.find(name), std::string::npos) << c.what << ": " << said;
        EXPECT_TRUE(book().takes_input()) << c.what;
    }
}

TEST(FdMenuTurnKinds, ModelsActionsAndCameraDistances) {
    const struct {
        int32_t kind;
        const char* model;
        int16_t action;
    } kinds[] = {{1, "PAGELR", 2}, {2, "PAGERL", 1}, {3, "PAGELR", 2}, {4, "PAGERL", 1}, {0, nullptr, 0}};
    for (const auto& k : kinds) {
        const char* model = FdMenuIn::get_turn_model(k.kind);
        EXPECT_STREQ(model ? model : "", k.model ? k.model : "") << k.kind;
        EXPECT_EQ(FdMenuIn::get_turn_action(k.kind), k.action) << k.kind;
    }
    EXPECT_FLOAT_EQ(FdMenuIn::page_camera_distance(0), 579.6f);
    EXPECT_FLOAT_EQ(FdMenuIn::page_camera_distance(1), 727.0f);
    EXPECT_FLOAT_EQ(FdMenuIn::page_camera_distance(2), 930.0f);
    EXPECT_FLOAT_EQ(FdMenuIn::page_camera_distance(3), 0.0f);
}

}  // namespace

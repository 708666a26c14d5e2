// The food menu book on real menus: its lines and pages, the book following
// the selected restaurant, the close sequence and the franchise hand-over,
// the release of its textures, the input gates and the sales plates.
#include <gtest/gtest.h>

#include <vector>

#include "firm/MenuWorld.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/money/FranchiseArray.h"
#include "game/Game.h"
#include "game/Tutorial.h"
#include "screens/food/Food.h"
#include "screens/frontend/OpMenu.h"
#include "screens/staff/Staff.h"
#include "support/ScreenInput.h"
#include "system/Sys.h"
#include "view/city/CityView.h"

namespace {

class FdMenuInTest : public firm_test::MenuWorld {
  protected:
    void SetUp() override {
        MenuWorld::SetUp();
        screen_input::reset_input();
        sys.now = 100000;
        game.scenario = 0;
        food_menu_interface.init();
    }
    void TearDown() override {
        food_menu_interface.set_menu_id(0);
        food_menu_interface.hide();
        food_menu_interface.deinit();
        beverage_panel.Panel::hide();
        chef_assignment_panel.Panel::hide();
        city_view.firm_under_selection = nullptr;
        tutorial.lesson = 0;
        game.scenario = 0;
        sys.now = 0;
        MenuWorld::TearDown();
    }
    // Opens the book on the restaurant as the F4 key does.
    static void open_on(Firm* f) {
        city_view.firm_under_selection = f;
        food_menu_interface.refresh();
        food_menu_interface.set_flag(1);
    }
    static const MenuSection& section(int n) { return food_menu_interface.sections[n]; }
    static std::vector<int32_t> pages_of(int n) {
        std::vector<int32_t> pages;
        for (const auto& line : section(n).lines) pages.push_back(line->page);
        return pages;
    }
};

TEST_F(FdMenuInTest, AnEmptyMenuOpensOnTheCoverWithOrWithoutSetMenus) {
    const struct {
        int16_t scenario;
        int16_t page_count, set1_page, set2_page;
    } cases[] = {{0, 5, 3, 5}, {14, 5, 3, 5}, {1, 1, -1, -1}, {13, 1, -1, -1}};
    Firm* f = restaurant(player);
    for (const auto& c : cases) {
        game.scenario = c.scenario;
        open_on(f);
        EXPECT_EQ(food_menu_interface.page_count, c.page_count) << c.scenario;
        EXPECT_EQ(food_menu_interface.current_page, 0) << c.scenario;
        EXPECT_EQ(section(8).first_page, c.set1_page) << c.scenario;
        EXPECT_EQ(section(9).first_page, c.set2_page) << c.scenario;
        EXPECT_EQ(section(1).first_page, -1) << "an empty course section takes no page";
        food_menu_interface.set_menu_id(0);
        food_menu_interface.hide();
    }
}

TEST_F(FdMenuInTest, CoursesStartOnNewPagesNewestFirstThreeLinesAPage) {
    Firm* f = restaurant(player);
    FoodMenu& menu = menu_of(f);
    // Four mains (course 2) and a soup (course 1), a beer and a cola.
    menu.add_dish(stew, 10, 1, "", 0);
    menu.add_dish(pie, 4, 1, "", 0);
    menu.add_dish(steak, 9, 1, "", 0);
    menu.add_dish(soup, 6.5f, 1, "", 0);
    const int16_t second_stew = recipe_array.add_recipe(recipe_res.find_recipe("STEW"), 1, 0);
    menu.add_dish(second_stew, 11, 1, "", 0);
    menu.add_drink(beer(), 3);
    menu.add_drink(cola(), 2);
    game.scenario = 14;
    open_on(f);

    EXPECT_EQ(pages_of(1), (std::vector<int32_t>{1}));
    EXPECT_EQ(pages_of(2), (std::vector<int32_t>{2, 2, 2, 3})) << "the soup's page 1 ends course 1";
    // The dish added last heads its section.
    EXPECT_EQ(section(2).lines.front()->row_button.get_user_value(), 5);
    EXPECT_EQ(section(2).lines.back()->row_button.get_user_value(), 1);
    EXPECT_EQ(pages_of(6), (std::vector<int32_t>{4}));
    EXPECT_EQ(pages_of(7), (std::vector<int32_t>{5}));
    // Rows step by 61 from 95 below the box's top; the fourth line starts a page again.
    const int16_t top = int16_t(FdMenuIn::box_y() + 95);
    EXPECT_EQ(section(2).lines[0]->row_button.y1, top);
    EXPECT_EQ(section(2).lines[2]->row_button.y1, top + 122);
    EXPECT_EQ(section(2).lines[2]->row_button.y2, top + 122 + 55);
    EXPECT_EQ(section(2).lines[3]->row_button.y1, top);
    // Set menus from a left page: 7, then 9.
    EXPECT_EQ(section(8).first_page, 7);
    EXPECT_EQ(section(9).first_page, 9);
    EXPECT_EQ(food_menu_interface.page_count, 9);
    EXPECT_EQ(food_menu_interface.current_page, 1);
    EXPECT_EQ(food_menu_interface.menu_id, f->get_food_menu_id());
}

TEST_F(FdMenuInTest, AFiveEntrySetMenuTakesFourLinesAndOne) {
    Firm* f = restaurant(player);
    FoodMenu& menu = menu_of(f);
    for (auto [id, dish] : {std::pair{soup, 1}, {stew, 1}, {pie, 1}, {beer(), 0}, {cola(), 0}})
        ASSERT_EQ(menu.add_set_entry(1, id, dish), 1);
    open_on(f);
    // Soup page 1, mains 3 (two lines), beer 5, cola 7 ... set 1 from the next odd page.
    const int32_t first = section(8).first_page;
    EXPECT_EQ(first % 2, 1);
    EXPECT_EQ(pages_of(8), (std::vector<int32_t>{first, first, first, first, first + 1}));
    EXPECT_EQ(section(8).last_page, first + 1);
    EXPECT_EQ(section(8).lines[3]->row_button.y1, FdMenuIn::box_y() + 95 + 3 * 41);
    EXPECT_EQ(section(8).lines[3]->row_button.y2 - section(8).lines[3]->row_button.y1, 35);
    EXPECT_EQ(section(8).lines[0]->row_button.get_user_value(), 1) << "set entries keep their order";
    EXPECT_EQ(section(9).first_page, first + 2) << "an empty set menu keeps its page";
    EXPECT_EQ(food_menu_interface.page_count, first + 2);
    EXPECT_EQ(food_menu_interface.current_page, 1);
}

TEST_F(FdMenuInTest, FindRecipePageFindsDishesOnly) {
    Firm* f = restaurant(player);
    FoodMenu& menu = menu_of(f);
    for (int16_t r : {stew, pie, steak}) menu.add_dish(r, 5, 1, "", 0);
    menu.add_dish(soup, 5, 1, "", 0);
    menu.add_drink(beer(), 3);
    ASSERT_EQ(menu.add_set_entry(2, broth, 1), 1);  // adds the broth's dish too
    open_on(f);
    const struct {
        const char* what;
        int16_t recipe;
        int16_t page;
    } cases[] = {
        {"the soup, course 1", soup, 1},
        {"the broth, added last among the soups", broth, 1},
        {"the stew, last line of course 2", stew, 2},
        {"the soup, not the beer of the same number", beer(), 1},
        {"a recipe not on the menu", 99, 0},
        {"no recipe", 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(food_menu_interface.find_recipe_page(c.recipe), c.page) << c.what;
    food_menu_interface.set_menu_id(0);
    EXPECT_EQ(food_menu_interface.find_recipe_page(soup), 0) << "no menu shown";
}

TEST_F(FdMenuInTest, TheBookFollowsTheSelectedRestaurantAndClosesWithoutOne) {
    Firm* a = restaurant(player);
    Firm* b = restaurant(player);
    menu_of(b).add_dish(soup, 5, 1, "", 0);
    menu_of(b).background_style = 3;
    open_on(a);
    food_menu_interface.process();
    EXPECT_EQ(food_menu_interface.menu_id, a->get_food_menu_id());
    EXPECT_EQ(food_menu_interface.current_page, 0);

    beverage_panel.show();
    chef_assignment_panel.show();
    city_view.firm_under_selection = b;
    food_menu_interface.process();
    EXPECT_FALSE(beverage_panel.is_shown());
    EXPECT_FALSE(chef_assignment_panel.is_shown());
    EXPECT_TRUE(food_menu_interface.get_flag());
    EXPECT_EQ(food_menu_interface.menu_id, b->get_food_menu_id());
    EXPECT_EQ(food_menu_interface.back_style, 3);
    EXPECT_EQ(food_menu_interface.current_page, 1);
    EXPECT_EQ(food_menu_interface.book_rect[0], FdMenuIn::spine_x() - 273);
    EXPECT_EQ(food_menu_interface.book_rect[2] - food_menu_interface.book_rect[0], 543);

    sys.now += 40;
    city_view.firm_under_selection = nullptr;
    food_menu_interface.process();
    EXPECT_FALSE(food_menu_interface.get_flag());
    EXPECT_FALSE(food_menu_interface.is_shown());
    EXPECT_EQ(food_menu_interface.page_count, 0);
    EXPECT_EQ(food_menu_interface.hide_time, sys.now);
}

TEST_F(FdMenuInTest, DetailAndDeleteAreEnabledOnlyForASelectedLineOnTheSpread) {
    Firm* f = restaurant(player);
    FoodMenu& menu = menu_of(f);
    menu.add_dish(soup, 5, 1, "", 0);
    menu.add_dish(stew, 5, 1, "", 0);  // course 2, page 2
    menu.add_drink(beer(), 3);         // page 3
    open_on(f);
    food_menu_interface.process();
    EXPECT_FALSE(food_menu_interface.detail_button.enabled);
    section(2).lines[0]->row_button.set_down();
    food_menu_interface.process();
    EXPECT_TRUE(food_menu_interface.detail_button.enabled);
    EXPECT_TRUE(food_menu_interface.delete_button.enabled);
    food_menu_interface.current_page = 3;
    food_menu_interface.process();
    EXPECT_FALSE(food_menu_interface.detail_button.enabled) << "the selected line is off the spread";
    EXPECT_FALSE(food_menu_interface.delete_button.enabled);
}

TEST_F(FdMenuInTest, ClosingPassesTheMenuToTheFranchiseButCloseInterfacesDoesNot) {
    for (bool by_view : {false, true}) {
        Firm* a = restaurant(player);
        Firm* b = restaurant(player);
        b->set_franchise(franchise_array.create_franchise(a->id, int16_t(player)));
        ASSERT_EQ(a->get_franchise(), b->get_franchise());
        open_on(a);
        menu_of(a).add_dish(stew, 12, 1, "", 0);
        if (by_view)
            city_view.close_interfaces(true, true, false);
        else
            food_menu_interface.hide();
        EXPECT_FALSE(food_menu_interface.get_flag()) << by_view;
        EXPECT_EQ(food_menu_interface.menu_id, 0) << by_view;
        EXPECT_EQ(menu_of(b).find_dish(stew) != 0, !by_view) << by_view;
    }
}

// No device here: the cache gives no texture, and the held state stands for them.
TEST_F(FdMenuInTest, TexturesStayHeldForTenSecondsAfterClosing) {
    Firm* f = restaurant(player);
    open_on(f);
    ASSERT_EQ(food_menu_interface.images_loaded, 1);
    const uint32_t closed = sys.now;
    food_menu_interface.hide();
    sys.now = closed + 10000;
    food_menu_interface.process();
    EXPECT_EQ(food_menu_interface.images_loaded, 1) << "held at 10000 ms";
    open_on(f);  // a reopening within the delay keeps them
    EXPECT_EQ(food_menu_interface.images_loaded, 1);
    const uint32_t closed_again = sys.now;
    food_menu_interface.hide();
    sys.now = closed_again + 10000;
    food_menu_interface.process();
    EXPECT_EQ(food_menu_interface.images_loaded, 1);
    sys.now = closed_again + 10001;
    food_menu_interface.process();
    EXPECT_EQ(food_menu_interface.images_loaded, 0) << "gone at 10001 ms";
    EXPECT_EQ(food_menu_interface.texture, nullptr);
}

TEST_F(FdMenuInTest, InputIsRefusedUnderPanelsAndTheTutorialGate) {
    Firm* f = restaurant(player);
    open_on(f);
    EXPECT_TRUE(food_menu_interface.takes_input());
    beverage_panel.show();
    EXPECT_FALSE(food_menu_interface.takes_input()) << "beverage panel";
    beverage_panel.Panel::hide();
    chef_assignment_panel.show();
    EXPECT_FALSE(food_menu_interface.takes_input()) << "chef assignment panel";
    chef_assignment_panel.Panel::hide();
    tutorial.lesson = 2;
    EXPECT_TRUE(food_menu_interface.takes_input()) << "a lesson alone";
    option_menu.Panel::show();
    EXPECT_FALSE(food_menu_interface.takes_input()) << "a lesson with the option menu";
    EXPECT_EQ(food_menu_interface.detect(0), 0);
    option_menu.Panel::hide();
    EXPECT_TRUE(food_menu_interface.get_flag()) << "the gate does not close the book";
}

TEST(FdMenuInPlates, LastMonthsSalesAsPlates) {
    const struct {
        int sold, full;
        bool half;
    } cases[] = {{1150, 5, false}, {350, 1, true}, {150, 0, true}, {50, 0, false}, {-20, 0, false}};
    for (const auto& c : cases) {
        int full = -1;
        bool half = true;
        FdMenuIn::sales_plates(c.sold, full, half);
        EXPECT_EQ(full, c.full) << c.sold;
        EXPECT_EQ(half, c.half) << c.sold;
    }
}

TEST(FdMenuInStars, RatingsAsWholeAndHalfStars) {
    const struct {
        float rating;
        int whole;
        bool half;
    } cases[] = {{3.5f, 3, true}, {4.4f, 4, false}, {5.0f, 5, false}, {0.5f, 0, true}, {0.0f, 0, false}};
    for (const auto& c : cases) {
        int whole = -1;
        bool half = !c.half;
        FdMenuIn::star_marks(c.rating, whole, half);
        EXPECT_EQ(whole, c.whole) << c.rating;
        EXPECT_EQ(half, c.half) << c.rating;
    }
}

}  // namespace

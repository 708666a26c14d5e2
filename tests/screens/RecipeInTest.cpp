// The recipe book's course lists under its filters and their order, the tab
// and recipe chosen on opening, tabs, previous and next, the drop-down, menu
// mode without a restaurant and the delayed release of its textures and
// dish models.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "RecipeWorld.h"
#include "firm/food/RecipeArray.h"
#include "shell/input/Mouse.h"

namespace {

using recipe_test::RecipeWorld;

class RecipeInTest : public RecipeWorld {
  protected:
    static RecipeIn& book() { return recipe_menu_interface; }
    // The names of a tab's list, in order.
    static std::vector<std::string> names(int tab) {
        std::vector<std::string> out;
        for (const auto& e : book().course_tabs[tab].entries)
            out.push_back(recipe_array.get(e->get_user_value())->name);
        return out;
    }
    static void open() {
        book().show_for_current_firm();
        book().set_flag(1);
    }
    // A left click (press and release) at (x, y) as one event.
    static void click(int16_t x, int16_t y) {
        mouse.x = x;
        mouse.y = y;
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.is_mouse_event = 1;
        mouse.tracks[0] = {x, y, x, y, 1, 4990, 5000};
    }
};

TEST_F(RecipeInTest, AllFiltersZeroListEveryLiveRecipeByCourseInNameOrder) {
    recipe_array.delete_recipe(salad);
    book().show(0, 0, 0, 0, 0, 0, nullptr);
    EXPECT_EQ(names(0), (std::vector<std::string>{"Omelette", "Pancake"}));
    EXPECT_TRUE(names(1).empty()) << "a deleted recipe is left out";
    EXPECT_EQ(names(2), (std::vector<std::string>{"Onion soup"}));
    EXPECT_EQ(names(3), (std::vector<std::string>{"Coq au vin", "Pasta", "Steak"}));
    EXPECT_EQ(names(4), (std::vector<std::string>{"Cake"}));
    EXPECT_EQ(book().get_flag(), 0) << "show leaves the flag to its opener";
}

TEST_F(RecipeInTest, EachFilterKeepsItsRecipes) {
    const int16_t tomato = ingredient_number("TOMATO"), cream = ingredient_number("CREAM"),
                  salt = ingredient_number("SALT");
    const int16_t contest[] = {tomato, cream, salt};
    const int16_t steak_copy = recipe_array.add_recipe(recipe_array.get(steak)->record, 1, 0);
    const struct {
        const char* what;
        int16_t cuisine, course, number, single, min_hits, id_count;
        std::vector<int16_t> listed;  // record numbers, in list order over the tabs
    } cases[] = {
        {"American", 1, 0, 0, 0, 0, 0, {pancake, steak, steak_copy, cake}},
        {"French", 2, 0, 0, 0, 0, 0, {omelet, onion, coq, pasta}},
        {"Italian, also a second cuisine", 3, 0, 0, 0, 0, 0, {salad, pasta}},
        {"main course", 0, 4, 0, 0, 0, 0, {coq, pasta, steak, steak_copy}},
        {"French main course", 2, 4, 0, 0, 0, 0, {coq, pasta}},
        {"recipe number with its copy", 0, 0, recipe_array.get(steak)->record, 0, 0, 0, {steak, steak_copy}},
        {"single recipe alone", 2, 0, 0, pasta, 0, 0, {pasta}},
        {"single recipe deleted", 0, 0, 0, 99, 0, 0, {}},
        {"two of three ingredients", 0, 0, 0, 0, 2, 3, {pasta, steak, steak_copy}},
        {"three of three", 0, 0, 0, 0, 3, 3, {steak, steak_copy}},
        {"min_hits without ids", 0, 4, 0, 0, 2, 0, {coq, pasta, steak, steak_copy}},
    };
    for (const auto& c : cases) {
        book().show(c.cuisine, c.course, c.number, c.single, c.min_hits, c.id_count, contest);
        std::vector<int16_t> listed;
        for (const CourseTab& t : book().course_tabs)
            for (const auto& e : t.entries) listed.push_back(int16_t(e->get_user_value()));
        EXPECT_EQ(listed, c.listed) << c.what;
    }
    book().show(0, 0, 0, pasta, 0, 0, nullptr);
    EXPECT_EQ(book().selected_recipe, pasta) << "a single recipe is selected";
    EXPECT_EQ(book().course_tab, 3);
}

TEST_F(RecipeInTest, NamesSortByUnsignedBytesAndEqualNamesKeepTheirOrder) {
    std::strcpy(recipe_array.get(steak)->name,
                "\xC9"
                "clair");
    std::strcpy(recipe_array.get(coq)->name, "apple");
    std::strcpy(recipe_array.get(pasta)->name, "Zebra");
    const int16_t twin = recipe_array.add_recipe(recipe_array.get(coq)->record, 1, 0);
    std::strcpy(recipe_array.get(twin)->name, "apple");
    book().show(0, 0, 0, 0, 0, 0, nullptr);
    EXPECT_EQ(names(3), (std::vector<std::string>{"Zebra", "apple", "apple",
                                                  "\xC9"
                                                  "clair"}));
    EXPECT_EQ(book().course_tabs[3].entries[1]->get_user_value(), coq);
    EXPECT_EQ(book().course_tabs[3].entries[2]->get_user_value(), twin);
}

TEST_F(RecipeInTest, TheTabChoiceOnOpening) {
    const struct {
        const char* what;
        int32_t course_tab, selected;
        std::vector<int16_t> deleted;
        int32_t tab_after, selected_after;
        int16_t list_sel;
    } cases[] = {
        {"first opening: the main course", -1, 0, {}, 3, coq, 1},
        {"no main course: the first course from breakfast", -1, 0, {steak, coq, pasta}, 0, omelet, 1},
        {"a live listed recipe is kept", -1, pasta, {}, 3, pasta, 2},
        {"an opener's course with no recipe", 4, -1, {}, 4, cake, 1},
        {"an empty course: the next one", 2, -1, {onion}, 3, coq, 1},
        {"an empty last course: round to breakfast", 4, -1, {cake}, 0, omelet, 1},
        {"every list empty", 1, 7, {pancake, omelet, salad, onion, steak, coq, pasta, cake}, 2, 7, 0},
    };
    for (const auto& c : cases) {
        book().reset();
        book().clear_state();
        for (int16_t r : c.deleted) recipe_array.delete_recipe(r);
        book().course_tab = c.course_tab;
        book().selected_recipe = c.selected;
        book().show(0, 0, 0, 0, 0, 0, nullptr);
        EXPECT_EQ(book().course_tab, c.tab_after) << c.what;
        EXPECT_EQ(book().selected_recipe, c.selected_after) << c.what;
        EXPECT_EQ(book().list_sel, c.list_sel) << c.what;
        if (c.tab_after >= 0 && c.tab_after < 5 && c.list_sel) {
            EXPECT_TRUE(book().course_tabs[c.tab_after].tab_button.is_down()) << c.what;
            EXPECT_TRUE(book().course_tabs[c.tab_after].entries[size_t(c.list_sel) - 1]->is_down()) << c.what;
        }
        // Put the deleted recipes back for the next case.
        recipe_array.delete_all();
        for (const char* code : {"PANCAKE", "OMELET", "SALAD", "ONION", "STEAK", "COQ", "PASTA", "CAKE"})
            recipe_array.add_recipe(recipe_res.find_recipe(code), 1, 0);
    }
}

TEST_F(RecipeInTest, ATabBringsBackTheRecipeLastSelectedThere) {
    open();
    book().step_recipe(1);
    ASSERT_EQ(book().selected_recipe, pasta);
    book().press_tab(0);
    EXPECT_EQ(book().selected_recipe, omelet) << "nothing remembered there yet: the first entry";
    EXPECT_EQ(book().remembered_recipe[3], pasta);
    book().press_tab(4);
    book().press_tab(3);
    EXPECT_EQ(book().selected_recipe, pasta);
    EXPECT_EQ(book().list_sel, 2);
    EXPECT_TRUE(book().course_tabs[3].entries[1]->is_down());
    EXPECT_FALSE(book().course_tabs[0].tab_button.is_down());
    book().reset();
    EXPECT_EQ(book().remembered_recipe[3], 0) << "reset forgets";
}

TEST_F(RecipeInTest, PreviousAndNextWrapRound) {
    open();
    ASSERT_EQ(book().list_sel, 1);
    book().step_recipe(-1);
    EXPECT_EQ(book().list_sel, 3);
    EXPECT_EQ(book().selected_recipe, steak);
    EXPECT_EQ(recipe_array.get(coq)->seen, 1) << "the recipe left is seen";
    book().step_recipe(1);
    EXPECT_EQ(book().list_sel, 1);
    EXPECT_EQ(book().selected_recipe, coq);
    EXPECT_TRUE(book().course_tabs[3].entries[0]->is_down());
    EXPECT_FALSE(book().course_tabs[3].entries[2]->is_down());
}

TEST_F(RecipeInTest, ACourseOfOneShowsNoArrowsAndNoDropDown) {
    open();
    book().update_buttons();
    EXPECT_TRUE(book().previous_recipe_button.is_visible());
    EXPECT_TRUE(book().next_recipe_button.is_visible());
    book().press_tab(2);
    book().update_buttons();
    EXPECT_FALSE(book().previous_recipe_button.is_visible());
    EXPECT_FALSE(book().next_recipe_button.is_visible());
    book().toggle_dropdown();
    EXPECT_EQ(book().dropdown_open, 0);
    recipe_array.delete_recipe(salad);
    book().show(0, 0, 0, 0, 0, 0, nullptr);
    book().update_buttons();
    EXPECT_FALSE(book().course_tabs[1].tab_button.is_active()) << "an empty course's tab is disabled";
    EXPECT_TRUE(book().course_tabs[2].tab_button.is_active());
}

TEST_F(RecipeInTest, AClickOutsideTheDropDownOnlyClosesIt) {
    open();
    book().toggle_dropdown();
    ASSERT_EQ(book().dropdown_open, 1);
    EXPECT_EQ(book().recipe_list_scroll.get_max(), 3);
    // The recipe's title, above the list: a click there opens the list.
    const int16_t x = int16_t(RecipeIn::book_x() + 40), y = int16_t(RecipeIn::book_y() + 50);
    sys.now = 123456;
    click(x, y);
    EXPECT_EQ(book().on_detect(0), 1);
    EXPECT_EQ(book().dropdown_open, 0) << "closed, and the title under the pointer got nothing";
    EXPECT_EQ(book().dropdown_close_time, 123456u);
    EXPECT_EQ(book().course_tab, 3);
    click(x, y);
    EXPECT_EQ(book().on_detect(0), 1);
    EXPECT_EQ(book().dropdown_open, 1) << "with the list closed the same click reaches the title";
    // A click inside the list's frame (on no entry) does not close it; the
    // book's panel takes the click inside its rectangle.
    click(int16_t(RecipeIn::book_x() + 20), int16_t(RecipeIn::book_y() + 300));
    EXPECT_EQ(book().on_detect(0), 0) << "the drop-down's own input found no entry";
    EXPECT_EQ(book().dropdown_open, 1);
}

TEST_F(RecipeInTest, TheKindOfTheRestaurantChoosesTheCuisine) {
    const struct {
        int kind;
        int16_t cuisine;
    } cases[] = {{0, 1}, {1, 2}, {2, 1}, {3, 1}, {4, 3}, {5, 0}, {6, 0}, {255, 0}};
    for (const auto& c : cases) EXPECT_EQ(RecipeIn::cuisine_of_kind(c.kind), c.cuisine) << c.kind;
    open();
    int listed = 0;
    for (const CourseTab& t : book().course_tabs) listed += t.size();
    EXPECT_EQ(listed, 8) << "no restaurant: every cuisine";
    Firm* f = firm(add_firm(1, player));
    city_view.firm_under_selection = f;
    open();
    listed = 0;
    for (const CourseTab& t : book().course_tabs) listed += t.size();
    const int16_t cuisine = RecipeIn::cuisine_of_kind(f->get_restaurant_kind());
    int expected = 0;
    for (int r = 1; r <= recipe_array.size(); ++r) {
        const RecipeRecord* rec = recipe_res.get_recipe(recipe_array.get(r)->record);
        for (int16_t c : rec->classes) expected += c == cuisine ? 1 : 0;
    }
    EXPECT_EQ(listed, expected);
}

TEST_F(RecipeInTest, MenuModeFallsBackToAllRecipesWithoutARestaurant) {
    Firm* f = firm(add_firm(1, player));
    city_view.firm_under_selection = f;
    f->get_food_menu()->add_dish(pasta, 9, 1, "", 0);
    f->get_food_menu()->add_dish(cake, 4, 1, "", 0);
    book().menu_mode = 1;
    open();
    EXPECT_EQ(names(3), (std::vector<std::string>{"Pasta"}));
    EXPECT_EQ(names(4), (std::vector<std::string>{"Cake"}));
    EXPECT_TRUE(names(0).empty());
    book().process();
    EXPECT_TRUE(book().all_recipes_button.is_visible());
    EXPECT_FALSE(book().menu_recipes_button.is_visible());

    city_view.firm_under_selection = nullptr;
    book().process();
    EXPECT_EQ(book().menu_mode, 0);
    EXPECT_EQ(names(0), (std::vector<std::string>{"Omelette", "Pancake"}));
    EXPECT_EQ(book().get_flag(), 1) << "still shown";
    EXPECT_FALSE(book().all_recipes_button.is_visible());
    EXPECT_TRUE(book().menu_recipes_button.is_visible());
    EXPECT_FALSE(book().menu_recipes_button.is_active()) << "no restaurant: the menu button is disabled";
}

TEST_F(RecipeInTest, DishModelsAndTexturesGoOnce10000MsAfterAHide) {
    for (const char* code : {"STEAK", "COQ"})
        dir.write(std::string("MODEL/INTERIOR/RECIPE/") + code + "-H.SMO", {1});
    open();
    for (int16_t r : {steak, coq})
        ASSERT_NE(recipe_res.get_dish_model(recipe_array.get(r)->record, 0), nullptr);
    const uint32_t hidden = sys.now;
    book().hide();
    EXPECT_EQ(book().get_flag(), 0);
    EXPECT_EQ(book().hide_time, hidden);
    sys.now = hidden + 9999;
    book().process();
    EXPECT_EQ(loader.freed, 0) << "held for 10000 ms";
    open();  // shown again within the delay
    sys.now = hidden + 12000;
    book().process();
    EXPECT_EQ(loader.freed, 0) << "nothing goes while shown";
    book().hide();
    const uint32_t hidden_again = sys.now;
    sys.now = hidden_again + 9999;
    book().process();
    EXPECT_EQ(loader.freed, 0) << "the delay runs from the last hide";
    sys.now = hidden_again + 10000;
    book().process();
    EXPECT_EQ(loader.freed, 2) << "every live recipe's level-0 dish model";
    EXPECT_EQ(book().texture, nullptr);
    EXPECT_EQ(book().preview_texture, nullptr);
    EXPECT_EQ(book().hide_time, 0u);
    sys.now += 20000;
    book().process();
    EXPECT_EQ(loader.freed, 2) << "once";
}

TEST_F(RecipeInTest, HideMarksTheRecipeSeenAndClearsTheModes) {
    open();
    book().set_menu_target = 2;
    book().dropdown_open = 1;
    book().menu_mode = 1;
    book().hide();
    EXPECT_EQ(recipe_array.get(coq)->seen, 1);
    EXPECT_EQ(book().set_menu_target, 0);
    EXPECT_EQ(book().dropdown_open, 0);
    EXPECT_EQ(book().menu_mode, 0);
    EXPECT_EQ(book().course_tab, -1);
    EXPECT_EQ(book().selected_recipe, coq) << "reset keeps the recipe";
    for (const CourseTab& t : book().course_tabs) EXPECT_EQ(t.size(), 0) << "reset frees the entries";
    EXPECT_FALSE(book().is_shown());
}

}  // namespace

namespace {

// A drop-down flag left set without a course (as a screen's closer may
// leave it) reads no list out of range.
TEST_F(RecipeInTest, AnOpenDropDownWithoutACourseIsClosedSafely) {
    book().set_flag(1);
    book().dropdown_open = 1;
    ASSERT_EQ(book().course_tab, -1);
    screen_input::left_press(int16_t(RecipeIn::book_x() + 20), int16_t(RecipeIn::book_y() + 300));
    EXPECT_EQ(book().on_detect(0), 1);
    EXPECT_EQ(book().dropdown_open, 0);
}

}  // namespace

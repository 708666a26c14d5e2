// The staff screen's course lists on a small recipe table of the five
// courses: a candidate's leading recipe entries on the hire page, and the
// shown chef's known recipes filtered by the restaurant's food menu.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodOrder.h"
#include "firm/food/FoodOrderArray.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Group.h"
#include "game/GameWorld.h"
#include "game/characters/StaffRes.h"
#include "game/tables/StaffConstants.h"
#include "screens/food/Food.h"
#include "screens/staff/Staff.h"
#include "shell/window/DisplayMode.h"
#include "support/ScratchFolder.h"
#include "support/ScreenInput.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "view/city/CityView.h"
#include "writers/DataWriters.h"
#include "writers/FoodTables.h"
#include "writers/StaffTables.h"

namespace {

// Three recipes of each course: records 3(c - 1) + 1 to 3c are of course c.
constexpr const char* course_codes[5] = {"BRE", "APP", "SOUP", "MAIN", "DES"};

class CourseListTest : public game_test::GameWorld {
  protected:
    void SetUp() override {
        GameWorld::SetUp();
        screen_input::reset_input();
        set_display_mode(1);
        std::vector<writers::RecipeRow> rows;
        std::vector<std::pair<std::string, std::string>> types;
        for (int c = 0; c < 5; ++c) {
            types.push_back({course_codes[c], course_codes[c]});
            for (int k = 1; k <= 3; ++k) {
                const std::string code = std::string(course_codes[c]) + std::to_string(k);
                rows.push_back({code, "Recipe " + code, course_codes[c], {"FR"}});
            }
        }
        dir.write("RESOURCE/STD.SET",
                  writers::make_data_set("STD", "standard",
                                         {{"RECIPTYP", writers::code_name_table(types).bytes()},
                                          {"RECIPCLS", writers::code_name_table({{"FR", "French"}}).bytes()},
                                          {"RECIPE", writers::recipe_table(rows).bytes()},
                                          {"RECIPING", writers::recipe_ingredient_table().bytes()},
                                          {"SETREQIR", writers::set_quota_table({1, 1, 1, 1, 1}).bytes()}}));
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        recipe_res.init();
        ASSERT_EQ(recipe_res.get_recipe_count(), 15);
        shown = firm(add_firm(1, player, 0));
        city_view.firm_under_selection = shown;
        staff_res.set_record_count(0);
        chef_panel.open(0, 0, 0, 0, 0, 1, 0);
    }
    void TearDown() override {
        chef_panel.hide();
        chef_panel.close();
        city_view.firm_under_selection = nullptr;
        staff_res.set_record_count(0);
        food_order_array.delete_all();
        recipe_array.delete_all();
        recipe_res.deinit();
        game_set.deinit();
        screen_input::reset_input();
        GameWorld::TearDown();
    }
    // A chef candidate on offer whose recipe entries are these records.
    void add_chef_candidate(const std::vector<int16_t>& recipes) {
        group_array.get(player)->as_player_group()->restore_tables({}, {1});
        staff_res.set_record_count(1);
        StaffRecord* r = staff_res.get_staff_info(1);
        r->number = 1;
        r->kind = 2;
        r->offered = 1;
        std::strcpy(r->name, "Candidate");
        for (StaffSpeciality& s : r->specialities) s = {0, 0.0f};
        for (size_t i = 0; i < recipes.size() && i < size_t(StaffRecord::speciality_slots); ++i)
            r->specialities[i] = {recipes[i], 40.0f};
    }
    static int rows_of(int course) { return chef_panel.courses[course - 1].count; }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    Firm* shown = nullptr;
};

TEST_F(CourseListTest, TheHirePageListsTheCandidatesLeadingRecipeEntries) {
    const struct {
        const char* what;
        std::vector<int16_t> recipes;
        int rows[5];
        int total;  // headers and rows
    } cases[] = {
        {"fifteen entries", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {3, 3, 3, 3, 3}, 20},
        {"the third entry 0", {4, 10, 0, 13, 14}, {0, 1, 0, 1, 0}, 4},
        {"a recipe beyond the table", {7, 99, -2, 8}, {0, 0, 2, 0, 0}, 3},
    };
    for (const auto& c : cases) {
        add_chef_candidate(c.recipes);
        chef_panel.load_images();
        chef_panel.show();
        chef_panel.person_kind = ChefIn::kind_chef;
        chef_panel.page = ChefIn::page_hire;
        chef_panel.selected_chef_candidate = 1;
        chef_panel.no_chef_candidate = 0;
        chef_panel.build_course_lists();
        for (int course = 1; course <= 5; ++course)
            EXPECT_EQ(rows_of(course), c.rows[course - 1]) << c.what << ", course " << course;
        EXPECT_EQ(chef_panel.course_rows, c.total) << c.what;
        chef_panel.hide();
    }
}

TEST_F(CourseListTest, TheHirePageListsFollowTheCandidateAndEmptyWhenNoneIsLeft) {
    // Record 1 knows a breakfast and a main dish, record 2 two soups.
    add_chef_candidate({1, 10});
    staff_res.set_record_count(2);
    StaffRecord* second = staff_res.get_staff_info(2);
    *second = *staff_res.get_staff_info(1);
    second->number = 2;
    for (StaffSpeciality& s : second->specialities) s = {0, 0.0f};
    second->specialities[0] = {7, 40.0f};
    second->specialities[1] = {8, 40.0f};
    group_array.get(player)->as_player_group()->restore_tables({}, {1, 1});
    chef_panel.load_images();
    chef_panel.show();
    chef_panel.person_kind = ChefIn::kind_chef;
    chef_panel.page = ChefIn::page_hire;
    chef_panel.find_chef_candidate = 1;
    chef_panel.select_first_candidates();
    chef_panel.build_course_lists();
    ASSERT_EQ(chef_panel.selected_chef_candidate, 1);
    EXPECT_EQ(rows_of(1), 1);
    EXPECT_EQ(rows_of(4), 1);

    chef_panel.step_person(1);
    ASSERT_EQ(chef_panel.selected_chef_candidate, 2);
    EXPECT_EQ(rows_of(1), 0) << "the next candidate's lists, not the first's";
    EXPECT_EQ(rows_of(3), 2);
    EXPECT_EQ(rows_of(4), 0);

    // Both taken: the number stays on the last one, its lists go.
    staff_res.get_staff_info(1)->unit_id = 98;
    staff_res.get_staff_info(2)->unit_id = 99;
    chef_panel.step_person(1);
    ASSERT_EQ(chef_panel.no_chef_candidate, 1);
    for (int course = 1; course <= 5; ++course) EXPECT_EQ(rows_of(course), 0) << "course " << course;
    EXPECT_EQ(chef_panel.course_rows, 0);
    chef_panel.build_course_lists();
    EXPECT_EQ(chef_panel.course_rows, 0) << "a later rebuild lists nothing either";

    // A candidate on offer again is found while shown, with its lists.
    staff_res.get_staff_info(2)->unit_id = 0;
    chef_panel.process();
    ASSERT_EQ(chef_panel.no_chef_candidate, 0);
    EXPECT_EQ(chef_panel.selected_chef_candidate, 2);
    EXPECT_EQ(rows_of(3), 2);
    chef_panel.hide();
}

TEST_F(CourseListTest, DisplaySkillIsTheScaledMeanOfTheCategorySkillsAtMost100) {
    add_chef_candidate({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    for (StaffSpeciality& s : staff_res.get_staff_info(1)->specialities) s.level = 100;
    // The staff table's weights of a category's recipe count and mean level.
    const float count_weight = chef_skill_count_weight, level_weight = chef_skill_level_weight;
    chef_skill_count_weight = 5;
    chef_skill_level_weight = 0.5f;
    const struct {
        const char* factor;
        bool capped;
    } cases[] = {{"1000", true}, {"0.01", false}};
    for (const auto& c : cases) {
        const std::string text = game_test::clock_parameters + "{CHEF}\n[DISPSKIL]" + c.factor + "\n";
        game_play_res.deinit();
        game_play_res.parse_text(text.data(), uint32_t(text.size()));
        chef_panel.close();
        chef_panel.open(0, 0, 0, 0, 0, 1, 0);
        chef_panel.page = ChefIn::page_hire;
        const float skill = chef_panel.get_display_skill(1);
        if (c.capped) {
            EXPECT_FLOAT_EQ(skill, 100.0f) << c.factor;
        } else {
            EXPECT_GT(skill, 0.0f) << c.factor;
            EXPECT_LT(skill, 100.0f) << c.factor;
        }
    }
    chef_skill_count_weight = count_weight;
    chef_skill_level_weight = level_weight;
    chef_panel.page = ChefIn::page_status;
    EXPECT_FLOAT_EQ(chef_panel.get_display_skill(1), 0.0f)
        << "outside the hire page a record number means nothing";
}

TEST_F(CourseListTest, TheMenuFilterListsOnlyTheMenusRecipesWhileARestaurantIsShown) {
    const int16_t id = unit_array.add_unit(2);
    shown->add_staff_id(id);
    UnitChef* chef = unit_array.get(id)->as_chef();
    for (int16_t r : {1, 5, 9, 14}) chef->add_recipe_experience(r, 50);
    chef_panel.load_images();
    chef_panel.show();
    chef_panel.on_draw(2);
    ASSERT_EQ(chef_panel.selected_chef, id);
    chef_panel.person_kind = ChefIn::kind_chef;
    chef_panel.page = ChefIn::page_status;
    const struct {
        const char* what;
        uint8_t filter;
        bool restaurant;
        int rows;
    } cases[] = {
        {"every known recipe", 1, true, 4},
        {"the menu's recipes of a restaurant without a menu", 2, true, 0},
        {"no restaurant: the filter lets all through", 2, false, 4},
    };
    for (const auto& c : cases) {
        city_view.firm_under_selection = c.restaurant ? shown : nullptr;
        chef_panel.recipe_filter = c.filter;
        chef_panel.build_course_lists();
        int rows = 0;
        for (int course = 1; course <= 5; ++course) rows += rows_of(course);
        EXPECT_EQ(rows, c.rows) << c.what;
    }
    city_view.firm_under_selection = shown;
}

TEST_F(CourseListTest, TheQueueListsTheDishesNoCookHasStarted) {
    FoodMenuDish soup, main;
    soup.recipe_id = recipe_array.add_recipe(8, 0, 0);
    main.recipe_id = recipe_array.add_recipe(11, 0, 0);
    auto order = [&](FoodMenuDish* dish, int32_t state) {
        const int16_t n = food_order_array.create_order(shown->id, 0, 0, dish, nullptr, 1, 1.0f, 0);
        if (state) food_order_array.get(n)->set_state(state);
        return n;
    };
    order(&soup, 0);
    order(&main, 0);
    order(&soup, 1);  // a cook has started it
    order(&main, 3);  // cooked and taken away
    chef_panel.load_images();
    chef_panel.show();
    EXPECT_EQ(chef_panel.count_waiting_dishes(), 2);
    chef_panel.update_queue_range();
    EXPECT_EQ(chef_panel.order_scroll.get_max(), 0) << "two dishes fit the five rows";
    for (int i = 0; i < 6; ++i) order(&soup, 0);
    chef_panel.update_queue_range();
    EXPECT_EQ(chef_panel.order_scroll.get_max(), 8 - chef_panel.order_rows_visible + 1);
    city_view.firm_under_selection = nullptr;
    EXPECT_EQ(chef_panel.count_waiting_dishes(), 0) << "no restaurant, no queue";
}

TEST_F(CourseListTest, AClickOnTheCookedDishOpensTheRecipeBookOnIt) {
    FoodMenuDish soup;
    soup.recipe_id = recipe_array.add_recipe(8, 0, 0);
    const int16_t n = food_order_array.create_order(shown->id, 0, 0, &soup, nullptr, 1, 1.0f, 0);
    const int16_t id = unit_array.add_unit(2);
    shown->add_staff_id(id);
    chef_panel.load_images();
    chef_panel.show();
    chef_panel.on_draw(2);
    chef_panel.person_kind = ChefIn::kind_chef;
    chef_panel.page = ChefIn::page_dishes;
    EXPECT_EQ(chef_panel.count_waiting_dishes(), 1);

    screen_input::left_press(40, 280);
    EXPECT_EQ(chef_panel.detect_input(), 0) << "an idle chef's picture takes no click";
    unit_array.get(id)->as_chef()->take_order(*food_order_array.get(n));
    ASSERT_NE(chef_panel.cooking_recipe(), nullptr);
    EXPECT_EQ(chef_panel.cooking_recipe()->record, 8);
    EXPECT_EQ(chef_panel.count_waiting_dishes(), 0) << "a dish being cooked leaves the queue";
    recipe_menu_interface.select_recipe(0);
    EXPECT_EQ(chef_panel.detect_input(), 1);
    EXPECT_EQ(recipe_menu_interface.selected_recipe, soup.recipe_id);
    EXPECT_EQ(recipe_menu_interface.get_flag(), 1);
    EXPECT_FALSE(chef_panel.get_flag()) << "the other screens closed";
    recipe_menu_interface.hide();
}

}  // namespace

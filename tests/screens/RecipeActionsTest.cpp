// The recipe book's actions and tests on the model: adding to the food menu
// and the set menus with their messages, copies, the rank text, the quality
// figure, the quality tests of the rows, the bar's qualities, and the
// plate's turning, tilt stops and the lock after the drop-down closes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RecipeWorld.h"
#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/view/CameraSetting.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/food/Ingredient.h"
#include "firm/food/IngredientArray.h"
#include "firm/food/RecipeArray.h"
#include "game/tables/UnitConstants.h"
#include "interior/goods/InventoryArray.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "writers/TxrWriter.h"

namespace {

using recipe_test::RecipeWorld;

class RecipeActionsTest : public RecipeWorld {
  protected:
    void SetUp() override {
        RecipeWorld::SetUp();
        for (const TxtListTable& t : txt_list)
            if (std::string(t.name) == "T_RECIPE")
                dir.write_text("RESOURCE/T_RECIPE.TXR", make_txr_text("recipes", t.lines, t.count));
        txt_recipe.load_recipe();
        for (int i = 0; i < course_count; ++i) saved_max[i] = recipe_max[i];
        for (int i = 0; i < course_count; ++i) recipe_max[i] = 8;
    }
    void TearDown() override {
        for (int i = 0; i < course_count; ++i) recipe_max[i] = saved_max[i];
        txt_recipe.deinit();
        RecipeWorld::TearDown();
    }
    static RecipeIn& book() { return recipe_menu_interface; }
    FoodMenu* open_in_restaurant() {
        Firm* f = firm(add_firm(1, player));
        city_view.firm_under_selection = f;
        book().show(0, 0, 0, 0, 0, 0, nullptr);
        book().set_flag(1);
        return f->get_food_menu();
    }
    static std::string message() { return book().message_popup.get_message(); }
    // Adds the recipe as the book's selection at a price.
    static void add(int32_t recipe, float price) {
        book().select_recipe(recipe);
        book().price = price;
        book().message_popup.close();
        book().add_to_food_menu();
    }
    int16_t saved_max[course_count] = {};
};

TEST_F(RecipeActionsTest, TheFoodMenuTakesACourseUpToItsLimit) {
    FoodMenu* menu = open_in_restaurant();
    ASSERT_NE(menu, nullptr);
    recipe_max[3] = 3;  // main courses
    add(steak, 12);
    EXPECT_EQ(message(), txt_recipe.recipe_recipein_18("Steak"));
    EXPECT_TRUE(book().message_popup.is_open());
    add(steak, 14.5f);
    EXPECT_EQ(message(), txt_recipe.recipe_recipein_19("Steak")) << "another price: updated";
    EXPECT_FLOAT_EQ(menu->get_dish(menu->find_dish(steak))->price, 14.5f);
    add(coq, 10);
    const int16_t copy = recipe_array.add_recipe(recipe_array.get(pasta)->record, 0, 0);
    add(copy, 9);
    ASSERT_EQ(menu->get_dish_count(), 3);
    add(pasta, 9);
    EXPECT_EQ(message(), txt_recipe.recipe_recipein_11("Main")) << "a fourth main course";
    EXPECT_EQ(menu->find_dish(pasta), 0);
    add(steak, 20);
    EXPECT_EQ(message(), txt_recipe.recipe_recipein_11("Main"))
        << "one already there is not updated at the limit";
    EXPECT_FLOAT_EQ(menu->get_dish(menu->find_dish(steak))->price, 14.5f);
    add(cake, 4);
    EXPECT_EQ(message(), txt_recipe.recipe_recipein_18("Cake")) << "another course has room";
}

TEST_F(RecipeActionsTest, SetMenusTakeARecipeOnceAndRefuseBreakfasts) {
    FoodMenu* menu = open_in_restaurant();
    ASSERT_NE(menu, nullptr);
    book().set_menu_target = 1;
    add(steak, 12);
    EXPECT_EQ(message(), txt_recipe.recipe_recipein_28("Steak", 1));
    EXPECT_NE(menu->find_dish(steak), 0) << "the set puts the dish on the menu";
    add(steak, 12);
    EXPECT_EQ(message(), txt_recipe.recipe_recipein_15(1));
    add(coq, 12);
    EXPECT_EQ(message(), txt_recipe.recipe_recipein_14("Main", 1)) << "the quota of one main course";
    book().set_menu_target = 2;
    add(pancake, 3);
    EXPECT_EQ(message(), txt_recipe.recipe_recipein_28("Pancake", 2));
    add(omelet, 3);
    EXPECT_EQ(message(), txt_recipe.recipe_recipein_16()) << "a breakfast refused";
}

TEST_F(RecipeActionsTest, WithoutARestaurantNothingIsAdded) {
    book().show(0, 0, 0, 0, 0, 0, nullptr);
    book().set_flag(1);
    add(steak, 12);
    EXPECT_FALSE(book().message_popup.is_open());
}

TEST_F(RecipeActionsTest, CopiesAreNumberedAndTakeTheChoices) {
    book().show(0, 0, 0, 0, 0, 0, nullptr);
    book().select_recipe(steak);
    Ingredient* tomato = ingredient_array.get(choice_of(steak, "TOMATO"));
    tomato->quality = 40;
    tomato->supplier = supplier_record("S02");
    ingredient_array.get(choice_of(steak, "CREAM"))->chosen = 0;
    recipe_array.get(steak)->seen = 1;
    std::vector<int16_t> copies;
    for (int k = 0; k < 2; ++k) {
        const int before = recipe_array.size();
        book().duplicate_recipe();
        ASSERT_EQ(recipe_array.size(), before + 1);
        copies.push_back(int16_t(recipe_array.size()));
        EXPECT_EQ(message(), txt_recipe.recipe_recipein_2(recipe_array.get(copies.back())->name));
    }
    EXPECT_STREQ(recipe_array.get(copies[0])->name, "Steak 2");
    EXPECT_STREQ(recipe_array.get(copies[1])->name, "Steak 3");
    EXPECT_EQ(book().selected_recipe, steak) << "the selection stays on the source";
    for (int16_t c : copies) {
        const Recipe* r = recipe_array.get(c);
        EXPECT_EQ(r->seen, 0) << "drawn as new";
        ASSERT_EQ(r->get_ingredient_count(), 3);
        const Ingredient* t = ingredient_array.get(choice_of(c, "TOMATO"));
        EXPECT_EQ(t->quality, 40);
        EXPECT_EQ(t->supplier, supplier_record("S02"));
        EXPECT_NE(t->number, tomato->number) << "a choice of its own";
        EXPECT_EQ(ingredient_array.get(choice_of(c, "CREAM"))->chosen, 0);
    }
}

TEST_F(RecipeActionsTest, TheRankTextFollowsTheMenu) {
    EXPECT_STREQ(RecipeIn::rank_text(steak), txt_recipe.recipe_recipein_8()) << "no restaurant";
    FoodMenu* menu = open_in_restaurant();
    EXPECT_STREQ(RecipeIn::rank_text(steak), txt_recipe.recipe_recipein_8()) << "not on the menu";
    menu->add_dish(steak, 10, 1, "", 0);
    EXPECT_STREQ(RecipeIn::rank_text(steak), txt_recipe.recipe_recipein_9()) << "never served";
    FoodMenuDish* dish = menu->get_dish(menu->find_dish(steak));
    dish->times_served = 3;
    dish->rank = 2;
    EXPECT_STREQ(RecipeIn::rank_text(steak), "2");
}

TEST_F(RecipeActionsTest, TheQualityFigureRoundsHalvesUpAndReadsAsInParentheses) {
    const Recipe& r = *recipe_array.get(steak);
    const RecipeRecord& rec = *recipe_res.get_recipe(r.record);
    const struct {
        int choices;
        const char* text;
    } cases[] = {{0, "0%"}, {62 * 2 - rec.base_quality, "(62%)"}};
    const_cast<RecipeRecord&>(rec).base_quality = 0;
    for (int i = 1; i <= r.get_ingredient_count(); ++i) r.get_ingredient(i)->quality = 0;
    EXPECT_STREQ(Misc::format_number(-RecipeIn::quality_figure(r, rec), 3), cases[0].text);
    const_cast<RecipeRecord&>(rec).base_quality = 63;
    for (int i = 1; i <= r.get_ingredient_count(); ++i) r.get_ingredient(i)->quality = 60;
    EXPECT_EQ(RecipeIn::quality_figure(r, rec), 62) << "61.5 rounds up";
    EXPECT_STREQ(Misc::format_number(-RecipeIn::quality_figure(r, rec), 3), cases[1].text);
}

TEST_F(RecipeActionsTest, EquipmentImagesByTypeAndKitchen) {
    const struct {
        int16_t type;
        bool have;
        const char* name;
    } cases[] = {{9, true, "ry_proc"},   {10, false, "rn_frid"}, {11, true, "ry_gril"},
                 {12, false, "rn_micr"}, {15, true, "ry_stov"},  {14, false, "rn"}};
    for (const auto& c : cases) {
        char name[16];
        RecipeIn::equipment_image(c.type, c.have, name, sizeof name);
        EXPECT_STREQ(name, c.name);
    }
}

TEST_F(RecipeActionsTest, WhenTheQualityMayBeSet) {
    book().show(0, 0, 0, 0, 0, 0, nullptr);
    book().set_flag(1);
    book().select_recipe(steak);
    // Cream comes in qualities; the tomatoes are secret; salt has one quality.
    const int16_t cream = choice_of(steak, "CREAM"), tomato = choice_of(steak, "TOMATO"),
                  salt = choice_of(steak, "SALT");
    ASSERT_TRUE(ingred_res.get(ingredient_number("CREAM"))->graded);
    ASSERT_TRUE(ingred_res.get(ingredient_number("TOMATO"))->secret);
    ASSERT_FALSE(ingred_res.get(ingredient_number("SALT"))->graded);
    EXPECT_FALSE(book().can_set_quality(tomato)) << "a secret ingredient";
    EXPECT_FALSE(book().can_set_quality(salt)) << "an ingredient of one quality";
    Ingredient& c = *ingredient_array.get(cream);
    EXPECT_TRUE(book().can_set_quality(cream));
    struct Case {
        const char* what;
        void (*set)(Ingredient&, RecipeIn&);
        void (*undo)(Ingredient&, RecipeIn&);
    };
    const Case cases[] = {
        {"not chosen", [](Ingredient& i, RecipeIn&) { i.chosen = 0; },
         [](Ingredient& i, RecipeIn&) { i.chosen = 1; }},
        {"a supplier", [](Ingredient& i, RecipeIn&) { i.supplier = 1; },
         [](Ingredient& i, RecipeIn&) { i.supplier = 0; }},
        {"ingredient view", [](Ingredient&, RecipeIn& b) { b.ingredient_view = 1; },
         [](Ingredient&, RecipeIn& b) { b.ingredient_view = 0; }},
        {"script view", [](Ingredient&, RecipeIn& b) { b.script_view = 1; },
         [](Ingredient&, RecipeIn& b) { b.script_view = 0; }},
        {"drop-down open", [](Ingredient&, RecipeIn& b) { b.dropdown_open = 1; },
         [](Ingredient&, RecipeIn& b) { b.dropdown_open = 0; }},
        {"message open", [](Ingredient&, RecipeIn& b) { b.message_popup.open(); },
         [](Ingredient&, RecipeIn& b) { b.message_popup.close(); }},
        {"preview open", [](Ingredient&, RecipeIn& b) { b.preview_popup.open(); },
         [](Ingredient&, RecipeIn& b) { b.preview_popup.close(); }},
    };
    for (const Case& k : cases) {
        k.set(c, book());
        EXPECT_FALSE(book().can_set_quality(cream)) << k.what;
        k.undo(c, book());
        EXPECT_TRUE(book().can_set_quality(cream)) << "after " << k.what;
    }

    // The offer view: not while the chef assignment carries the ingredient.
    book().offer_view = 1;
    EXPECT_TRUE(book().can_set_quality(cream));
    const int16_t carried = inventory_array.create(1, ingredient_number("CREAM"), 1, 50, 1, 0);
    std::vector<int16_t>& chosen =
        const_cast<std::vector<int16_t>&>(chef_assignment_panel.get_chosen_items());
    chosen.push_back(carried);
    EXPECT_FALSE(book().can_set_quality(cream)) << "carried for the offer";
    chosen.clear();
    book().offer_view = 0;
    inventory_array.delete_all();

    ingredient_array.delete_ingredient(cream);
    EXPECT_FALSE(book().can_set_quality(cream)) << "a deleted choice";
    ingredient_array.delete_ingredient(tomato);
    EXPECT_FALSE(book().find_supplier_for_ingredient(tomato)) << "a deleted choice";
}

TEST_F(RecipeActionsTest, SuppliersOfTheCompanySellTheIngredient) {
    book().show(0, 0, 0, 0, 0, 0, nullptr);
    const int16_t tomato = choice_of(steak, "TOMATO"), cream = choice_of(steak, "CREAM");
    EXPECT_TRUE(book().find_supplier_for_ingredient(tomato));
    EXPECT_FALSE(book().find_supplier_for_ingredient(cream)) << "nobody sells cream";
    book().ingredient_view = 1;
    EXPECT_FALSE(book().find_supplier_for_ingredient(tomato)) << "not in the ingredient view";
    book().ingredient_view = 0;
}

TEST_F(RecipeActionsTest, TheQualityBarByPixel) {
    const struct {
        int d;
        int32_t quality;
    } cases[] = {{-3, 10}, {0, 10},  {1, 10},  {5, 10},  {6, 20}, {10, 20},
                 {11, 30}, {25, 50}, {26, 60}, {30, 60}, {50, 60}};
    for (const auto& c : cases) EXPECT_EQ(RecipeIn::bar_quality(c.d), c.quality) << c.d;
}

TEST_F(RecipeActionsTest, TheHeadingWrapsAndTurnsByFrameTime) {
    const float pi = 3.1415927f;
    EXPECT_FLOAT_EQ(RecipeIn::wrap_heading(pi), pi) << "pi stays";
    EXPECT_NEAR(RecipeIn::wrap_heading(-pi), pi, 1e-5f) << "-pi becomes pi";
    EXPECT_NEAR(RecipeIn::wrap_heading(pi + 0.5f), -pi + 0.5f, 1e-5f);
    EXPECT_NEAR(RecipeIn::wrap_heading(-pi - 0.5f), pi - 0.5f, 1e-5f);
    for (uint32_t ms : {20u, 40u}) {
        CameraSetting c = book().plate_view.get_camera();
        c.heading = 0;
        book().plate_view.set_camera(c);
        book().turn_plates(ms);
        EXPECT_FLOAT_EQ(book().plate_view.get_camera().heading, float(ms) / 7000.0f) << ms << " ms";
    }
    CameraSetting large = book().preview_view.get_camera();
    large.heading = 0;
    book().preview_view.set_camera(large);
    book().turn_plates(20);
    EXPECT_EQ(book().preview_view.get_camera().heading, 0.0f) << "the large view turns only while open";
}

TEST_F(RecipeActionsTest, TheTiltStopsAt20And90Degrees) {
    const int bx = RecipeIn::book_x(), by = RecipeIn::book_y();
    const int16_t px = int16_t(bx + 190), py = int16_t(by + 290);
    const struct {
        int16_t cursor_y;
        float tilt;
    } cases[] = {{int16_t(py - 2000), 1.5707964f}, {int16_t(py + 2000), 0.3490658f}};
    for (const auto& c : cases) {
        mouse.tracks[0] = {px, py, 0, 0, 1, 4990, 0};
        mouse.left_held = 1;
        mouse.x = px;
        mouse.y = c.cursor_y;
        for (int k = 0; k < 5; ++k) ASSERT_TRUE(RecipeIn::drag_view(book().plate_view));
        EXPECT_FLOAT_EQ(book().plate_view.get_camera().pitch, c.tilt);
    }
    mouse.left_held = 0;
    EXPECT_FALSE(RecipeIn::drag_view(book().plate_view)) << "no button held";
}

}  // namespace

namespace {

TEST_F(RecipeActionsTest, ASecretIngredientIsAlwaysOptional) {
    book().show(0, 0, 0, 0, 0, 0, nullptr);
    book().select_recipe(steak);
    // The steak needs its secret tomatoes, salt and cream.
    ASSERT_EQ(book().required_rows.size() + book().optional_rows.size(), 3u);
    ASSERT_EQ(book().optional_rows.size(), 1u);
    EXPECT_EQ(book().optional_rows[0]->ingredient_id, choice_of(steak, "TOMATO"));
    EXPECT_EQ(book().required_rows[0]->ingredient_id, choice_of(steak, "SALT")) << "the recipe's order";
    EXPECT_EQ(book().required_rows[1]->ingredient_id, choice_of(steak, "CREAM"));
    book().select_recipe(coq);
    EXPECT_EQ(book().required_rows.size() + book().optional_rows.size(), 1u) << "rebuilt for the next recipe";
    book().reset();
    EXPECT_TRUE(book().required_rows.empty() && book().optional_rows.empty()) << "reset frees the rows";
}

}  // namespace

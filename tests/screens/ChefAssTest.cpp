// The chef assignment panel on a small world: the chef list and its
// stepping, opening on a dish with or without its cook, the assign toggle
// and the ingredient ticks kept across chefs, one tick per ingredient, what
// OK, Reset and Cancel write to the dish, the items a recipe lists, the
// gauges' widths and the contest mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "firm/CookCont.h"
#include "firm/food/Ingredient.h"
#include "firm/food/Recipe.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "screens/ChefPanelsWorld.h"
#include "screens/staff/PanelBars.h"
#include "screens/staff/Staff.h"
#include "support/ShownPlace.h"
#include "writers/ChefPanelImages.h"

namespace {

class ChefAssTest : public chef_panels::ChefPanelsWorld {
  protected:
    void SetUp() override {
        ChefPanelsWorld::SetUp();
        ASSERT_EQ(panel.open(-1, -1, 0, 0, 0, 1, 0), 1);
    }
    void TearDown() override {
        panel.hide();
        panel.close();
        ChefPanelsWorld::TearDown();
    }
    void open(int16_t dish) {
        panel.show(dish);
        draw(panel);
    }
    void press(Button& b) {
        click(panel, b);
        draw(panel);
    }
    // Item button n (from 1) of the visible rows.
    void tick(int n) { press(*panel.get_item_button(n)); }
    std::vector<int16_t> ticked() const {
        std::vector<int16_t> ids;
        for (int n = 1; n <= panel.get_item_count(); ++n)
            if (panel.get_item_button(n)->is_down())
                ids.push_back(int16_t(panel.get_item_button(n)->get_user_value()));
        return ids;
    }
    std::vector<int16_t> links() const {
        std::vector<int16_t> ids;
        for (int k = 1; k <= dish().get_inventory_count(); ++k) ids.push_back(dish().get_inventory_item(k));
        return ids;
    }
    int16_t current_id() const { return panel.get_chef_id(panel.get_current()); }

    ChefAss panel{"test chef assignment"};
};

TEST_F(ChefAssTest, ChefsInReverseStaffOrderWithoutHiddenOnesAndSteppingWraps) {
    UnitChef* a = add_chef();
    add_chef(true);
    const int16_t waiter = unit_array.add_unit(Unit::type_server);
    shop->add_staff_id(waiter);
    UnitChef* b = add_chef();
    UnitChef* c = add_chef();
    open(dish_number);
    ASSERT_EQ(panel.get_chef_count(), 3) << "the hidden chef and the waiter are left out";
    EXPECT_EQ(panel.get_chef_id(1), c->unit_number);
    EXPECT_EQ(panel.get_chef_id(2), b->unit_number);
    EXPECT_EQ(panel.get_chef_id(3), a->unit_number);
    EXPECT_EQ(panel.get_current(), 1);

    press(panel.get_previous_button());
    EXPECT_EQ(panel.get_current(), 3) << "previous on the first shows the last";
    press(panel.get_next_button());
    EXPECT_EQ(panel.get_current(), 1) << "next on the last shows the first";
    press(panel.get_next_button());
    EXPECT_EQ(panel.get_current(), 2);
}

TEST_F(ChefAssTest, OneChefHasNoPreviousOrNext) {
    UnitChef* only = add_chef();
    open(dish_number);
    ASSERT_EQ(panel.get_chef_count(), 1);
    EXPECT_FALSE(panel.get_previous_button().is_active());
    EXPECT_FALSE(panel.get_next_button().is_active());
    click_at(panel, int16_t(panel.get_next_button().x1 + 2), int16_t(panel.get_next_button().y1 + 2));
    EXPECT_EQ(current_id(), only->unit_number);
    EXPECT_TRUE(panel.get_figure().get_view() != nullptr);
}

TEST_F(ChefAssTest, OpensOnTheDishsCookWithItsItemsTickedElseOnTheFirstChef) {
    UnitChef* first_in_staff = add_chef();
    UnitChef* cook = add_chef();
    add_chef();
    const int16_t t = carry(cook, tomato, 60), c = carry(cook, cream, 70);
    carry(cook, salt, 50);

    open(dish_number);
    EXPECT_EQ(panel.get_current(), 1) << "without a cook the first chef of the list";
    EXPECT_FALSE(panel.get_toggle().is_down());
    EXPECT_EQ(panel.get_assigned_chef(), 0);

    panel.hide();
    dish().chef = int16_t(cook->unit_number);
    dish().add_inventory_item(t);
    dish().add_inventory_item(c);
    open(dish_number);
    EXPECT_EQ(panel.get_current(), 2) << "the cook is the list's second chef";
    EXPECT_TRUE(panel.get_toggle().is_down());
    EXPECT_EQ(panel.get_assigned_chef(), cook->unit_number);
    ASSERT_EQ(panel.get_item_count(), 3);
    std::vector<int16_t> down = ticked();
    std::sort(down.begin(), down.end());
    EXPECT_EQ(down, (std::vector<int16_t>{t, c}));
    EXPECT_NE(first_in_staff->unit_number, cook->unit_number);
}

TEST_F(ChefAssTest, TicksNeedTheToggleAndStayAcrossNextAndPrevious) {
    UnitChef* cook = add_chef();
    add_chef();
    const int16_t t = carry(cook, tomato, 60), c = carry(cook, cream, 70);
    carry(cook, salt, 50);
    open(dish_number);
    press(panel.get_next_button());
    ASSERT_EQ(current_id(), cook->unit_number);
    ASSERT_EQ(panel.get_item_count(), 3);

    tick(1);
    EXPECT_TRUE(ticked().empty()) << "with the toggle up the rows take no click";

    press(panel.get_toggle());
    ASSERT_TRUE(panel.get_toggle().is_down());
    tick(1);
    tick(2);
    ASSERT_EQ(ticked().size(), 2u);
    press(panel.get_next_button());
    EXPECT_NE(current_id(), cook->unit_number);
    EXPECT_FALSE(panel.get_toggle().is_down()) << "the other chef is not assigned";
    press(panel.get_previous_button());
    EXPECT_TRUE(panel.get_toggle().is_down());
    std::vector<int16_t> down = ticked();
    std::sort(down.begin(), down.end());
    EXPECT_EQ(down, (std::vector<int16_t>{t, c}));

    press(panel.get_ok_button());
    EXPECT_FALSE(panel.is_shown());
    EXPECT_EQ(dish().chef, cook->unit_number);
    std::vector<int16_t> linked = links();
    std::sort(linked.begin(), linked.end());
    EXPECT_EQ(linked, (std::vector<int16_t>{t, c}));
}

TEST_F(ChefAssTest, UntickingTheToggleUnassignsAndOkWritesNobody) {
    UnitChef* cook = add_chef();
    const int16_t t = carry(cook, tomato, 60);
    dish().chef = int16_t(cook->unit_number);
    dish().add_inventory_item(t);
    open(dish_number);
    ASSERT_TRUE(panel.get_toggle().is_down());
    ASSERT_EQ(ticked(), std::vector<int16_t>{t});

    press(panel.get_toggle());
    EXPECT_EQ(panel.get_assigned_chef(), 0);
    EXPECT_TRUE(ticked().empty());
    press(panel.get_ok_button());
    EXPECT_EQ(dish().chef, 0);
    EXPECT_EQ(dish().get_inventory_count(), 0);
}

TEST_F(ChefAssTest, OneTickPerIngredient) {
    UnitChef* cook = add_chef();
    carry(cook, tomato, 40);
    const int16_t better = carry(cook, tomato, 90);
    open(dish_number);
    press(panel.get_toggle());
    ASSERT_EQ(panel.get_item_count(), 2) << "two tomatoes of different qualities";
    tick(1);
    tick(2);
    EXPECT_EQ(ticked(), std::vector<int16_t>{better}) << "ticking the second unticks the first";
}

TEST_F(ChefAssTest, ResetUnlinksAtOnceEvenWhenThenCancelled) {
    UnitChef* cook = add_chef();
    const int16_t t = carry(cook, tomato, 60), c = carry(cook, cream, 70);
    dish().chef = int16_t(cook->unit_number);
    dish().add_inventory_item(t);
    dish().add_inventory_item(c);
    open(dish_number);
    press(panel.get_reset_button());
    EXPECT_TRUE(ticked().empty());
    EXPECT_EQ(dish().get_inventory_count(), 0) << "Reset writes at once";
    press(panel.get_cancel_button());
    EXPECT_FALSE(panel.is_shown());
    EXPECT_EQ(dish().get_inventory_count(), 0);
    EXPECT_EQ(dish().chef, cook->unit_number) << "Cancel writes nothing else";
}

TEST_F(ChefAssTest, TheRowsListOnlyChosenIngredientsOfTheRecipe) {
    UnitChef* cook = add_chef();
    const int16_t t = carry(cook, tomato, 60);
    const int16_t c = carry(cook, cream, 60);
    carry(cook, ingred_res.find_ingredient("EGG"), 60);                       // not in the recipe
    cook->add_inventory_item(InventoryItem::kind_item, tomato, 1, 60, 1.0f);  // an item, not an ingredient
    Recipe* recipe = recipe_array.get(soup);
    ASSERT_NE(recipe, nullptr);
    recipe->add_ingredients(cream, 60, 1, 0, 0);  // the cream's choice no longer chosen
    open(dish_number);
    ASSERT_EQ(panel.get_item_count(), 1);
    EXPECT_EQ(panel.get_item_button(1)->get_user_value(), t);
    EXPECT_NE(t, c);

    panel.hide();
    recipe->record = int16_t(recipe_res.get_recipe_count() + 3);  // a damaged save's recipe
    open(dish_number);
    EXPECT_EQ(panel.get_item_count(), 0) << "a recipe outside the table lists nothing";
}

TEST_F(ChefAssTest, WithoutADishTheFirstChefShowsAndOkOnlyHides) {
    UnitChef* cook = add_chef();
    carry(cook, tomato, 60);
    open(int16_t(dish_number + 5));
    EXPECT_EQ(panel.get_dish(), nullptr);
    EXPECT_EQ(current_id(), cook->unit_number);
    EXPECT_EQ(panel.get_item_count(), 0);
    press(panel.get_ok_button());
    EXPECT_FALSE(panel.is_shown());
    EXPECT_EQ(dish().chef, 0);

    city_view.firm_under_selection = nullptr;
    open(dish_number);
    EXPECT_EQ(panel.get_chef_count(), 0) << "no restaurant, no chef";
    press(panel.get_ok_button());
    EXPECT_EQ(dish().chef, 0);
}

TEST_F(ChefAssTest, OfferModeStepsThroughTheChefsAndOkWritesTheOffer) {
    UnitChef* a = add_chef();
    UnitChef* b = add_chef();
    const int16_t t = carry(b, tomato, 60), c = carry(b, cream, 70);
    carry(a, salt, 50);
    int16_t offer_chef = 0;
    std::vector<int16_t> offer_items = {c};
    std::vector<int16_t> figures;
    ChefAss::OfferLink link{soup, &offer_chef, &offer_items, [&figures](int16_t u) { figures.push_back(u); }};

    panel.show_for_offer(int16_t(b->unit_number), link);
    draw(panel);
    EXPECT_TRUE(panel.is_offer_mode());
    EXPECT_FALSE(panel.get_toggle().is_visible()) << "no toggle in offer mode";
    EXPECT_EQ(current_id(), b->unit_number) << "the offer's chef first";
    ASSERT_EQ(panel.get_item_count(), 2);
    EXPECT_EQ(ticked(), std::vector<int16_t>{c}) << "the offer's chosen item starts ticked";

    press(panel.get_next_button());
    EXPECT_EQ(current_id(), a->unit_number);
    EXPECT_EQ(panel.get_item_count(), 1);
    press(panel.get_previous_button());
    EXPECT_EQ(ticked(), std::vector<int16_t>{c}) << "rebuilt from the offer's list";
    press(panel.get_reset_button());
    EXPECT_TRUE(ticked().empty());
    EXPECT_EQ(offer_items, std::vector<int16_t>{c}) << "Reset writes nothing to the offer";
    tick(1);
    press(panel.get_ok_button());
    EXPECT_FALSE(panel.is_shown());
    EXPECT_FALSE(panel.is_offer_mode());
    EXPECT_EQ(offer_chef, b->unit_number);
    EXPECT_EQ(figures, std::vector<int16_t>{int16_t(b->unit_number)});
    EXPECT_EQ(offer_items, std::vector<int16_t>{t});

    offer_chef = 0;
    city_view.firm_under_selection = nullptr;
    panel.show_for_offer(0, link);
    draw(panel);
    EXPECT_EQ(panel.get_current(), -1) << "no chefs: none current";
    press(panel.get_ok_button());
    EXPECT_FALSE(panel.is_shown());
    EXPECT_EQ(offer_chef, 0) << "OK only hides";
    EXPECT_EQ(offer_items, std::vector<int16_t>{t});
}

TEST(ChefAssGauges, OnePixelAtZeroAndEightyAtAHundred) {
    const struct {
        float value;
        int assignment, picker;
    } cases[] = {{0, 1, 1}, {50, 40, 29}, {100, 80, 58}, {-5, 1, 1}, {250, 80, 58}};
    for (const auto& c : cases) {
        EXPECT_EQ(panel_bars::gauge_pixels(c.value, ChefAss::gauge_span), c.assignment) << c.value;
        EXPECT_EQ(panel_bars::gauge_pixels(c.value, Cust4Sel::gauge_span), c.picker) << c.value;
    }
}

TEST_F(ChefAssTest, ContestModeWritesTheContestsListOnOkOnly) {
    ShownPlace shown;
    Place& place = *shown.place;
    place.cook_cont.chosen_recipe = soup;
    UnitChef* cook = add_chef();
    const int16_t t = carry(cook, tomato, 60), c = carry(cook, cream, 70);
    place.cook_cont.get_chosen_ingredient_list().add(c);

    panel.show_for_contest(int16_t(cook->unit_number));
    draw(panel);
    EXPECT_TRUE(panel.is_contest_mode());
    EXPECT_FALSE(panel.get_toggle().is_visible()) << "no toggle in contest mode";
    ASSERT_EQ(panel.get_item_count(), 2);
    EXPECT_EQ(ticked(), std::vector<int16_t>{c}) << "the contest's chosen item starts ticked";
    tick(1);
    press(panel.get_cancel_button());
    EXPECT_EQ(place.cook_cont.get_chosen_ingredient_list().size(), 1) << "Cancel leaves the list";
    EXPECT_TRUE(panel.get_toggle().is_visible()) << "hiding shows the toggle again";

    panel.show_for_contest(int16_t(cook->unit_number));
    draw(panel);
    tick(1);
    press(panel.get_ok_button());
    IdList<int16_t>& chosen = place.cook_cont.get_chosen_ingredient_list();
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen.find_last(t) != 0, true);
    EXPECT_EQ(chosen.find_last(c) != 0, true);

    panel.show_for_contest(int16_t(shop->get_staff_count() + 999));
    draw(panel);
    EXPECT_EQ(panel.get_chef_count(), 0) << "no such chef: an empty page";
    press(panel.get_ok_button());
    EXPECT_EQ(chosen.size(), 0) << "OK then empties the list";
}

}  // namespace

TEST(ChefPanelImages, EveryPictureHasAShortNameOfItsOwnAndAColour) {
    for (int set : {writers::chef_assignment_set, writers::chef_picker_set, writers::chef_portrait_set}) {
        const auto rows = writers::chef_panel_rows(set);
        EXPECT_FALSE(rows.empty());
        std::set<std::string> names;
        for (const auto& r : rows) {
            SCOPED_TRACE(r.name);
            EXPECT_LE(r.name.size(), 8u);
            EXPECT_TRUE(names.insert(r.name).second) << "named once";
            EXPECT_NE(writers::chef_panel_colour(set, r.name), 0u);
        }
    }
}

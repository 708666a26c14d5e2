// The customer screen on a small world: the list of a restaurant's
// customers, stepping through it, the shown customer replaced when its unit
// goes, the gauges' and icons' counts, the offer state and button, the
// complaint and order scroll ranges and the swallowed Esc.
#include <gtest/gtest.h>

#include <memory>

#include "firm/Firm.h"
#include "firm/food/RecipeArray.h"
#include "game/Game.h"
#include "game/GameWorld.h"
#include "game/tables/UnitConstants.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "support/ScreenInput.h"
#include "unit/UnitArray.h"
#include "unit/opinions/OpinionArray.h"
#include "unit/opinions/OpinionRes.h"
#include "unit/people/UnitCustomer.h"
#include "unit/people/UnitStaff.h"
#include "unit/streets/VisitorArray.h"
#include "view/city/CityView.h"
#include "writers/CustomerImages.h"

namespace {

class CustomInTest : public game_test::GameWorld {
  protected:
    void SetUp() override {
        GameWorld::SetUp();
        screen_input::reset_input();
        sys.now = 100000;
        firm_id = add_firm(1, player, Firm::state_open);
        shop = firm(firm_id);
        city_view.firm_under_selection = shop;
        customer_panel.open(-1, -1, 0, 0, 0, 1, 0);
    }
    void TearDown() override {
        customer_panel.hide();
        customer_panel.close();
        city_view.firm_under_selection = nullptr;
        opinion_res.free();
        screen_input::reset_input();
        sys.now = 0;
        GameWorld::TearDown();
    }
    UnitCustomer* add_customer(Firm* f) {
        auto* c = static_cast<UnitCustomer*>(unit_array.add(std::make_unique<UnitCustomer>()));
        f->add_staff_id(int16_t(c->unit_number));
        return c;
    }
    void open_on(int entry) {
        customer_panel.set_open();
        customer_panel.show();
        customer_panel.build_list();
        customer_panel.select(customer_panel.entries[entry - 1].unit, entry);
    }

    int firm_id = 0;
    Firm* shop = nullptr;
};

TEST(CustomInCounts, BudgetWaitingAndComplaintIcons) {
    const struct {
        int value, budget, waiting, complaints;
    } cases[] = {
        {0, 0, 1, 0},   {1, 1, 1, 1},   {7, 1, 1, 4},    {10, 1, 1, 5},   {20, 1, 2, 10},
        {21, 2, 2, 11}, {60, 3, 3, 30}, {100, 5, 5, 50}, {119, 5, 5, 60}, {200, 5, 5, 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CustomIn::budget_image_count(c.value), c.budget) << "budget " << c.value;
        EXPECT_EQ(CustomIn::waiting_icon_count(c.value), c.waiting) << "minutes " << c.value;
        EXPECT_EQ(CustomIn::complaint_icon_count(c.value), c.complaints) << "seriousness " << c.value;
    }
    EXPECT_EQ(CustomIn::waiting_icon_count(-5), 1) << "a clock gone back counts as no wait";
}

TEST(CustomInCounts, GaugesCutWholeRowsFromTheTop) {
    const struct {
        float fill;
        int cut;
    } cases[] = {{0.0f, 10}, {1.0f, 0}, {0.5f, 5}, {0.25f, 7}, {-1.0f, 10}, {2.0f, 0}};
    for (const auto& c : cases) EXPECT_EQ(CustomIn::gauge_cut_rows(c.fill), c.cut) << c.fill;
}

TEST_F(CustomInTest, ListsOnlyTheRestaurantsCustomersInItsOrder) {
    customer_panel.build_list();
    EXPECT_EQ(customer_panel.list_count, 0) << "an empty restaurant";

    UnitCustomer* a = add_customer(shop);
    auto* waiter = static_cast<UnitStaff*>(unit_array.add(std::make_unique<UnitStaff>()));
    shop->add_staff_id(int16_t(waiter->unit_number));
    UnitCustomer* b = add_customer(shop);
    add_customer(firm(add_firm(1, rival, Firm::state_open)));
    customer_panel.build_list();
    ASSERT_EQ(customer_panel.list_count, 2) << "staff and another restaurant's guests are not listed";
    EXPECT_EQ(customer_panel.entries[0].unit, a->unit_number);
    EXPECT_EQ(customer_panel.entries[1].unit, b->unit_number);

    city_view.firm_under_selection = nullptr;
    customer_panel.build_list();
    EXPECT_EQ(customer_panel.list_count, 0) << "no restaurant, no list";
}

TEST_F(CustomInTest, TheListHoldsAtMost499) {
    for (int i = 0; i < 510; ++i) add_customer(shop);
    customer_panel.build_list();
    EXPECT_EQ(customer_panel.list_count, CustomIn::max_entries);
    EXPECT_EQ(customer_panel.list_bar.get_max(), CustomIn::max_entries - (customer_panel.list_rows - 1));
}

TEST_F(CustomInTest, BackAndNextWrapThroughTheList) {
    UnitCustomer* c[3] = {add_customer(shop), add_customer(shop), add_customer(shop)};
    open_on(3);
    customer_panel.following = 1;
    customer_panel.step(+1);
    EXPECT_EQ(customer_panel.selected_index, 1);
    EXPECT_EQ(customer_panel.shown_unit, c[0]->unit_number) << "next from the third shows the first";
    EXPECT_EQ(customer_panel.following, 0) << "stepping stops the camera following";
    customer_panel.step(-1);
    EXPECT_EQ(customer_panel.shown_unit, c[2]->unit_number) << "back from the first shows the third";
    for (int i = 0; i < 4; ++i) customer_panel.step(+1);
    EXPECT_EQ(customer_panel.shown_unit, c[0]->unit_number) << "held next steps on and on";
}

TEST_F(CustomInTest, AGoneCustomerIsReplacedByTheNextWithWrapThenNone) {
    UnitCustomer* c[3] = {add_customer(shop), add_customer(shop), add_customer(shop)};
    open_on(3);
    unit_array.remove(c[2]->unit_number);
    customer_panel.process();
    EXPECT_EQ(customer_panel.shown_unit, c[0]->unit_number) << "the search wraps to the first";
    EXPECT_EQ(customer_panel.selected_index, 1);

    open_on(1);
    unit_array.remove(c[0]->unit_number);
    customer_panel.process();
    EXPECT_EQ(customer_panel.shown_unit, c[1]->unit_number) << "the one after it";
    EXPECT_EQ(customer_panel.selected_index, 2);

    unit_array.remove(c[1]->unit_number);
    customer_panel.process();
    EXPECT_EQ(customer_panel.shown_unit, 0) << "none left";
    EXPECT_EQ(customer_panel.selected_index, 0);
    EXPECT_EQ(customer_panel.shown_customer(), nullptr);
    EXPECT_EQ(customer_panel.on_draw(1), 1) << "the customer view draws without a customer";
    EXPECT_EQ(customer_panel.on_draw(4), 1);
}

TEST_F(CustomInTest, ARestaurantSwitchReturnsToTheList) {
    add_customer(shop);
    open_on(1);
    ASSERT_EQ(customer_panel.view, CustomIn::view_customer);
    customer_panel.return_to_list();
    EXPECT_EQ(customer_panel.view, CustomIn::view_list);
    EXPECT_FALSE(customer_panel.list_button.enabled);

    Firm* other = firm(add_firm(1, player, Firm::state_open));
    UnitCustomer* there = add_customer(other);
    city_view.firm_under_selection = other;
    customer_panel.build_list();
    ASSERT_EQ(customer_panel.list_count, 1);
    EXPECT_EQ(customer_panel.entries[0].unit, there->unit_number) << "the new restaurant's customers";
}

TEST_F(CustomInTest, StoryCharactersExpectMoreWhenTheirVisitorSaysNothing) {
    const struct {
        int16_t special, story;
        uint8_t expectation;
        int shown;
    } cases[] = {{0, 1, 0, 0}, {3, 1, 0, 80}, {3, 4, 0, 100}, {3, 2, 0, 60}, {3, 1, 35, 35}};
    for (const auto& k : cases) {
        UnitCustomer* c = add_customer(shop);
        const int v = visitor_array.add_visitor();
        visitor_array.get(v)->special_id = k.special;
        visitor_array.get(v)->expectation2 = k.expectation;
        c->visitor_id = v;
        c->story_character_id = k.story;
        EXPECT_EQ(CustomIn::shown_expectation(*c), k.shown) << k.special << " " << k.story;
    }
}

TEST_F(CustomInTest, TheOfferButtonIsHiddenInEarlyScenarios) {
    const int16_t saved = offer_escape_id;
    offer_escape_id = 5;
    const struct {
        int scenario;
        bool shown;
    } cases[] = {{0, true}, {1, false}, {4, false}, {5, true}, {9, true}};
    for (const auto& k : cases) {
        game.scenario = k.scenario;
        EXPECT_EQ(customer_panel.offer_button_shown(), k.shown) << k.scenario;
    }
    game.scenario = 0;
    offer_escape_id = saved;
}

TEST_F(CustomInTest, OfferStateWithoutARecipeTable) {
    UnitCustomer* c = add_customer(shop);
    open_on(1);
    c->wanted_recipe = 7;  // no RECIPE records are loaded
    EXPECT_EQ(customer_panel.get_offer_state(), 0);
    c->offered_recipe = 12;  // not a live recipe
    EXPECT_EQ(customer_panel.get_offer_state(), 0) << "an offer of a deleted recipe was never made";
    customer_panel.shown_unit = 0;
    EXPECT_EQ(customer_panel.get_offer_state(), 0);
}

TEST_F(CustomInTest, ComplaintAndOrderScrollRanges) {
    display_mode.width = 640;
    display_mode.height = 480;
    customer_panel.close();
    customer_panel.open(-1, -1, 0, 0, 0, 1, 0);
    ASSERT_EQ(customer_panel.complaint_rows, 3);
    ASSERT_EQ(customer_panel.order_rows, 5);
    UnitCustomer* c = add_customer(shop);
    open_on(1);
    customer_panel.update_complaint_scroll();
    EXPECT_EQ(customer_panel.complaint_bar.get_max(), 0) << "no opinions";
    opinion_res.set_definitions({OpinionDef{}});
    for (int i = 0; i < 4; ++i) opinion_array.add(1, int16_t(c->unit_number), int16_t(firm_id));
    ASSERT_EQ(c->get_opinion_count(), 4);
    customer_panel.update_complaint_scroll();
    EXPECT_EQ(customer_panel.complaint_bar.get_max(), 2) << "four opinions in three rows";

    c->selected_count = 6;
    for (int i = 1; i <= 6; ++i) c->get_slot(i)->kind = 6;
    customer_panel.tab = CustomIn::tab_order;
    customer_panel.on_draw(1);
    EXPECT_EQ(customer_panel.order_bar.get_max(), 3) << "six foods and the favourite line in five rows";
    display_mode.width = 800;
    display_mode.height = 600;
}

TEST_F(CustomInTest, DishesOfDeletedRecipesAndUnknownRecordsDrawNoName) {
    UnitCustomer* c = add_customer(shop);
    c->selected_count = 3;
    c->get_slot(1)->kind = 2;
    c->get_slot(1)->item = 42;  // no such recipe
    c->get_slot(2)->kind = 6;
    c->get_slot(2)->item = 9999;  // no such beverage
    c->get_slot(3)->kind = 4;
    c->get_slot(3)->item = -3;
    c->wanted_recipe = 30000;  // outside the RECIPE table
    c->offered_recipe = 77;
    open_on(1);
    for (int16_t tab : {CustomIn::tab_profile, CustomIn::tab_order, CustomIn::tab_complaints}) {
        customer_panel.tab = tab;
        for (uint8_t layer : {1, 2, 4})
            EXPECT_EQ(customer_panel.on_draw(layer), 1) << tab << " " << int(layer);
    }
    EXPECT_EQ(customer_panel.get_offer_state(), 0);
}

TEST_F(CustomInTest, EscIsSwallowedAndNothingIsTakenWhileClosed) {
    add_customer(shop);
    open_on(1);
    mouse.event_type = int32_t(InputEventType::KeyPress);
    mouse.key_char = 27;
    EXPECT_EQ(customer_panel.on_detect(0), 1);
    customer_panel.hide();
    EXPECT_EQ(customer_panel.on_detect(0), 0);
    EXPECT_EQ(customer_panel.on_draw(1), 0);
    EXPECT_EQ(customer_panel.hide_time, sys.now);
}

TEST_F(CustomInTest, TexturesAreReleasedTenSecondsAfterHiding) {
    customer_panel.set_open();
    customer_panel.show();
    customer_panel.hide();
    customer_panel.images_loaded = 1;
    sys.now += 9999;
    customer_panel.process();
    EXPECT_EQ(customer_panel.images_loaded, 1);
    sys.now += 1;
    customer_panel.process();
    EXPECT_EQ(customer_panel.images_loaded, 0);
    EXPECT_EQ(customer_panel.hide_time, 0u);
}

}  // namespace

TEST(CustomerImages, EveryPictureLiesInsideTheSheetAndApartFromTheOthers) {
    const auto rows = writers::customer_rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        EXPECT_LE(r.name.size(), 8u) << r.name;
        EXPECT_TRUE(r.x1 >= 0 && r.y1 >= 0 && r.x2 < writers::customer_sheet_width &&
                    r.y2 < writers::customer_sheet_height)
            << r.name;
        EXPECT_NE(writers::customer_colour(r.name), 0u) << r.name;
        for (size_t j = 0; j < i; ++j) {
            const auto& o = rows[j];
            EXPECT_FALSE(r.x1 <= o.x2 && o.x1 <= r.x2 && r.y1 <= o.y2 && o.y1 <= r.y2)
                << r.name << " " << o.name;
        }
    }
}

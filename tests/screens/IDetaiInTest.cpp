// The item detail panel on a small restaurant: the scope selector and its
// list, a show on another item, the preview's build, turn and drag, the
// table page's list and bars, applying decorations across the scopes with
// the net cost check, the light page's sliders and scopes, and the
// information page's bars, description and status line.
#include <gtest/gtest.h>

#include <cmath>

#include "IDetaiInWorld.h"
#include "engine/device/Light.h"
#include "firm/food/FoodOrder.h"
#include "firm/food/FoodOrderArray.h"
#include "firm/money/Franchise.h"
#include "interior/goods/FoodLiftArray.h"

namespace {

using namespace item_detail_test;

class IDetaiInTest : public IDetaiInWorld {};

TEST_F(IDetaiInTest, ScopeArrowsCycleWithAndWithoutAFranchise) {
    const int32_t t = place_set(set_four, 10, 10);
    ASSERT_NE(t, 0);
    const struct {
        bool franchise;
        int next_steps, prev_steps;
        std::vector<int> next_scopes, prev_scopes;
    } cases[] = {
        {false, 4, 4, {1, 2, 0, 1}, {2, 1, 0, 2}},
        {true, 5, 5, {1, 2, 3, 0, 1}, {3, 2, 1, 0, 3}},
    };
    for (const auto& c : cases) {
        if (c.franchise) {
            ASSERT_NE(franchise_array.create_franchise(firm->id, 1), 0);
        }
        panel().show(IDetaiIn::page_table, t);
        EXPECT_EQ(panel().scope_entries.size(), c.franchise ? 4u : 3u);
        std::vector<int> seen;
        for (int n = 0; n < c.next_steps; ++n) {
            click(panel().next_scope_button);
            seen.push_back(panel().scope);
        }
        EXPECT_EQ(seen, c.next_scopes) << c.franchise;
        panel().scope = 0;
        seen.clear();
        for (int n = 0; n < c.prev_steps; ++n) {
            click(panel().prev_scope_button);
            seen.push_back(panel().scope);
        }
        EXPECT_EQ(seen, c.prev_scopes) << c.franchise;
        panel().hide();
    }
}

TEST_F(IDetaiInTest, TheScopeListClosesOnARightClickAndAPressOutsideAndPicksAnEntry) {
    const int32_t t = place_set(set_four, 10, 10);
    panel().show(IDetaiIn::page_table, t);
    click_at(100, 377);
    ASSERT_TRUE(panel().is_scope_list_open());
    click_at(300, 300, 1);
    EXPECT_FALSE(panel().is_scope_list_open()) << "a right click anywhere";
    click_at(100, 377);
    ASSERT_TRUE(panel().is_scope_list_open());
    click_at(30, 445);
    EXPECT_TRUE(panel().is_scope_list_open()) << "a press inside that hits no entry";
    click_at(240, 300);
    EXPECT_FALSE(panel().is_scope_list_open()) << "a press outside the list";
    click_at(100, 377);
    for (auto& e : panel().scope_entries) e.button.mark_drawn();
    EXPECT_EQ(click_at(100, 385 + 17 + 5), 1);
    EXPECT_EQ(panel().scope, 1);
    EXPECT_FALSE(panel().is_scope_list_open());
    // Opening the item list closes the scope list.
    click_at(100, 377);
    click_at(150, 315);
    EXPECT_TRUE(panel().is_item_list_open());
    EXPECT_FALSE(panel().is_scope_list_open());
}

TEST_F(IDetaiInTest, AShowOnAnotherItemResetsTheScopeAndRebuildsListsAndPreview) {
    const int32_t t = place_set(set_four, 10, 10);
    const int32_t lamp = ground->add_item(ceiling_light, 0, 30, 10, 0);
    ASSERT_NE(lamp, 0);
    panel().show(IDetaiIn::page_table, base_of(t));
    EXPECT_EQ(panel().item_id, t) << "a table base stands for its set's top";
    EXPECT_EQ(panel().actor_numbers.size(), 4u) << "the whole set";
    panel().scope = 2;
    panel().open_item_list();
    panel().selected_item = 2;
    panel().show(IDetaiIn::page_light, lamp);
    EXPECT_EQ(panel().scope, 0);
    EXPECT_EQ(panel().item_id, lamp);
    EXPECT_EQ(panel().selected_item, 0);
    EXPECT_EQ(panel().actor_numbers.size(), 1u);
    EXPECT_EQ(panel().item_entries.front().value, -1);
    panel().hide();
    EXPECT_TRUE(panel().actor_numbers.empty());
    EXPECT_FALSE(panel().is_item_list_open());
}

TEST_F(IDetaiInTest, ThePreviewTurnsAtItsPitchAndADragFromOutsideTurnsNothing) {
    const int32_t lamp = ground->add_item(ceiling_light, 0, 30, 10, 0);
    panel().show(IDetaiIn::page_light, lamp);
    CameraSetting c = panel().preview.get_camera();
    const float heading = c.heading;
    sys.frame_ms = 1000;
    panel().process();
    c = panel().preview.get_camera();
    EXPECT_NEAR(c.heading, heading - 0.3f, 1e-5f);
    EXPECT_NEAR(c.pitch, 0.34906584f, 1e-7f);
    sys.frame_ms = 5000;
    panel().process();
    EXPECT_NEAR(panel().preview.get_camera().heading, heading - 0.6f, 1e-5f) << "at most 1000 ms a frame";

    // Light page: the viewport (66, 100)-(181, 215).
    const float before = panel().preview.get_camera().heading;
    press_at(30, 150);
    mouse.x = 120, mouse.y = 150;
    panel().on_detect(0);
    EXPECT_EQ(panel().preview.get_camera().heading, before) << "pressed outside";
    screen_input::reset_input();
    press_at(150, 150);
    mouse.x = 110;
    EXPECT_EQ(panel().on_detect(0), 0);
    EXPECT_NEAR(panel().preview.get_camera().heading, before - 0.1f, 1e-5f);
    sys.frame_ms = 0;
}

TEST_F(IDetaiInTest, TheItemListOffersDecorationsOfTheKindAndSizeAndWraps) {
    const int32_t t = place_set(set_four, 10, 10);
    panel().show(IDetaiIn::page_table, t);
    // Kind 0 (steak house): the French basket and the 2 x 1 bowl are left out.
    EXPECT_EQ(entry_values(), (std::vector<int>{-1, candle, vase, grill}));
    EXPECT_EQ(panel().selected_item, 0);
    click(panel().prev_item_button);
    EXPECT_EQ(panel().selected_item, 3) << "from no decoration to the last";
    click(panel().next_item_button);
    EXPECT_EQ(panel().selected_item, 0) << "from the last to no decoration";
    click(panel().next_item_button);
    EXPECT_EQ(panel().chosen_decoration(), candle);

    // Without a restaurant every kind is offered.
    city_view.occupier_id = 0;
    city_view.firm_under_selection = nullptr;
    panel().show(IDetaiIn::page_table, t);
    EXPECT_EQ(entry_values(), (std::vector<int>{-1, candle, vase, basket, grill}));
}

TEST_F(IDetaiInTest, TheListOpensOnTheStandingDecorationAndPicksAVisibleEntry) {
    const int32_t t = place_set(set_four, 10, 10);
    decorate(t, vase, 1, 1);
    panel().show(IDetaiIn::page_table, t);
    EXPECT_EQ(panel().selected_item, entry_of(vase));
    click_at(150, 315);
    ASSERT_TRUE(panel().is_item_list_open());
    // Three visible from entry 1: rows at 325, 378 and 431.
    for (auto& e : panel().item_entries) e.button.mark_drawn();
    panel().draw_item_list(0);
    EXPECT_EQ(click_at(100, 378 + 10), 1);
    EXPECT_EQ(panel().selected_item, 1);
    EXPECT_FALSE(panel().is_item_list_open());
    click_at(150, 315);
    click_at(300, 300, 1);
    EXPECT_FALSE(panel().is_item_list_open()) << "a right click closes it";
}

TEST_F(IDetaiInTest, BarsAverageTheSetAndAddTheDecorationUnscaled) {
    // A set of two rated 50 and 100: (46 + 93) / 2; a decoration of rating
    // 40 adds its 40 as it stands: (46 + 93 + 40) / 2.
    const int32_t t = place_set(set_two, 10, 10);
    ASSERT_NE(t, 0);
    panel().show(IDetaiIn::page_table, t);
    int16_t bar1 = 0, bar2 = 0;
    double upkeep = 0;
    panel().get_table_values(bar1, bar2, upkeep);
    EXPECT_EQ(bar1, 69);
    EXPECT_EQ(bar2, 93 / 2);
    EXPECT_DOUBLE_EQ(upkeep, 10 / 100.0 * 20);
    panel().selected_item = entry_of(candle);
    panel().get_table_values(bar1, bar2, upkeep);
    EXPECT_EQ(bar1, 89);
    // A top outside any set: empty bars, upkeep 0.
    panel().show(IDetaiIn::page_table, ground->add_item(top, 0, 30, 20, 0));
    panel().get_table_values(bar1, bar2, upkeep);
    EXPECT_EQ(bar1, 0);
    EXPECT_EQ(bar2, 0);
    EXPECT_EQ(upkeep, 0.0);
}

TEST_F(IDetaiInTest, SpotsFollowTheFacingAndTheSetSize) {
    const struct {
        int16_t set;
        int facing;
        int spots;
    } cases[] = {{set_three, 0, 1}, {set_four, 0, 2}, {set_four, 2, 2}};
    for (const auto& c : cases) {
        const int32_t t = place_set(c.set, 10, 10, c.facing);
        ASSERT_NE(t, 0);
        const Item& top_item = *item_array.get(t);
        std::vector<IDetaiIn::Target> list;
        EXPECT_EQ(panel().collect_decoration_targets(list, t, vase), 1);
        ASSERT_EQ(int(list.size()), c.spots) << c.set << " " << c.facing;
        EXPECT_EQ(list[0].x, top_item.x1 + 1);
        EXPECT_EQ(list[0].y, top_item.y1 + 1);
        if (c.spots == 2) {
            EXPECT_EQ(list[1].x, top_item.x2 - 1);
            EXPECT_EQ(list[1].y, c.facing == 2 ? top_item.y2 - 1 : top_item.y1 + 1);
        }
        ground->remove_placed_room(ground->get_placed_room_count(), 0);
    }
}

TEST_F(IDetaiInTest, ATopWithoutASetRefusesSilently) {
    const int32_t lone = ground->add_item(top, 0, 20, 20, 0);
    ASSERT_NE(lone, 0);
    panel().show(IDetaiIn::page_table, lone);
    panel().selected_item = entry_of(vase);
    EXPECT_EQ(panel().apply_decoration(), 0);
    EXPECT_FALSE(panel().message_box.is_open());
    std::vector<IDetaiIn::Target> list;
    EXPECT_EQ(panel().collect_decoration_targets(list, lone, vase), 0);
    EXPECT_TRUE(list.empty());
}

TEST_F(IDetaiInTest, TheNetCostIsCheckedBeforeAnythingChanges) {
    const struct {
        const char* what;
        float share;
        float cash;
        bool done;
    } cases[] = {
        {"30 - 0.5 x 10 = 25 against 24.99", 0.5f, 24.99f, false},
        {"30 - 0.5 x 10 = 25 against 25", 0.5f, 25.0f, true},
        {"30 - 0.75 x 10 = 22.5 against 22.49", 0.25f, 22.49f, false},
        {"30 - 0.75 x 10 = 22.5 against 22.5", 0.25f, 22.5f, true},
    };
    for (const auto& c : cases) {
        set_parameters(std::string(building_test::price_parameters) + "{ITEM$$$$}\r\n[writeOff]" +
                       std::to_string(c.share) + "\r\n");
        const int32_t t = place_set(set_three, 10, 10);
        decorate(t, candle, 1, 1);
        player()->set_cash(c.cash);
        panel().show(IDetaiIn::page_table, t);
        panel().selected_item = entry_of(vase);
        EXPECT_EQ(panel().apply_decoration(), c.done ? 1 : 0) << c.what;
        EXPECT_EQ(panel().message_box.is_open(), !c.done) << c.what;
        EXPECT_EQ(decorations_on(t), std::vector<int>{c.done ? vase : candle}) << c.what;
        panel().hide();
        ground->remove_placed_room(ground->get_placed_room_count(), 0);
        for (int n = ground->get_own_item_count(); n >= 1; --n) ground->remove_item(n, 0);
    }
}

TEST_F(IDetaiInTest, RemovingDecorationsNeverAsksForCashAndNothingToChangeCloses) {
    const int32_t t = place_set(set_four, 10, 10);
    decorate(t, vase, 1, 1);
    decorate(t, vase, 0, 1);
    player()->set_cash(0);
    panel().show(IDetaiIn::page_table, t);
    ASSERT_EQ(panel().selected_item, entry_of(vase));
    // Every spot carries the vase already: nothing booked, the panel closes.
    const float cash = player()->get_cash();
    panel().confirm_button.mark_drawn();
    EXPECT_EQ(click(panel().confirm_button), 1);
    EXPECT_FALSE(panel().is_shown());
    EXPECT_EQ(player()->get_cash(), cash);
    EXPECT_EQ(decorations_on(t).size(), 2u);
    // No decoration: both go, sold back, with no cash asked.
    panel().show(IDetaiIn::page_table, t);
    panel().selected_item = 0;
    EXPECT_EQ(panel().apply_decoration(), 1);
    EXPECT_TRUE(decorations_on(t).empty());
    EXPECT_GT(player()->get_cash(), 0.0f);
}

TEST_F(IDetaiInTest, ScopesCoverTheirTables) {
    ASSERT_NE(franchise_array.create_franchise(firm->id, 1), 0);
    Firm* other = add_firm(6, 6, 0, building_test::rest_3x2, 1, 1, 0);
    ASSERT_NE(other, nullptr);
    other->set_franchise(firm->get_franchise_id());
    const int32_t a = place_set(set_four, 10, 10);
    const int32_t b = place_set(set_four_b, 20, 10);
    const int32_t up = place_set(set_three, 10, 10, 0, upper);
    const int32_t far = place_set(set_three, 10, 10, 0, other->get_floor(1));
    ASSERT_TRUE(a && b && up && far);
    const struct {
        int scope;
        std::vector<bool> changed;  // a, b, up, far
    } cases[] = {{0, {true, false, false, false}},
                 {1, {true, false, true, false}},
                 {2, {true, true, true, false}},
                 {3, {true, true, true, true}}};
    for (const auto& c : cases) {
        for (int32_t t : {a, b, up, far}) {
            const Item& ti = *item_array.get(t);
            Floor& f = *floor_array.get(ti.floor_id);
            for (int n = f.get_own_item_count(); n >= 1; --n)
                if (const Item* i = item_array.get(f.get_own_item(n)); i && i->item_number == candle)
                    f.remove_item(n, 0);
        }
        panel().show(IDetaiIn::page_table, a);
        panel().scope = int8_t(c.scope);
        panel().selected_item = entry_of(candle);
        ASSERT_EQ(panel().apply_decoration(), 1);
        const int32_t tops[] = {a, b, up, far};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(!decorations_on(tops[k]).empty(), c.changed[size_t(k)]) << c.scope << " " << k;
        panel().hide();
    }
}

TEST_F(IDetaiInTest, TheTutorialGateMarksADecorationOfEveryTable) {
    const int32_t t = place_set(set_three, 10, 10);
    tutorial.lesson = 6;
    panel().show(IDetaiIn::page_table, t);
    panel().scope = IDetaiIn::scope_restaurant;
    panel().selected_item = entry_of(vase);
    EXPECT_EQ(click(panel().confirm_button), 1);
    EXPECT_EQ(tutorial_panel.values.item_confirmed, 1);
}

TEST_F(IDetaiInTest, LightValuesAreTruncatedThroughTheSliders) {
    const int32_t lamp = ground->add_item(ceiling_light, 0, 30, 10, 0);
    ItemLight& l = *item_array.get(lamp)->as_light();
    Light scene_light;
    scene_light.create(Light::POINT);
    const struct {
        float radius, intensity;
        int radius_position, intensity_position;
        float radius_after, intensity_after;
        bool with_scene_light;
    } cases[] = {
        {1234.9f, 0.755f, 1234, 75, 1234.0f, 0.75f, true},
        {2500.0f, 3.0f, 2000, 200, 2000.0f, 2.0f, false},
    };
    for (const auto& c : cases) {
        l.radius = c.radius, l.intensity = c.intensity;
        l.light = c.with_scene_light ? &scene_light : nullptr;
        panel().show(IDetaiIn::page_light, lamp);
        EXPECT_EQ(panel().radius_slider.get_position(), c.radius_position);
        EXPECT_EQ(panel().intensity_slider.get_position(), c.intensity_position);
        EXPECT_EQ(click(panel().confirm_button), 1);
        EXPECT_FALSE(panel().is_shown());
        EXPECT_EQ(l.radius, c.radius_after);
        EXPECT_FLOAT_EQ(l.intensity, c.intensity_after);
        if (c.with_scene_light) {
            EXPECT_EQ(scene_light.settings.range, c.radius_after);
            EXPECT_EQ(scene_light.settings.range2, c.radius_after);
            EXPECT_FLOAT_EQ(scene_light.settings.intensity, c.intensity_after);
        }
    }
    l.light = nullptr;
    // A deleted item: confirm keeps the panel open.
    panel().show(IDetaiIn::page_light, lamp);
    ground->remove_item_by_id(lamp, 0);
    EXPECT_EQ(click(panel().confirm_button), 1);
    EXPECT_TRUE(panel().is_shown());
}

TEST_F(IDetaiInTest, LightScopesSkipCandlesAndOtherItems) {
    ASSERT_NE(franchise_array.create_franchise(firm->id, 1), 0);
    Firm* other = add_firm(6, 6, 0, building_test::rest_3x2, 1, 1, 0);
    other->set_franchise(firm->get_franchise_id());
    const int32_t lamp = ground->add_item(ceiling_light, 0, 30, 10, 0);
    const int32_t lamp_b = ground->add_item(ceiling_light_b, 0, 32, 10, 0);
    const int32_t up_lamp = upper->add_item(ceiling_light, 0, 30, 10, 0);
    const int32_t far_lamp = other->get_floor(1)->add_item(ceiling_light_b, 0, 30, 10, 0);
    const int32_t t = place_set(set_three, 10, 10);
    decorate(t, candle, 1, 1);
    const int32_t candle_id =
        ground->find_own_item_at(item_array.get(t)->x1 + 1, item_array.get(t)->y1 + 1, 1);
    ASSERT_TRUE(lamp && lamp_b && up_lamp && far_lamp && candle_id);
    const int32_t lights[] = {lamp, lamp_b, up_lamp, far_lamp, candle_id};
    const struct {
        int scope;
        std::vector<bool> set;  // lamp, lamp_b, up_lamp, far_lamp, candle
    } cases[] = {{0, {true, false, false, false, false}},
                 {1, {true, false, true, false, false}},
                 {2, {true, true, true, false, false}},
                 {3, {true, true, true, true, false}}};
    for (const auto& c : cases) {
        for (int32_t id : lights) item_array.get(id)->as_light()->radius = 7;
        panel().show(IDetaiIn::page_light, lamp);
        panel().scope = int8_t(c.scope);
        panel().radius_slider.set_position(321);
        EXPECT_EQ(click(panel().confirm_button), 1);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(item_array.get(lights[k])->as_light()->radius == 321, c.set[size_t(k)])
                << c.scope << " " << k;
    }
}

TEST_F(IDetaiInTest, InformationBarsDescriptionAndStatusLines) {
    EXPECT_EQ(IDetaiIn::bar_length(50), 46);
    EXPECT_EQ(IDetaiIn::bar_length(100), 93);
    const int32_t plain = ground->add_item(bare, 0, 30, 10, 0);
    panel().show(IDetaiIn::page_info, plain);
    EXPECT_STREQ(panel().status_text(), "");

    // A food lift with 4 waiting orders and a maximum of 10.
    const int32_t lift = ground->add_item(lift_ground, 0, 2, 2, 0);
    ASSERT_NE(lift, 0);
    const int16_t lift_id = item_array.get(lift)->as_food_lift()->lift_id;
    for (int n = 0; n < 4; ++n) {
        FoodOrder order;
        order.set_food_lift(lift_id);
        firm->add_food_order(food_order_array.add_order(order));
    }
    panel().show(IDetaiIn::page_info, lift);
    EXPECT_STREQ(panel().status_text(), txt_idetail.idetail_id_21(4, 10));

    // A pick-up counter on a floor of no restaurant: text 22 with 0.
    Floor& loose = *floor_array.get(floor_array.create_floor(0, 1, 16, 16));
    const int32_t counter_id = loose.add_item(counter14, 0, 2, 2, 0);
    ASSERT_NE(counter_id, 0);
    panel().show(IDetaiIn::page_info, counter_id);
    EXPECT_STREQ(panel().status_text(), txt_idetail.idetail_id_22(0));
    const int32_t wash_id = ground->add_item(washer, 0, 40, 20, 0);
    panel().show(IDetaiIn::page_info, wash_id);
    EXPECT_STREQ(panel().status_text(), txt_idetail.idetail_id_23(firm->get_dirty_dish_count()));
    food_order_array.delete_all();
}

}  // namespace

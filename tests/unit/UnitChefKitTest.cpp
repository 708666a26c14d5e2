// A chef in the kit restaurant's kitchen cooks a dish and a drink through
// their cooking steps at the kitchen's stations and leaves them ready, with
// the cooking and ready minutes.
#include <gtest/gtest.h>

#include <set>

#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "unit/GuestFixture.h"
#include "unit/UnitOrders.h"
#include "unit/UnitTaskTable.h"
#include "unit/people/UnitChef.h"

namespace {

class UnitChefKit : public guest_test::GuestFixture {
  protected:
    Item* any_table() const {
        for (int n = 1; n <= floor->get_item_count(); ++n)
            if (Item* i = item_array.get(floor->get_item(n));
                i && i->as_table_base() && i->item_type != 4 && i->item_type != 5 && i->item_type != 7)
                return i;
        return nullptr;
    }
};

TEST_F(UnitChefKit, OrdersCookedThroughTheirStepsAndReady) {
    UnitChef* chef = hire(Unit::type_chef)->as_chef();
    ASSERT_NE(chef, nullptr);
    UnitCustomer* guest = enter(add_visitor());
    const Item* table = any_table();
    ASSERT_NE(table, nullptr);
    FoodMenu* menu = firm->get_food_menu();
    const int16_t dish = food_order_array.create_order(firm->id, int16_t(guest->unit_number), table->id,
                                                       menu->get_dish(1), nullptr, 1, 6.0f, 0);
    const int16_t drink = food_order_array.create_order(firm->id, int16_t(guest->unit_number), table->id,
                                                        nullptr, menu->get_drink(1), 6, 2.0f, 0);
    ASSERT_NE(dish, 0);
    ASSERT_NE(drink, 0);
    const float start = game_clock.minute;
    bool skipped_or_worked = false;
    std::set<int32_t> orders_seen;
    ASSERT_TRUE(run(40000,
                    [&] {
                        skipped_or_worked = skipped_or_worked || chef->destination.order >= 20;
                        if (chef->destination.order) orders_seen.insert(chef->destination.order);
                        return food_order_array.get(dish)->get_state() == FoodOrder::ready &&
                               food_order_array.get(drink)->get_state() == FoodOrder::ready;
                    }))
        << "dish " << food_order_array.get(dish)->get_state() << " drink "
        << food_order_array.get(drink)->get_state() << " task " << chef->task.task_id << " step "
        << chef->task.task_step;
    for (const int16_t id : {dish, drink}) {
        const FoodOrder* o = food_order_array.get(id);
        EXPECT_EQ(o->get_cook(), chef->unit_number);
        EXPECT_GE(o->get_cooking_minute(), start);
        EXPECT_GE(o->get_ready_minute(), o->get_cooking_minute());
        const Room* kitchen = room_array.get(o->get_kitchen_room());
        ASSERT_NE(kitchen, nullptr);
        EXPECT_EQ(kitchen->kind, 1) << "cooked in a kitchen";
    }
    EXPECT_TRUE(skipped_or_worked);
    EXPECT_GE(orders_seen.size(), 2u) << "the steps' cooking orders at the stations";
    EXPECT_EQ(chef->task.task_id, unit_task::chef_cook);
    EXPECT_EQ(chef->get_cooking_order_id(), 0);
}

// Without any station of the dish's first step the chef skips that step.
TEST_F(UnitChefKit, AStepWithoutItsStationIsSkipped) {
    UnitChef* chef = hire(Unit::type_chef)->as_chef();
    ASSERT_NE(chef, nullptr);
    UnitCustomer* guest = enter(add_visitor());
    FoodMenuDish* dish = firm->get_food_menu()->get_dish(1);
    const RecipeRecord* rec = recipe_res.get_recipe(recipe_array.get(dish->recipe_id)->record);
    const int16_t missing = rec->steps[0].value;
    ASSERT_NE(rec->steps[0].code, 0);
    for (int n = floor->get_item_count(); n >= 1; --n)
        if (const Item* i = item_array.get(floor->get_item(n)); i && i->item_type == missing)
            floor->remove_item_by_id(i->id, 0, 0);
    const int16_t id = food_order_array.create_order(firm->id, int16_t(guest->unit_number), any_table()->id,
                                                     dish, nullptr, 1, 6, 0);
    ASSERT_NE(id, 0);
    std::set<int32_t> stations;
    ASSERT_TRUE(run(40000, [&] {
        if (const Item* i = item_array.get(chef->work_item_id)) stations.insert(i->item_type);
        return food_order_array.get(id)->get_state() == FoodOrder::ready;
    }));
    EXPECT_EQ(stations.count(missing), 0u);
}

// Pouring for a drink it cooks, a chef puts the drink's model down beside
// itself, and takes it away with the pour; pouring for nothing, nothing.
TEST_F(UnitChefKit, PouringPutsTheCookedDrinksModelDownForThePour) {
    UnitChef* chef = hire(Unit::type_chef)->as_chef();
    ASSERT_NE(chef, nullptr);
    UnitCustomer* guest = enter(add_visitor());
    const int16_t id =
        food_order_array.create_order(firm->id, int16_t(guest->unit_number), any_table()->id, nullptr,
                                      firm->get_food_menu()->get_drink(1), 6, 2.0f, 0);
    ASSERT_NE(id, 0);
    const int16_t model = UnitChef::drink_appliance_item(id);
    ASSERT_NE(model, 0) << "the kit's drink has its model";
    const auto pour = [&] {
        chef->direction = chef->wanted_facing = 64;  // compass 2
        chef->set_action(UnitAction{});
        chef->destination = UnitDestination(24, 0, chef->get_loc_x(), chef->get_loc_y(), 0);
        ItemPlacement p;
        chef->call_order_start(24, p);
        for (int i = 0; i < 5 && chef->action.id != 113; ++i) chef->process_order();
    };
    const int items = floor->get_item_count();
    pour();
    ASSERT_EQ(chef->action.id, 113);
    EXPECT_EQ(chef->temp_item1_id, 0) << "no order cooked: the kit has no item of type 2";
    chef->take_order(*food_order_array.get(id));
    pour();
    ASSERT_EQ(chef->action.id, 113);
    const Item* placed = item_array.get(chef->temp_item1_id);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->item_number, model);
    EXPECT_EQ(placed->x1, chef->get_loc_x() + 3) << "beside the chef facing east";
    for (int i = 0; i < 10 && chef->destination.holds_order(); ++i) chef->process_order();
    EXPECT_EQ(chef->temp_item1_id, 0);
    EXPECT_EQ(floor->get_item_count(), items) << "taken away with the pour";
}

}  // namespace

// How chefs share out the restaurant's orders and carry them from waiting to
// ready: which order a chef takes, what taking, releasing and finishing
// write into the order, and task 8 starting task 9 on the order it took.
#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "firm/food/FoodMenu.h"
#include "interior/Floor.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemPlacement.h"
#include "system/Sys.h"
#include "unit/UnitArray.h"
#include "unit/UnitOrders.h"
#include "unit/UnitTaskTable.h"
#include "unit/people/UnitChef.h"

namespace {

class ChefCook : public server_test::ServerFixture {
  protected:
    void SetUp() override {
        ServerFixture::SetUp();
        table = ground->add_item(server_test::table_record, 0, 30, 4, 0, 0);
        ASSERT_NE(table, 0);
        chef = static_cast<UnitChef*>(person(6, 16, Unit::type_chef));
        other = static_cast<UnitChef*>(person(8, 18, Unit::type_chef));
        firm->get_food_menu()->add_dish(7, 9.0f, 2, "", 0);
        dish = firm->get_food_menu()->get_dish(1);
        ASSERT_NE(dish, nullptr);
    }
    FoodOrder* order(bool with_dish) {
        const int16_t n = food_order_array.create_order(
            firm->id, int16_t(guest->unit_number), table, with_dish ? dish : nullptr,
            with_dish ? nullptr : firm->get_food_menu()->get_drink(1), with_dish ? 2 : 6, 3.0f, 0);
        return food_order_array.get(n);
    }

    int32_t table = 0;
    UnitChef* chef = nullptr;
    UnitChef* other = nullptr;
    FoodMenuDish* dish = nullptr;
};

TEST_F(ChefCook, WhichOrderAChefTakes) {
    Unit* waiter = add_waiter(30, 8);
    const int16_t elsewhere = int16_t(other->unit_number);
    const struct {
        const char* what;
        int16_t assigned;  // the dish's own chef
        int32_t state;
        bool cooked_by_other, hidden_chef, hide_assigned, taken;
    } cases[] = {
        {"a waiting drink", 0, FoodOrder::waiting, false, false, false, true},
        {"being cooked", 0, FoodOrder::cooking, false, false, false, false},
        {"ready", 0, FoodOrder::ready, false, false, false, false},
        {"another chef cooks it", 0, FoodOrder::waiting, true, false, false, false},
        {"a hidden chef takes none", 0, FoodOrder::waiting, false, true, false, false},
        {"the dish is this chef's", -1, FoodOrder::waiting, false, false, false, true},
        {"the dish is another chef's", elsewhere, FoodOrder::waiting, false, false, false, false},
        {"its chef is hidden", elsewhere, FoodOrder::waiting, false, false, true, true},
        {"its chef is gone", 999, FoodOrder::waiting, false, false, false, true},
        {"its chef is no chef", int16_t(waiter->unit_number), FoodOrder::waiting, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dish->chef = c.assigned == -1 ? int16_t(chef->unit_number) : c.assigned;
        FoodOrder* o = order(c.assigned != 0);
        ASSERT_NE(o, nullptr);
        ASSERT_EQ(o->check(), 0);
        o->set_state(c.state);
        if (c.cooked_by_other) o->set_cook(elsewhere);
        chef->control_flags = uint8_t(c.hidden_chef ? chef->control_flags | Unit::flag_hidden_staff
                                                    : chef->control_flags & ~Unit::flag_hidden_staff);
        other->control_flags = uint8_t(c.hide_assigned ? other->control_flags | Unit::flag_hidden_staff
                                                       : other->control_flags & ~Unit::flag_hidden_staff);
        EXPECT_EQ(chef->find_order_to_cook(), c.taken ? o : nullptr);
        firm->finish_food_order(o->get_number());
        food_order_array.delete_order(o->get_number());
    }
}

TEST_F(ChefCook, TakingReleasingAndFinishingAnOrder) {
    FoodOrder* first = order(false);
    FoodOrder* second = order(true);
    game_clock.minute = 700;
    ASSERT_EQ(chef->find_order_to_cook(), first) << "the first of the list";
    chef->take_order(*first);
    EXPECT_EQ(first->get_cook(), chef->unit_number);
    EXPECT_EQ(first->get_state(), FoodOrder::cooking);
    EXPECT_EQ(first->get_kitchen_room(), kitchen_id);
    EXPECT_FLOAT_EQ(first->get_cooking_minute(), 700);
    EXPECT_EQ(chef->get_cooking_order(true), first);
    EXPECT_EQ(other->find_order_to_cook(), second) << "one cook an order";
    const float stamp = first->get_stamp();

    chef->release_order();
    EXPECT_EQ(first->get_state(), FoodOrder::waiting);
    EXPECT_EQ(first->get_cook(), 0);
    EXPECT_EQ(chef->get_cooking_order(false), nullptr);

    chef->take_order(*first);
    game_clock.minute = 712;
    chef->finish_order_cooked();
    EXPECT_EQ(first->get_state(), FoodOrder::ready);
    EXPECT_FLOAT_EQ(first->get_ready_minute(), 712);
    EXPECT_FLOAT_EQ(first->get_cooking_minute(), 700) << "kept";
    EXPECT_FLOAT_EQ(first->get_stamp(), stamp) << "the creation stamp unchanged";
    EXPECT_EQ(chef->get_cooking_order(false), nullptr);
    chef->release_order();
    EXPECT_EQ(first->get_state(), FoodOrder::ready) << "a finished order is not its own any more";
}

TEST_F(ChefCook, AnOrderWhoseSlotWasReusedIsNotItsOwn) {
    FoodOrder* o = order(false);
    chef->take_order(*o);
    const int16_t n = o->get_number();
    firm->finish_food_order(n);
    food_order_array.delete_order(n);
    sys.game_time += 500;
    FoodOrder* reused = order(false);
    ASSERT_EQ(reused->get_number(), n);
    EXPECT_EQ(chef->get_cooking_order(false), nullptr);
    chef->release_order();
    EXPECT_EQ(reused->get_state(), FoodOrder::waiting);
    EXPECT_EQ(reused->get_cook(), 0) << "another order untouched";
}

TEST_F(ChefCook, TaskEightTakesAnOrderAndPreparesIt) {
    FoodOrder* o = order(false);
    chef->process_frame();
    EXPECT_EQ(chef->task.task_id, unit_task::chef_prepare_food);
    ASSERT_EQ(chef->task_stack_depth, 1);
    EXPECT_EQ(chef->task_stack[0].task_id, unit_task::chef_cook);
    EXPECT_EQ(o->get_cook(), chef->unit_number);
    EXPECT_EQ(o->get_state(), FoodOrder::cooking);
    // The drink has no cooking steps here: the preparation fails and the
    // order waits again.
    for (int i = 0; i < 3 && chef->task.task_id == unit_task::chef_prepare_food; ++i) chef->process_frame();
    EXPECT_EQ(chef->task.task_id, unit_task::chef_cook);
    EXPECT_EQ(o->get_state(), FoodOrder::waiting);
    EXPECT_EQ(o->get_cook(), 0);
    chef->process_frame();
    ASSERT_EQ(o->get_cook(), chef->unit_number) << "taken again";
    chef->finish_subtask(1);
    EXPECT_EQ(o->get_state(), FoodOrder::ready) << "prepared: ready for the waiters";
    EXPECT_EQ(chef->get_cooking_order_id(), 0);
    FoodOrder* next = order(false);
    chef->process_frame();
    ASSERT_EQ(next->get_cook(), chef->unit_number);
    chef->pop_task();
    chef->end_task();
    EXPECT_EQ(next->get_state(), FoodOrder::waiting) << "let go when its cooking task ends";
    EXPECT_EQ(next->get_cook(), 0);
}

// At the freezer (27) and the microwave (29) a chef takes out what it
// cooks: the drink's kind for a drink, the dish's for a dish and for none.
class ChefHands : public ChefCook {
  protected:
    void SetUp() override {
        for (int t = 91; t <= 94; ++t) extra_items.push_back(item_test::item_row(18, t));
        carried_types = {91, 92, 93, 94};
        ChefCook::SetUp();
    }
    // The type in the hand once the order has taken it.
    int held_type(int32_t order) {
        chef->drop_carried_items(10, 1);
        chef->set_action(UnitAction{});
        chef->destination = UnitDestination(order, 0, chef->get_loc_x(), chef->get_loc_y(), 0);
        ItemPlacement p;
        chef->call_order_start(order, p);
        const int32_t holding = order == 27 ? 123 : 129;
        for (int i = 0; i < 10 && chef->action.id != holding; ++i) {
            game_clock.minute += 1;
            chef->process_order();
        }
        for (const CarriedSlot* group : {chef->carried_group1, chef->carried_group2})
            for (int k = 0; k < Unit::carried_slots; ++k)
                if (const Item* i = item_array.get(group[k].item_id)) return i->item_type;
        return 0;
    }
};

TEST_F(ChefHands, FreezerAndMicrowaveHandOutTheCookedOrdersKind) {
    FoodOrder* drink = order(false);
    FoodOrder* dish = order(true);
    const struct {
        FoodOrder* cooking;
        int32_t order;
        int type;
    } cases[] = {{nullptr, 27, 93}, {drink, 27, 91}, {dish, 27, 93},
                 {nullptr, 29, 94}, {drink, 29, 92}, {dish, 29, 94}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "order " << c.order << (c.cooking == drink ? " drink" : " dish"));
        chef->release_order();
        if (c.cooking) chef->take_order(*c.cooking);
        EXPECT_EQ(held_type(c.order), c.type);
    }
}

}  // namespace

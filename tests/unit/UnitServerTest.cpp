// The waiter: its carried orders and the stamp check of a reused order
// slot, the capacity formula, which ready orders it collects (kitchen
// counter, lift and porter, capacity 0), the wait for more orders, the table
// searches, clearing a table, three failed serves dropping an order, a dropped
// order taken off the tray, a set menu's courses, the assigned storey reset
// and the stored block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServerFixture.h"
#include "core/data/GamePlayRes.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodOrder.h"
#include "firm/food/FoodOrderArray.h"
#include "game/calendar/GameClock.h"
#include "game/tables/StaffConstants.h"
#include "interior/goods/FoodLiftArray.h"
#include "interior/items/ItemKinds.h"
#include "unit/UnitOrders.h"
#include "unit/people/UnitServer.h"

namespace {

using namespace walk_test;
using namespace server_test;

class UnitServerTest : public ServerFixture {
  protected:
    void SetUp() override {
        ServerFixture::SetUp();
        server_ddcp = 0, server_ddcf = 0, server_ddct = 3;  // capacity 3
        waiter = add_waiter(30, 5);
        firm->add_staff_id(int16_t(waiter->unit_number));
        table_a = ground->add_item(table_record, 0, 30, 16, 0, 0);
        table_b = ground->add_item(table_record, 0, 40, 16, 0, 0);
    }
    std::vector<int16_t> collected() {
        std::vector<FoodOrder*> list;
        waiter->collect_deliverable_orders(list);
        std::vector<int16_t> ids;
        for (const FoodOrder* o : list) ids.push_back(o->get_number());
        return ids;
    }
    ItemTable* table(int32_t id) { return item_array.get(id)->as_table_base(); }
    void at_step(int32_t step) {
        waiter->task = UnitTask{};
        waiter->task.task_id = unit_task::server_serve;
        waiter->task.task_step = step;
    }

    UnitServer* waiter = nullptr;
    int32_t table_a = 0, table_b = 0;
};

TEST_F(UnitServerTest, AReusedOrderSlotCountsAsAVanishedOrder) {
    waiter->set_order_capacity(3);
    FoodOrder* a = ready_order(table_a);
    FoodOrder* b = ready_order(table_b);
    waiter->add_carried_order(a->get_number(), a->get_stamp());
    waiter->add_carried_order(b->get_number(), b->get_stamp() + 1);  // a later order in that slot
    EXPECT_EQ(a->get_waiter(), waiter->unit_number);
    ASSERT_NE(waiter->get_carried_order(1, true), nullptr);
    EXPECT_EQ(waiter->get_carried_order(2, false), nullptr) << "stamps differ";
    waiter->drop_orders(true);
    ASSERT_EQ(waiter->get_carried_count(), 1);
    EXPECT_EQ(waiter->get_carried_order(1, true)->order_id, a->get_number());
    waiter->remove_carried_order(1);
    EXPECT_EQ(a->get_waiter(), 0) << "the order is free again";
    waiter->set_order_capacity(0);
    EXPECT_EQ(waiter->get_order_capacity(), 0);
}

TEST_F(UnitServerTest, CapacityIsTheSkillPowerFormulaTruncated) {
    struct Case {
        float p, f, t;
        int16_t expect;
    };
    // Skill 0 (no staff record): 0 ^ 0 is 1 in double, 0 ^ p is 0 for p > 0;
    // the sum truncates toward zero.
    for (const Case& c : {Case{0, 1, 2.9f, 3}, Case{1, 5, 2.5f, 2}, Case{0, 0, 0, 0}, Case{2, 1, -0.5f, 0},
                          Case{0, 2, -2.5f, 0}, Case{0, 1, -2.5f, -1}}) {
        SCOPED_TRACE(testing::Message() << c.p << " " << c.f << " " << c.t);
        server_ddcp = c.p, server_ddcf = c.f, server_ddct = c.t;
        EXPECT_EQ(waiter->compute_capacity(), c.expect);
    }
}

TEST_F(UnitServerTest, OrdersCollectedFromTheKitchenCounter) {
    struct Case {
        const char* name;
        void (*spoil)(FoodOrder&);
        bool collected;
    };
    const Case cases[] = {
        {"ready", [](FoodOrder&) {}, true},
        {"picked up", [](FoodOrder& o) { o.set_state(3); }, true},
        {"still cooking", [](FoodOrder& o) { o.set_state(1); }, false},
        {"served flag", [](FoodOrder& o) { o.set_served_flag(1); }, false},
        {"counter above 1", [](FoodOrder& o) { o.set_small_counter(2); }, false},
        {"a porter's", [](FoodOrder& o) { o.set_porter(99); }, false},
        {"another waiter's", [](FoodOrder& o) { o.set_waiter(98); }, false},
        {"table gone", [](FoodOrder& o) { item_array.delete_item(o.get_table()); }, false},
    };
    waiter->set_order_capacity(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        food_order_array.delete_all();
        const int32_t t = ground->add_item(table_record, 0, 20, 26, 0, 0);
        FoodOrder* o = ready_order(t);
        c.spoil(*o);
        EXPECT_EQ(collected(), c.collected ? std::vector<int16_t>{o->get_number()} : std::vector<int16_t>{});
        if (item_array.get(t)) ground->remove_item_by_id(t, 0);
    }
}

TEST_F(UnitServerTest, CapacityBoundsTheBatchAndZeroCollectsNothing) {
    std::vector<int16_t> ids;
    for (int i = 0; i < 4; ++i) ids.push_back(ready_order(table_a)->get_number());
    waiter->set_order_capacity(3);
    EXPECT_EQ(collected(), (std::vector<int16_t>{ids[0], ids[1], ids[2]}));
    waiter->set_order_capacity(0);
    EXPECT_TRUE(collected().empty());
}

TEST_F(UnitServerTest, WithALiftAndAPorterKitchenlessOrdersAreThePortersAndLiftOrdersTheWaiters) {
    waiter->set_order_capacity(3);
    FoodOrder* no_kitchen = ready_order(table_a);
    no_kitchen->set_kitchen_room(0);
    FoodOrder* lifted = ready_order(table_b);
    lifted->set_food_lift(food_lift_array.create_lift(firm->id));
    EXPECT_EQ(collected(), (std::vector<int16_t>{no_kitchen->get_number()})) << "no porter yet; lift orders "
                                                                                "do not join a counter batch";
    firm->add_food_lift_id(lifted->get_food_lift());
    Unit* porter = person(20, 5, Unit::type_kitchen_porter);
    firm->add_staff_id(int16_t(porter->unit_number));
    EXPECT_EQ(collected(), (std::vector<int16_t>{lifted->get_number()}));
}

// A kitchen on storey 1 and a table upstairs: the waiter's while nobody
// carries to the lift, the porter's once the restaurant has a lift and a
// porter; a waiter kept to storey 1 never takes it.
TEST_F(UnitServerTest, AnOrderForAnotherStoreyGoesToThePorterOnceThereIsOne) {
    Floor* upstairs = floor_array.get(floor_array.create_floor(firm->id, 2, 48, 32));
    upstairs->set_cell_kind(0, 0, 47, 31, cell::OPEN);
    const int32_t high_table = upstairs->add_item(table_record, 0, 20, 20, 0, 0);
    ASSERT_NE(high_table, 0);
    waiter->set_order_capacity(3);
    FoodOrder* o = ready_order(high_table);
    EXPECT_EQ(collected(), std::vector<int16_t>{o->get_number()}) << "no porter";
    waiter->assigned_storey = 1;
    EXPECT_TRUE(collected().empty()) << "its table is on storey 2";
    waiter->assigned_storey = 0;
    firm->add_food_lift_id(food_lift_array.create_lift(firm->id));
    EXPECT_EQ(collected(), std::vector<int16_t>{o->get_number()}) << "a lift but no porter yet";
    Unit* porter = person(20, 5, Unit::type_kitchen_porter);
    firm->add_staff_id(int16_t(porter->unit_number));
    EXPECT_TRUE(collected().empty()) << "the porter takes it to the lift";
    o->set_food_lift(firm->get_food_lift_id());
    EXPECT_EQ(collected(), std::vector<int16_t>{o->get_number()}) << "from the lift it is the waiter's";
}

TEST_F(UnitServerTest, OneOrderWaitsDelivDelMinutesUnlessTheBatchFills) {
    waiter->set_order_capacity(3);
    FoodOrder* first = ready_order(table_a);
    at_step(48);
    waiter->cycle_start = game_clock.minute;
    game_clock.minute += 2;
    waiter->process_task();
    EXPECT_EQ(waiter->task.task_step, 48) << "2 of 5 minutes: waits";
    EXPECT_EQ(waiter->get_carried_count(), 0);
    game_clock.minute += 3;
    waiter->process_task();
    EXPECT_EQ(waiter->task.task_step, 49);
    EXPECT_EQ(waiter->task.task_param, 21);
    EXPECT_EQ(waiter->get_carried_count(), 1);
    EXPECT_EQ(first->get_waiter(), waiter->unit_number);

    // A full batch leaves at once.
    waiter->drop_orders(false);
    for (int i = 0; i < 2; ++i) ready_order(table_b);
    at_step(48);
    waiter->cycle_start = game_clock.minute;
    first->set_ready_minute(game_clock.minute);
    waiter->process_task();
    EXPECT_EQ(waiter->task.task_step, 49);
    EXPECT_EQ(waiter->get_carried_count(), 3);
}

// A failed pick-up leaves its orders on the list; the next cycle collects
// them again (they name this waiter) and must not add them twice.
TEST_F(UnitServerTest, AnOrderStillCarriedIsNotTakenOnTwice) {
    waiter->set_order_capacity(3);
    FoodOrder* o = ready_order(table_a);
    waiter->add_carried_order(o->get_number(), o->get_stamp());
    waiter->get_carried_order(1, true)->state = CarriedOrder::picking_up;
    at_step(48);
    waiter->cycle_start = game_clock.minute;
    game_clock.minute += 5;
    waiter->process_task();
    EXPECT_EQ(waiter->task.task_step, 49);
    EXPECT_EQ(waiter->get_carried_count(), 1);
}

TEST_F(UnitServerTest, AnOccupiedTableIsNeverClearedAndTheOwnFloorsTableGoesFirst) {
    table(table_a)->place_attached_item(5, used_piece);
    table(table_a)->customer = int16_t(guest->unit_number);
    EXPECT_EQ(waiter->find_table_to_clear(), nullptr) << "its customer still sits there";
    table(table_b)->place_attached_item(6, used_piece);
    EXPECT_EQ(waiter->find_table_to_clear(), table(table_b));
    table(table_b)->waiter = 77;
    EXPECT_EQ(waiter->find_table_to_clear(), nullptr) << "another waiter's";
    table(table_b)->waiter = 0;

    // Water: a seated customer, nothing in slots 5 and 7 and no drink yet.
    const int32_t thirsty = ground->add_item(table_record, 0, 36, 26, 0, 0);
    table(thirsty)->customer = int16_t(guest->unit_number);
    EXPECT_EQ(waiter->find_table_to_pour_water(), nullptr) << "the customer is not seated";
    guest->control_flags |= Unit::flag_seated;
    EXPECT_EQ(waiter->find_table_to_pour_water(), table(thirsty));

    // Both on the waiter's floor: clearing goes first.
    at_step(48);
    waiter->cycle_start = game_clock.minute;
    waiter->process_task();
    EXPECT_EQ(waiter->task.task_step, 53);
    EXPECT_EQ(waiter->work_item_id, table_b);
    EXPECT_EQ(table(table_b)->waiter, waiter->unit_number);
}

// A second storey: which table the waiter takes when one is on another
// floor depends on the floors and on whether an order waits for its batch.
class UnitServerFloors : public UnitServerTest {
  protected:
    void SetUp() override {
        storeys = 2;
        UnitServerTest::SetUp();
        upper = firm->get_floor(2);
        ASSERT_NE(upper, nullptr);
        guest->control_flags |= Unit::flag_seated;
        waiter->set_order_capacity(3);
    }
    Floor* upper = nullptr;
};

TEST_F(UnitServerFloors, ATableOnAnotherFloorIsTakenOnlyWhileNoOrderWaitsAndClearingFirst) {
    enum Where { none, own, other };
    const struct {
        Where clear, water;
        bool waiting;
        int32_t step;  // 53 clear, 55 water, 48 nothing yet
    } cases[] = {
        {own, own, false, 53},    {own, other, true, 53},    {other, own, false, 55},
        {other, own, true, 55},   {other, other, false, 53}, {other, other, true, 48},
        {other, none, false, 53}, {other, none, true, 48},   {none, other, false, 55},
        {none, other, true, 48},  {none, own, true, 55},
    };
    const int32_t clear_on[] = {0, ground->add_item(table_record, 0, 20, 30, 0, 0),
                                upper->add_item(table_record, 0, 20, 30, 0, 0)};
    const int32_t water_on[] = {0, ground->add_item(table_record, 0, 40, 30, 0, 0),
                                upper->add_item(table_record, 0, 40, 30, 0, 0)};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "clear " << c.clear << " water " << c.water << " waiting " << c.waiting);
        for (int f : {1, 2}) {
            table(clear_on[f])->waiter = table(water_on[f])->waiter = 0;
            table(clear_on[f])->remove_attached_item(5);
            table(water_on[f])->customer = 0;
        }
        if (c.clear) table(clear_on[c.clear])->place_attached_item(5, used_piece);
        if (c.water) table(water_on[c.water])->customer = int16_t(guest->unit_number);
        food_order_array.delete_all();
        if (c.waiting) ready_order(table_a);  // one of three: it waits for the batch
        at_step(48);
        waiter->cycle_start = game_clock.minute;
        waiter->process_task();
        EXPECT_EQ(waiter->task.task_step, c.step);
        const int32_t chosen = c.step == 53 ? clear_on[c.clear] : c.step == 55 ? water_on[c.water] : 0;
        EXPECT_EQ(waiter->work_item_id, chosen);
        waiter->work_item_id = 0;
    }
}

TEST_F(UnitServerTest, ClearingATableCountsItsDirtyPiecesAndLaysItAgain) {
    ItemTable* t = table(table_a);
    for (int s : {5, 6, 8}) t->place_attached_item(s, used_piece);
    const int16_t before = firm->get_dirty_dish_count();
    waiter->clear_table(table_a);
    EXPECT_EQ(firm->get_dirty_dish_count(), before + 3);
    for (int s : {5, 6, 7, 8}) EXPECT_EQ(t->get_attached_item(s), nullptr) << s;
    ASSERT_NE(t->get_attached_item(1), nullptr);
    EXPECT_EQ(t->get_attached_item(1)->item_type, 117);
}

TEST_F(UnitServerTest, ThreeFailedServesDropTheOrder) {
    waiter->set_order_capacity(3);
    FoodOrder* o = ready_order(table_a);
    waiter->add_carried_order(o->get_number(), o->get_stamp());
    at_step(52);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        waiter->get_carried_order(1, true)->state = CarriedOrder::serving;
        waiter->notify_task(0);
        if (attempt < 3) {
            ASSERT_EQ(waiter->get_carried_count(), 1);
            EXPECT_EQ(waiter->get_carried_order(1, true)->state, CarriedOrder::carried);
            EXPECT_EQ(waiter->task.task_step, 52);
        }
    }
    EXPECT_EQ(waiter->get_carried_count(), 0);
    EXPECT_EQ(waiter->task.task_step, 57) << "nothing left: idle, then a fresh cycle";
    EXPECT_EQ(o->get_waiter(), 0);
}

TEST_F(UnitServerTest, AServedOrderIsMarkedAndLeavesTheList) {
    waiter->set_order_capacity(3);
    FoodOrder* o = ready_order(table_a);
    waiter->add_carried_order(o->get_number(), o->get_stamp());
    waiter->get_carried_order(1, true)->state = CarriedOrder::serving;
    at_step(52);
    waiter->task.task_param = 7;
    waiter->notify_task(1);
    EXPECT_EQ(o->get_state(), FoodOrder::served);
    EXPECT_EQ(o->get_served_flag(), 1);
    EXPECT_EQ(waiter->get_carried_count(), 0);
    EXPECT_EQ(waiter->task.task_step, 52) << "the next one, or back to 47 from there";
}

TEST_F(UnitServerTest, AnOrderTheGuestDroppedOnTheWayIsTakenOffTheTrayNotServed) {
    waiter->set_order_capacity(3);
    FoodOrder* o = ready_order(table_a);
    o->set_state(FoodOrder::picked_up);
    waiter->add_carried_order(o->get_number(), o->get_stamp());
    waiter->get_carried_order(1, true)->state = CarriedOrder::serving;
    o->set_state(FoodOrder::dropped);  // the guest gave up while it was carried
    EXPECT_EQ(waiter->get_carried_order(1, true), nullptr);
    at_step(52);
    waiter->task.task_param = 7;
    waiter->notify_task(1);
    EXPECT_EQ(o->get_state(), FoodOrder::dropped);
    EXPECT_EQ(o->get_served_flag(), 0);
    EXPECT_EQ(waiter->get_carried_count(), 0);
}

TEST_F(UnitServerTest, ServingOneCourseOfASetMenuLeavesItsOtherCoursesToDeliver) {
    waiter->set_order_capacity(1);
    FoodMenuDrink* drink = firm->get_food_menu()->get_drink(1);
    int16_t ids[2];
    for (uint8_t course : {1, 2}) {
        ids[course - 1] = food_order_array.create_order(firm->id, int16_t(guest->unit_number), table_a,
                                                        nullptr, drink, course, 2.0f, 1);
        FoodOrder* o = food_order_array.get(ids[course - 1]);
        o->set_state(FoodOrder::ready);
        o->set_kitchen_room(kitchen_id);
        o->set_ready_minute(game_clock.minute);
    }
    FoodOrder* first = food_order_array.get(ids[0]);
    FoodOrder* second = food_order_array.get(ids[1]);
    ASSERT_EQ(first->get_stamp(), second->get_stamp()) << "placed together";
    waiter->add_carried_order(first->get_number(), first->get_stamp());
    waiter->get_carried_order(1, true)->state = CarriedOrder::serving;
    at_step(52);
    waiter->task.task_param = 7;
    waiter->notify_task(1);
    EXPECT_EQ(first->get_served_flag(), 1);
    EXPECT_EQ(second->get_served_flag(), 0);
    EXPECT_EQ(collected(), std::vector<int16_t>{second->get_number()});
}

TEST_F(UnitServerTest, AnAssignedStoreyAboveTheFloorsIsResetAtTheCycleStart) {
    waiter->assigned_storey = 2;
    at_step(47);
    waiter->process_task();
    EXPECT_EQ(waiter->assigned_storey, 0);
    EXPECT_EQ(waiter->task.task_step, 48);
    EXPECT_EQ(waiter->get_order_capacity(), 3);
}

TEST_F(UnitServerTest, TheStoredBlockKeepsTheEntriesBehindItsPointerFlag) {
    waiter->set_order_capacity(2);
    waiter->assigned_storey = 1;
    waiter->add_carried_order(5, 1234.5f);
    std::vector<uint8_t> bytes;
    waiter->pack_server(bytes);
    ASSERT_EQ(bytes.size(), 10u + 10u);
    EXPECT_EQ(bytes[0], 1) << "the pointer slot says entries follow";

    UnitServer copy;
    size_t at = 0;
    ASSERT_TRUE(copy.unpack_server(bytes.data(), bytes.size(), at));
    EXPECT_EQ(at, bytes.size());
    EXPECT_EQ(copy.get_order_capacity(), 2);
    EXPECT_EQ(copy.assigned_storey, 1);
    ASSERT_EQ(copy.get_carried_count(), 1);

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool ok;
        size_t used;
    };
    std::vector<uint8_t> null_pointer = bytes;
    null_pointer[0] = 0;
    std::vector<uint8_t> over = bytes;
    over[4] = 3;  // count above the capacity
    const Case cases[] = {
        {"null pointer: no entries read", null_pointer, true, 10},
        {"entries cut short", std::vector<uint8_t>(bytes.begin(), bytes.end() - 1), false, 0},
        {"count above capacity", over, false, 0},
        {"block cut short", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 9), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitServer u;
        size_t pos = 0;
        EXPECT_EQ(u.unpack_server(c.bytes.data(), c.bytes.size(), pos), c.ok);
        EXPECT_EQ(pos, c.used);
        EXPECT_EQ(u.get_carried_count(), 0);
    }
}

TEST_F(UnitServerTest, TheCarryingPoseByTheShownAction) {
    struct Case {
        int16_t shown, carried;  // -1: the shown action stays
    };
    const Case cases[] = {{0, 9},   {10, 15}, {40, 15}, {53, 15}, {16, 17}, {18, 19},
                          {41, 68}, {45, 68}, {48, 69}, {52, 69}, {30, -1}, {152, -1}};
    Item* dish = ItemArray::create_kind(7, 1);
    dish->item_class = 7;
    const int32_t dish_id = item_array.enter(dish);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        waiter->carried_group2[0].item_id = dish_id;
        waiter->anim_action_id = c.shown;
        waiter->anim_first = 5;
        waiter->anim_count = 2;
        waiter->process();
        EXPECT_EQ(waiter->anim_action_id, c.carried < 0 ? c.shown : c.carried);
        EXPECT_EQ(waiter->saved_anim_action_id, c.carried < 0 ? -1 : c.shown);
        EXPECT_EQ(waiter->saved_anim_count, c.carried < 0 ? 255 : 2);
    }
    // Nothing of class 1 or 7 (nor type 95, 96) in the right hand: the
    // staff's own idle variants.
    waiter->carried_group2[0].item_id = 0;
    waiter->anim_action_id = 10;
    waiter->saved_anim_action_id = -1;
    waiter->process();
    EXPECT_EQ(waiter->anim_action_id, 10);
    EXPECT_EQ(waiter->saved_anim_action_id, -1);
}

}  // namespace

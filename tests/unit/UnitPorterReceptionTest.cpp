// The kitchen porter and the receptionist at work in a one- or two-storey
// restaurant: the wash formulas and the porter's stored block, the work
// modes, washing (the dirty-dish count never below 0, dishes given back on
// a cancelled wash, the wash spot by priority), delivery orders and a
// kitchen without a food lift (outcome 3), the receptionist's desk search
// (two receptionists for one desk: outcome 23; at the desk with nobody
// waiting: 22) and the greeting of a waiting customer.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "WalkFixture.h"
#include "core/data/GamePlayRes.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/food/FoodOrder.h"
#include "firm/food/FoodOrderArray.h"
#include "game/calendar/GameClock.h"
#include "game/tables/StaffConstants.h"
#include "interior/goods/FoodLift.h"
#include "interior/goods/FoodLiftArray.h"
#include "interior/items/ItemKinds.h"
#include "unit/UnitOrders.h"
#include "unit/UnitTaskTable.h"
#include "unit/people/UnitKitchenPorter.h"
#include "unit/people/UnitReceptionist.h"

namespace {

using namespace walk_test;

enum : int16_t { sink = 6, machine, counter, lift, desk, table };

// With its use point 1 on the block above it (and 2 below for the desk).
writers::ItemRow spot_item(int item_class, int item_type, int points) {
    writers::ItemRow r = item_test::item_row(item_class, item_type, 2, 1);
    r.points = std::to_string(points);
    r.spots[0][0] = "0", r.spots[0][1] = "-2";
    r.spots[1][0] = "0", r.spots[1][1] = "1";
    return r;
}

void set_skill(UnitStaff& s, float skill) {
    std::array<uint8_t, UnitStaff::block_size> b{};
    s.pack(b.data());
    std::memcpy(b.data() + (UnitStaff::skill_at - UnitStaff::block_at), &skill, 4);
    s.unpack(b.data());
}

// Loop and dish counts: {P, F, T} for the machine and the sink.
void set_wash_values(std::array<float, 3> machine_loops, std::array<float, 3> sink_loops,
                     std::array<float, 3> machine_dishes, std::array<float, 3> sink_dishes) {
    const std::array<float, 3>* sets[] = {&machine_loops, &sink_loops, &machine_dishes, &sink_dishes};
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < 3; ++i) porter_values[s * 3 + i] = (*sets[s])[size_t(i)];
}

TEST(UnitKitchenPorterAlone, TheWashFormulas) {
    struct Case {
        float skill;
        std::array<float, 3> pft;
        int16_t expected;
    };
    const Case cases[] = {
        {0, {0, 3, 2}, 5},                                     // x = 0, P = 0: F + T
        {0, {-1, 3, 2}, 5},                                    // x = 0, P < 0: F + T, no division by zero
        {0, {1, 3, 2}, 2},                                     // 0 ^ 1 x F + T
        {50, {1, 0.1f, 2}, 7},                                 // 50 x 0.1 + 2
        {100, {0.5f, 2, 0.9f}, 20}, {10, {1, -0.27f, 0}, -2},  // toward zero
        {100, {9, 1, 0}, 32767},                               // held to the int16 range
    };
    UnitKitchenPorter p;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skill << " " << c.pft[0]);
        set_skill(p, c.skill);
        set_wash_values(c.pft, {0, 0, 1}, {0, 0, 2}, {0, 0, 3});
        EXPECT_EQ(p.wash_loop_count(true), c.expected);
        EXPECT_EQ(p.wash_loop_count(false), 1);
        EXPECT_EQ(p.wash_dish_count(true), 2);
        EXPECT_EQ(p.wash_dish_count(false), 3);
    }
}

TEST(UnitKitchenPorterAlone, TheStoredBlockAtItsOffsets) {
    UnitKitchenPorter p;
    std::array<uint8_t, UnitKitchenPorter::block_size> zero{}, b{};
    p.pack_porter(b.data());
    EXPECT_EQ(b, zero) << "all zero at construction";
    p.order_stamp = 1.5f;
    p.order_id = 7;
    p.dishes_taken = -3;
    p.last_wash_spot = 0x01020304;
    p.last_counter = 9;
    p.last_lift_item = 11;
    sys.game_time = 0xA0B0C0D0;
    p.set_work_mode(UnitKitchenPorter::mode_deliver);
    p.pack_porter(b.data());
    const auto at = [](int offset) { return size_t(offset - UnitKitchenPorter::block_at); };
    float stamp = 0;
    std::memcpy(&stamp, &b[at(686)], 4);
    EXPECT_EQ(stamp, 1.5f);
    EXPECT_EQ(b[at(690)], 7);
    EXPECT_EQ(b[at(692)], 0xFD);
    EXPECT_EQ(b[at(694)], 0x04);
    EXPECT_EQ(b[at(697)], 0x01);
    EXPECT_EQ(b[at(698)], 9);
    EXPECT_EQ(b[at(702)], 11);
    EXPECT_EQ(b[at(706)], 2);
    EXPECT_EQ(b[at(707)], 0xD0);
    EXPECT_EQ(b[at(710)], 0xA0);
    UnitKitchenPorter q;
    q.unpack_porter(b.data());
    std::array<uint8_t, UnitKitchenPorter::block_size> again{};
    q.pack_porter(again.data());
    EXPECT_EQ(again, b);
    sys.game_time = 5;
    q.set_work_mode(UnitKitchenPorter::mode_deliver);
    EXPECT_EQ(q.get_work_mode_time(), 0xA0B0C0D0u) << "the same mode keeps its time";
    sys.game_time = 0;
}

class StaffAtWork : public WalkFixture {
  protected:
    StaffAtWork() {
        storeys = 2;
        extra_items = {spot_item(3, 16, 1), spot_item(3, 8, 1),   spot_item(3, 14, 1),
                       spot_item(8, 20, 1), spot_item(13, 13, 2), spot_item(2, 1, 1)};
    }
    void SetUp() override {
        WalkFixture::SetUp();
        game_clock.minute = 600;
        upstairs = firm->get_floor(2);
        set_wash_values({0, 0, 1}, {0, 0, 2}, {0, 0, 10}, {0, 0, 10});
    }
    void TearDown() override {
        food_order_array.delete_all();
        food_lift_array.delete_all();
        WalkFixture::TearDown();
    }
    UnitKitchenPorter* porter(int x = 8, int y = 16) {
        return person(x, y, Unit::type_kitchen_porter)->as_kitchen_porter();
    }
    UnitReceptionist* receptionist(int x, int y) {
        return person(x, y, Unit::type_receptionist)->as_receptionist();
    }
    void remove(Unit& u) {
        floor_array.get(u.floor_id)
            ->remove_unit(floor_array.get(u.floor_id)->find_unit(int16_t(u.unit_number)));
    }
    // Frames of the unit; true when the check held after one of them.
    template <class Check>
    static bool frames(Unit& u, int n, Check check) {
        for (int i = 0; i < n; ++i) {
            u.process_frame();
            sys.now += sys.frame_ms;
            game_clock.minute += 0.05f;
            if (check()) return true;
        }
        return false;
    }
    // A drink ready in the kitchen for a table on the given floor.
    FoodOrder* ready_order(Floor* table_floor) {
        FoodMenu* menu = firm->get_food_menu();
        menu->add_drink(3, 2.0f);
        const int32_t t = table_floor->add_item(table, 0, 30, 6, 0, 0);
        const int16_t guest = int16_t(unit_array.add(Unit::type_customer, false)->unit_number);
        const int16_t id =
            food_order_array.create_order(firm->id, guest, t, nullptr, menu->get_drink(1), 1, 2, 0);
        FoodOrder* o = food_order_array.get(id);
        o->set_state(FoodOrder::ready);
        o->set_kitchen_room(kitchen_id);
        return o;
    }
    Floor* upstairs = nullptr;
};

TEST_F(StaffAtWork, WorkModesChooseTheWorkWhateverTheWorkload) {
    struct Case {
        uint8_t mode;
        int16_t dishes;
        int32_t task;  // after the choice; 0: the main task ended
    };
    const Case cases[] = {
        {UnitKitchenPorter::mode_wash, 5, unit_task::porter_wash_dish},
        {UnitKitchenPorter::mode_deliver, 5, unit_task::porter_deliver_food},
        {UnitKitchenPorter::mode_any, 5, unit_task::porter_wash_dish},
        {UnitKitchenPorter::mode_any, 0, 0},
    };
    ready_order(upstairs);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " " << c.dishes);
        UnitKitchenPorter* p = porter();
        // The order's table is upstairs, but its kitchen has no lift: only
        // the mode decides.
        firm->change_dirty_dish_count(int16_t(c.dishes - firm->get_dirty_dish_count()));
        p->set_work_mode(c.mode);
        if (c.mode == UnitKitchenPorter::mode_any) food_order_array.get(1)->set_waiter(99);
        p->start_task(unit_task::porter_main, 0);
        p->process_task();
        p->process_task();
        EXPECT_EQ(p->task.task_id, c.task);
        EXPECT_EQ(p->task_stack_depth, c.task ? 1 : 0);
        p->unwind_tasks();
        remove(*p);
    }
}

TEST_F(StaffAtWork, WashingTakesOnlyTheDirtyDishesThereAndKeepsThemOff) {
    const int32_t s = ground->add_item(sink, 0, 6, 18, 0, 0);
    ASSERT_NE(s, 0);
    UnitKitchenPorter* p = porter();
    p->set_work_mode(UnitKitchenPorter::mode_wash);
    firm->change_dirty_dish_count(3);
    bool washed = false;
    int16_t lowest = 3;
    frames(*p, 400, [&] {
        washed |= p->destination.order == ORDER_WASH_DISH;
        lowest = std::min(lowest, firm->get_dirty_dish_count());
        return washed && p->task.task_id == 0;
    });
    EXPECT_TRUE(washed);
    EXPECT_EQ(firm->get_dirty_dish_count(), 0) << "3 of the formula's 10";
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(p->dishes_taken, 3) << "a normal end gives nothing back";
    EXPECT_EQ(p->last_wash_spot, s);
    EXPECT_EQ(p->work_item_id, 0);
    EXPECT_EQ(item_array.get(s)->find_user_slot(int16_t(p->unit_number)), 0);
}

TEST_F(StaffAtWork, ANegativeDishFormulaTakesNoDishes) {
    ground->add_item(sink, 0, 6, 18, 0, 0);
    set_wash_values({0, 0, 1}, {0, 0, 2}, {0, 0, 10}, {0, 0, -4});
    UnitKitchenPorter* p = porter();
    firm->change_dirty_dish_count(3);
    ASSERT_TRUE(frames(*p, 20, [&] { return p->destination.order == ORDER_WASH_DISH; }));
    EXPECT_EQ(p->dishes_taken, 0);
    EXPECT_EQ(firm->get_dirty_dish_count(), 3) << "washing adds no dishes";
}

TEST_F(StaffAtWork, ACancelledWashGivesTheDishesBack) {
    ground->add_item(sink, 0, 6, 18, 0, 0);
    UnitKitchenPorter* p = porter();
    firm->change_dirty_dish_count(12);
    ASSERT_TRUE(frames(*p, 20, [&] { return p->destination.order == ORDER_WASH_DISH; }));
    EXPECT_EQ(firm->get_dirty_dish_count(), 2);
    p->unwind_tasks();
    EXPECT_EQ(firm->get_dirty_dish_count(), 12);
    EXPECT_EQ(p->dishes_taken, 0);
    EXPECT_EQ(p->work_item_id, 0);
}

TEST_F(StaffAtWork, TheWashSpotByPriority) {
    const int32_t s = ground->add_item(sink, 0, 6, 18, 0, 0);
    const int32_t m = ground->add_item(machine, 0, 14, 19, 0, 0);
    struct Case {
        int32_t last;
        int32_t order;
    };
    // No spot remembered: the machine anywhere; else the one remembered.
    for (const Case& c : {Case{0, 44}, Case{s, ORDER_WASH_DISH}, Case{m, 44}}) {
        SCOPED_TRACE(c.last);
        UnitKitchenPorter* p = porter();
        firm->change_dirty_dish_count(int16_t(5 - firm->get_dirty_dish_count()));
        p->last_wash_spot = c.last;
        ASSERT_TRUE(frames(*p, 20, [&] { return p->destination.order == c.order; }));
        EXPECT_EQ(p->destination.extra, c.order == 44 ? 1 : 2) << "the loops of the spot's formula";
        p->unwind_tasks();
        remove(*p);
    }
}

TEST_F(StaffAtWork, DeliveryOrdersAndAKitchenWithoutAFoodLift) {
    ground->add_item(counter, 0, 16, 19, 0, 0);
    UnitKitchenPorter* p = porter();
    FoodOrder* same_floor = ready_order(ground);
    EXPECT_EQ(p->find_delivery_order(), nullptr) << "kitchen and table on one storey";
    same_floor->set_state(FoodOrder::served);
    FoodOrder* o = ready_order(upstairs);
    EXPECT_EQ(p->find_delivery_order(), o);
    for (const auto& [field, value] : {std::pair{0, 99}, {1, 99}, {2, 2}}) {
        SCOPED_TRACE(field);
        if (field == 0) o->set_waiter(int16_t(value));
        if (field == 1) o->set_porter(int16_t(value));
        if (field == 2) o->set_small_counter(uint8_t(value));
        EXPECT_EQ(p->find_delivery_order(), nullptr);
        o->set_waiter(0), o->set_porter(0), o->set_small_counter(0);
    }
    p->set_work_mode(UnitKitchenPorter::mode_deliver);
    p->start_task(unit_task::porter_main, 0);
    for (int i = 0; i < 4; ++i) p->process_task();
    EXPECT_EQ(p->task.task_id, unit_task::porter_deliver_food);
    EXPECT_EQ(p->task.task_param, 3) << "counters but no food lift";
    EXPECT_EQ(p->task.task_step, 71);
    EXPECT_EQ(o->get_state(), FoodOrder::ready);
    EXPECT_EQ(o->get_porter(), 0);
}

TEST_F(StaffAtWork, WithALiftThePorterTakesTheOrderAtTheCounter) {
    const int32_t c = ground->add_item(counter, 0, 16, 19, 0, 0);
    ASSERT_NE(ground->add_item(lift, 0, 12, 19, 0, 0), 0);
    UnitKitchenPorter* p = porter();
    FoodOrder* o = ready_order(upstairs);
    p->set_work_mode(UnitKitchenPorter::mode_deliver);
    ASSERT_TRUE(frames(*p, 20, [&] { return p->destination.order == 36; }));
    EXPECT_EQ(o->get_state(), FoodOrder::picked_up);
    EXPECT_EQ(o->get_porter(), p->unit_number);
    EXPECT_EQ(p->order_id, o->get_number());
    EXPECT_EQ(p->order_stamp, o->get_stamp());
    EXPECT_EQ(p->last_counter, c);
    EXPECT_EQ(p->get_current_order(true), o);
    p->order_stamp += 1;
    EXPECT_EQ(p->get_current_order(false), nullptr) << "a reused slot is another order";
    p->order_stamp -= 1;
    p->unwind_tasks();
    EXPECT_EQ(o->get_porter(), 0) << "the leave handler lets the order go";
    EXPECT_EQ(p->order_id, 0);
}

TEST_F(StaffAtWork, TheDishGoesFromTheCounterIntoTheLift) {
    const std::string text = "{FOODLIFT}\n[maxOrder]2\n";
    game_play_res.deinit();
    game_play_res.parse_text(text.data(), uint32_t(text.size()));
    FoodLift::load_constants();
    ground->add_item(counter, 0, 16, 19, 0, 0);
    const int32_t lift_item = ground->add_item(lift, 0, 12, 19, 0, 0);
    const ItemFoodLift* shaft = item_array.get(lift_item)->as_food_lift();
    ASSERT_NE(shaft, nullptr);
    UnitKitchenPorter* p = porter();
    FoodOrder* o = ready_order(upstairs);
    p->set_work_mode(UnitKitchenPorter::mode_deliver);
    ASSERT_TRUE(frames(*p, 80, [&] { return p->destination.order == 52; }));
    EXPECT_EQ(p->destination.target, lift_item);
    EXPECT_EQ(o->get_food_lift(), shaft->lift_id) << "the order goes up this lift";
    EXPECT_EQ(p->last_lift_item, lift_item);
    EXPECT_EQ(p->work_item_id, 0) << "the counter is given up";
    ASSERT_TRUE(frames(*p, 80, [&] { return p->order_id == 0; }));
    EXPECT_EQ(o->get_porter(), 0);
    EXPECT_EQ(p->find_delivery_order(), nullptr) << "an order with a lift is the waiters' now";
    FoodLift::free_constants();
}

TEST_F(StaffAtWork, TwoReceptionistsAndOneDesk) {
    const int32_t d = ground->add_item(desk, 0, 30, 10, 0, 0);
    UnitReceptionist* first = receptionist(30, 20);
    UnitReceptionist* second = receptionist(36, 20);
    int point = 9;
    ASSERT_EQ(first->find_desk(point), item_array.get(d));
    EXPECT_EQ(point, 1);
    ASSERT_TRUE(frames(*first, 5, [&] { return first->work_item_id == d; }));
    EXPECT_EQ(item_array.get(d)->users[UnitReceptionist::receptionist_slot - 1], first->unit_number);
    EXPECT_EQ(second->find_desk(point), nullptr);
    EXPECT_EQ(point, 0);
    second->start_task(unit_task::recept_greeting, 0);
    second->process_task();
    second->process_task();
    EXPECT_EQ(second->task.task_param, 23);
    EXPECT_EQ(second->task.task_step, 79) << "it wanders";
}

TEST_F(StaffAtWork, AtTheDeskWithNobodyWaitingTheTaskEndsAtOnce) {
    const int32_t d = ground->add_item(desk, 0, 30, 10, 0, 0);
    UnitReceptionist* r = receptionist(30, 11);  // on the desk's use point 2
    int point = 9;
    EXPECT_EQ(r->find_desk(point), nullptr);
    EXPECT_EQ(point, -1);
    r->start_task(unit_task::recept_greeting, 0);
    for (int i = 0; i < 3; ++i) r->process_task();
    EXPECT_EQ(r->task.task_param, 22);
    EXPECT_EQ(r->task.task_id, 0) << "ended at step 80";
    EXPECT_EQ(item_array.get(d)->users[1], 0);
}

TEST_F(StaffAtWork, AWaitingCustomerIsGreeted) {
    const int32_t d = ground->add_item(desk, 0, 30, 10, 0, 0);
    UnitReceptionist* r = receptionist(30, 11);
    Unit* guest = person(30, 8);
    guest->task.task_id = unit_task::customer_enter;
    guest->task.task_step = 4;
    item_array.get(d)->users[0] = int16_t(guest->unit_number);
    r->start_task(unit_task::recept_greeting, 0);
    for (int i = 0; i < 8 && r->task.task_step != 78; ++i) frames(*r, 1, [] { return false; });
    ASSERT_EQ(r->task.task_step, 78);
    r->process_task();
    EXPECT_EQ(r->task.task_step, 78) << "waits while the customer is not at the desk yet";
    guest->task.task_step = 5;
    r->process_task();
    EXPECT_EQ(guest->destination.target, d) << "sent to the desk to be greeted";
    EXPECT_EQ(r->destination.target, d);
    // The greeting plays; then the opinions are looked at again.
    frames(*r, 600, [&] {
        guest->process_frame();
        return r->task.task_step != 78;
    });
    EXPECT_EQ(r->partner_unit_id, 0) << "greeted, and the opinions looked at again";
    EXPECT_EQ(r->task.task_step, 80);
    // A unit at the customer's place that is no customer ends the greeting.
    Unit* cook = person(36, 8, Unit::type_chef);
    item_array.get(d)->users[0] = int16_t(cook->unit_number);
    r->task.task_step = 78;
    r->process_task();
    EXPECT_EQ(r->task.task_param, 14);
    EXPECT_EQ(r->task.task_step, 80);
}

}  // namespace

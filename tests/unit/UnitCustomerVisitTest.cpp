// Guests visiting the kit's restaurant without a kitchen at work: greeted at
// the desk, a party at one table, ordering alone when the captain never
// comes, giving up on food that never comes, leaving by the door to a
// walker; a guest removed while seated frees its table and goes home; a
// guest sits in the booth.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "unit/GuestFixture.h"
#include "unit/UnitOrders.h"
#include "unit/UnitTaskTable.h"

namespace {

class UnitCustomerVisit : public guest_test::GuestFixture {
  protected:
    // The orders the restaurant's customers carry out, noted each frame.
    template <class Done>
    bool run_noting(int n, Done done) {
        return run(n, [&] {
            for (int i = 1; i <= firm->get_staff_count(); ++i)
                if (Unit* u = firm->get_staff(i); u && u->as_customer()) seen.insert(u->destination.order);
            return done();
        });
    }
    std::set<int32_t> seen;
};

TEST_F(UnitCustomerVisit, APartyIsGreetedSharesATableOrdersAloneGivesUpAndLeavesByTheDoor) {
    Unit* receptionist = hire(Unit::type_receptionist);
    ASSERT_NE(receptionist, nullptr);
    // A captain who never comes: led by a script, it does no work.
    Unit* captain = hire(Unit::type_captain);
    ASSERT_NE(captain, nullptr);
    captain->control_flags |= Unit::flag_script_control;

    const std::vector<int32_t> visitors = add_party(3);
    std::vector<UnitCustomer*> party;
    std::vector<int16_t> ids;
    for (const int32_t v : visitors) {
        party.push_back(enter(v));
        ASSERT_NE(party.back(), nullptr);
        ids.push_back(int16_t(party.back()->unit_number));
    }
    const auto all = [&](auto test) {
        for (const UnitCustomer* c : party)
            if (!test(*c)) return false;
        return true;
    };

    ASSERT_TRUE(
        run_noting(20000, [&] { return all([](const UnitCustomer& c) { return c.task.task_step >= 7; }); }))
        << "steps " << party[0]->task.task_step << " " << party[1]->task.task_step << " "
        << party[2]->task.task_step;
    for (const UnitCustomer* c : party)
        EXPECT_TRUE(c->is_seated() && (c->control_flags & Unit::flag_seated))
            << "task " << c->task.task_id << " step " << c->task.task_step << " seat " << c->seat_item_id
            << " frame " << frame;
    EXPECT_EQ(party[1]->table_item_id, party[0]->table_item_id) << "one table";
    EXPECT_EQ(party[2]->table_item_id, party[0]->table_item_id) << "one table";
    const ItemTable* table = party[0]->get_table();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->customer == ids[0] || table->customer == ids[1] || table->customer == ids[2]);
    int greeted = 0;
    for (const UnitCustomer* c : party) greeted += (c->progress & UnitCustomer::progress_greeted) != 0;
    EXPECT_GE(greeted, 1) << "the receptionist greets at the desk";
    EXPECT_TRUE(seen.count(ORDER_GREETED));

    // The captain never comes: the gestures, the look, then each orders alone.
    ASSERT_TRUE(run_noting(5000, [&] {
        // A talk at the table is a task of its own, with step numbers of its own.
        return all([](const UnitCustomer& c) {
            return c.task.task_id == unit_task::customer_have_meal &&
                   c.task.task_step >= UnitCustomer::step_wait_food;
        });
    }));
    EXPECT_TRUE(seen.count(ORDER_WAIT_ORDER_TOO_LONG));
    EXPECT_TRUE(seen.count(ORDER_PLACE_ORDER));
    std::vector<int16_t> orders;
    for (const UnitCustomer* c : party) {
        EXPECT_EQ(c->order_wait_stage, 2);
        EXPECT_GE(c->get_food_order_count(), 1);
        EXPECT_EQ(c->state, UnitCustomer::state_waiting);
        for (int n = 1; n <= c->get_food_order_count(); ++n) orders.push_back(c->get_food_order_id(n));
        const FoodOrder* o = food_order_array.get(c->get_food_order_id(1));
        ASSERT_NE(o, nullptr);
        EXPECT_GE(o->get_order_minute() - float(wait_order_limit_2), 0.0f);
    }

    // Nobody cooks: after the food waits the orders (one more drink ordered
    // meanwhile among them) are dropped and all leave.
    ASSERT_TRUE(run_noting(12000,
                           [&] {
                               bool gone = true;
                               for (const int16_t id : ids) {
                                   Unit* u = unit_array.is_deleted(id) ? nullptr : unit_array.get(id);
                                   const UnitCustomer* c = u ? u->as_customer() : nullptr;
                                   for (int n = 1; c && n <= c->get_food_order_count(); ++n)
                                       if (std::find(orders.begin(), orders.end(), c->get_food_order_id(n)) ==
                                           orders.end())
                                           orders.push_back(c->get_food_order_id(n));
                                   gone = gone && !u;
                               }
                               return gone;
                           }))
        << "steps " << party[0]->task.task_step << " " << party[1]->task.task_step << " "
        << party[2]->task.task_step;
    for (const int16_t o : orders) EXPECT_EQ(food_order_array.get(o)->get_state(), FoodOrder::dropped) << o;
    EXPECT_EQ(firm->get_food_order_count(), 0);
    EXPECT_EQ(firm->get_finished_order_count(), int(orders.size()));
    EXPECT_EQ(firm->count_customers(), 0);
    EXPECT_EQ(table->customer, 0) << "the table handed on and freed";
    for (const int32_t v : visitors) {
        const Visitor* visitor = visitor_array.get(v);
        ASSERT_NE(visitor, nullptr);
        EXPECT_EQ(visitor->customer_unit, 0);
        const Walker* w = walker_array.get(visitor->walker);
        ASSERT_NE(w, nullptr) << "a walker at the door";
        EXPECT_EQ(w->visitor, v);
        EXPECT_EQ(w->leaving_firm, firm->id);
        EXPECT_EQ(w->heading, 0.0f) << "the restaurant faces 0";
    }
    EXPECT_EQ(firm->get_accumulator(0), 0.0f) << "nothing eaten, nothing paid";
}

TEST_F(UnitCustomerVisit, AGuestRemovedWhileSeatedFreesItsTableAndGoesHome) {
    const int32_t v = add_visitor();
    UnitCustomer* c = enter(v);
    const int16_t id = int16_t(c->unit_number);
    ASSERT_TRUE(run(20000, [&] { return c->task.task_step >= UnitCustomer::step_wait_order; }));
    ItemTable* t = c->get_table();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->customer, id);
    const int32_t seat = c->seat_item_id;
    ASSERT_TRUE(item_array.get(seat)->find_user_slot(id));

    floor->remove_unit(floor->find_unit(id));
    EXPECT_TRUE(unit_array.is_deleted(id));
    EXPECT_EQ(t->customer, 0);
    EXPECT_EQ(item_array.get(seat)->find_user_slot(id), 0);
    const Visitor* visitor = visitor_array.get(v);
    ASSERT_NE(visitor, nullptr);
    EXPECT_EQ(visitor->customer_unit, 0);
    EXPECT_EQ(visitor->walker, 0);
    EXPECT_EQ(visitor->current_emitter, emitter) << "back at its emitter";
    const WalkerEmitter* e = walker_emitter_array.get(emitter);
    ASSERT_EQ(e->get_visitor_count(), 1);
    EXPECT_EQ(e->get_visitor(1), v);
    EXPECT_EQ(firm->count_customers(), 0);

    // Without its emitter the visitor is removed.
    const int32_t w = add_visitor();
    UnitCustomer* d = enter(w);
    walker_emitter_array.delete_emitter(emitter);
    floor->remove_unit(floor->find_unit(int16_t(d->unit_number)));
    EXPECT_EQ(visitor_array.get(w), nullptr);
}

// With the chairs' tables out of use a guest sits in the booth, at the
// booth's own table.
TEST_F(UnitCustomerVisit, AGuestSitsInTheBoothAtItsTable) {
    ItemTable* booth = nullptr;
    for (int n = 1; n <= floor->get_item_count(); ++n) {
        Item* i = item_array.get(floor->get_item(n));
        ItemTable* t = i ? i->as_table_base() : nullptr;
        if (!t || i->is_seat()) continue;
        if (item_res.get_item(i->item_number)->code == std::string("BOOTHTAB"))
            booth = t;
        else
            i->flags |= Item::flag_closed;
    }
    ASSERT_NE(booth, nullptr);
    int booth_seats = 0;
    for (int n = 1; n <= floor->get_item_count(); ++n)
        if (Item* i = item_array.get(floor->get_item(n)); i && (i->item_type == 4 || i->item_type == 5))
            booth_seats += i->get_table() == booth;
    EXPECT_EQ(booth_seats, 2) << "both sides of the booth belong to its table";

    UnitCustomer* c = enter(add_visitor());
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(run_noting(20000, [&] { return c->task.task_step >= UnitCustomer::step_wait_order; }));
    EXPECT_EQ(c->get_table(), booth);
    const Item* seat = item_array.get(c->seat_item_id);
    ASSERT_NE(seat, nullptr);
    EXPECT_TRUE(seat->item_type == 4 || seat->item_type == 5);
    EXPECT_EQ(c->seat_kind, 3) << "seated in the booth";
    EXPECT_TRUE(seen.count(ORDER_SIT_BOOTH));
}

// A restaurant at the end of its day: a guest seated after the last orders
// leaves without ordering; one waiting for food that nobody cooks stops
// waiting at closing time, long before its patience ends. The closing state
// (kept by the restaurant's step) bars the talk, the restroom and the drinks.
TEST_F(UnitCustomerVisit, AtTheEndOfTheDayGuestsOrderNoMoreAndStopWaitingAtClosing) {
    // A captain who never comes.
    Unit* captain = hire(Unit::type_captain);
    ASSERT_NE(captain, nullptr);
    captain->control_flags |= Unit::flag_script_control;
    UnitCustomer* late = enter(add_visitor());
    ASSERT_NE(late, nullptr);
    const int16_t late_id = int16_t(late->unit_number);
    ASSERT_TRUE(run(20000, [&] { return late->task.task_step >= UnitCustomer::step_wait_order; }));
    ASSERT_EQ(late->task.task_step, UnitCustomer::step_wait_order);
    const float seated = game_clock.minute;
    // The last orders were a minute ago; closing is an hour away.
    firm->set_times(0, seated + 60, seated - 1);
    ASSERT_TRUE(run(1000,
                    [&] {
                        return unit_array.is_deleted(late_id) || unit_array.get(late_id) == nullptr ||
                               unit_array.get(late_id)->task.task_id == unit_task::customer_leave;
                    }))
        << "step " << late->task.task_step;
    EXPECT_LT(game_clock.minute - seated, float(wait_order_limit_1)) << "no wait for the captain";
    if (!unit_array.is_deleted(late_id) && unit_array.get(late_id))
        EXPECT_EQ(late->get_food_order_count(), 0) << "nothing ordered";

    // Back to a whole day's hours: the next guest orders alone; nobody cooks.
    firm->set_times(0, 1439, 1438);
    UnitCustomer* c = enter(add_visitor());
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(run(30000, [&] { return c->task.task_step >= UnitCustomer::step_wait_food; }))
        << "step " << c->task.task_step;
    ASSERT_EQ(c->task.task_step, UnitCustomer::step_wait_food);
    const int16_t order = c->get_food_order_id(1);
    ASSERT_NE(food_order_array.get(order), nullptr);
    const float ordered = game_clock.minute;
    // Closing in ten minutes: the restaurant's step makes it closing.
    firm->set_times(0, ordered + 10, ordered - 1);
    firm->process_state();
    EXPECT_EQ(firm->get_closing_state(), Firm::state_closing);
    ASSERT_TRUE(run(5000, [&] { return c->task.task_step != UnitCustomer::step_wait_food; }));
    EXPECT_GE(game_clock.minute - ordered, 10.0f) << "it waits until closing time";
    EXPECT_LT(game_clock.minute - ordered, float(wait_later_limit_1)) << "not for its patience";
    EXPECT_EQ(c->task.task_id, unit_task::customer_have_meal);
    EXPECT_EQ(c->food_wait_stage, 0);
    EXPECT_EQ(food_order_array.get(order)->get_state(), FoodOrder::dropped);
    EXPECT_EQ(c->task_stack_depth, 0) << "no talk or restroom while closing";
}

}  // namespace

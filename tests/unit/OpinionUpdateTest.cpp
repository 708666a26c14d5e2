// Customers' opinions of the kit restaurant: each subject measured, its
// opinion made, given another sub-opinion and taken back by `update`;
// subjects that cannot be measured leave it be; the trigger chooses the
// definitions; the opinion in the customer's and the restaurant's lists,
// at most ten a customer, and gone with its customer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GuestFixture.h"
#include "unit/UnitTaskTable.h"
#include "unit/opinions/OpinionRes.h"
#include "unit/opinions/OpinionText.h"
#include "unit/people/UnitStaff.h"

namespace {

using guest_test::GuestFixture;

OpinionDef definition(uint8_t subject, OpinionTest test, OpinionTest sub, char trigger = '*') {
    OpinionDef d;
    d.weight = 1;
    d.trigger = trigger;
    d.subject = subject;
    d.test = test;
    d.text = "main";
    d.subs = {{sub, "sub"}};
    return d;
}

constexpr OpinionTest at_least(float v) {
    return {OpinionTest::greater_equal, v};
}

class OpinionUpdate : public GuestFixture {
  protected:
    void SetUp() override {
        GuestFixture::SetUp();
        if (!ready) return;
        staff_staff_s1 = 0, staff_staff_s2 = 1;  // efficiency = morale
        for (int n = 1; n <= floor->get_item_count() && !table; ++n)
            if (Item* i = item_array.get(floor->get_item(n));
                i && i->as_table_base() && i->item_type != 4 && i->item_type != 5 && i->item_type != 7)
                table = i;
        ASSERT_NE(table, nullptr);
        guest = enter(add_visitor(80));
        ASSERT_NE(guest, nullptr);
        guest->table_item_id = table->id;
        id = int16_t(guest->unit_number);
    }
    void TearDown() override {
        opinion_res.free();
        GuestFixture::TearDown();
    }
    // The guest's one opinion: its sub-opinion, -1 without one.
    int held_sub() const {
        if (guest->get_opinion_count() == 0) return -1;
        const Opinion* o = opinion_array.get(guest->get_opinion_id(1));
        return o ? o->sub : -2;
    }
    int16_t recipe_off_menu() const {
        for (int32_t r = 1; r <= recipe_res.get_recipe_count(); ++r)
            if (recipe_res.get_recipe(r)->classes[0] != firm->get_cuisine()) return int16_t(r);
        return 0;
    }

    Item* table = nullptr;
    UnitCustomer* guest = nullptr;
    int16_t id = 0;
};

TEST_F(OpinionUpdate, EachSubjectMadeChangedAndTakenBack) {
    Unit* waiter = hire(Unit::type_server);
    ASSERT_NE(waiter, nullptr);
    UnitStaff* staff = waiter->as_staff();
    staff->salary = 0;
    const uint32_t now = game_clock.get_minute_stamp();
    const float cash = guest->get_cash_on_hand();
    ASSERT_GT(cash, 0);
    int16_t on_menu = 0;
    ASSERT_NE(recipe_array.get(firm->get_food_menu()->get_dish(1)->recipe_id), nullptr);
    on_menu = recipe_array.get(firm->get_food_menu()->get_dish(1)->recipe_id)->record;
    ASSERT_NE(recipe_off_menu(), 0);

    struct Row {
        uint8_t subject;
        OpinionTest test, sub;
        std::function<void(float)> set;
        std::vector<std::pair<float, int>> steps;  // value, the sub then held (-1 none)
    };
    const std::vector<std::pair<float, int>> usual = {{20, 0}, {60, 1}, {0, -1}};
    const std::vector<Row> rows = {
        {OpinionDef::order_wait, at_least(10), at_least(50),
         [&](float v) {
             guest->task.task_id = unit_task::customer_have_meal;
             guest->task.task_step = UnitCustomer::step_wait_order;
             guest->seated_stamp = now - uint32_t(v);
         },
         usual},
        {OpinionDef::food_wait, at_least(10), at_least(50),
         [&](float v) {
             if (!guest->get_current_food_order()) {
                 ASSERT_GE(guest->choose_food(), 1);
             }
             game_clock.minute = guest->get_current_food_order()->get_order_minute() + v;
         },
         usual},
        {OpinionDef::food_rating, at_least(10), at_least(50),
         [&](float v) {
             CustomerFoodSlot& s = *guest->get_slot(1);
             s.kind = 2, s.state = CustomerFoodSlot::eaten, s.rating = int8_t(v);
             guest->selected_count = 1;
         },
         usual},
        {OpinionDef::price, at_least(10), at_least(50), [&](float v) { guest->bill = cash * v / 100; },
         usual},
        {OpinionDef::staff, at_least(10), at_least(50),
         [&](float v) {
             staff->set_current_morale(v);
             opinion_array.set_current_staff(int16_t(waiter->unit_number));
         },
         usual},
        {OpinionDef::dirty, at_least(10), at_least(50),
         [&](float v) { firm->change_dirty_dish_count(int16_t(v - firm->get_dirty_dish_count())); }, usual},
        {OpinionDef::favourite,
         {OpinionTest::equal, 1},
         {OpinionTest::equal, 1},
         [&](float v) { guest->wanted_recipe = v ? recipe_off_menu() : on_menu; },
         {{0, -1}, {1, 1}, {0, -1}}},
        {OpinionDef::satisfaction,
         {OpinionTest::less, 40},
         {OpinionTest::less, 20},
         [&](float v) {
             for (int n = 1; n <= UnitCustomer::max_slots; ++n) *guest->get_slot(n) = {};
             guest->selected_count = 0;
             guest->order_wait_stage = guest->food_wait_stage = uint8_t(v < 15 ? 2 : v < 25 ? 1 : 0);
         },
         // 50 - 40 = 10; then 50 - 20 - 1 (its own weight) = 29; then 49.
         {{10, 1}, {20, 0}, {60, -1}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(get_opinion_subject_name(r.subject));
        opinion_res.set_definitions({definition(r.subject, r.test, r.sub)});
        for (const auto& [value, sub] : r.steps) {
            r.set(value);
            opinion_array.update(id, 'e');
            EXPECT_EQ(held_sub(), sub) << "at " << value;
        }
        EXPECT_EQ(guest->get_opinion_count(), 0);
        EXPECT_EQ(firm->get_opinion_count(), 0);
        EXPECT_EQ(opinion_array.get_live_count(), 0);
    }
}

TEST_F(OpinionUpdate, ASubjectThatCannotBeMeasuredLeavesTheOpinion) {
    opinion_res.set_definitions({definition(OpinionDef::order_wait, at_least(0), at_least(99)),
                                 definition(OpinionDef::food_wait, at_least(0), at_least(99)),
                                 definition(OpinionDef::food_rating, at_least(0), at_least(99)),
                                 definition(OpinionDef::staff, at_least(0), at_least(99))});
    guest->task.task_id = unit_task::customer_have_meal;
    guest->task.task_step = UnitCustomer::step_wait_order;
    opinion_array.update(id, '!');
    ASSERT_EQ(guest->get_opinion_count(), 1) << "only the wait to order: no order, no dish, no staff";
    guest->task.task_step = UnitCustomer::step_wait_bill;
    opinion_array.set_current_staff(0);
    opinion_array.update(id, '!');
    EXPECT_EQ(guest->get_opinion_count(), 1) << "not measured after ordering: kept";
    opinion_array.set_current_staff(id);
    opinion_array.update(id, '!');
    EXPECT_EQ(guest->get_opinion_count(), 1) << "a customer is no staff";
}

TEST_F(OpinionUpdate, TheTriggerChoosesAndTheNameFillsTheText) {
    OpinionDef dirty = definition(OpinionDef::dirty, at_least(0), at_least(99), 'b');
    dirty.text = "Dirty %s, so dirty %s";
    opinion_res.set_definitions({dirty, definition(OpinionDef::dirty, at_least(0), at_least(99), '*')});
    opinion_array.update(id, 'e');
    ASSERT_EQ(guest->get_opinion_count(), 1);
    const Opinion* any = opinion_array.get(guest->get_opinion_id(1));
    EXPECT_EQ(any->definition, 2);
    EXPECT_STREQ(any->get_text(), "main");
    EXPECT_TRUE(any->own_text.empty());
    opinion_array.update(id, 'b');
    ASSERT_EQ(guest->get_opinion_count(), 2);
    const Opinion* named = opinion_array.get(guest->get_opinion_id(2));
    EXPECT_EQ(named->definition, 1);
    EXPECT_EQ(named->restaurant, firm->id);
    EXPECT_EQ(named->customer, id);
    EXPECT_EQ(std::string(named->get_text()),
              std::string("Dirty ") + firm->get_name() + ", so dirty " + firm->get_name());
    EXPECT_FLOAT_EQ(guest->calc_satisfaction(), 50 - 2) << "less its opinions' weights";
}

TEST_F(OpinionUpdate, BothListsTheLimitOfTenAndTheCustomersEnd) {
    std::vector<int16_t> ids;
    for (int i = 0; i < 10; ++i) ids.push_back(opinion_array.add(1, id, int16_t(firm->id)));
    EXPECT_EQ(opinion_array.add(1, id, int16_t(firm->id)), 0) << "an eleventh is refused";
    EXPECT_EQ(opinion_array.get_live_count(), 10) << "and not made";
    EXPECT_EQ(guest->get_opinion_count(), 10);
    EXPECT_EQ(firm->get_opinion_count(), 10);
    opinion_array.remove(ids[3]);
    EXPECT_EQ(guest->get_opinion_count(), 9);
    EXPECT_EQ(firm->get_opinion_count(), 9);
    for (int n = 1; n <= 9; ++n) {
        EXPECT_NE(guest->get_opinion_id(n), ids[3]);
        EXPECT_NE(firm->get_opinion_id(n), ids[3]);
    }
    UnitCustomer* other = enter(add_visitor());
    const int16_t others = opinion_array.add(2, int16_t(other->unit_number), int16_t(firm->id));
    ASSERT_NE(others, 0);
    floor->remove_unit(floor->find_unit(id));
    EXPECT_EQ(opinion_array.get_live_count(), 1) << "the customer's opinions went with it";
    ASSERT_EQ(firm->get_opinion_count(), 1);
    EXPECT_EQ(firm->get_opinion_id(1), others);
}

}  // namespace

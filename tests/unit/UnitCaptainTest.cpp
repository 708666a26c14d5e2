// The captain in the kit restaurant: its 2-byte block, the customer it
// chooses, and a party's orders and bills taken at their table (orders 45
// and 47) before the guests would act alone.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "interior/items/ItemKinds.h"
#include "platform/system/ByteOrder.h"
#include "unit/GuestFixture.h"
#include "unit/UnitOrders.h"
#include "unit/UnitTaskTable.h"
#include "unit/people/UnitCaptain.h"

namespace {

class UnitCaptainKit : public guest_test::GuestFixture {
  protected:
    // The party seated and waiting to order; its customers.
    std::vector<UnitCustomer*> seated_party(int n) {
        std::vector<UnitCustomer*> party;
        for (const int32_t v : add_party(n)) party.push_back(enter(v));
        const bool ok = run(20000, [&] {
            for (const UnitCustomer* c : party)
                if (!c || c->task.task_step < UnitCustomer::step_wait_order || !c->is_waiting_order())
                    return false;
            return true;
        });
        EXPECT_TRUE(ok);
        return party;
    }
    void note(const Unit* captain) {
        seen_by_captain.insert(captain->destination.order);
        for (int i = 1; i <= firm->get_staff_count(); ++i)
            if (Unit* u = firm->get_staff(i); u && u->as_customer()) seen.insert(u->destination.order);
    }
    std::set<int32_t> seen, seen_by_captain;
};

TEST_F(UnitCaptainKit, TheBlockHoldsTheAssignedStorey) {
    UnitCaptain* c = hire(Unit::type_captain)->as_captain();
    ASSERT_NE(c, nullptr);
    std::array<uint8_t, UnitCaptain::block_size> b{};
    le::put_u16(b.data(), 0xFFFE);
    c->unpack_captain(b.data());
    EXPECT_EQ(c->get_assigned_storey(), -2);
    c->set_assigned_storey(3);
    c->pack_captain(b.data());
    EXPECT_EQ(b, (std::array<uint8_t, 2>{3, 0}));
}

TEST_F(UnitCaptainKit, ItChoosesAWaitingCustomerWhoseTableNobodyAttends) {
    Unit* receptionist = hire(Unit::type_receptionist);
    ASSERT_NE(receptionist, nullptr);
    // Led by a script while the guests sit down: it takes nobody.
    UnitCaptain* captain = hire(Unit::type_captain)->as_captain();
    captain->control_flags |= Unit::flag_script_control;
    const std::vector<UnitCustomer*> party = seated_party(2);
    ASSERT_EQ(captain->partner_unit_id, 0);
    UnitCustomer* chosen = captain->find_customer();
    ASSERT_TRUE(chosen == party[0] || chosen == party[1]);
    ItemTable* table = chosen->get_table();
    table->attendant = 999;
    EXPECT_EQ(captain->find_customer(), nullptr) << "the party's one table is attended";
    table->attendant = 0;
    captain->set_assigned_storey(2);
    EXPECT_EQ(captain->find_customer(), nullptr) << "no guest on storey 2";
    captain->set_assigned_storey(1);
    EXPECT_NE(captain->find_customer(), nullptr);
    chosen->task.task_step = UnitCustomer::step_wait_food;
    UnitCustomer* other = chosen == party[0] ? party[1] : party[0];
    EXPECT_EQ(captain->find_customer(), other) << "one waiting for food is not chosen";
}

TEST_F(UnitCaptainKit, APartyOrdersAndPaysThroughTheCaptain) {
    ASSERT_NE(hire(Unit::type_receptionist), nullptr);
    UnitCaptain* captain = hire(Unit::type_captain)->as_captain();
    ASSERT_NE(captain, nullptr);
    std::vector<UnitCustomer*> party;
    for (const int32_t v : add_party(3)) party.push_back(enter(v));
    const auto all = [&](auto test) {
        for (const UnitCustomer* c : party)
            if (!test(*c)) return false;
        return true;
    };
    ASSERT_TRUE(run(30000, [&] {
        note(captain);
        return all([](const UnitCustomer& c) { return c.task.task_step >= UnitCustomer::step_wait_food; });
    }));
    EXPECT_TRUE(seen_by_captain.count(ORDER_TAKE_ORDER));
    EXPECT_TRUE(seen.count(ORDER_PLACE_ORDER));
    for (const UnitCustomer* c : party) {
        EXPECT_LT(c->order_wait_stage, 2) << "ordered through the captain, not alone";
        EXPECT_GE(c->get_food_order_count(), 1);
    }
    EXPECT_EQ(party[0]->get_table()->attendant, 0) << "the table let go after the order";

    // Their food counts as eaten (no kitchen works here): they wait for the
    // bill, pay it through the captain and leave.
    for (UnitCustomer* c : party)
        for (int n = 1; n <= c->selected_count; ++n)
            if (CustomerFoodSlot* slot = c->get_slot(n); slot->state == CustomerFoodSlot::ordered)
                slot->state = CustomerFoodSlot::eaten, slot->rating = 50;
    std::vector<int16_t> ids;
    for (const UnitCustomer* c : party) ids.push_back(int16_t(c->unit_number));
    std::set<int16_t> paid;
    ASSERT_TRUE(run(60000, [&] {
        note(captain);
        for (const int16_t id : ids)
            if (Unit* u = unit_array.get(id); u && (u->as_customer()->progress & UnitCustomer::progress_paid))
                paid.insert(id);
        return paid.size() == ids.size();
    }));
    EXPECT_TRUE(seen_by_captain.count(ORDER_TAKE_BILL));
    EXPECT_TRUE(seen.count(ORDER_PAY_BILL));
}

}  // namespace

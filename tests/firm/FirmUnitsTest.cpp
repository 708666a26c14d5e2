// The restaurants' people each frame: every listed unit runs its frame
// once, and those marked for deletion leave the restaurant, their floor
// and the unit array afterwards.
#include <gtest/gtest.h>

#include "BusinessFixture.h"
#include "firm/FirmArray.h"
#include "interior/ByteGrid.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "unit/UnitArray.h"

namespace {

class FirmUnits : public firm_test::Business {
  protected:
    void TearDown() override {
        floor_array.delete_all();
        Business::TearDown();
    }
};

TEST_F(FirmUnits, EveryRestaurantsPeopleRunAFrameAndTheMarkedOnesLeave) {
    Firm* other = firm(add_firm(1, player, Firm::state_closed));
    Floor* f = floor_array.get(floor_array.create_floor(int16_t(shop->id), 1, 20, 20));
    f->set_cell_kind(0, 0, 19, 19, cell::OPEN);
    const int16_t waiter = f->add_unit(Unit::type_server, 2, 2, {}, 0, 0);
    const int16_t leaving = f->add_unit(Unit::type_server, 6, 6, {}, 0, 0);
    UnitCustomer* guest = add_customer(shop);
    const int16_t guest_id = int16_t(guest->unit_number);
    UnitCustomer* diner = add_customer(shop);
    diner->firm_occupier = int16_t(shop->id);
    UnitCustomer* elsewhere = add_customer(other);
    elsewhere->firm_occupier = int16_t(other->id);
    ASSERT_EQ(shop->get_staff_count(), 4);
    unit_array.get(leaving)->mark_for_deletion();
    guest->mark_for_deletion();

    ASSERT_TRUE(shop->admits_guests());
    firm_array.process();
    EXPECT_EQ(unit_array.get(waiter)->task.task_id, unit_task::server_serve) << "its frame ran";
    EXPECT_EQ(diner->task.task_id, unit_task::customer_have_meal) << "the restaurant admits guests";
    EXPECT_EQ(elsewhere->task.task_id, unit_task::customer_leave) << "the other restaurant's too, closed";
    EXPECT_TRUE(unit_array.is_deleted(leaving));
    EXPECT_TRUE(unit_array.is_deleted(guest_id));
    ASSERT_EQ(shop->get_staff_count(), 2);
    EXPECT_EQ(shop->get_staff(1)->unit_number, waiter);
    EXPECT_EQ(f->get_unit_count(), 1);
    EXPECT_EQ(*f->get_cell_ptr(6, 6), cell::OPEN) << "the leaver's cells given back";
}

}  // namespace

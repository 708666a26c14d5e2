// The restaurants' people each frame: every listed unit runs its frame
// once, and those marked for deletion leave the restaurant, their floor
// and the unit array afterwards; staff in turns in the background, walkers
// in sub-steps at higher speeds, a computer's restaurant not at all.
#include <gtest/gtest.h>

#include "BusinessFixture.h"
#include "firm/FirmArray.h"
#include "game/tables/UnitConstants.h"
#include "interior/ByteGrid.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "system/Sys.h"
#include "unit/UnitArray.h"

#include <memory>
#include <vector>

namespace {

// Each of its frames noted with the walking sub-step in force; a walker
// is still on its way after each pass.
template <class Base>
class Counted : public Base {
  public:
    void update_mood() override {
        sub_steps.push_back(unit_array.get_walk_sub_step());
        if (walking) this->move_again = 1;
    }
    std::vector<float> sub_steps;
    bool walking = false;
};
using CountedStaff = Counted<Unit>;
using CountedGuest = Counted<UnitCustomer>;

class FirmUnits : public firm_test::Business {
  protected:
    void SetUp() override {
        Business::SetUp();
        saved = {walk_mult, sys.frame_ms, sys.speed, sys.view_mode};
        walk_mult = 1000;
        sys.view_mode = view_modes::city;
        set_frame(8, 1);
    }
    void TearDown() override {
        walk_mult = saved.walk_mult;
        sys.frame_ms = saved.frame_ms;
        sys.speed = saved.speed;
        sys.view_mode = saved.view_mode;
        floor_array.delete_all();
        Business::TearDown();
    }
    // The frame's distance is frame_ms x speed units.
    static void set_frame(uint32_t ms, int16_t speed) {
        sys.frame_ms = ms;
        sys.speed = speed;
    }
    template <class T>
    T* add_counted(Firm* f) {
        T* u = static_cast<T*>(unit_array.add(std::make_unique<T>()));
        f->add_staff_id(int16_t(u->unit_number));
        return u;
    }

    struct {
        float walk_mult;
        uint32_t frame_ms;
        int16_t speed;
        decltype(sys.view_mode) view_mode;
    } saved{};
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

TEST_F(FirmUnits, HigherSpeedsWalkInSubStepsOfAtMostFifteen) {
    CountedStaff* walker = add_counted<CountedStaff>(shop);
    CountedStaff* standing = add_counted<CountedStaff>(shop);
    CountedGuest* guest = add_counted<CountedGuest>(shop);
    walker->walking = guest->walking = true;
    const struct {
        uint32_t ms;
        int16_t speed;
        size_t walker_frames;
        float sub_step;
    } cases[] = {
        {8, 1, 1, 0},                         // speed 1: one pass, the unit's own step length
        {8, 5, 3, 40 / 3.0f},                 // 40 units: three passes
        {3, 5, 1, 15},                        // exactly one sub-step
        {16, 4, 5, 64 / 5.0f}, {0, 3, 1, 0},  // no distance
    };
    for (const auto& c : cases) {
        for (auto* u : {walker, standing}) u->sub_steps.clear();
        guest->sub_steps.clear();
        set_frame(c.ms, c.speed);
        shop->process_units();
        SCOPED_TRACE(std::to_string(c.ms) + " ms at speed " + std::to_string(c.speed));
        EXPECT_EQ(walker->sub_steps, std::vector<float>(c.walker_frames, c.sub_step));
        EXPECT_EQ(guest->sub_steps.size(), c.walker_frames);
        EXPECT_EQ(standing->sub_steps, std::vector<float>(1, c.sub_step)) << "only walkers go again";
        EXPECT_EQ(unit_array.get_walk_sub_step(), 0) << "cleared after the last pass";
    }
}

TEST_F(FirmUnits, TheBackgroundTakesTheStaffInTurnsAndEveryGuest) {
    std::vector<CountedStaff*> staff;
    for (int i = 0; i < 5; ++i) staff.push_back(add_counted<CountedStaff>(shop));
    CountedGuest* guest = add_counted<CountedGuest>(shop);
    shop->block().set<int8_t>(FirmBlock::process_mode, Firm::mode_background);
    shop->block().set<int16_t>(FirmBlock::units_per_pass, 2);
    const std::vector<std::vector<size_t>> frames_after = {
        {1, 1, 0, 0, 0}, {1, 1, 1, 1, 0}, {2, 1, 1, 1, 1}, {2, 2, 2, 1, 1}};
    for (size_t f = 0; f < frames_after.size(); ++f) {
        shop->process_units();
        std::vector<size_t> counts;
        for (const CountedStaff* s : staff) counts.push_back(s->sub_steps.size());
        EXPECT_EQ(counts, frames_after[f]) << "after frame " << f + 1;
        EXPECT_EQ(guest->sub_steps.size(), f + 1) << "guests every frame";
    }
    shop->block().set<int8_t>(FirmBlock::process_mode, Firm::mode_watched);
    shop->process_units();
    EXPECT_EQ(staff[4]->sub_steps.size(), 2u) << "watched: everyone";
}

TEST_F(FirmUnits, AComputersRestaurantRunsNoFrames) {
    Firm* rival_shop = firm(add_firm(1, rival, Firm::state_open));
    ASSERT_TRUE(rival_shop->is_ai_firm());
    CountedStaff* cook = add_counted<CountedStaff>(rival_shop);
    CountedGuest* guest = add_counted<CountedGuest>(rival_shop);
    guest->mark_for_deletion();
    rival_shop->process_units();
    EXPECT_TRUE(cook->sub_steps.empty());
    EXPECT_FALSE(unit_array.is_deleted(int16_t(guest->unit_number))) << "nothing at all runs there";
}

}  // namespace

// The unit array: the factory by type, numbers reused most recent first,
// the live limit, clear from the highest id down, the frame's move scale
// by view and speed, and the walking sub-step.
#include <gtest/gtest.h>

#include <vector>

#include "game/tables/UnitConstants.h"
#include "system/Sys.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitPlayer.h"

namespace {

class UnitArrayTest : public testing::Test {
  protected:
    void TearDown() override { unit_array.clear(); }
};

TEST_F(UnitArrayTest, TheFactoryBuildsTheClassedTypesOnly) {
    struct Case {
        int16_t type;
        bool made;
        bool (*is)(Unit&);
    } cases[] = {
        {1, true, [](Unit& u) { return u.as_customer() != nullptr; }},
        {2, true, [](Unit& u) { return u.as_chef() && u.as_staff(); }},
        {5, true, [](Unit& u) { return u.as_captain() && u.as_staff(); }},
        {7, true, [](Unit& u) { return u.as_server() && u.as_staff(); }},
        {9, true, [](Unit& u) { return u.as_kitchen_porter() && u.as_staff(); }},
        {11, true, [](Unit& u) { return u.as_receptionist() && u.as_staff(); }},
        {12, true, [](Unit& u) { return u.as_player() && !u.as_staff(); }},
        {13, true, [](Unit& u) { return u.as_player() != nullptr; }},
        {0, false, nullptr},
        {3, false, nullptr},
        {4, false, nullptr},
        {6, false, nullptr},
        {8, false, nullptr},
        {10, false, nullptr},
        {14, false, nullptr},
        {-1, false, nullptr},
    };
    for (const Case& c : cases) {
        const int16_t id = unit_array.add_unit(c.type);
        EXPECT_EQ(id != 0, c.made) << "type " << c.type;
        if (!c.made) continue;
        Unit& u = *unit_array.get(id);
        EXPECT_EQ(u.unit_number, id);
        EXPECT_EQ(u.type, c.type);
        EXPECT_TRUE(c.is(u)) << "type " << c.type;
    }
    EXPECT_EQ(unit_array.size(), 8) << "nothing entered for a type without a class";
}

TEST_F(UnitArrayTest, ANumberFreedLastIsTheNextGivenOut) {
    for (int i = 1; i <= 10; ++i) ASSERT_EQ(unit_array.add_unit(7), i);
    unit_array.delete_unit(5);
    EXPECT_TRUE(unit_array.is_deleted(5));
    EXPECT_EQ(unit_array.add_unit(1), 5);
    EXPECT_NE(unit_array.get(5)->as_customer(), nullptr);
    unit_array.delete_unit(3);
    unit_array.delete_unit(8);
    unit_array.delete_unit(8);  // empty already: stays so, freed once
    EXPECT_EQ(unit_array.add_unit(7), 8);
    EXPECT_EQ(unit_array.add_unit(7), 3);
    EXPECT_EQ(unit_array.add_unit(7), 11);
    EXPECT_EQ(unit_array.get(0), nullptr);
    EXPECT_EQ(unit_array.get(12), nullptr);
}

TEST_F(UnitArrayTest, AtMost32767LiveUnits) {
    for (int i = 1; i <= UnitArray::max_live; ++i) ASSERT_EQ(unit_array.add_unit(1), i);
    EXPECT_EQ(unit_array.add_unit(1), 0);
    EXPECT_EQ(unit_array.get_live_count(), UnitArray::max_live);
    unit_array.delete_unit(100);
    EXPECT_EQ(unit_array.add_unit(1), 100);
    EXPECT_EQ(unit_array.add_unit(1), 0);
}

// Each unit's destructor looks up the unit below it: clear deletes from
// the highest id down, so every lookup still finds its unit.
std::vector<int> seen_below;

class LookingDown : public Unit {
  public:
    ~LookingDown() override {
        seen_below.push_back(unit_array.get(unit_number - 1) ? unit_number - 1 : -unit_number);
    }
};

TEST_F(UnitArrayTest, ClearDeletesFromTheHighestIdDown) {
    seen_below.clear();
    unit_array.add_unit(1);
    for (int i = 0; i < 3; ++i) unit_array.add(std::make_unique<LookingDown>());
    unit_array.scratch_ids.add_zeroed(4);
    unit_array.clear();
    EXPECT_EQ(seen_below, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(unit_array.size(), 0);
    EXPECT_EQ(unit_array.scratch_ids.size(), 0);
    EXPECT_EQ(unit_array.add_unit(1), 1) << "no free list left over";
}

// Frame ms x K / 1000 x speed, K "WALKMULT" in the city view and
// "WALKRMUL" in any other.
TEST_F(UnitArrayTest, TheMoveScaleFollowsTheViewAndTheSpeed) {
    walk_mult = 2;
    walk_run_mult = 5;
    sys.frame_ms = 40;
    struct Case {
        int8_t view;
        int16_t speed;
        float scale;
    } cases[] = {{view_modes::city, 1, 0.08f}, {view_modes::city, 3, 0.24f}, {view_modes::place, 1, 0.2f},
                 {view_modes::none, 2, 0.4f},  {view_modes::city, 0, 0},     {view_modes::place, 0, 0}};
    for (const Case& c : cases) {
        sys.view_mode = c.view;
        sys.speed = c.speed;
        EXPECT_FLOAT_EQ(unit_array.get_frame_move_scale(), c.scale) << int(c.view) << " at " << c.speed;
    }
    sys.view_mode = 0;
}

TEST_F(UnitArrayTest, TheWalkingSubStepIsAtMost15) {
    const std::pair<float, float> cases[] = {{7.5f, 7.5f}, {15, 15}, {40, 15}, {0, 0}, {-2, 0}};
    for (const auto& [set, got] : cases) {
        unit_array.set_walk_sub_step(set);
        EXPECT_FLOAT_EQ(unit_array.get_walk_sub_step(), got) << set;
    }
}

}  // namespace

// Stairs: the waypoint paths turned to the staircase's direction, a climb
// to the storey above and a descent back leg by leg, the flights slowed by
// UNIT/UPSTAIR, the turn before the landing legs, the floor change retried
// while the upper floor has no room and the background jump in one frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "WalkFixture.h"
#include "core/data/GamePlayRes.h"
#include "unit/UnitOrders.h"
#include "unit/UnitStairs.h"

namespace {

using namespace walk_test;

TEST(UnitStairPaths, TheWaypointsTurnWithTheStaircase) {
    struct Case {
        uint8_t direction;
        float x, y;
        uint8_t facing;
    };
    // Waypoint 0 of the up path, (80, 0) facing 4, on the 128 x 144 footprint.
    for (const Case& c : {Case{0, 80, 0, 4}, Case{2, 144, 80, 6}, Case{4, 48, 144, 0}, Case{6, 0, 48, 2}}) {
        SCOPED_TRACE(int(c.direction));
        const StairPoint p = stair_point_to_world(stair_path_up[0], c.direction);
        EXPECT_NEAR(p.x, c.x, 1e-3);
        EXPECT_NEAR(p.y, c.y, 1e-3);
        EXPECT_EQ(p.z, 0);
        EXPECT_EQ(p.direction, c.facing);
    }
    EXPECT_FLOAT_EQ(stair_point_to_world(stair_path_up[5], 4).z, 160) << "heights stay";
    const StairPoint a{0, 0, 0, 0}, b{3, 0, 4, 0};
    EXPECT_FLOAT_EQ(stair_distance(a, b), 5);
    const StairPoint v = stair_direction_vector(a, b, 10);
    EXPECT_FLOAT_EQ(v.x, 6);
    EXPECT_FLOAT_EQ(v.z, 8);
}

// A restaurant of two storeys with a staircase at (20, 10) on both.
class UnitStairs : public WalkFixture {
  protected:
    void SetUp() override {
        WalkFixture::SetUp();
        tall = add_firm(8, 3, 0, building_test::rest_3x2, 2, 1, 0);
        lower = tall->get_floor(1);
        upper = tall->get_floor(2);
        stair_below = lower->add_item(staircase, 0, 20, 10, 0, 0);
        stair_above = upper->add_item(staircase, 0, 20, 10, 0, 0);
        ASSERT_NE(stair_below, 0);
        ASSERT_NE(stair_above, 0);
        factors(1, 1);
    }
    void TearDown() override {
        forget_stair_factors();
        WalkFixture::TearDown();
    }
    // The stair factors alone make the parameter table from here on.
    static void factors(float up, float down) {
        set_parameters("{UNIT}\r\n[UPSTAIR]" + std::to_string(up) + "\r\n[DOWNSTAI]" + std::to_string(down) +
                       "\r\n");
        forget_stair_factors();
    }
    // Frames spent in each action until the order is over; -1 in key 0
    // when it was not over in n frames.
    static std::map<int32_t, int> climb(Unit& u, int32_t order, int32_t staircase_id, int n = 2000) {
        std::map<int32_t, int> frames;
        EXPECT_EQ(u.move_to(UnitDestination(order, staircase_id, 20, 10, 0)), 2);
        for (int i = 0; i < n; ++i) {
            if (!u.destination.holds_order()) return frames;
            ++frames[u.action.id];
            u.process_frame();
            sys.now += sys.frame_ms;
        }
        frames[0] = -1;
        return frames;
    }
    Unit* unit_on(Floor* f, int x, int y) {
        return unit_array.get(f->add_unit(Unit::type_customer, int16_t(x), int16_t(y), {}, 0, 0));
    }

    Firm* tall = nullptr;
    Floor *lower = nullptr, *upper = nullptr;
    int32_t stair_below = 0, stair_above = 0;
};

TEST_F(UnitStairs, AClimbEndsOnTheStoreyAboveAndTheDescentBelow) {
    Unit* u = unit_on(lower, 24, 8);
    ASSERT_NE(u, nullptr);
    const std::map<int32_t, int> up = climb(*u, ORDER_USE_STAIR_UP, stair_below);
    ASSERT_EQ(up.count(0) ? up.at(0) : 0, 0) << "the climb ends";
    for (int32_t a = 40; a <= 46; ++a) EXPECT_GT(up.count(a), 0u) << "leg " << a;
    EXPECT_EQ(u->floor_id, upper->id);
    EXPECT_EQ(u->get_loc_x(), 24) << "on the exit cell";
    EXPECT_EQ(u->get_loc_y(), 8);
    EXPECT_EQ(u->pos_z, 0);
    EXPECT_TRUE(u->control_flags & Unit::flag_holds_cell);
    EXPECT_EQ(lower->find_unit(int16_t(u->unit_number)), 0) << "listed on the new floor only";
    EXPECT_NE(upper->find_unit(int16_t(u->unit_number)), 0);

    const std::map<int32_t, int> down = climb(*u, ORDER_USE_STAIR_DOWN, stair_above);
    ASSERT_EQ(down.count(0) ? down.at(0) : 0, 0) << "the descent ends";
    for (int32_t a = 47; a <= 53; ++a) EXPECT_GT(down.count(a), 0u) << "leg " << a;
    EXPECT_EQ(u->floor_id, lower->id);
    EXPECT_EQ(u->pos_z, 0);
}

TEST_F(UnitStairs, UpstairHalfDoublesTheFlightsOnly) {
    Unit* u = unit_on(lower, 24, 8);
    const std::map<int32_t, int> normal = climb(*u, ORDER_USE_STAIR_UP, stair_below);
    u->set_position(lower->id, 24, 8);
    lower->attach_unit(int16_t(u->unit_number), false);
    factors(0.5f, 1);
    const std::map<int32_t, int> slow = climb(*u, ORDER_USE_STAIR_UP, stair_below);
    for (const int32_t flight : {41, 45}) {
        SCOPED_TRACE(flight);
        EXPECT_NEAR(slow.at(flight), 2 * normal.at(flight), 1);
    }
    for (const int32_t landing : {42, 43, 44}) EXPECT_EQ(slow.at(landing), normal.at(landing)) << landing;
}

TEST_F(UnitStairs, TheLandingLegsTurnFirstAFrameAtATime) {
    Unit* u = unit_on(lower, 24, 8);
    u->destination = UnitDestination(ORDER_USE_STAIR_UP, stair_below, 20, 10, 0);
    // At waypoint 3, facing 4; leg 44 faces 0: half a turn first.
    const StairPoint w3 = stair_point_to_world(stair_path_up[3], 0);
    u->pos_x = w3.x + 20 * 16 - 16;
    u->pos_y = w3.y + 10 * 16 - 16;
    u->pos_z = w3.z;
    u->direction = 128;
    u->set_action(UnitAction(44));
    for (int frame = 1; frame <= 4; ++frame) {
        EXPECT_EQ(u->step_stairs(), 0);
        EXPECT_EQ(std::abs(int8_t(uint8_t(u->direction - 128))), std::min(32 * frame, 128)) << frame;
        EXPECT_FLOAT_EQ(u->pos_y, w3.y + 10 * 16 - 16) << "no step while turning";
    }
    EXPECT_EQ(u->step_stairs(), 0);
    EXPECT_LT(u->pos_y, w3.y + 10 * 16 - 16) << "then it walks towards -y";
}

TEST_F(UnitStairs, TheFloorChangeWaitsForRoomAbove) {
    Unit* u = unit_on(lower, 24, 8);
    upper->set_cell_kind(0, 0, upper->get_width() - 1, upper->get_height() - 1, cell::WALL_NOT_SHARE);
    const std::map<int32_t, int> frames = climb(*u, ORDER_USE_STAIR_UP, stair_below, 400);
    EXPECT_EQ(frames.at(0), -1) << "not over";
    EXPECT_EQ(u->action.id, 46) << "the last leg is tried again";
    EXPECT_GT(frames.at(46), 50);
    EXPECT_EQ(u->floor_id, lower->id);
    EXPECT_FLOAT_EQ(u->pos_z, 160) << "waiting at the top";
    upper->set_cell_kind(0, 0, upper->get_width() - 1, upper->get_height() - 1, cell::OPEN);
    u->process_frame();
    EXPECT_EQ(u->floor_id, upper->id);
    EXPECT_EQ(u->action.id, 0);
}

TEST_F(UnitStairs, InTheBackgroundTheFloorChangesInOneFrame) {
    tall->block().set<int8_t>(FirmBlock::process_mode, 2);
    Unit* u = unit_on(lower, 24, 8);
    u->direction = u->wanted_facing = 0;
    ASSERT_EQ(u->move_to(UnitDestination(ORDER_USE_STAIR_UP, stair_below, 20, 10, 0)), 2);
    // The start turned it or put it on the first leg.
    int frames = 0;
    while (u->floor_id == lower->id && frames < 3) {
        u->process_frame();
        ++frames;
    }
    EXPECT_EQ(u->floor_id, upper->id);
    EXPECT_LE(frames, 2) << "a turn, then the whole flight";
    EXPECT_EQ(u->get_loc_x(), 24);
    EXPECT_EQ(u->get_loc_y(), 8);
}

}  // namespace

// Walking along found paths: speeds, arrival, turning, the 2 x 2 claims with
// the doorway under a closed archway, two people for one cell (nudge,
// pause, the check each frame), the give-up on the sixth blocked attempt,
// side steps, use points and the background skip.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "WalkFixture.h"
#include "core/values/ByteAngle.h"
#include "interior/items/ItemPlacement.h"
#include "platform/system/ByteOrder.h"
#include "unit/UnitOrders.h"
#include "unit/people/UnitStaff.h"

namespace {

using namespace walk_test;

class UnitMovement : public WalkFixture {
  protected:
    static void set_skill(Unit& u, float skill) {
        UnitStaff& s = *u.as_staff();
        uint8_t b[UnitStaff::block_size];
        s.pack(b);
        le::put_f32(b + UnitStaff::skill_at - UnitStaff::block_at, skill);
        s.unpack(b);
    }
    // Starts a walk of u to (x, y) without the order layer.
    static void walk(Unit& u, int x, int y) {
        u.clear_path();
        u.clear_waypoints();
        u.set_action(UnitAction(10, 0, int16_t(x), int16_t(y)), 1);
    }
};

TEST_F(UnitMovement, WalkingSpeedByKindSkillAndBackgroundStyle) {
    Unit* guest = person(30, 5);
    Unit* waiter = person(34, 5, Unit::type_server);
    Unit* chef = person(38, 5, Unit::type_chef);
    set_skill(*waiter, 50);
    set_skill(*chef, 100);
    EXPECT_FLOAT_EQ(guest->get_walk_speed(), 8.0f) << "20 ms x 400 / 1000";
    EXPECT_FLOAT_EQ(waiter->get_walk_speed(), 10.0f) << "half way to WALKMULT";
    EXPECT_FLOAT_EQ(chef->get_walk_speed(), 8.0f) << "chefs walk at WALKRMUL";
    sys.speed = 4;
    EXPECT_FLOAT_EQ(guest->get_walk_speed(), 32.0f);
    EXPECT_FLOAT_EQ(guest->get_step_length(), 15.0f) << "capped";
    sys.speed = 1;
    background(4, 2);
    for (const auto& [style, factor] : std::vector<std::pair<int, float>>{
             {0, 1.0f}, {1, 0.813f}, {3, 0.699f}, {4, 0.769f}, {5, 0.813f}, {6, 1.0f}}) {
        guest->walk_style = uint8_t(style);
        EXPECT_FLOAT_EQ(guest->get_walk_speed(), 8.0f * factor) << "style " << style;
    }
}

TEST_F(UnitMovement, AUnitAtItsGoalCornerArrivesWithoutMoving) {
    Unit* u = person(30, 5);
    walk(*u, 30, 5);
    EXPECT_EQ(u->process_move(8), 1);
    EXPECT_FLOAT_EQ(u->pos_x, 480);
    EXPECT_EQ(u->waypoint_count, 0);
}

TEST_F(UnitMovement, AWalkClaimsEachBlockOnTheWayAndEndsOnTheGoal) {
    Unit* u = person(24, 4);
    walk(*u, 40, 20);
    int frames = 0, r = 0;
    float last_x = u->pos_x, last_y = u->pos_y;
    while ((r = u->process_move(8)) == 0 && ++frames < 500) {
        EXPECT_LE(std::fabs(u->pos_x - last_x), 8.01f);
        EXPECT_LE(std::fabs(u->pos_y - last_y), 8.01f);
        last_x = u->pos_x, last_y = u->pos_y;
        // The held block is the cell stood on or the next one on the way.
        EXPECT_LE(std::abs((u->reserved_x >> 4) - u->get_loc_x()), 1);
        EXPECT_LE(std::abs((u->reserved_y >> 4) - u->get_loc_y()), 1);
    }
    EXPECT_EQ(r, 1);
    EXPECT_EQ(u->get_loc_x(), 40);
    EXPECT_EQ(u->get_loc_y(), 20);
    EXPECT_EQ(ground->get_kind(40, 20), cell::BLOCKED_UNIT);
    EXPECT_EQ(ground->get_kind(24, 4), cell::OPEN) << "the start block was given back";
}

// A saved game keeps the path's counters but not its corners: a node index
// beyond the buffer is no path, searched again, never read.
TEST_F(UnitMovement, ALoadedNodeIndexBeyondTheBufferIsSearchedAgain) {
    Unit* u = person(30, 5);
    uint8_t block[Unit::block_size];
    u->pack_block(block);
    le::put_u16(block + 591 - Unit::block_first, 2);
    le::put_u32(block + 593 - Unit::block_first, 50);
    le::put_u32(block + 597 - Unit::block_first, 60);
    u->unpack_block(block);
    u->set_position(ground->id, 30, 5);
    u->set_action(UnitAction(10, 0, 34, 5), 1);
    int r = 0;
    for (int i = 0; i < 100 && (r = u->process_move(8)) == 0; ++i) {
    }
    EXPECT_EQ(r, 1);
    EXPECT_EQ(u->get_loc_x(), 34);
}

TEST_F(UnitMovement, TurningByAHundredTakesFourFramesBeforeTheFirstStep) {
    Unit* u = person(30, 10);
    walk(*u, 40, 5);
    ASSERT_EQ(u->process_move(8), 0) << "the path's start node";
    const PathNode* node = u->get_path_node(u->path_index);
    ASSERT_NE(node, nullptr);
    ByteAngle heading;
    heading.set_from_vector(u->pos_y - float(node->y * 16), float(node->x * 16) - u->pos_x);
    u->direction = uint8_t(heading.get() - 100);
    const float x = u->pos_x, y = u->pos_y;
    std::vector<int> turns;
    for (int i = 0; i < 4; ++i) {
        const uint8_t before = u->direction;
        const uint32_t start = u->action_start_time;
        EXPECT_EQ(u->process_move(8), 0);
        turns.push_back(ByteAngle(u->direction).diff(ByteAngle(before)));
        EXPECT_EQ(u->action_start_time, start + sys.frame_ms);
        EXPECT_EQ(u->pos_x, x);
        EXPECT_EQ(u->pos_y, y);
    }
    EXPECT_EQ(turns, (std::vector<int>{32, 32, 32, 4}));
    EXPECT_EQ(u->direction, heading.get());
    u->process_move(8);
    EXPECT_TRUE(u->pos_x != x || u->pos_y != y) << "moves on the fifth";
}

TEST_F(UnitMovement, ADoorwayUnderAClosedArchwayOfAKitchenIsRefused) {
    Item* arch = item_array.get(arch_id);
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        bool closed, walkable;
    };
    for (const Case& c : std::vector<Case>{
             {"open archway", 4, 21, 5, 22, false, true},
             {"closed archway", 4, 21, 5, 22, true, false},
             {"closed, a block beside it", 6, 20, 7, 21, true, true},
             {"a wall cell", 6, 21, 7, 22, false, false},
             {"past the floor's edge", 47, 5, 48, 6, false, false},
             {"reversed corners", 5, 5, 4, 4, false, false},
         }) {
        SCOPED_TRACE(c.name);
        arch->flags =
            c.closed ? uint8_t(arch->flags | Item::flag_closed) : uint8_t(arch->flags & ~Item::flag_closed);
        EXPECT_EQ(are_cells_walkable(ground->id, c.x1, c.y1, c.x2, c.y2), c.walkable);
    }
}

TEST_F(UnitMovement, TheSecondOfTwoForOneCellNudgesPausesAndChecksEachFrame) {
    Unit* first = person(30, 5);
    Unit* second = person(30, 9);
    walk(*second, 30, 5);
    int r = 0;
    for (int i = 0; i < 100 && (r = second->process_move(8)) == 0; ++i) {
    }
    ASSERT_EQ(r, 2);
    EXPECT_EQ(second->action.id, 16);
    EXPECT_GE(second->wait_duration, 500u);
    EXPECT_LE(second->wait_duration, 2500u);
    EXPECT_TRUE(first->control_flags & Unit::flag_in_way);
    EXPECT_EQ(second->path_retry_count, 1);
    EXPECT_EQ(second->process_wait(), 0) << "still taken";
    first->set_position(ground->id, 36, 5);
    sys.now += 20;
    EXPECT_EQ(second->process_wait(), 2) << "the next frame of the pause sees the cell free";
    EXPECT_EQ(second->action.id, 10);
    EXPECT_EQ(second->action.b, 30);
    EXPECT_EQ(second->action.c, 5);
}

TEST_F(UnitMovement, TheSixthBlockedAttemptStandsTheUnitWithItsOrderFailed) {
    Unit* u = person(30, 9);
    person(30, 5);
    u->destination = UnitDestination(ORDER_MOVE, 0, 30, 5, 0);
    walk(*u, 30, 5);
    std::vector<int> actions;
    for (int attempt = 1; attempt <= 6; ++attempt) {
        int r = 0;
        for (int i = 0; i < 100 && (r = u->process_move(8)) == 0; ++i) {
        }
        ASSERT_EQ(r, 2);
        actions.push_back(u->action.id);
        if (u->action.id == 16) u->set_action(UnitAction(10, 0, 30, 5));
    }
    EXPECT_EQ(actions, (std::vector<int>{16, 16, 16, 16, 16, 0}));
    EXPECT_EQ(u->waypoint_count, 0);
    EXPECT_EQ(u->path_retry_count, 0);
    EXPECT_EQ(u->path_length, 0);
    u->process_order();
    EXPECT_EQ(u->destination.order, ORDER_STOP) << "failed";
}

TEST_F(UnitMovement, APauseOverSearchesANewWayOrStepsAside) {
    Unit* u = person(30, 9);
    Unit* other = person(30, 5);
    walk(*u, 30, 5);
    for (int i = 0; i < 100 && u->process_move(8) == 0; ++i) {
    }
    ASSERT_EQ(u->action.id, 16);
    sys.now += 3000;
    // The goal is taken: no new way; a side step behind the unit (facing
    // towards smaller y, so behind is larger y) goes on top of the goal.
    EXPECT_EQ(u->process_wait(), 2);
    ASSERT_EQ(u->action.id, 10);
    ASSERT_EQ(u->waypoint_count, 2);
    EXPECT_EQ(u->get_waypoint(1)[1], 5);
    EXPECT_GT(u->top_waypoint()[1], u->get_loc_y()) << "behind";
    EXPECT_EQ(u->path_length, 0) << "the side step searches its own way";
    // Once the goal is free the next pause's end walks there again.
    other->set_position(ground->id, 40, 25);
    u->wait(500);
    sys.now += 600;
    EXPECT_EQ(u->process_wait(), 2);
    EXPECT_EQ(u->action.id, 10);
    EXPECT_EQ(u->waypoint_count, 1);
    EXPECT_GT(u->path_length, 0);
}

TEST_F(UnitMovement, AnItemsUsePointGivesTheGoalTheFacingAndAPath) {
    Unit* u = person(30, 5);
    ItemPlacement p;
    int gx = 0, gy = 0;
    EXPECT_TRUE(u->choose_use_point(15, 16, p, gx, gy, ORDER_SIT_FRONT));
    EXPECT_EQ(p.item->id, chair_id);
    EXPECT_EQ(gx, 15);
    EXPECT_EQ(gy, 14);
    EXPECT_EQ(u->wanted_facing, 4 * 32) << "towards the chair below";
    EXPECT_GT(u->path_length, 0);
    EXPECT_FALSE(u->choose_use_point(4, 22, p, gx, gy, ORDER_SIT_FRONT)) << "no use points";
    EXPECT_FALSE(u->choose_use_point(40, 28, p, gx, gy, ORDER_SIT_FRONT)) << "no item";
}

TEST_F(UnitMovement, TheDoorOnTheWayByTheRoomsOfStartAndGoal) {
    Unit* u = person(30, 5);
    struct Case {
        const char* name;
        int from_x, from_y, goal_x, goal_y;
        int result;
        bool door;
    };
    for (const Case& c : std::vector<Case>{{"outside to the kitchen", 30, 5, 8, 18, 1, true},
                                           {"kitchen to outside", 8, 18, 30, 5, 1, true},
                                           {"within the kitchen", 8, 15, 8, 18, 0, false},
                                           {"outside to outside", 30, 5, 40, 25, 0, false}}) {
        SCOPED_TRACE(c.name);
        u->set_position(ground->id, c.from_x, c.from_y);
        int32_t door = -1;
        EXPECT_EQ(u->find_door_on_way(c.goal_x, c.goal_y, door), c.result);
        EXPECT_EQ(door, c.door ? door_id : 0);
    }
}

TEST_F(UnitMovement, InTheBackgroundAWalkSkipsAheadToTheNodeNearestItsDistance) {
    Unit* u = person(24, 4);
    background(12, 4);
    // A diagonal to (30, 10), then straight on.
    walk(*u, 40, 10);
    ASSERT_EQ(u->process_move(8), 0) << "the start node";
    ASSERT_GE(u->path_index, 1);
    const int index = u->path_index;
    const PathNode target = *u->get_path_node(index);
    std::vector<int32_t> distances;
    int steps = 0;
    while (u->path_index == index && ++steps < 200) {
        ASSERT_EQ(u->process_move(8), 0);
        distances.push_back(u->walk_distance);
    }
    ASSERT_GE(distances.size(), 2u);
    EXPECT_EQ(distances[0], 16) << "3 x 8 gathered, 8 walked";
    EXPECT_EQ(distances[1], 32);
    EXPECT_EQ(distances.back(), 0) << "reset by the jump";
    EXPECT_EQ(u->pos_x, float(target.x * 16));
    EXPECT_EQ(u->pos_y, float(target.y * 16));
    EXPECT_EQ(u->path_index, index - 1);
}

TEST_F(UnitMovement, ABackgroundPassOfEveryStaffMemberSkipsNothing) {
    Unit* u = person(24, 4);
    background(4, 4);
    walk(*u, 40, 20);
    for (int i = 0; i < 5; ++i) u->process_move(8);
    EXPECT_EQ(u->walk_distance, 0);
}

}  // namespace

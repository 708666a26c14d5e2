// The order layer: its records, the order table's flags and the name
// lookups, the interrupt table of move_to, planning the walk (at once, a
// walk, a door detour), the waypoint stack's limit and an order's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "WalkFixture.h"
#include "interior/items/ItemPlacement.h"
#include "unit/UnitOrders.h"

namespace {

using namespace walk_test;

TEST(UnitOrderRecords, TheDestinationTakesItsExtraLastAndStoresItBeforeTheGoal) {
    UnitDestination d(ORDER_MOVE, 77, 5, 6, 0x1234);
    EXPECT_EQ(d.extra, 0x1234);
    EXPECT_EQ(d.x, 5);
    EXPECT_EQ(d.y, 6);
    uint8_t b[UnitDestination::block_size];
    d.pack(b);
    EXPECT_EQ(b[8] | b[9] << 8, 0x1234) << "extra at 8";
    EXPECT_EQ(b[10], 5) << "x at 10";
    EXPECT_EQ(b[12], 6) << "y at 12";
    EXPECT_EQ(UnitAction().set(18, 100, 3, 4).a, 100);
    EXPECT_EQ(UnitAction(10, 0, 3, 4).c, 4);
}

TEST(UnitOrderRecords, TheTableFlagsAndTheNameLookups) {
    struct Flags {
        int32_t order;
        bool walk, in_place, item;
    };
    for (const Flags& f : std::vector<Flags>{{0, false, false, false},
                                             {3, true, false, false},
                                             {7, false, true, true},
                                             {17, false, true, false},
                                             {40, true, false, true},
                                             {45, false, false, true},
                                             {94, false, false, false},
                                             {95, false, false, false},
                                             {-1, false, false, false}}) {
        SCOPED_TRACE(f.order);
        const UnitDestination d(f.order, 0, 0, 0, 0);
        EXPECT_EQ(d.needs_walk(), f.walk);
        EXPECT_EQ(d.is_in_place(), f.in_place);
        EXPECT_EQ(d.targets_item(), f.item);
    }
    struct Name {
        int (*lookup)(const char*);
        const char* name;
        int id;
    };
    for (const Name& n : std::vector<Name>{{get_order_id, "order_move", 3},
                                           {get_order_id, "ORDER_TEMP", 94},
                                           {get_order_id, "Order_Ending_Mira_Sit_Talk", 90},
                                           {get_order_id, "ORDER_MOVE2", -1},
                                           {get_order_id, "", -1},
                                           {get_order_id, nullptr, -1},
                                           {get_task_id, "DEBUG_CUSTOMER_TASK_HAVE_MEAL", 7},
                                           {get_task_id, "unit_task_unset", 0},
                                           {get_task_id, "UNIT_PLAYER_TASK_PREPARE_FOOD", 23},
                                           {get_task_id, "UNIT_TASK", -1},
                                           {get_action_id, "action_talk_chef_004_excited", 307},
                                           {get_action_id, "ACTION_STOP_CHEF_003_EXCITED", 304},
                                           {get_action_id, "idle", -1}}) {
        SCOPED_TRACE(n.name ? n.name : "null");
        EXPECT_EQ(n.lookup(n.name), n.id);
    }
}

class UnitOrders : public WalkFixture {
  protected:
    void SetUp() override {
        WalkFixture::SetUp();
        u.setup(Unit::type_customer, ground->id, 5, 5, {}, 0, 0);
    }
    void TearDown() override {
        u.release();
        WalkFixture::TearDown();
    }
    // Seated on the kitchen's chair.
    void seat(uint8_t kind) {
        u.control_flags |= Unit::flag_seated;
        u.seat_kind = kind;
        u.seat_item_id = chair_id;
        u.destination = u.idle_destination();
        u.destination.x = 15;
        u.destination.y = 16;
        u.set_action(UnitAction(30));
    }
    Notified u;
};

TEST_F(UnitOrders, TheInterruptTableByTheCurrentAction) {
    struct Case {
        const char* name;
        int32_t action;
        uint8_t seat_kind;  // 0: standing
        int32_t order;
        int expect;
        int32_t action_after;
        bool pending;  // the order waits as the pending destination
    };
    const Case cases[] = {
        {"seated idle, an order elsewhere: stands up first", 30, 1, ORDER_MOVE, 1, 31, true},
        {"seated idle, an in-place order: the meal begins", 30, 1, 15, 2, 70, false},
        {"seated idle without a seat kind: the move starts where it sits", 30, 0, ORDER_MOVE, 2, 0, false},
        {"eating loop", 71, 0, ORDER_MOVE, 1, 71, true},
        {"eating with the fork", 74, 0, ORDER_MOVE, 1, 76, true},
        {"climbing stairs", 45, 0, ORDER_MOVE, 0, 45, false},
        {"sitting down", 22, 0, ORDER_MOVE, 0, 22, false},
        {"above 391", 392, 0, ORDER_MOVE, 0, 392, false},
        {"walking", 10, 0, ORDER_MOVE, 2, 10, false},
        {"standing", 0, 0, ORDER_MOVE, 2, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        u.set_position(ground->id, 5, 5);
        u.control_flags &= uint8_t(~Unit::flag_seated);
        u.destination.clear();
        u.pending_destination = UnitDestination(ORDER_MOVE, 0, 1, 1, 0);
        if (c.action == 30)
            seat(c.seat_kind);
        else
            u.set_action(UnitAction(c.action));
        u.destination.extra = 9;
        EXPECT_EQ(u.move_to(UnitDestination(c.order, 0, 8, 5, 0)), c.expect);
        EXPECT_EQ(u.action.id, c.action_after);
        EXPECT_EQ(u.has_pending_destination(), c.pending);
        if (c.expect == 0) {
            EXPECT_EQ(u.destination.extra, 9) << "nothing else changes";
        }
        if (c.action == 71) {
            EXPECT_EQ(u.destination.extra, 0) << "the loop ends at its next check";
        }
    }
}

TEST_F(UnitOrders, ASeatedUnitStandsUpThenTakesTheDeferredOrder) {
    seat(2);
    EXPECT_EQ(u.check_interrupt(ORDER_MOVE, true), 1);
    EXPECT_EQ(u.action.id, 30) << "the test changes nothing";
    EXPECT_EQ(u.move_to(UnitDestination(ORDER_MOVE, 0, 12, 18, 0)), 1);
    EXPECT_EQ(u.action.id, 32) << "standing up from behind the chair";
    // The stand-up plays whole: the chair slides, the unit turns round.
    std::vector<int32_t> actions;
    uint8_t stood_facing = 0;
    for (int i = 0; i < 20 && u.destination.order != ORDER_MOVE; ++i) {
        u.process_frame();
        actions.push_back(u.action.id);
        if (u.action.id == 0) stood_facing = u.compass();
    }
    EXPECT_EQ(actions, (std::vector<int32_t>{33, 34, 35, 36, 37, 0, 10}));
    EXPECT_FALSE(u.control_flags & Unit::flag_seated);
    EXPECT_TRUE(u.control_flags & Unit::flag_free_standing);
    EXPECT_EQ(stood_facing, 4) << "sat facing 0";
    EXPECT_EQ(u.action.id, 10);
    EXPECT_FALSE(u.has_pending_destination());
    EXPECT_TRUE(u.results.empty()) << "the stand-up is not an order of its own";
}

TEST_F(UnitOrders, AGoalWithinHalfAUnitStartsTheHandlerAtOnce) {
    u.pos_x += 0.5f;
    u.pos_y -= 0.4f;
    EXPECT_EQ(u.move_to(UnitDestination(ORDER_MOVE, 0, 5, 5, 0)), 2);
    EXPECT_EQ(u.action.id, 0) << "no walk";
    u.process_frame();
    EXPECT_EQ(u.destination.order, ORDER_STOP);
    EXPECT_EQ(u.results, std::vector<int16_t>{1});
    u.pos_x += 0.2f;
    EXPECT_EQ(u.move_to(UnitDestination(ORDER_MOVE, 0, 5, 5, 0)), 2);
    EXPECT_EQ(u.action.id, 10) << "0.7 away: a walk";
}

TEST_F(UnitOrders, AGoalInAnotherRoomPassesTheRoomDoorFirst) {
    EXPECT_EQ(u.move_to(UnitDestination(ORDER_MOVE, 0, 8, 18, 0)), 2);
    EXPECT_EQ(u.destination.order, ORDER_PASS_DOOR);
    EXPECT_EQ(u.destination.target, door_id);
    EXPECT_EQ(u.door_item_id, door_id);
    EXPECT_EQ(u.pending_destination.order, ORDER_MOVE);
    EXPECT_EQ(u.pending_destination.y, 18);
    ASSERT_EQ(u.action.id, 10);
    EXPECT_EQ(u.action.b, 10) << "towards the door's near use point";
    EXPECT_EQ(u.action.c, 10);
    ASSERT_GT(run_until_done(u, 400), 0);
    EXPECT_EQ(u.get_loc_x(), 8);
    EXPECT_EQ(u.get_loc_y(), 18);
    EXPECT_EQ(u.results, std::vector<int16_t>{1}) << "one notification, for the order itself";
}

// Orders without a goal of their own have no door to pass.
TEST_F(UnitOrders, AnOrderWithoutAGoalStaysInItsRoom) {
    u.set_position(ground->id, 8, 16);
    for (const int32_t order : {ORDER_STOP, 56, 58}) {
        SCOPED_TRACE(order);
        u.set_action(UnitAction{});
        EXPECT_EQ(u.move_to(UnitDestination(order, 0, 0, 0, 0)), 2);
        EXPECT_NE(u.destination.order, ORDER_PASS_DOOR);
        EXPECT_FALSE(u.has_pending_destination());
        if (order == 56)
            EXPECT_TRUE(u.action.id == 214 || u.action.id == 217 || u.action.id == 220) << "a talk begins";
        else
            EXPECT_EQ(u.action.id, order == 58 ? 311 : 0) << "started in place";
    }
}

TEST_F(UnitOrders, APushOntoThreeWaypointsKeepsThePreviousAction) {
    u.set_action(UnitAction(16, 0, 3, 3), 1500);
    EXPECT_EQ(u.wait_duration, 1500u);
    for (int16_t i = 1; i <= 3; ++i) ASSERT_TRUE(u.push_waypoint(i, i));
    u.path_length = 4;
    u.path_retry_count = 2;
    u.set_action(UnitAction(10, 0, 7, 7), 1);
    EXPECT_EQ(u.action.id, 16);
    EXPECT_EQ(u.waypoint_count, 0);
    EXPECT_EQ(u.path_length, 0);
    EXPECT_EQ(u.path_retry_count, 0);
    EXPECT_EQ(u.waypoints[4], 0) << "entries zeroed";
}

TEST_F(UnitOrders, WithoutARouteTheUnitStandsAndTheOrderFails) {
    // The goal's block is walled in.
    ground->set_cell_kind(30, 20, 35, 25, cell::WALL_NOT_SHARE);
    ground->set_cell_kind(32, 22, 33, 23, cell::OPEN);
    u.set_position(ground->id, 25, 5);
    EXPECT_EQ(u.move_to(UnitDestination(ORDER_MOVE, 0, 32, 22, 0)), 2);
    ASSERT_GT(run_until_done(u, 2000), 0);
    EXPECT_EQ(u.action.id, 0);
    EXPECT_EQ(u.waypoint_count, 0);
    EXPECT_EQ(u.results, std::vector<int16_t>{0});
}

TEST_F(UnitOrders, SittingOnAChairFrontOrBackAndFindingFreeItems) {
    ItemPlacement p;
    ASSERT_TRUE(item_array.get_placement(chair_id, &p));
    // The chair is in the kitchen: the order waits behind the door.
    EXPECT_EQ(u.go_sit_on_item(p, 30), 2);
    EXPECT_EQ(u.pending_destination.order, ORDER_SIT_FRONT) << "its front use point is free";
    EXPECT_EQ(u.pending_destination.extra, 30);
    EXPECT_EQ(u.seat_item_id, chair_id);
    person(15, 14);
    u.set_action(UnitAction{});
    EXPECT_EQ(u.go_sit_on_item(p, 30), 2);
    EXPECT_EQ(u.pending_destination.order, ORDER_SIT_FRONT + 1) << "someone stands on the front";
    ItemPlacement arch;
    ASSERT_TRUE(item_array.get_placement(arch_id, &arch));
    EXPECT_EQ(u.go_sit_on_item(arch, 0), 0);
    EXPECT_EQ(u.go_sit_on_item(ItemPlacement{}, 0), 0);
    u.seat_kind = 0;
    EXPECT_EQ(u.go_stand_up(), 0);

    struct Find {
        const char* name;
        int16_t item_class, item_type;
        bool in_room;
        int32_t want;
    };
    for (const Find& f : std::vector<Find>{{"a chair on the floor", 2, 7, false, chair_id},
                                           {"any type of class 5: the last listed", 5, 0, false, arch_id},
                                           {"any class of type 54", 0, 54, true, door_id},
                                           {"no filter", 0, 0, false, 0},
                                           {"none of the kind", 3, 0, true, 0}}) {
        SCOPED_TRACE(f.name);
        ItemPlacement out;
        const int32_t id = f.in_room
                               ? u.find_free_item_in_room(f.item_class, f.item_type, kitchen_id, out, false)
                               : u.find_free_item_on_floor(f.item_class, f.item_type, ground->id, out, false);
        EXPECT_EQ(id, f.want);
        EXPECT_EQ(out.item ? out.item->id : 0, f.want);
    }
    item_array.get(chair_id)->set_in_use(true);
    EXPECT_EQ(u.find_free_item_on_floor(2, 7, ground->id, p, false), 0) << "in use";
    std::vector<int32_t> drawn;
    for (int i = 0; i < 20; ++i) drawn.push_back(u.find_free_item_on_floor(5, 0, ground->id, p, true));
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), door_id), drawn.end());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), arch_id), drawn.end());
}

TEST_F(UnitOrders, ActionsAbove391NeverFinish) {
    for (const int32_t a : {392, 393, 1000}) {
        u.set_action(UnitAction(a));
        EXPECT_EQ(u.process_action(), 0) << a;
    }
    u.destination.order = ORDER_MOVE;
    u.set_action(UnitAction(312));
    EXPECT_EQ(u.process_action(), 1) << "a held pose ends for a move";
}

}  // namespace

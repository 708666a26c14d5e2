// The orders that move a body: the action chains of sitting down and
// standing up (the timed seat pose of a working customer, the half turn of
// ORDER_STAND_UP_BACK, a booth's use point), a chair order on a non-seat,
// passing a room door and failing without one, the restroom and sink, the
// impatience scene, the resting orders and ORDER_TEMP resting at 392.
#include <gtest/gtest.h>

#include <vector>

#include "WalkFixture.h"
#include "game/calendar/GameClock.h"
#include "interior/items/ItemKinds.h"
#include "interior/items/ItemPlacement.h"
#include "unit/UnitOrders.h"

namespace {

using namespace walk_test;

class UnitBodyOrders : public WalkFixture {
  protected:
    void SetUp() override {
        WalkFixture::SetUp();
        game_clock.minute = 600;
        u.setup(Unit::type_customer, ground->id, 15, 14, {}, 0, 0);
    }
    void TearDown() override {
        u.release();
        WalkFixture::TearDown();
    }
    // The actions after each frame until the order is over (at most n).
    std::vector<int32_t> run(int n) {
        std::vector<int32_t> actions;
        for (int i = 0; i < n && u.destination.holds_order(); ++i) {
            u.process_frame();
            sys.now += sys.frame_ms;
            actions.push_back(u.action.id);
        }
        return actions;
    }
    void sit_on_chair(uint8_t kind, uint8_t direction) {
        u.control_flags |= Unit::flag_seated;
        u.seat_kind = kind;
        u.seat_item_id = chair_id;
        u.direction = direction;
        u.destination = UnitDestination(ORDER_SEATED, chair_id, 15, 16, 0);
        u.set_action(UnitAction(30));
    }
    Notified u;
};

TEST_F(UnitBodyOrders, SittingDownBehindAChairSlidesItAndRestsSeated) {
    ASSERT_EQ(u.move_to(UnitDestination(ORDER_SIT_BACK, chair_id, 15, 16, 0)), 2);
    std::vector<int32_t> actions;
    bool slid = false;
    for (int i = 0; i < 40 && u.destination.holds_order(); ++i) {
        u.process_frame();
        sys.now += sys.frame_ms;
        actions.push_back(u.action.id);
        if (u.action.id == 22) slid = u.count_used_items() == 1 && u.get_used_item(1)->item_action == 22;
    }
    EXPECT_EQ(actions, (std::vector<int32_t>{18, 18, 18, 21, 22, 23, 24, 25, 30})) << "turned round first";
    EXPECT_TRUE(slid) << "the chair plays item action 22";
    EXPECT_EQ(u.count_used_items(), 0);
    EXPECT_TRUE(u.control_flags & Unit::flag_seated);
    EXPECT_FALSE(u.control_flags & Unit::flag_free_standing);
    EXPECT_FALSE(u.control_flags & Unit::flag_holds_cell) << "the block behind the chair is given back";
    EXPECT_EQ(u.seat_kind, 2);
    EXPECT_FLOAT_EQ(u.pos_x, 15 * 16 + 8) << "on the chair's cell, facing 0";
    EXPECT_FLOAT_EQ(u.pos_y, 16 * 16);
    EXPECT_EQ(u.destination.order, ORDER_SEATED);
    EXPECT_EQ(u.results, std::vector<int16_t>{1});
}

TEST_F(UnitBodyOrders, AWorkingCustomerHoldsTheSeatPoseForItsExtraMinutes) {
    for (const bool working : {true, false}) {
        SCOPED_TRACE(working);
        u.set_position(ground->id, 15, 14);
        u.control_flags &= uint8_t(~Unit::flag_seated);
        u.task.task_id = working ? 1 : 0;
        u.set_action(UnitAction{});
        ASSERT_EQ(u.move_to(UnitDestination(ORDER_SIT_FRONT, chair_id, 15, 16, 3)), 2);
        run(5);
        if (!working) {
            EXPECT_EQ(u.action.id, 30) << "straight to the seated idle";
            continue;
        }
        ASSERT_EQ(u.action.id, 28);
        const uint32_t stamp = u.action_clock;
        for (int minute = 1; minute <= 3; ++minute) {
            game_clock.minute += 1;
            u.process_order();
            EXPECT_EQ(u.action.id, 28) << minute << " minutes";
        }
        game_clock.minute += 1;
        u.process_order();
        EXPECT_EQ(u.action.id, 30) << "past the extra minutes";
        EXPECT_EQ(u.action_clock, stamp);
    }
}

TEST_F(UnitBodyOrders, AChairOrderOnANonSeatSitsWithoutASitDown) {
    // The door is no seat: seated state, but the unit stays turned.
    u.destination = UnitDestination(ORDER_SIT_FRONT, door_id, 10, 12, 0);
    u.set_action(UnitAction(18, int16_t(u.direction)));
    for (int i = 0; i < 3; ++i) {
        u.process_order();
        EXPECT_EQ(u.action.id, 18);
    }
    EXPECT_TRUE(u.control_flags & Unit::flag_seated);
    EXPECT_EQ(u.seat_kind, 1);
    EXPECT_FLOAT_EQ(u.pos_x, 15 * 16);
}

TEST_F(UnitBodyOrders, StandingUpBackTurnsTheUnitByAHalfTurn) {
    struct Case {
        uint8_t sat, stands;  // compass directions
    };
    for (const Case& c : {Case{0, 4}, Case{2, 6}, Case{4, 0}, Case{6, 2}}) {
        SCOPED_TRACE(int(c.sat));
        u.set_position(ground->id, 15, 16);
        u.release_cell();
        sit_on_chair(2, uint8_t(c.sat * 32));
        ASSERT_EQ(u.move_to(UnitDestination(ORDER_STAND_UP_BACK, chair_id, 15, 16, 0)), 2);
        const std::vector<int32_t> actions = run(20);
        EXPECT_EQ(actions, (std::vector<int32_t>{33, 34, 35, 36, 37, 0}));
        EXPECT_EQ(u.compass(), c.stands);
        EXPECT_FLOAT_EQ(u.pos_x, 15 * 16) << "on the chair's use point";
        EXPECT_FLOAT_EQ(u.pos_y, 14 * 16);
        EXPECT_TRUE(u.control_flags & Unit::flag_free_standing);
        EXPECT_FALSE(u.control_flags & Unit::flag_seated);
        EXPECT_EQ(u.seat_kind, 0);
    }
}

TEST_F(UnitBodyOrders, AUnitSentAwayFromABoothGetsUpOntoItsUsePointFirst) {
    const int32_t seat = ground->add_item(booth, 0, 15, 19, 0, 0);
    ItemPlacement p;
    ASSERT_TRUE(item_array.get_placement(seat, &p));
    int16_t ux = 0, uy = 0;
    uint8_t dir = 0;
    ASSERT_TRUE(p.get_use_point(1, 2, 2, &ux, &uy, &dir, ORDER_STAND_UP_BOOTH, 0));
    u.set_position(ground->id, 15, 19);
    u.release_cell();
    u.control_flags |= Unit::flag_seated;
    u.seat_kind = 3;
    u.seat_item_id = seat;
    u.destination = UnitDestination(ORDER_SEATED, seat, 15, 19, 0);
    u.set_action(UnitAction(30));
    EXPECT_EQ(u.move_to(UnitDestination(ORDER_MOVE, 0, 5, 15, 0)), 1) << "deferred";
    EXPECT_EQ(u.action.id, 32);
    u.process_frame();
    EXPECT_EQ(u.action.id, 38) << "the left side";
    u.process_frame();
    EXPECT_EQ(u.action.id, 0);
    EXPECT_FLOAT_EQ(u.pos_x, float(ux * 16));
    EXPECT_FLOAT_EQ(u.pos_y, float(uy * 16));
    EXPECT_EQ(u.direction, dir * 32);
    EXPECT_TRUE(u.control_flags & Unit::flag_free_standing);
    u.process_frame();
    EXPECT_EQ(u.destination.order, ORDER_MOVE) << "then it walks";
    EXPECT_EQ(u.action.id, 10);
}

TEST_F(UnitBodyOrders, PassingADoorOpensItAndPlacesTheUnitOnTheOtherSide) {
    u.set_position(ground->id, 8, 18);
    EXPECT_EQ(u.move_to(UnitDestination(ORDER_MOVE, 0, 30, 5, 0)), 2);
    ASSERT_EQ(u.destination.order, ORDER_PASS_DOOR);
    auto* door = item_array.get(door_id)->as_room_door();
    bool opened = false, passing = false;
    for (int i = 0; i < 200 && u.destination.order == ORDER_PASS_DOOR; ++i) {
        u.process_frame();
        sys.now += sys.frame_ms;
        if (u.action.id == 159 || u.action.id == 160) {
            opened = u.count_used_items() == 1 && u.get_used_item(1)->item_id == door_id;
            passing = door->passers == 1;
        }
    }
    EXPECT_TRUE(opened);
    EXPECT_TRUE(passing);
    EXPECT_EQ(door->passers, 0) << "passed";
    EXPECT_EQ(ground->find_room_at(u.get_loc_x(), u.get_loc_y()), 0) << "outside the kitchen";
    EXPECT_TRUE(u.control_flags & Unit::flag_free_standing);
    u.process_frame();
    EXPECT_EQ(u.destination.order, ORDER_MOVE) << "the waiting order follows";
}

TEST_F(UnitBodyOrders, PassingWithoutADoorFails) {
    u.destination = UnitDestination(ORDER_PASS_DOOR, 0, 30, 5, 0);
    u.used_items[0].item_id = chair_id;
    u.set_action(UnitAction(18, int16_t(u.direction)));
    u.process_order();
    EXPECT_EQ(u.action.id, 0);
    EXPECT_EQ(u.count_used_items(), 0);
    EXPECT_EQ(u.destination.order, ORDER_STOP);
    EXPECT_EQ(u.results, std::vector<int16_t>{0});
}

TEST_F(UnitBodyOrders, TheRestroomAndTheSinkChains) {
    struct Case {
        int32_t order;
        int16_t extra;
        std::vector<int32_t> actions;
        std::vector<int16_t> item_actions;  // of the used item during each action
        bool turns_round;
    };
    const Case cases[] = {
        {ORDER_USE_TOILET, 0, {161, 162, 163, 164, 0}, {0, 8, 0, 9, 0}, true},
        {ORDER_USE_TOILET, 1, {165, 166, 167, 168, 0}, {0, 10, 0, 11, 0}, true},
        {ORDER_USE_SINK, 0, {169, 170, 171, 0}, {0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actions.front());
        u.set_position(ground->id, 15, 14);
        u.direction = 0;
        u.wanted_facing = 0;
        u.set_action(UnitAction{});
        u.destination = UnitDestination(c.order, chair_id, 15, 16, c.extra);
        ItemPlacement p;
        u.call_order_start(c.order, p);
        std::vector<int32_t> actions{u.action.id};
        std::vector<int16_t> item_actions{0};
        for (int i = 0; i < 10 && u.destination.holds_order(); ++i) {
            u.process_order();
            actions.push_back(u.action.id);
            item_actions.push_back(u.count_used_items() ? u.get_used_item(1)->item_action : 0);
        }
        std::vector<int32_t> expected{c.actions};
        EXPECT_EQ(std::vector<int32_t>(actions.begin(),
                                       actions.begin() + long(std::min(actions.size(), expected.size()))),
                  expected);
        EXPECT_EQ(std::vector<int16_t>(
                      item_actions.begin(),
                      item_actions.begin() + long(std::min(item_actions.size(), c.item_actions.size()))),
                  c.item_actions);
        EXPECT_EQ(u.compass(), c.turns_round ? 4 : 0);
        EXPECT_TRUE(u.control_flags & Unit::flag_free_standing);
    }
}

TEST_F(UnitBodyOrders, AnImpatientCustomerLooksAtACaptain) {
    u.control_flags |= Unit::flag_seated;
    u.destination = UnitDestination(ORDER_WAIT_ORDER_TOO_LONG, 0, 0, 0, 0);
    ItemPlacement p;
    u.call_order_start(ORDER_WAIT_ORDER_TOO_LONG, p);
    EXPECT_EQ(u.action.id, 328);
    std::vector<int32_t> actions;
    for (int i = 0; i < 5 && u.destination.holds_order(); ++i) {
        u.process_order();
        actions.push_back(u.action.id);
    }
    EXPECT_EQ(actions, (std::vector<int32_t>{329, 330, 30}));

    // With the extra value the head turns towards the captain on the floor.
    Unit* captain = person(18, 14, Unit::type_captain);
    ASSERT_NE(captain, nullptr);
    u.destination = UnitDestination(ORDER_WAIT_ORDER_TOO_LONG, 0, 0, 0, 1);
    u.call_order_start(ORDER_WAIT_ORDER_TOO_LONG, p);
    EXPECT_EQ(u.action.id, 331);
    EXPECT_NE(u.head_target[0], 0) << "the head turns";
    u.process_order();
    EXPECT_EQ(u.action.id, 30);
    EXPECT_EQ(u.head_target[0], 0) << "and back";
}

TEST_F(UnitBodyOrders, RestingOrdersAndTheTemporaryOrder) {
    // ORDER_STOP without an own model replays the stand and never idles.
    u.idle_since = 0;
    ItemPlacement p;
    u.destination = UnitDestination{};
    u.call_order_start(ORDER_STOP, p);
    EXPECT_EQ(u.idle_since, sys.now);
    for (int i = 0; i < 50; ++i) {
        u.process_order();
        sys.now += 1000;
        EXPECT_EQ(u.action.id, 0);
    }
    EXPECT_EQ(u.destination.order, ORDER_STOP) << "never completes";

    // The timed seat pose of order 2 for its extra minutes.
    u.destination = UnitDestination(2, 0, 0, 0, 1);
    u.call_order_start(2, p);
    EXPECT_EQ(u.action.id, 28);
    u.process_order();
    EXPECT_EQ(u.action.id, 28);
    game_clock.minute += 2;
    u.process_order();
    EXPECT_EQ(u.action.id, 30);
    EXPECT_EQ(u.destination.order, ORDER_SEATED);

    // ORDER_TEMP: 391, then it rests at 392, which never reports its end.
    u.destination = UnitDestination(ORDER_TEMP, 0, 0, 0, 0);
    u.call_order_start(ORDER_TEMP, p);
    EXPECT_EQ(u.action.id, 391);
    for (int i = 0; i < 5; ++i) u.process_order();
    EXPECT_EQ(u.action.id, 392);
    EXPECT_EQ(u.destination.order, ORDER_TEMP);
}

}  // namespace

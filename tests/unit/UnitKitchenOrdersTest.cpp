// The kitchen work, washing, pose and scene orders: the action chains of
// the cooking and washing orders (loops counted by the extra value), the
// chopping loop timed by game minutes, an appliance order without an
// appliance record, the wave's forced choice, the win pose that only a
// forced interrupt ends, the scene poses held until the next walk.
#include <gtest/gtest.h>

#include <vector>

#include "WalkFixture.h"
#include "game/calendar/GameClock.h"
#include "interior/items/ItemPlacement.h"
#include "unit/UnitOrders.h"

namespace {

using namespace walk_test;

class UnitKitchenOrders : public WalkFixture {
  protected:
    void SetUp() override {
        WalkFixture::SetUp();
        game_clock.minute = 600;
        u.setup(Unit::type_chef, ground->id, 15, 14, {}, 0, 0);
    }
    void TearDown() override {
        u.release();
        WalkFixture::TearDown();
    }
    // Starts the order in place at the chair, facing its use direction.
    void start(int32_t order, int16_t extra) {
        u.set_position(ground->id, 15, 14);
        u.direction = u.wanted_facing = 0;
        u.set_action(UnitAction{});
        u.destination = UnitDestination(order, chair_id, 15, 16, extra);
        ItemPlacement p;
        u.call_order_start(order, p);
    }
    // The first action and those after each step until the order is over;
    // a game minute passes every step.
    std::vector<int32_t> chain(int n) {
        std::vector<int32_t> actions{u.action.id};
        for (int i = 0; i < n && u.destination.holds_order(); ++i) {
            game_clock.minute += 1;
            u.process_order();
            actions.push_back(u.action.id);
        }
        return actions;
    }
    Notified u;
};

TEST_F(UnitKitchenOrders, KitchenAndWashingChains) {
    struct Case {
        int32_t order;
        int16_t extra;
        std::vector<int32_t> actions;
        int16_t still_used = 0;  // the mixer runs on until order 32; the oven's item action stays
    };
    const Case cases[] = {
        {ORDER_COOK_CHOP, 0, {18, 99, 100, 101, 0}},
        {ORDER_COOK_FRY, 0, {102, 103, 104, 105, 0}},
        {ORDER_COOK_BOIL, 0, {106, 107, 108, 109, 0}},
        {23, 0, {110, 111, 112, 0}},
        {24, 0, {18, 113, 114, 115, 0}},
        {25, 0, {18, 116, 117, 118, 0}},
        {26, 0, {119, 120, 121, 0}},
        {27, 0, {18, 122, 123, 124, 0}},
        {28, 0, {18, 125, 126, 127, 0}},
        {29, 0, {18, 128, 129, 130, 0}},
        {30, 0, {18, 131, 132, 133, 0}},
        {31, 0, {18, 134, 135, 0}, 1},
        {32, 0, {18, 136, 137, 0}},
        {33, 0, {138, 139, 140, 141, 142, 143, 0}},
        {34, 0, {144, 145, 146, 147, 148, 0}, 1},
        {35, 0, {18, 149, 0}},
        {ORDER_WASH_DISH, 3, {18, 172, 173, 174, 175, 176, 173, 174, 175, 176, 173, 174, 175, 176, 177, 0}},
        {ORDER_WASH_DISH, 1, {18, 172, 173, 174, 175, 176, 177, 0}},
        {44, 2, {18, 178, 179, 180, 18, 178, 179, 180, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "order " << c.order << " extra " << c.extra);
        u.results.clear();
        start(c.order, c.extra);
        EXPECT_EQ(chain(30), c.actions);
        EXPECT_FALSE(u.destination.holds_order());
        EXPECT_EQ(u.results, std::vector<int16_t>{1}) << "completed";
        EXPECT_EQ(u.count_items_group1() + u.count_items_group2(), 0) << "hands empty";
        EXPECT_EQ(u.count_used_items(), c.still_used);
        u.clear_used_items();
        EXPECT_EQ(u.temp_item1_id, 0);
        EXPECT_EQ(u.temp_item2_id, 0);
    }
}

TEST_F(UnitKitchenOrders, ChoppingLoopsUntilMoreThanItsExtraMinutesHavePassed) {
    start(ORDER_COOK_CHOP, 5);
    u.process_order();  // the turn
    u.process_order();  // 99 ends: stamped
    ASSERT_EQ(u.action.id, 100);
    const uint32_t stamp = u.action_clock;
    EXPECT_EQ(stamp, game_clock.get_minute_stamp());
    for (int minute = 1; minute <= 5; ++minute) {
        game_clock.minute += 1;
        u.process_order();
        EXPECT_EQ(u.action.id, 100) << minute << " minutes";
    }
    game_clock.minute += 1;
    u.process_order();
    EXPECT_EQ(u.action.id, 101) << "past 5 minutes";
}

TEST_F(UnitKitchenOrders, AnAppliancelessPourPlacesNothingAndGoesOn) {
    const int items = ground->get_item_count();
    start(24, 0);
    u.process_order();
    EXPECT_EQ(u.action.id, 113);
    EXPECT_EQ(u.temp_item1_id, 0);
    EXPECT_EQ(ground->get_item_count(), items);
    chain(5);
    EXPECT_EQ(u.results, std::vector<int16_t>{1});
    EXPECT_EQ(ground->get_item_count(), items) << "nothing removed";
}

TEST_F(UnitKitchenOrders, TheWaveTakesItsExtraAsTheChoice) {
    for (const auto& [extra, action] : {std::pair{1, 203}, {2, 204}, {3, 205}, {7, 203}}) {
        SCOPED_TRACE(extra);
        start(53, int16_t(extra));
        u.process_order();
        EXPECT_EQ(u.action.id, action);
        u.process_order();
        EXPECT_EQ(u.action.id, 0);
    }
    start(53, 0);
    u.process_order();
    EXPECT_GE(u.action.id, 203);
    EXPECT_LE(u.action.id, 205);
}

TEST_F(UnitKitchenOrders, WinAndLoseHoldTheirPoseUntilAForcedInterrupt) {
    for (const auto& [order, extra] : {std::pair{54, 0}, {55, 1}, {55, 2}}) {
        SCOPED_TRACE(testing::Message() << order << " " << extra);
        u.task.task_id = 0;
        start(order, int16_t(extra));
        chain(4);
        const int32_t pose = u.action.id;
        if (order == 54)
            EXPECT_TRUE(pose == 207 || pose == 209) << pose;
        else
            EXPECT_EQ(pose, extra == 1 ? 211 : 213);
        for (int i = 0; i < 5; ++i) u.process_order();
        EXPECT_EQ(u.action.id, pose) << "held";
        EXPECT_TRUE(u.destination.holds_order());
        EXPECT_EQ(u.move_to(UnitDestination(ORDER_MOVE, 0, 20, 14, 0)), 0) << "no walk gets through";
        EXPECT_EQ(u.action.id, pose);
        u.task.task_id = 1;
        u.interrupt_action(1);
        EXPECT_EQ(u.action.id, 0) << "the forced interrupt ends it";
    }
}

TEST_F(UnitKitchenOrders, ScenePosesAreHeldUntilTheNextWalk) {
    struct Case {
        int32_t order;
        std::vector<int32_t> actions;
    };
    const Case cases[] = {
        {58, {311, 312}}, {69, {342, 343}}, {72, {348, 349, 350}}, {80, {366, 367, 368}},
        {84, {375, 376}}, {88, {385, 30}},  {92, {389, 0}},        {ORDER_INTRO_WALK, {0, 324}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        u.results.clear();
        u.control_flags &= uint8_t(~Unit::flag_seated);
        start(c.order, 0);
        EXPECT_EQ(chain(6), c.actions);
        EXPECT_EQ(u.results, std::vector<int16_t>{1});
        const int32_t pose = u.action.id;
        for (int i = 0; i < 3; ++i) u.process_order();
        EXPECT_EQ(u.action.id, pose) << "still posed";
        u.drop_carried_items(10, 1);
    }
}

TEST_F(UnitKitchenOrders, PuttingTheDuckDownTurnsToTheExtraDirectionFirst) {
    start(ORDER_ENDING_ARMAND_PUT_DOWN_DUCK, 2);
    EXPECT_EQ(u.action.id, 18);
    const std::vector<int32_t> actions = chain(10);
    EXPECT_EQ(u.compass(), 2);
    EXPECT_EQ(actions.back(), 382);
    EXPECT_EQ(std::vector<int32_t>(actions.end() - 3, actions.end()), (std::vector<int32_t>{380, 381, 382}));
}

}  // namespace

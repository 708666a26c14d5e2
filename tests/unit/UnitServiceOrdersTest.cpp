// The meal, drink, talk and table-service orders: the eating variants and
// the meal length in the extra value, story character 4's knife and fork
// with the slot-4 table pieces, the drinking chain and its toast, the
// standing talk's styles and the order-taking chance.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "WalkFixture.h"
#include "game/calendar/GameClock.h"
#include "interior/items/ItemKinds.h"
#include "interior/items/ItemPlacement.h"
#include "unit/UnitOrders.h"

namespace {

using namespace walk_test;

// ITEM records after the fixture's five: a table and the table pieces.
enum : int16_t { table_record = 6, piece_118, piece_120, piece_122, piece_119 };

class UnitServiceOrders : public WalkFixture {
  protected:
    void SetUp() override {
        extra_items = {item_test::item_row(2, 1, 2, 2), item_test::item_row(18, 118),
                       item_test::item_row(18, 120), item_test::item_row(18, 122),
                       item_test::item_row(18, 119)};
        WalkFixture::SetUp();
        game_clock.minute = 600;
        table_id = ground->add_item(table_record, 0, 16, 16, 0, 0);
        u.setup(Unit::type_customer, ground->id, 15, 14, {}, 0, 0);
        u.control_flags |= Unit::flag_seated;
        u.seat_kind = 1;
        u.seat_item_id = table_id;  // a table is its own table
        u.destination = UnitDestination(ORDER_SEATED, table_id, 15, 16, 0);
        u.set_action(UnitAction(30));
    }
    void TearDown() override {
        u.release();
        WalkFixture::TearDown();
    }
    ItemTable& table() { return *item_array.get(table_id)->as_table_base(); }
    // The actions shown until the order is over, a game minute a frame,
    // repeats left out.
    std::vector<int32_t> run_order(int32_t order, int16_t extra) {
        std::vector<int32_t> actions;
        EXPECT_EQ(u.move_to(UnitDestination(order, 0, 15, 16, extra)), 2);
        actions.push_back(u.action.id);
        for (int i = 0; i < 200 && u.destination.holds_order(); ++i) {
            u.process_frame();
            sys.now += sys.frame_ms;
            game_clock.minute += 1;
            if (actions.back() != u.action.id) actions.push_back(u.action.id);
        }
        return actions;
    }
    Notified u;
    int32_t table_id = 0;
};

TEST_F(UnitServiceOrders, TheMealVariantPicksTheLastActionAndTheExtraKeepsTheLength) {
    struct Case {
        int16_t extra;
        std::vector<int32_t> actions;
    };
    const Case cases[] = {
        {20, {70, 71, 72, 30}},      {0x1014, {70, 71, 327, 30}},
        {0x2014, {70, 71, 332, 30}}, {0x3014, {70, 333, 334, 335, 72, 30}},
        {0x4014, {70, 71, 336, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        u.destination = UnitDestination(ORDER_SEATED, table_id, 15, 16, 0);
        u.set_action(UnitAction(30));
        u.results.clear();
        EXPECT_EQ(run_order(ORDER_SIT_EAT_KNIFEFORK, c.extra), c.actions);
        EXPECT_EQ(u.results, std::vector<int16_t>{1});
    }
}

TEST_F(UnitServiceOrders, TheMealLengthComesFromTheLowTwelveBits) {
    ASSERT_EQ(u.move_to(UnitDestination(ORDER_SIT_EAT_KNIFEFORK, 0, 15, 16, 0x2014)), 2);
    EXPECT_EQ(u.action.id, 70);
    EXPECT_EQ(u.action.a, 0x2000);
    EXPECT_EQ(u.destination.extra, 20);
    u.process_order();
    ASSERT_EQ(u.action.id, 71);
    EXPECT_EQ(u.action.a, 0x2000) << "the variant travels with the action";
    for (int minute = 1; minute <= 20; ++minute) {
        game_clock.minute += 1;
        u.process_order();
    }
    EXPECT_EQ(u.action.id, 71) << "20 minutes: still eating";
    game_clock.minute += 1;
    u.process_order();
    EXPECT_EQ(u.action.id, 332);
}

TEST_F(UnitServiceOrders, AnUnknownVariantLeavesTheUnitInItsLastEatingAction) {
    const std::vector<int32_t> actions = run_order(ORDER_SIT_EAT_FORK, 0x6005);
    EXPECT_EQ(actions.back(), 76);
    EXPECT_TRUE(u.destination.holds_order()) << "neither complete nor failed";
    EXPECT_TRUE(u.results.empty());
}

TEST_F(UnitServiceOrders, StoryCharacterFourEatsWithTheSlotFourPieces) {
    u.story_character_id = 4;
    table().place_attached_item(2, piece_120);
    table().place_attached_item(4, piece_122);
    const int32_t slot2 = table().get_attached_id(2);
    ASSERT_EQ(u.move_to(UnitDestination(ORDER_SIT_EAT_KNIFEFORK, 0, 15, 16, 3)), 2);
    EXPECT_EQ(u.action.id, 240);
    u.process_order();
    EXPECT_EQ(u.action.id, 241);
    EXPECT_EQ(table().get_attached_item(4), nullptr) << "taken off for the meal";
    EXPECT_EQ(table().get_attached_id(2), slot2) << "slot 2 stays";
    std::vector<int32_t> actions{241};
    for (int i = 0; i < 20 && u.destination.holds_order(); ++i) {
        game_clock.minute += 1;
        u.process_order();
        if (actions.back() != u.action.id) actions.push_back(u.action.id);
    }
    EXPECT_EQ(actions, (std::vector<int32_t>{241, 242, 30}));
    ASSERT_NE(table().get_attached_item(4), nullptr);
    EXPECT_EQ(table().get_attached_item(4)->item_type, 122);
    ASSERT_NE(table().get_attached_item(3), nullptr);
    EXPECT_EQ(table().get_attached_item(3)->item_type, 118);
}

TEST_F(UnitServiceOrders, DrinkingByKindAndTheToast) {
    struct Case {
        const char* name;
        bool used_piece;  // slot 5 filled: kind 1
        int16_t extra;
        std::vector<int32_t> actions;
    };
    const Case cases[] = {
        {"no drink known: kind 0", false, 2, {82, 83, 84, 86, 87, 30}},
        {"a used piece: kind 1", true, 2, {82, 83, 84, 86, 87, 30}},
        {"the toast", false, 0x5002, {82, 83, 337, 84, 86, 87, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.used_piece)
            table().place_attached_item(5, piece_119);
        else
            table().remove_attached_item(5);
        u.destination = UnitDestination(ORDER_SEATED, table_id, 15, 16, 0);
        u.set_action(UnitAction(30));
        u.partner_unit_id = 7;
        EXPECT_EQ(run_order(ORDER_SIT_DRINK, c.extra), c.actions);
        EXPECT_EQ(u.destination.extra, c.used_piece ? 1 : 0) << "the kind is kept as the extra value";
        EXPECT_EQ(u.partner_unit_id, 0);
    }
}

TEST_F(UnitServiceOrders, StandingTalkStylesAndTheOverride) {
    ItemPlacement p;
    const auto start = [&](int16_t extra) {
        u.destination = UnitDestination(ORDER_STAND_TALK, 0, 0, 0, extra);
        get_order_row(ORDER_STAND_TALK)->start(u, p);
        return u.action.id;
    };
    std::map<int32_t, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[start(0)];
    EXPECT_EQ(seen.size(), 3u);
    for (const int32_t a : {214, 217, 220}) EXPECT_GT(seen[a], 60) << a << " about a third of the time";

    struct Case {
        int16_t story, extra;
        int32_t action;
    };
    for (const Case& c :
         {Case{0, 1, 214}, Case{0, 2, 217}, Case{0, 3, 220}, Case{0, 9, 214}, Case{2, -4, 230},
          Case{3, -4, 214}, Case{2, -5, 231}, Case{1, -1, 223}, Case{13, -3, 286}, Case{5, -2, 245}}) {
        SCOPED_TRACE(testing::Message() << c.story << " " << c.extra);
        u.story_character_id = c.story;
        EXPECT_EQ(start(c.extra), c.action);
    }
    std::set<int32_t> story;
    u.story_character_id = 3;
    for (int i = 0; i < 100; ++i) story.insert(start(0));
    EXPECT_EQ(story, (std::set<int32_t>{233, 234, 235})) << "a story character's own talks";
    u.talk_action_override = 0;
    EXPECT_EQ(start(2), 0);

    // The loops end and the order completes standing.
    u.set_action(UnitAction(214));
    EXPECT_EQ(get_order_row(ORDER_STAND_TALK)->run(u), 0);
    EXPECT_EQ(u.action.id, 215);
    u.set_action(UnitAction(216));
    EXPECT_EQ(get_order_row(ORDER_STAND_TALK)->run(u), 1);
    EXPECT_EQ(u.action.id, 0);
}

TEST_F(UnitServiceOrders, TakingTheOrderUses186OneTimeInFive) {
    int short_form = 0;
    const int tries = 500;
    for (int i = 0; i < tries; ++i) {
        u.set_action(UnitAction(18));
        EXPECT_EQ(get_order_row(ORDER_TAKE_ORDER)->run(u), 0);
        ASSERT_TRUE(u.action.id == 186 || u.action.id == 187);
        short_form += u.action.id == 186;
        u.drop_carried_items(10, 1);
    }
    EXPECT_GT(short_form, 60);
    EXPECT_LT(short_form, 140);
    u.set_action(UnitAction(187));
    EXPECT_EQ(get_order_row(ORDER_TAKE_ORDER)->run(u), 1);
    EXPECT_EQ(u.action.id, 0);
}

}  // namespace

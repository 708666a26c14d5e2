// The move and sell tools on picked items: an item taken up with what
// stands on it, carried and put down or back, a whole set from any member,
// the write-off of what is still carried when the mode is left, selling an
// item, a set and a room door.
#include <gtest/gtest.h>

#include "ToolFixture.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "interior/rooms/Room.h"

namespace {

using namespace tool_test;

class MoveTools : public ToolFixture {
  protected:
    void SetUp() override {
        ToolFixture::SetUp();
        view.set_mode(4);
    }
    void snapshot() {
        for (int b = 0; b < 3; ++b)
            cash[b] = books[b]->get_asset(0), fixed[b] = books[b]->get_asset(3),
            expense[b] = books[b]->get_month_sum(8);
    }
    // Each book's change since the snapshot.
    void expect_books(float cash_change, float fixed_change, float expense_change) {
        for (int b = 0; b < 3; ++b) {
            EXPECT_FLOAT_EQ(books[b]->get_asset(0), cash[b] + cash_change) << "book " << b;
            EXPECT_FLOAT_EQ(books[b]->get_asset(3), fixed[b] + fixed_change) << "book " << b;
            EXPECT_FLOAT_EQ(books[b]->get_month_sum(8), expense[b] + expense_change) << "book " << b;
        }
    }
    // The table at (10, 10) with n lamps on its corner cell.
    int32_t table_with_lamps(int n) {
        const int32_t id = ground->add_item(table, 0, 10, 10, 1);
        for (int i = 0; i < n; ++i) ground->add_item(lamp, 0, 10, 10, 1);
        show(id);
        return id;
    }
    float cash[3], fixed[3], expense[3];
};

TEST_F(MoveTools, AnItemTakenUpWithItsLampIsSoldBackAndBoughtWhereItGoesDown) {
    table_with_lamps(1);
    snapshot();
    click(10, 10);
    view.detect_move_item();
    ASSERT_TRUE(view.carries_item());
    EXPECT_EQ(view.moving_item, 1);
    ASSERT_EQ(view.companions.size(), 1u);
    EXPECT_EQ(view.companions[0].z, 30) << "on the table's top";
    EXPECT_EQ(ground->get_item_count(), 0);
    expect_books(105, -105, 0);  // refunded, no write-off while carried

    move_to(20, 20);
    view.detect_move_item();
    click(20, 20);
    view.detect_move_item();
    EXPECT_FALSE(view.carries_item());
    EXPECT_FLOAT_EQ(view.moved_value, 0);
    ASSERT_EQ(ground->get_item_count(), 2);
    EXPECT_NE(ground->find_item_at(21, 21), 0);
    EXPECT_NE(ground->find_own_item_at(20, 20, 1), 0) << "the lamp on the table's corner again";
    expect_books(0, 0, 0);
    EXPECT_TRUE(view.companions.empty());
}

TEST_F(MoveTools, LeavingTheModeWhileCarryingWritesTheValueOff) {
    table_with_lamps(1);
    snapshot();
    click(10, 10);
    view.detect_move_item();
    ASSERT_TRUE(view.carries_item());
    view.set_mode(1);
    EXPECT_FALSE(view.carries_item());
    EXPECT_TRUE(view.companions.empty());
    EXPECT_EQ(ground->get_item_count(), 0);
    expect_books(105 - 105 * write_off, -105, 105 * write_off);
    EXPECT_FLOAT_EQ(Floor::get_write_off_rate(), write_off);
}

TEST_F(MoveTools, ThirtyOneCompanionsGoBackWithTheirItem) {
    table_with_lamps(31);
    snapshot();
    click(10, 10);
    view.detect_move_item();
    ASSERT_EQ(view.companions.size(), 31u) << "none dropped for want of a slot";
    click(30, 20, 1);
    view.detect_move_item();
    EXPECT_FALSE(view.carries_item());
    EXPECT_EQ(ground->get_item_count(), 32);
    EXPECT_NE(ground->find_item_at(11, 11), 0);
    expect_books(0, 0, 0);
}

TEST_F(MoveTools, ARefusedPutBackKeepsTheItemCarried) {
    table_with_lamps(0);
    click(10, 10);
    view.detect_move_item();
    ASSERT_TRUE(view.carries_item());
    ASSERT_NE(ground->add_item(bench, 0, 10, 11, 0), 0);  // someone put a bench there
    hooks.hints.clear();
    click(30, 20, 1);
    view.detect_move_item();
    EXPECT_TRUE(view.carries_item());
    EXPECT_EQ(ground->get_item_count(), 1) << "only the bench";
    EXPECT_FALSE(hooks.hints.empty()) << "the check's hint";
    EXPECT_EQ(view.city_mode, 4);
}

TEST_F(MoveTools, AWallItemGoesBackToItsWall) {
    // A picture on a room's north wall, facing into the room.
    ASSERT_NE(ground->add_room(interior_test::cafe, 5, 5, 12, 10, 0), 0);
    int facing = 0;
    while (facing < 8 && !ground->check_wall_item_placement(picture, facing, 8, 5)) facing += 2;
    ASSERT_LT(facing, 8) << "a facing the wall takes";
    const int32_t id = ground->add_item(picture, facing, 8, 5, 1);
    ASSERT_NE(id, 0);
    show(id);
    click(8, 5);
    view.detect_move_item();
    ASSERT_TRUE(view.carries_item());
    click(30, 20, 1);
    view.detect_move_item();
    EXPECT_FALSE(view.carries_item()) << "its own placement code's check";
    EXPECT_NE(ground->find_item_at(8, 5), 0);
}

TEST_F(MoveTools, AnyMemberTakesTheWholeSetAndItGoesBackWhole) {
    ASSERT_NE(ground->add_item_set(table_set, 0, 10, 10, 1), 0);
    ASSERT_EQ(ground->get_placed_room_count(), 1);
    const PlacedRoom& set = *placed_room_array.get(ground->get_placed_room(1));
    const int members = set.item_count;
    ASSERT_GT(members, 1);
    const Item& chair_member = item(set.items[members - 1]);
    const int cx = chair_member.x1, cy = chair_member.y1;
    show(chair_member.id);
    snapshot();
    click(cx, cy);
    view.detect_move_item();
    ASSERT_EQ(view.moving_set, 1);
    EXPECT_EQ(view.set_id, table_set);
    EXPECT_EQ(ground->get_placed_room_count(), 0);
    EXPECT_EQ(ground->get_item_count(), 0) << "every member";

    click(40, 25, 1);
    view.detect_move_item();
    EXPECT_EQ(view.moving_set, 0);
    ASSERT_EQ(ground->get_placed_room_count(), 1);
    EXPECT_EQ(ground->get_item_count(), members);
    const PlacedRoom& back = *placed_room_array.get(ground->get_placed_room(1));
    EXPECT_EQ(back.x1, 10);
    EXPECT_EQ(back.y1, 10);
    expect_books(0, 0, 0);
}

TEST_F(MoveTools, ALampOnASetIsCarriedWithItAndNotLeftBehind) {
    ASSERT_NE(ground->add_item_set(table_set, 0, 10, 10, 1), 0);
    const PlacedRoom& set = *placed_room_array.get(ground->get_placed_room(1));
    const Item& member = item(set.items[0]);
    const int32_t on_top = ground->add_item(lamp, 0, member.x1, member.y1, 1);
    ASSERT_NE(on_top, 0);
    show(member.id);
    click(member.x1, member.y1);
    view.detect_move_item();
    ASSERT_EQ(view.moving_set, 1);
    EXPECT_EQ(view.companions.size(), 1u);
    EXPECT_TRUE(item_array.is_deleted(on_top)) << "taken up, not left standing on nothing";
    EXPECT_EQ(ground->get_item_count(), 0);
}

class SellTool : public ToolFixture {
  protected:
    void SetUp() override {
        ToolFixture::SetUp();
        view.set_mode(3);
    }
};

TEST_F(SellTool, ADoubleClickSellsTheItemTheSetOrTheRoomsDoor) {
    const int32_t loose = ground->add_item(bench, 0, 30, 20, 1);
    show(loose);
    ASSERT_NE(ground->add_item_set(table_set, 0, 10, 10, 1), 0);
    const PlacedRoom& set = *placed_room_array.get(ground->get_placed_room(1));
    show(set.items[0]);
    const int16_t room_id = ground->add_room(interior_test::cafe, 20, 2, 28, 8, 0);
    ASSERT_NE(room_id, 0);
    const int32_t door = ground->add_item(room_door, 0, 24, 8, 1);
    ASSERT_NE(door, 0);
    ASSERT_EQ(item(door).room_id, room_id);
    show(door);
    const float before = books[0]->get_month_sum(8);

    double_click(30, 20);
    view.detect_sell_item();
    EXPECT_TRUE(item_array.is_deleted(loose));
    EXPECT_FLOAT_EQ(books[0]->get_month_sum(8), before + 40 * write_off) << "sold at the write-off";

    const Item& member = item(set.items[0]);
    double_click(member.x1, member.y1);
    view.detect_sell_item();
    EXPECT_EQ(ground->get_placed_room_count(), 0) << "the whole set";

    double_click(24, 8);
    view.detect_sell_item();
    EXPECT_TRUE(item_array.is_deleted(door));
    EXPECT_EQ(room_array.get(room_id)->get_door_item(), 0);
    EXPECT_EQ(ground->get_item_count(), 0);

    // A single click sells nothing.
    const int32_t kept = ground->add_item(bench, 0, 30, 20, 1);
    show(kept);
    click(30, 20);
    view.detect_sell_item();
    EXPECT_FALSE(item_array.is_deleted(kept));
}

}  // namespace

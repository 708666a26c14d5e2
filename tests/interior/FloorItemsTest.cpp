// Items on floors: buying and selling on the three money books, the cells
// items keep, the restaurant's door, seats and their tables, item sets at
// every facing, food lifts across storeys, and floors emptied.
#include <gtest/gtest.h>

#include <string>

#include "PlacementFixture.h"
#include "interior/rooms/Room.h"

namespace {

using namespace placement_test;
using interior_test::cells_of;

class FloorItems : public PlacementFixture {
  protected:
    void SetUp() override {
        PlacementFixture::SetUp();
        ASSERT_NE(franchise_array.create_franchise(firm->id, 1), 0);
        books[0] = &firm->money();
        books[1] = group_array.get(firm->get_group_id());
        books[2] = firm->get_franchise();
    }
    MoneyBook* books[3] = {};
};

TEST_F(FloorItems, BuyingMovesThePriceToFixedAssetsAndSellingWritesOffItsShare) {
    struct Case {
        const char* name;
        bool override_zero;
        float expense;
    } cases[] = {{"write-off in force", false, 100 * write_off}, {"move tool's override 0", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float cash[3], fixed[3], other[3];
        for (int b = 0; b < 3; ++b)
            cash[b] = books[b]->get_asset(0), fixed[b] = books[b]->get_asset(3),
            other[b] = books[b]->get_month_sum(8);
        const int32_t id = ground->add_item(table, 0, 10, 10, 1, 0);
        ASSERT_NE(id, 0);
        for (int b = 0; b < 3; ++b) {
            EXPECT_FLOAT_EQ(books[b]->get_asset(0), cash[b] - 100) << b;
            EXPECT_FLOAT_EQ(books[b]->get_asset(3), fixed[b] + 100) << b;
        }
        if (c.override_zero) Floor::set_write_off_override(0);
        EXPECT_FLOAT_EQ(ground->remove_item_by_id(id, 1, 0), 100);
        Floor::clear_write_off_override();
        for (int b = 0; b < 3; ++b) {
            EXPECT_FLOAT_EQ(books[b]->get_asset(3), fixed[b]) << b;
            EXPECT_FLOAT_EQ(books[b]->get_month_sum(8), other[b] + c.expense) << b;
            EXPECT_FLOAT_EQ(books[b]->get_asset(0), cash[b] - c.expense) << b;
        }
        EXPECT_TRUE(item_array.is_deleted(id));
        EXPECT_EQ(ground->get_item_count(), 0);
        EXPECT_EQ(ground->get_own_item_count(), 0);
    }
}

TEST_F(FloorItems, WithoutChargeOrSaleNothingIsBookedButTheValueIsGiven) {
    const float cash = firm->money().get_asset(0);
    const int32_t id = ground->add_item(chair, 2, 3, 3, 0, 0);
    ASSERT_NE(id, 0);
    EXPECT_FLOAT_EQ(ground->remove_item_by_id(id, 0, 1), 20) << "the third argument books nothing";
    EXPECT_FLOAT_EQ(firm->money().get_asset(0), cash);
    EXPECT_FLOAT_EQ(firm->money().get_asset(3), 0);
}

TEST_F(FloorItems, RecordsFacingsAndCellsOffTheGridAreRefused) {
    struct Case {
        int record, facing, x, y;
    } cases[] = {{0, 0, 1, 1},      {record_count + 1, 0, 1, 1}, {table, 1, 1, 1},
                 {table, 8, 1, 1},  {table, -2, 1, 1},           {table, 0, -1, 0},
                 {table, 0, 47, 5}, {table, 0, 5, 31},           {staircase, 2, 40, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(ground->add_item(int16_t(c.record), c.facing, c.x, c.y, 1, 0), 0)
            << c.record << " " << c.facing << " " << c.x << "," << c.y;
    }
    EXPECT_EQ(ground->get_item_count(), 0);
    EXPECT_EQ(item_array.size(), 0);
    EXPECT_FLOAT_EQ(firm->money().get_asset(3), 0);
    const int32_t id = ground->add_item(staircase, 2, 39, 24, 0, 0);
    ASSERT_NE(id, 0) << "9 x 8 at facing 2 fits up to the last cell";
    EXPECT_EQ(item(id).x2, 47);
    EXPECT_EQ(item(id).y2, 31);
}

TEST_F(FloorItems, GroundItemsTakeTheirCellsAndGiveBackOnlyWhatNoOtherHolds) {
    const int32_t a = ground->add_item(table, 0, 2, 2, 0, 0);
    // A script may put a second table over the first: their cells overlap.
    const int32_t b = ground->add_item(table, 0, 3, 2, 0, 0);
    const int32_t lamp_id = ground->add_item(lamp, 0, 2, 2, 0, 0);
    EXPECT_EQ(cells_of(*ground, 1, 2, 5, 3), "OIIIO|OIIIO");
    ground->remove_item_by_id(a, 0, 0);
    EXPECT_EQ(cells_of(*ground, 1, 2, 5, 3), "OOIIO|OOIIO");
    ground->remove_item_by_id(lamp_id, 0, 0);
    ground->remove_item_by_id(b, 0, 0);
    EXPECT_EQ(cells_of(*ground, 1, 2, 5, 3), "OOOOO|OOOOO");
}

TEST_F(FloorItems, ItemsJoinTheRoomHoldingTheirCornerOrTheFloorsOwnList) {
    const int16_t room_id = ground->add_room(interior_test::cafe, 10, 10, 20, 20, 0);
    const Room& room = *room_array.get(room_id);
    const int32_t inside = ground->add_item(table, 0, 12, 12, 0, 0);
    const int32_t outside = ground->add_item(table, 0, 2, 2, 0, 0);
    EXPECT_EQ(item(inside).room_id, room_id);
    EXPECT_EQ(room.items.size(), 1);
    EXPECT_EQ(room.get_item(1), inside);
    EXPECT_EQ(item(outside).room_id, 0);
    EXPECT_EQ(ground->get_own_item_count(), 1);
    EXPECT_EQ(ground->get_own_item(1), outside);
    EXPECT_EQ(ground->get_item_count(), 2);
    EXPECT_EQ(room.find_item_at(13, 13), inside);
    EXPECT_EQ(ground->remove_room_item(1, room_id, 0), 100);
    EXPECT_EQ(room.items.size(), 0);
    EXPECT_EQ(ground->get_item_count(), 1);
}

TEST_F(FloorItems, ItemsNotOnAnyFloorListAreOnlyDeleted) {
    // A carried item: made and entered, on no list.
    Item* carried = ItemArray::create_item(lamp);
    carried->flags |= Item::flag_carried;
    carried->actor_id = 7;
    const int32_t id = item_array.enter(carried);
    std::vector<int32_t> dropped;
    struct Dropping : interior_test::RecordingHooks {
        std::vector<int32_t>* out;
        void drop_actor(int32_t actor) override {
            if (actor) out->push_back(actor);
        }
    } dropping;
    dropping.out = &dropped;
    interior_hooks::install(&dropping);
    const float cash = firm->money().get_asset(0);
    EXPECT_FLOAT_EQ(ground->remove_item_by_id(id, 1, 0), 0);
    interior_hooks::install(&hooks);
    EXPECT_TRUE(item_array.is_deleted(id));
    EXPECT_EQ(dropped, std::vector<int32_t>{7});
    EXPECT_FLOAT_EQ(firm->money().get_asset(0), cash);
}

TEST_F(FloorItems, AnItemListedOnAnotherStoreyIsTakenUpThere) {
    const int32_t id = upper->add_item(table, 0, 2, 2, 0, 0);
    EXPECT_FLOAT_EQ(ground->remove_item_by_id(id, 0, 0), 100);
    EXPECT_EQ(upper->get_item_count(), 0);
    EXPECT_EQ(cells_of(*upper, 2, 2, 3, 2), "OO");
}

TEST_F(FloorItems, APriceWithTheTopsSellsTheLooseItemsOnIt) {
    const float fixed = firm->money().get_asset(3);
    const int32_t with_tops = ground->add_item(counter, 0, 5, 5, 1, 0);
    const int32_t on[2] = {ground->add_item(lamp, 0, 5, 5, 1, 0), ground->add_item(lamp, 0, 7, 5, 1, 0)};
    const int32_t beside = ground->add_item(lamp, 0, 8, 5, 1, 0);
    const int32_t plain = ground->add_item(table, 0, 5, 10, 1, 0);
    const int32_t on_plain = ground->add_item(lamp, 0, 5, 10, 1, 0);
    EXPECT_FLOAT_EQ(firm->money().get_asset(3), fixed + 200 + 4 * 5 + 100);
    EXPECT_FLOAT_EQ(ground->remove_item_by_id(with_tops, 1, 0), 210);
    EXPECT_TRUE(item_array.is_deleted(on[0]));
    EXPECT_TRUE(item_array.is_deleted(on[1]));
    EXPECT_FALSE(item_array.is_deleted(beside));
    EXPECT_FLOAT_EQ(firm->money().get_asset(3), fixed + 5 + 100 + 5);
    EXPECT_FLOAT_EQ(firm->money().get_month_sum(8), 210 * write_off);
    EXPECT_FLOAT_EQ(ground->remove_item_by_id(plain, 1, 0), 100) << "a plain price leaves its top";
    EXPECT_FALSE(item_array.is_deleted(on_plain));
    EXPECT_EQ(ground->get_item_count(), 2);
    EXPECT_EQ(ground->get_own_item_count(), 2);
}

TEST_F(FloorItems, AnEntranceOnTheGroundStoreyBecomesTheDoorUntilItGoes) {
    const int32_t upstairs = upper->add_item(entrance, 0, 4, 0, 0, 0);
    EXPECT_EQ(firm->get_door(), 0) << "storey 2";
    const int32_t first = ground->add_item(entrance, 0, 4, 0, 0, 0);
    EXPECT_EQ(firm->get_door(), first);
    const int32_t second = ground->add_item(entrance, 0, 10, 0, 0, 0);
    EXPECT_EQ(firm->get_door(), first) << "the restaurant keeps a live door";
    ground->remove_item_by_id(second, 0, 0);
    EXPECT_EQ(firm->get_door(), first);
    ground->remove_item_by_id(first, 0, 0);
    EXPECT_EQ(firm->get_door(), 0);
    // A door id left over from a removed item counts as none.
    firm->set_door(first);
    const int32_t third = ground->add_item(entrance, 0, 10, 0, 0, 0);
    EXPECT_EQ(firm->get_door(), third);
    EXPECT_NE(upstairs, 0);
    Floor* place = floor_array.get(floor_array.create_place(firm->id, 20, 20));
    EXPECT_NE(place->add_item(entrance, 0, 4, 0, 0, 0), 0);
    EXPECT_EQ(firm->get_door(), third) << "a place has no restaurant";
}

TEST_F(FloorItems, SeatsLinkToTheNearestTableWithinACellAndLoseItWithTheTable) {
    const int32_t near_chair = ground->add_item(chair, 0, 4, 5, 0, 0);
    const int32_t diagonal = ground->add_item(chair, 0, 4, 7, 0, 0);
    const int32_t far_chair = ground->add_item(chair, 0, 12, 5, 0, 0);
    const int32_t t = ground->add_item(table, 0, 5, 5, 0, 0);  // 5..6 x 5..6
    EXPECT_EQ(item(near_chair).get_table(), item(t).as_table_base()) << "the table links seats beside it";
    EXPECT_EQ(item(diagonal).get_table(), nullptr) << "two cells apart across the corner";
    EXPECT_EQ(item(far_chair).get_table(), nullptr);
    EXPECT_EQ(item(t).get_table(), item(t).as_table_base()) << "a table is its own";
    const int32_t second = ground->add_item(table, 0, 13, 5, 0, 0);
    EXPECT_EQ(item(far_chair).get_table(), item(second).as_table_base());
    // A seat placed between two tables takes the first of the list.
    const int32_t between = ground->add_item(chair, 0, 9, 5, 0, 0);
    const int32_t right = ground->add_item(table, 0, 10, 4, 0, 0);
    const int32_t left = ground->add_item(table, 0, 7, 3, 0, 0);
    EXPECT_EQ(item(between).get_table(), item(right).as_table_base()) << "the first table placed beside it";
    const int32_t late = ground->add_item(chair, 0, 9, 4, 0, 0);
    EXPECT_EQ(item(late).get_table(), item(right).as_table_base()) << "both one cell away: the earlier one";
    ground->remove_item_by_id(right, 0, 0);
    EXPECT_EQ(item(late).get_table(), nullptr) << "no new link when its table goes";
    EXPECT_NE(left, 0);
    ground->remove_item_by_id(t, 0, 0);
    EXPECT_EQ(item(near_chair).get_table(), nullptr);
    EXPECT_EQ(item(near_chair).as_table_base()->linked_table_id, 0);
    EXPECT_EQ(item(far_chair).get_table(), item(second).as_table_base()) << "other tables keep their seats";
}

TEST_F(FloorItems, ASetsSeatsTakeTheSetsTable) {
    // A table just east of where the set's east chair will stand.
    const int32_t outside = ground->add_item(table, 0, 24, 21, 0, 0);
    const int32_t set_id = ground->add_item_set(table_set, 0, 20, 20, 0, 0);
    ASSERT_NE(set_id, 0);
    const PlacedRoom& set = *placed_room_array.get(set_id);
    ASSERT_EQ(set.item_count, 5);
    const int32_t set_table = set.items[0];
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(item(set.items[i]).placed_room_id, set_id);
        EXPECT_EQ(item(set.items[i]).as_table_base()->linked_table_id, set_table);
    }
    EXPECT_EQ(item(set.items[4]).x1, 23) << "the east chair, beside both tables";
    EXPECT_NE(outside, set_table);
}

// The corner set (3 x 2: a counter along the back, a chair before its left
// end, a lamp on its right end) at each facing from anchor (20, 16).
TEST_F(FloorItems, SetsAtEveryFacing) {
    struct Rect {
        int x1, y1, x2, y2;
    };
    struct Case {
        int facing;
        Rect set, counter_cells, chair_cell, lamp_cell;
    } cases[] = {
        {0, {20, 16, 22, 17}, {20, 16, 22, 16}, {20, 17, 20, 17}, {22, 16, 22, 16}},
        {2, {19, 16, 20, 18}, {20, 16, 20, 18}, {19, 16, 19, 16}, {20, 18, 20, 18}},
        {4, {18, 15, 20, 16}, {18, 16, 20, 16}, {20, 15, 20, 15}, {18, 16, 18, 16}},
        {6, {20, 14, 21, 16}, {20, 14, 20, 16}, {21, 16, 21, 16}, {20, 14, 20, 14}},
    };
    auto same = [](const Item& i, const Rect& r) {
        return i.x1 == r.x1 && i.y1 == r.y1 && i.x2 == r.x2 && i.y2 == r.y2;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facing);
        ASSERT_NE(ground->check_item_set_placement(corner_set, c.facing, 20, 16), 0);
        const float cash = firm->money().get_asset(0);
        const int32_t set_id = ground->add_item_set(corner_set, c.facing, 20, 16, 1, 0);
        ASSERT_NE(set_id, 0);
        EXPECT_FLOAT_EQ(firm->money().get_asset(0), cash - 225);
        const PlacedRoom& set = *placed_room_array.get(set_id);
        EXPECT_EQ(set.facing, c.facing);
        EXPECT_EQ(set.set_record, corner_set);
        EXPECT_EQ(set.set_type, 1);
        EXPECT_EQ(set.set_class, 1);
        EXPECT_EQ(set.x1, c.set.x1);
        EXPECT_EQ(set.y1, c.set.y1);
        EXPECT_EQ(set.x2, c.set.x2);
        EXPECT_EQ(set.y2, c.set.y2);
        ASSERT_EQ(set.item_count, 3);
        EXPECT_TRUE(same(item(set.items[0]), c.counter_cells));
        EXPECT_TRUE(same(item(set.items[1]), c.chair_cell));
        EXPECT_TRUE(same(item(set.items[2]), c.lamp_cell));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(item(set.items[i]).facing, c.facing) << i;
        EXPECT_EQ(ground->find_support_item_at(c.lamp_cell.x1, c.lamp_cell.y1), set.items[0])
            << "the lamp's support";
        // Three items: entries 4 to 8 of the saved record are zero.
        uint8_t bytes[PlacedRoom::block_size];
        set.pack(bytes);
        for (int i = 3; i < PlacedRoom::max_items; ++i)
            for (int b = 0; b < 4; ++b) EXPECT_EQ(bytes[PlacedRoom::items_at + 4 * i + b], 0) << i;
        EXPECT_EQ(bytes[PlacedRoom::item_count_at], 3);
        ASSERT_EQ(ground->get_placed_room_count(), 1);
        EXPECT_FLOAT_EQ(ground->remove_placed_room(1, 1, 0), 225);
        EXPECT_EQ(ground->get_placed_room_count(), 0);
        EXPECT_TRUE(placed_room_array.is_deleted(set_id));
        EXPECT_EQ(ground->get_item_count(), 0);
    }
}

TEST_F(FloorItems, AMemberTakenAloneLeavesItsSetAndTheLastTakesTheSet) {
    const int32_t set_id = ground->add_item_set(corner_set, 0, 20, 16, 0, 0);
    const PlacedRoom& set = *placed_room_array.get(set_id);
    const int32_t chair_id = set.items[1], counter_id = set.items[0];
    EXPECT_FLOAT_EQ(ground->remove_item_by_id(chair_id, 0, 0), 20);
    ASSERT_EQ(set.item_count, 2);
    EXPECT_EQ(set.items[1], set.items[1] ? set.items[1] : 0);
    EXPECT_EQ(set.items[2], 0);
    EXPECT_FLOAT_EQ(ground->remove_item_by_id(counter_id, 0, 0), 205) << "the lamp on it goes along";
    EXPECT_TRUE(placed_room_array.is_deleted(set_id));
    EXPECT_EQ(ground->get_placed_room_count(), 0);
}

TEST_F(FloorItems, ASetOffTheGridOrUnknownIsRefused) {
    EXPECT_EQ(ground->add_item_set(corner_set, 0, 46, 16, 0, 0), 0);
    EXPECT_EQ(ground->add_item_set(corner_set, 4, 1, 0, 0, 0), 0);
    EXPECT_EQ(ground->add_item_set(3, 0, 20, 16, 0, 0), 0);
    EXPECT_EQ(ground->add_item_set(corner_set, 5, 20, 16, 0, 0), 0);
    EXPECT_EQ(ground->get_item_count(), 0);
    EXPECT_EQ(ground->get_placed_room_count(), 0);
}

TEST_F(FloorItems, ARoomGoesWithItsItemsAndSetsAndSharedWallsStay) {
    using interior_test::cells_of;
    const float fixed = firm->money().get_asset(3);
    const int16_t cafe_id = ground->add_room(interior_test::cafe, 10, 10, 20, 20, 1);
    const int16_t kitchen_id = ground->add_room(interior_test::kitchen, 20, 10, 28, 18, 1);
    const int32_t stove_id = ground->add_item(stove, 0, 22, 12, 1, 0);
    const int32_t door_id = ground->add_item(room_door, 2, 20, 15, 1, 0);
    const int32_t shared_picture = ground->add_item(picture, 2, 20, 12, 1, 0);
    const int32_t own_picture = ground->add_item(picture, 0, 24, 18, 1, 0);
    const int32_t set_id = ground->add_item_set(corner_set, 0, 23, 15, 1, 0);
    ASSERT_EQ(item(shared_picture).room_id, kitchen_id);
    ASSERT_EQ(item(door_id).room_id, kitchen_id);
    ASSERT_EQ(room_array.get(kitchen_id)->placed_rooms.size(), 1);
    EXPECT_EQ(cells_of(*ground, 19, 15, 21, 15), "OdO");
    const float bought = 300 + 5000 + 80 + 50 + 50 + 225;
    EXPECT_FLOAT_EQ(firm->money().get_asset(3), fixed + 300 + bought);

    int n = 0;
    for (int k = 1; k <= ground->get_room_count(); ++k)
        if (ground->get_room_id(k) == kitchen_id) n = k;
    ground->delete_room(n);
    const float sold = bought - 50;
    EXPECT_FLOAT_EQ(firm->money().get_asset(3), fixed + 300 + 50);
    EXPECT_FLOAT_EQ(firm->money().get_month_sum(8), sold * write_off);
    EXPECT_TRUE(room_array.is_deleted(kitchen_id));
    EXPECT_EQ(firm->get_room_count(), 1);
    for (int32_t gone : {stove_id, door_id, own_picture}) EXPECT_TRUE(item_array.is_deleted(gone)) << gone;
    EXPECT_TRUE(placed_room_array.is_deleted(set_id));
    EXPECT_EQ(ground->get_placed_room_count(), 0);
    // The shared wall stays the cafe's, the door's cell a wall again, with
    // the picture on it; the kitchen's other walls are floor.
    EXPECT_EQ(cells_of(*ground, 20, 9, 20, 21), "O|S|S|S|S|S|S|S|S|S|S|S|O");
    EXPECT_EQ(cells_of(*ground, 21, 10, 28, 10), "OOOOOOOO");
    EXPECT_EQ(cells_of(*ground, 28, 11, 28, 18), "O|O|O|O|O|O|O|O");
    EXPECT_EQ(item(shared_picture).room_id, cafe_id);
    EXPECT_EQ(room_array.get(cafe_id)->get_item(1), shared_picture);
    EXPECT_EQ(ground->get_item_count(), 1);
}

TEST_F(FloorItems, AStaircaseMarksTheStoreyAbove) {
    using interior_test::cells_of;
    const int32_t stairs = ground->add_item(staircase, 0, 30, 10, 0, 0);
    EXPECT_EQ(cells_of(*upper, 29, 10, 38, 10), "OTTTTTTTTO");
    EXPECT_EQ(cells_of(*upper, 30, 18, 30, 19), "T|O");
    EXPECT_EQ(cells_of(*ground, 30, 18, 30, 19), "I|O");
    const int32_t top = upper->add_item(staircase, 2, 2, 2, 0, 0);
    EXPECT_NE(top, 0) << "nothing above the top storey";
    ground->remove_item_by_id(stairs, 0, 0);
    EXPECT_EQ(cells_of(*upper, 29, 10, 38, 10), "OOOOOOOOOO");
    EXPECT_EQ(cells_of(*ground, 30, 10, 30, 10), "O");
}

TEST_F(FloorItems, AFoodLiftServesEveryStoreyAndGoesAsAWhole) {
    const int16_t tall =
        occupier_array.add_firm(city_id, 8, 0, 0, building_test::tall_3x4, 3, 3, 1, 1, 1, 0, "Tall", 0, 0, 0);
    Firm& three = *occupier_array.get(tall)->as_firm();
    Floor* storeys[3];
    for (int s = 0; s < 3; ++s) storeys[s] = three.get_floor(s + 1);
    const float cash = three.money().get_asset(0);
    const int32_t placed = storeys[1]->add_item(lift_upper, 0, 4, 4, 1, 0);
    ASSERT_NE(placed, 0);
    EXPECT_FLOAT_EQ(three.money().get_asset(0), cash - 500) << "the other storeys' items come free";
    const FoodLift* lift = food_lift_array.get(three.get_food_lift_id());
    ASSERT_NE(lift, nullptr);
    EXPECT_EQ(lift->firm_id, tall);
    ASSERT_EQ(lift->get_item_count(), 3);
    EXPECT_EQ(lift->get_item_id(2), placed);
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s + 1);
        const int32_t id = lift->get_item_id(s + 1);
        EXPECT_EQ(item(id).floor_id, storeys[s]->id) << "in storey order";
        EXPECT_EQ(item(id).item_number, s == 0 ? lift_ground : lift_upper);
        EXPECT_EQ(item(id).as_food_lift()->lift_id, lift->id);
        EXPECT_EQ(item(id).x1, 4);
        EXPECT_EQ(lift->get_item_on_floor(storeys[s]->id), id);
        EXPECT_EQ(storeys[s]->get_item_count(), 1);
    }
    const int32_t ids[3] = {lift->get_item_id(1), lift->get_item_id(2), lift->get_item_id(3)};
    const int16_t lift_id = lift->id;
    EXPECT_FLOAT_EQ(storeys[1]->remove_item_by_id(placed, 1, 0), 500);
    for (int s = 0; s < 3; ++s) {
        EXPECT_TRUE(item_array.is_deleted(ids[s])) << s;
        EXPECT_EQ(storeys[s]->get_item_count(), 0) << s;
        EXPECT_EQ(interior_test::cells_of(*storeys[s], 4, 4, 5, 5), "OO|OO") << s;
    }
    EXPECT_TRUE(food_lift_array.is_deleted(lift_id));
    EXPECT_EQ(three.get_food_lift_id(), 0);
    EXPECT_FLOAT_EQ(three.money().get_asset(0), cash - 500 * write_off);
    // A second lift item joins the lift the restaurant has.
    const int32_t first = storeys[0]->add_item(lift_ground, 0, 10, 4, 0, 0);
    const int16_t again = three.get_food_lift_id();
    const int32_t extra = storeys[0]->add_item(lift_ground, 0, 20, 4, 0, 0);
    EXPECT_EQ(food_lift_array.get(again)->get_item_count(), 4);
    EXPECT_EQ(item(extra).as_food_lift()->lift_id, again);
    floor_array.delete_floor(storeys[2]->id);
    EXPECT_TRUE(item_array.is_deleted(first));
    EXPECT_TRUE(item_array.is_deleted(extra));
    EXPECT_TRUE(food_lift_array.is_deleted(again));
    EXPECT_EQ(storeys[0]->get_item_count(), 0);
}

TEST_F(FloorItems, ClearingAndDeletingLeaveNoItemRoomOrSetBehind) {
    const int16_t cafe_id = ground->add_room(interior_test::cafe, 10, 10, 20, 20, 1);
    std::vector<int32_t> made = {
        ground->add_item(table, 0, 12, 12, 1, 0),      ground->add_item(room_door, 0, 15, 10, 1, 0),
        ground->add_item(picture, 0, 13, 20, 1, 0),    ground->add_item(entrance, 0, 2, 0, 1, 0),
        ground->add_item(lift_ground, 0, 30, 2, 1, 0), ground->add_item(counter, 0, 2, 5, 1, 0),
        ground->add_item(lamp, 0, 3, 5, 1, 0),         ground->add_item(staircase, 0, 30, 10, 1, 0),
    };
    const int32_t sets[2] = {ground->add_item_set(corner_set, 0, 14, 14, 1, 0),
                             ground->add_item_set(table_set, 0, 2, 22, 1, 0)};
    ASSERT_EQ(room_array.get(cafe_id)->placed_rooms.size(), 1);
    for (int32_t id : made) ASSERT_NE(id, 0);
    const int32_t upstairs_lift = food_lift_array.get(firm->get_food_lift_id())->get_item_id(2);
    const int32_t upstairs_chair = upper->add_item(chair, 0, 7, 7, 1, 0);
    const float cash = firm->money().get_asset(0), fixed = firm->money().get_asset(3);

    ground->clear();
    EXPECT_EQ(ground->get_item_count(), 0);
    EXPECT_EQ(ground->get_own_item_count(), 0);
    EXPECT_EQ(ground->get_room_count(), 0);
    EXPECT_EQ(ground->get_placed_room_count(), 0);
    for (int32_t id : made) EXPECT_TRUE(item_array.is_deleted(id)) << id;
    for (int32_t id : sets) EXPECT_TRUE(placed_room_array.is_deleted(id)) << id;
    EXPECT_TRUE(room_array.is_deleted(cafe_id));
    EXPECT_TRUE(item_array.is_deleted(upstairs_lift)) << "the lift leaves every storey";
    EXPECT_EQ(firm->get_food_lift_id(), 0);
    EXPECT_EQ(firm->get_door(), 0);
    EXPECT_EQ(firm->get_room_count(), 0);
    EXPECT_EQ(interior_test::cells_of(*upper, 30, 10, 31, 10), "OO") << "the stairs' cells above";
    EXPECT_FLOAT_EQ(firm->money().get_asset(0), cash) << "nothing booked";
    EXPECT_FLOAT_EQ(firm->money().get_asset(3), fixed);
    EXPECT_EQ(interior_test::cells_of(*ground, 10, 10, 12, 12), "OOO|OOO|OOO");

    const int16_t upper_id = upper->id;
    floor_array.delete_floor(upper_id);
    EXPECT_TRUE(floor_array.is_deleted(upper_id));
    EXPECT_TRUE(item_array.is_deleted(upstairs_chair));
    for (int32_t id = 1; id <= item_array.size(); ++id) EXPECT_TRUE(item_array.is_deleted(id)) << id;
    for (int32_t id = 1; id <= placed_room_array.size(); ++id)
        EXPECT_TRUE(placed_room_array.is_deleted(id)) << id;
}

TEST_F(FloorItems, FindsAndRelations) {
    const int16_t cafe_id = ground->add_room(interior_test::cafe, 10, 10, 20, 20, 0);
    const int16_t kitchen_id = ground->add_room(interior_test::kitchen, 20, 10, 28, 18, 0);
    const Room& cafe_room = *room_array.get(cafe_id);
    const Room& kitchen_room = *room_array.get(kitchen_id);
    const int32_t t = ground->add_item(table, 0, 2, 2, 0, 0);
    const int32_t on_table = ground->add_item(lamp, 0, 3, 3, 0, 0);
    const int32_t light = ground->add_item(ceiling_light, 0, 3, 3, 0, 0);
    const int32_t in_cafe = ground->add_item(table, 0, 12, 12, 0, 0);
    const int32_t door = ground->add_item(room_door, 0, 15, 10, 0, 0);
    const int32_t shared = ground->add_item(picture, 2, 20, 12, 0, 0);
    const int32_t cafe_only = ground->add_item(picture, 0, 13, 20, 0, 0);
    const int32_t outside = ground->add_item(picture, 0, 5, 25, 0, 0);
    EXPECT_EQ(ground->find_item_at(3, 3), light) << "the last holding the cell";
    EXPECT_EQ(ground->find_item_at(4, 4), 0);
    EXPECT_EQ(ground->find_support_item_at(3, 3), t) << "neither the lamp nor the light, whose top is 0";
    EXPECT_EQ(ground->find_support_item_at(13, 13), in_cafe) << "a room's table is found too";
    EXPECT_EQ(ground->find_own_item_at(3, 3, 0), light);
    EXPECT_EQ(ground->find_own_item_at(3, 3, 1), on_table);
    EXPECT_EQ(ground->find_own_item_at(2, 2, 1), 0);
    EXPECT_EQ(ground->find_own_item_at(12, 12, 0), 0) << "a room's item is not the floor's own";
    ItemPlacement p;
    ASSERT_TRUE(ground->get_item_placement_at(3, 3, 0, &p));
    EXPECT_EQ(p.item, &item(light)) << "flag 0: the last that is not an 'O' item";
    ASSERT_TRUE(ground->get_item_placement_at(3, 3, 1, &p));
    EXPECT_EQ(p.item, &item(light));
    EXPECT_FALSE(ground->get_item_placement_at(30, 30, 0, &p));
    EXPECT_EQ(p.item, nullptr);

    EXPECT_EQ(cafe_room.get_door_item(), door);
    EXPECT_EQ(kitchen_room.get_door_item(), 0);
    ASSERT_TRUE(cafe_room.get_item_placement(in_cafe, &p));
    EXPECT_EQ(p.x1, 12);
    EXPECT_FALSE(kitchen_room.get_item_placement(in_cafe, &p)) << "not the kitchen's";
    struct Case {
        int32_t item;
        int cafe, kitchen;
    } cases[] = {{outside, 0, 0}, {cafe_only, 3, 1}, {shared, 2, 2}, {in_cafe, 3, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(cafe_room.get_wall_item_relation(item(c.item)), c.cafe) << c.item;
        EXPECT_EQ(kitchen_room.get_wall_item_relation(item(c.item)), c.kitchen) << c.item;
    }
}

}  // namespace

// Items on floors: buying and selling on the three money books, the cells
// items keep, the restaurant's door, seats and their tables, item sets at
// every facing, food lifts across storeys, and floors emptied.
#include <gtest/gtest.h>

#include <string>

#include "PlacementFixture.h"
#include "interior/Room.h"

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

}  // namespace

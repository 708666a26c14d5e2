// Placements: the 19 saved bytes and the use points beside an item at
// every facing.
#include <gtest/gtest.h>

#include "ItemFixture.h"

#include "platform/system/ByteOrder.h"

namespace {

using item_test::item_row;
using item_test::ItemFixture;

TEST(ItemPlacementRecord, NineteenBytesWithAnEmptyPointerSlot) {
    Item* some = reinterpret_cast<Item*>(uintptr_t(0x1234));
    ItemPlacement p{some, 2, 7, 15, 4, -3, 250, 1, 251};
    uint8_t b[ItemPlacement::record_size];
    p.pack(b);
    EXPECT_EQ(le::get_u32(b), 0u);
    EXPECT_EQ(le::get_i16(b + 4), 2);
    EXPECT_EQ(le::get_i16(b + 6), 7);
    EXPECT_EQ(le::get_i16(b + 8), 15);
    EXPECT_EQ(b[10], 4);
    EXPECT_EQ(le::get_i16(b + 11), -3);
    EXPECT_EQ(le::get_i16(b + 17), 251);
    ItemPlacement back;
    back.item = some;
    back.unpack(b);
    EXPECT_EQ(back.item, nullptr);
    EXPECT_EQ(back.item_number, 15);
    EXPECT_EQ(back.y1, 250);
    back.clear();
    EXPECT_EQ(back.item_number, 0);
    EXPECT_EQ(back.x2, 0);
}

// A 2 x 1 item with a 2 x 2 spot on each side: 1 in front, 2 at the end
// of its own x axis, 3 behind, 4 at its start.
class UsePoints : public ItemFixture {
  protected:
    void SetUp() override {
        writers::ItemRow r = item_row(3, 1, 2, 1);
        r.points = "4";
        const char* spots[4][2] = {{"0", "-2"}, {"2", "-1"}, {"0", "1"}, {"-2", "-1"}};
        for (int k = 0; k < 4; ++k) r.spots[k][0] = spots[k][0], r.spots[k][1] = spots[k][1];
        writers::ItemRow short_list = item_row(3, 1, 2, 1);
        short_list.points = "1";
        short_list.spots[0][1] = "-2";
        short_list.spots[1][0] = "2";  // beyond its count
        writers::ItemRow empty_pair = item_row(3, 1, 2, 1);
        empty_pair.points = "2";
        empty_pair.spots[1][1] = "1";  // its first pair is (0, 0): no spot
        open({r, short_list, empty_pair});
    }
    static ItemPlacement at(int16_t record, uint8_t facing) {
        ItemPlacement p;
        p.item_number = record;
        p.facing = facing;
        p.x1 = 10, p.y1 = 20;
        const bool turned = facing == 2 || facing == 6;
        p.x2 = int16_t(p.x1 + (turned ? 0 : 1));
        p.y2 = int16_t(p.y1 + (turned ? 1 : 0));
        return p;
    }
};

TEST_F(UsePoints, EachSpotLandsOutsideOnItsSideAndFacesTheItem) {
    // The compass side of spot k at facing 0; it turns with the item.
    const int side_at_facing_0[4] = {0, 2, 4, 6};
    for (uint8_t facing : {0, 2, 4, 6}) {
        const ItemPlacement p = at(1, facing);
        for (int k = 1; k <= 4; ++k) {
            int16_t x = -99, y = -99;
            uint8_t dir = 99;
            ASSERT_TRUE(p.get_use_point(k, 2, 2, &x, &y, &dir)) << "facing " << int(facing) << " spot " << k;
            const int sx2 = x + 1, sy2 = y + 1;
            const bool outside = sx2 < p.x1 || x > p.x2 || sy2 < p.y1 || y > p.y2;
            EXPECT_TRUE(outside) << "facing " << int(facing) << " spot " << k;
            const int side = (side_at_facing_0[k - 1] + facing) % 8;
            // Touching the footprint on that side, overlapping it along it.
            switch (side) {
                case 0:
                    EXPECT_EQ(sy2, p.y1 - 1);
                    break;
                case 2:
                    EXPECT_EQ(x, p.x2 + 1);
                    break;
                case 4:
                    EXPECT_EQ(y, p.y2 + 1);
                    break;
                default:
                    EXPECT_EQ(sx2, p.x1 - 1);
                    break;
            }
            if (side == 0 || side == 4)
                EXPECT_TRUE(x <= p.x2 && sx2 >= p.x1) << "facing " << int(facing) << " spot " << k;
            else
                EXPECT_TRUE(y <= p.y2 && sy2 >= p.y1) << "facing " << int(facing) << " spot " << k;
            EXPECT_EQ(dir, (side + 4) % 8) << "facing " << int(facing) << " spot " << k;
        }
    }
}

TEST_F(UsePoints, MissingPointsAreRefusedAndOutputsKept) {
    struct Case {
        int16_t record;
        int index;
    };
    // Index outside 1 to 4, beyond the record's count, a (0, 0) pair, a
    // record outside the table.
    const Case refused[] = {{1, 0}, {1, 5}, {2, 2}, {3, 1}, {3, 3}, {0, 1}, {4, 1}};
    for (const Case& c : refused) {
        const ItemPlacement p = at(c.record, 0);
        int16_t x = -7, y = -7;
        uint8_t dir = 9;
        EXPECT_FALSE(p.get_use_point(c.index, 2, 2, &x, &y, &dir)) << c.record << " " << c.index;
        EXPECT_EQ(x, -7);
        EXPECT_EQ(dir, 9);
    }
    EXPECT_TRUE(at(2, 0).get_use_point(1, 2, 2, nullptr, nullptr, nullptr));
    EXPECT_TRUE(at(3, 0).get_use_point(2, 2, 2, nullptr, nullptr, nullptr));
}

}  // namespace

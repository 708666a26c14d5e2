// A floor's grid and spot searches: free areas at the border and with
// doorways, the ring search for room -1, 0 and n, the random spot and its
// scan, refreshes on class changes only, and the 106-byte block.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "InteriorFixture.h"
#include "core/values/Misc.h"
#include "interior/Floor.h"
#include "interior/Place.h"

namespace {

using namespace interior_test;

class FloorGrid : public ::testing::Test {
  protected:
    void SetUp() override {
        load_room_table(folder);
        interior_hooks::install(&hooks);
    }
    void TearDown() override {
        interior_hooks::install(nullptr);
        floor_array.delete_all();
        room_array.delete_all();
        free_room_table();
    }
    // A place floor of w x h cells, every cell of the given kind.
    Floor& make_floor(int w, int h, uint8_t fill) {
        Floor& f = *floor_array.get(floor_array.create_floor(0, 1, int16_t(w), int16_t(h)));
        f.set_cell_kind(0, 0, w - 1, h - 1, fill);
        return f;
    }
    test_support::ScratchFolder folder{test_support::ScratchFolder::entered};
    RecordingHooks hooks;
};

TEST_F(FloorGrid, AreaIsFreeOnlyOnTheGridAndOnPassableCells) {
    Floor& f = make_floor(8, 6, cell::OPEN);
    f.set_cell_kind(3, 2, 3, 2, cell::DOOR_FRAME);
    f.set_cell_kind(5, 5, 5, 5, cell::WALL_CAN_SHARE);
    f.set_cell_kind(0, 5, 0, 5, cell::UNIT_ON_FRAME);
    struct Case {
        int x1, y1, x2, y2, flag;
        bool free;
    } cases[] = {
        {0, 0, 7, 4, 0, true},                           // the whole grid but its last row, doorway counted
        {6, 3, 7, 4, 0, true},                           // the corner block at the right edge
        {5, 4, 6, 5, 0, false},                          // reaches the wall
        {7, 4, 8, 4, 0, false},                          // one column past the edge
        {-1, 0, 0, 0, 0, false},                         // one column before it
        {0, 5, 1, 5, 0, false},                          // a person in a doorway
        {3, 2, 3, 2, 0, true},                           // the doorway itself
        {3, 2, 3, 2, 1, false},                          // ... not with flag 1
        {2, 1, 4, 3, 1, false},  {4, 3, 2, 1, 0, true},  // corners in either order
        {4, 3, 6, 4, 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.is_area_free(c.x1, c.y1, c.x2, c.y2, c.flag), c.free)
            << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2 << " flag " << c.flag;
}

TEST_F(FloorGrid, TheRingSearchFindsABlockAtDistanceThreeWithThreeRingsNotTwo) {
    // Around (10, 10) on a blocked 20 x 20 floor one block at distance 3
    // suits the room argument; a nearer block does not.
    struct Case {
        const char* what;
        int room_x1, room_y1, room_x2, room_y2;  // the room (x2 < 0: none)
        int decoy_x, decoy_y;                    // a nearer free block (< 0: none)
        int room_arg;                            // -2: the room's id
    } cases[] = {
        {"room -1", 0, 0, -1, -1, -1, -1, -1},
        {"room 0, the nearer block in a room", 8, 8, 11, 11, 9, 9, 0},
        {"room n, the nearer block outside it", 12, 8, 16, 12, 9, 10, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Floor& f = make_floor(20, 20, cell::BLOCKED_ITEM);
        int16_t room = 0;
        if (c.room_x2 >= 0) room = f.add_room(cafe, c.room_x1, c.room_y1, c.room_x2, c.room_y2, 0);
        f.set_cell_kind(13, 10, 14, 11, cell::OPEN);
        if (c.decoy_x >= 0) f.set_cell_kind(c.decoy_x, c.decoy_y, c.decoy_x + 1, c.decoy_y + 1, cell::OPEN);
        const int arg = c.room_arg == -2 ? room : c.room_arg;
        int16_t x = -1, y = -1;
        EXPECT_FALSE(f.get_best_passable_floor_location(10, 10, x, y, arg, 2, 0));
        ASSERT_TRUE(f.get_best_passable_floor_location(10, 10, x, y, arg, 3, 0));
        EXPECT_EQ(x, 13);
        EXPECT_EQ(y, 10);
        floor_array.delete_floor(f.id);
    }
}

TEST_F(FloorGrid, TheRingSearchTakesTheNearestRingThenRowOrder) {
    Floor& f = make_floor(20, 20, cell::BLOCKED_ITEM);
    f.set_cell_kind(12, 12, 13, 13, cell::OPEN);  // distance 2, last row of its ring
    f.set_cell_kind(8, 9, 9, 10, cell::OPEN);     // distance 2, left end of a middle row
    f.set_cell_kind(4, 4, 5, 5, cell::OPEN);      // distance 6
    int16_t x = 0, y = 0;
    ASSERT_TRUE(f.get_best_passable_floor_location(10, 10, x, y, -1, 10, 0));
    EXPECT_EQ(x, 8);
    EXPECT_EQ(y, 9);
    f.set_cell_kind(8, 9, 9, 10, cell::DOOR_FRAME);
    ASSERT_TRUE(f.get_best_passable_floor_location(10, 10, x, y, -1, 10, 1)) << "doorways left out";
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 12);
    ASSERT_TRUE(f.get_best_passable_floor_location(10, 10, x, y, -1, 10, 0));
    EXPECT_EQ(x, 8) << "doorways counted";
    ASSERT_TRUE(f.get_best_passable_floor_location(1, 1, x, y, -1, 3, 0)) << "rings reaching off the grid";
    EXPECT_EQ(x, 4);
    EXPECT_FALSE(f.get_best_passable_floor_location(0, 0, x, y, -1, 2, 0));
}

TEST_F(FloorGrid, TheRandomSpotFallsBackToItsScan) {
    misc.set_seed(7);
    Floor& f = make_floor(64, 64, cell::BLOCKED_ITEM);
    int16_t x = -1, y = -1;
    EXPECT_FALSE(f.find_random_free_spot(x, y, -1)) << "no free block";
    f.set_cell_kind(40, 50, 41, 51, cell::OPEN);
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(f.find_random_free_spot(x, y, -1));
        EXPECT_EQ(x, 40);
        EXPECT_EQ(y, 50);
    }
    f.set_cell_kind(40, 50, 41, 51, cell::DOOR_FRAME);
    EXPECT_FALSE(f.find_random_free_spot(x, y, -1)) << "not in a doorway";

    // Within a room: its inner cells only, the walls never.
    const int16_t room = f.add_room(kitchen, 2, 2, 7, 7, 0);
    f.set_cell_kind(3, 3, 6, 6, cell::BLOCKED_ITEM);
    f.set_cell_kind(5, 5, 6, 6, cell::OPEN);
    f.set_cell_kind(8, 2, 9, 3, cell::OPEN);  // free, outside the room
    ASSERT_TRUE(f.find_random_free_spot(x, y, room));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 5);
    EXPECT_FALSE(f.find_random_free_spot(x, y, room + 1)) << "no such room";

    // Without a room the search keeps to the bounds of the non-AIR cells.
    f.set_cell_kind(0, 0, 63, 63, cell::AIR);
    f.set_cell_kind(10, 10, 11, 11, cell::OPEN);
    ASSERT_TRUE(f.find_random_free_spot(x, y, -1));
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
}

TEST_F(FloorGrid, CellKindsRefreshTheViewsOnlyWhenTheirClassChanges) {
    Floor& f = make_floor(10, 8, cell::OPEN);
    EXPECT_EQ(f.get_solid_count(), 80);
    struct Case {
        uint8_t from, to;
        bool refresh;
    } cases[] = {
        {cell::OPEN, cell::BLOCKED_UNIT, false},         // a person steps on
        {cell::DOOR_FRAME, cell::UNIT_ON_FRAME, false},  // ... in a doorway
        {cell::BLOCKED_ITEM, cell::OPEN, false},
        {cell::WALL_CAN_SHARE, cell::DOOR, false},
        {cell::OPEN, cell::WALL_CAN_SHARE, true},
        {cell::OPEN, cell::DOOR_FRAME, true},
        {cell::OPEN, cell::STAIR, true},
        {cell::OPEN, cell::AIR, true},
        {cell::OPEN, cell::OPEN, false},
    };
    for (const Case& c : cases) {
        f.set_cell_kind(2, 2, 3, 3, c.from);
        hooks.refreshes.clear();
        f.set_cell_kind(2, 2, 3, 3, c.to);
        EXPECT_EQ(hooks.refreshes.size(), c.refresh ? 1u : 0u) << int(c.from) << " -> " << int(c.to);
        if (c.refresh) {
            EXPECT_EQ(hooks.refreshes[0], 1);
        }
        f.set_cell_kind(2, 2, 3, 3, cell::OPEN);
    }
    hooks.refreshes.clear();
    f.set_cell_kind(-5, -5, 30, 30, cell::OPEN);
    f.set_cell_kind(20, 20, 30, 30, cell::AIR);
    f.set_cell_kind(0, 0, 0, 0, 13);
    EXPECT_TRUE(hooks.refreshes.empty()) << "clipped; a kind outside the table changes nothing";
    EXPECT_EQ(f.get_kind(0, 0), cell::OPEN);

    // The count and box of non-AIR cells follow.
    f.set_cell_kind(0, 0, 9, 7, cell::AIR);
    EXPECT_EQ(f.get_solid_count(), 0);
    EXPECT_LT(f.get_box_x2(), f.get_box_x1());
    f.set_cell_kind(2, 3, 4, 3, cell::WALL_NOT_SHARE);
    f.set_cell_kind(7, 6, 7, 6, cell::OPEN);
    EXPECT_EQ(f.get_solid_count(), 4);
    EXPECT_EQ(f.get_box_x1(), 2);
    EXPECT_EQ(f.get_box_y1(), 3);
    EXPECT_EQ(f.get_box_x2(), 7);
    EXPECT_EQ(f.get_box_y2(), 6);
}

TEST_F(FloorGrid, CreateGridKeepsTheSharedCellsAndOpensNewOnes) {
    Floor& f = make_floor(4, 3, cell::WALL_CAN_SHARE);
    f.set_cell_kind(0, 0, 0, 0, cell::AIR);
    hooks.refreshes.clear();
    f.create_grid(6, 2);
    EXPECT_EQ(cells_of(f, 0, 0, 5, 1), "ASSSOO|SSSSOO");
    EXPECT_EQ(f.get_solid_count(), 11);
    EXPECT_EQ(hooks.refreshes, std::vector<int>{1});
    f.create_grid(-3, 5);
    EXPECT_EQ(f.get_width(), 0);
    EXPECT_EQ(f.get_cell_ptr(0, 0), nullptr);
}

TEST_F(FloorGrid, TheBlockRoundTripsAndATextureAboveTheTableLoadsAsOne) {
    Floor& f = make_floor(12, 9, cell::OPEN);
    f.set_cell_kind(0, 0, 11, 0, cell::AIR);
    f.storey = 2;
    f.occupier_id = 17;
    f.floor_texture = 4;
    f.wall_texture = 7;
    f.last_refusal = 6;
    f.laid_out = 1;
    f.item_change_count = 250;
    for (int i = 0; i < 16; ++i) f.matrix[i] = float(i) * 1.5f - 3;
    int marker = 0;
    f.sector = &marker;
    uint8_t bytes[Floor::block_size];
    f.pack(bytes);
    EXPECT_EQ(bytes[Floor::kind_at], Floor::kind_floor);
    EXPECT_EQ(bytes[Floor::grid_slot_at], 1) << "a grid follows";
    EXPECT_EQ(bytes[Floor::width_at], 12);
    EXPECT_EQ(bytes[Floor::height_at], 9);
    EXPECT_EQ(bytes[Floor::solid_count_at], 96);
    EXPECT_EQ(bytes[Floor::box_at + 2], 1) << "box y1";
    EXPECT_EQ(std::vector<uint8_t>(bytes + Floor::sector_at, bytes + 106), std::vector<uint8_t>(4, 0));

    Floor g;
    g.sector = &marker;
    ASSERT_TRUE(g.unpack(bytes, 4, 6));
    EXPECT_EQ(g.floor_texture, 4) << "within the table";
    EXPECT_EQ(g.wall_texture, 1) << "7 of 6 wall textures";
    EXPECT_EQ(g.sector, nullptr);
    EXPECT_EQ(g.get_width(), 12);
    EXPECT_EQ(g.get_kind(3, 3), cell::AIR) << "left for the grid's chunk";
    EXPECT_EQ(g.get_solid_count(), 96);
    g.wall_texture = 7;
    uint8_t again[Floor::block_size];
    g.pack(again);
    EXPECT_EQ(std::memcmp(bytes, again, sizeof bytes), 0);

    // A grid larger than any floor is refused and changes nothing.
    uint8_t bad[Floor::block_size];
    std::memcpy(bad, bytes, sizeof bad);
    bad[Floor::width_at] = 0x88, bad[Floor::width_at + 1] = 0x13;  // 5000
    EXPECT_FALSE(g.unpack(bad, 10, 10));
    EXPECT_EQ(g.get_width(), 12);
    EXPECT_EQ(g.wall_texture, 7);
}

TEST_F(FloorGrid, StoreysLiftTheBuildingsMatrixAndBoxesGoToWorldSpace) {
    Floor& first = *floor_array.get(floor_array.create_floor(0, 1, 16, 16));
    Floor& third = *floor_array.get(floor_array.create_floor(0, 3, 16, 16));
    EXPECT_FLOAT_EQ(third.get_base_height() - first.get_base_height(), 320);
    EXPECT_EQ(first.floor_texture, 1);
    EXPECT_EQ(first.wall_texture, 1);
    EXPECT_EQ(first.get_kind(15, 15), cell::OPEN);
    // A quarter turn (x to y, y to -x), scale 2, moved by (100, 50, 10).
    float m[16] = {0, 2, 0, 0, -2, 0, 0, 0, 0, 0, 2, 0, 100, 50, 10, 1};
    std::memcpy(third.matrix, m, sizeof m);
    const float low[3] = {0, 0, 0}, high[3] = {16, 32, 8};
    float out_low[3], out_high[3];
    third.transform_box(low, high, out_low, out_high);
    EXPECT_FLOAT_EQ(out_low[0], 36);
    EXPECT_FLOAT_EQ(out_high[0], 100);
    EXPECT_FLOAT_EQ(out_low[1], 50);
    EXPECT_FLOAT_EQ(out_high[1], 82);
    EXPECT_FLOAT_EQ(out_low[2], 10);
    EXPECT_FLOAT_EQ(out_high[2], 26);
    EXPECT_FLOAT_EQ(third.get_base_height(), 10);
}

TEST_F(FloorGrid, TheWriteOffOverrideHoldsUntilCleared) {
    const float rate = Floor::get_write_off_rate();
    Floor::set_write_off_override(0);
    EXPECT_EQ(Floor::get_write_off_rate(), 0);
    Floor::set_write_off_override(0.75f);
    EXPECT_EQ(Floor::get_write_off_rate(), 0.75f);
    Floor::clear_write_off_override();
    EXPECT_EQ(Floor::get_write_off_rate(), rate);
}

TEST_F(FloorGrid, FloorNumbersAreTakenAgainAndAnEmptyIdDeletesNothing) {
    const int16_t a = floor_array.create_floor(0, 1, 4, 4);
    const int16_t b = floor_array.create_place(0, 6, 5);
    ASSERT_NE(floor_array.get(b)->as_place(), nullptr);
    EXPECT_EQ(floor_array.get(b)->get_width(), 6);
    EXPECT_EQ(floor_array.get(a)->as_place(), nullptr);
    floor_array.delete_floor(a);
    floor_array.delete_floor(a);
    floor_array.delete_floor(0);
    floor_array.delete_floor(99);
    EXPECT_TRUE(floor_array.is_deleted(a));
    EXPECT_FALSE(floor_array.is_deleted(b));
    EXPECT_EQ(floor_array.create_floor(0, 1, 4, 4), a);
}

}  // namespace

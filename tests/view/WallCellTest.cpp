// The wall scan under a screen ray: walls across y and across x, each scan
// stopping at its first wall, the nearer of the two winning, the cell
// shifted by the building's facing, the height band of the storey, and a
// room door turning towards a room.
#include <gtest/gtest.h>

#include "interior/ByteGrid.h"
#include "interior/Floor.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "view/city/CityView.h"

namespace {

// A storey of 16 x 16 cells (one city cell) at the world origin.
class WallFloor : public Floor {
  public:
    WallFloor() {
        create_grid(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) set(x, y, cell::OPEN);
        for (int i = 0; i < 16; ++i) matrix[i] = i % 5 == 0 ? 1.0f : 0.0f;
    }
    void set(int x, int y, uint8_t kind) { *get_cell_ptr(x, y) = kind; }
    void add_room_rect(int x1, int y1, int x2, int y2) {
        Room* room = room_array.get(room_array.add_room());
        room->x1 = int16_t(x1);
        room->y1 = int16_t(y1);
        room->x2 = int16_t(x2);
        room->y2 = int16_t(y2);
        rooms.add(room->id);
    }
};

constexpr float footprint[4] = {0, 0, 256, 256};

struct Hit {
    bool found;
    int x, y, facing;
};

Hit scan(const Floor& floor, Vector3 from, Vector3 to, int building_facing = 0, int item_class = 0) {
    Hit h{false, -1, -1, -1};
    h.found = CityView::find_wall_cell(Segment{from, to}, floor, building_facing, footprint, item_class, &h.x,
                                       &h.y, &h.facing);
    return h;
}

class WallCellTest : public ::testing::Test {
  protected:
    void TearDown() override { room_array.delete_all(); }
};

TEST_F(WallCellTest, TheNearerOfTheTwoScansWinsAndEachStopsAtItsFirstWall) {
    // A wall column at x = 10 and a wall row at y = 10 (a window in it).
    WallFloor floor;
    for (int i = 0; i < 16; ++i) {
        floor.set(10, i, cell::WALL_CAN_SHARE);
        floor.set(i, 10, cell::WALL_NOT_SHARE);
    }
    floor.set(8, 10, cell::WINDOW_RECT);
    struct Case {
        const char* what;
        Vector3 from, to;
        Hit expected;
    };
    const Case cases[] = {
        // Plane x = 160 at t 0.6 beats y = 144 at 0.65: the x scan's wall,
        // facing towards smaller x.
        {"mostly along x", {40, 40, 80}, {240, 200, 0}, {true, 10, 8, 6}},
        // Plane y = 160 at t 0.6 (the window) beats x = 144 at 0.65.
        {"mostly along y", {40, 40, 80}, {200, 240, 0}, {true, 8, 10, 0}},
        // Towards smaller x the plane x = 176 leads into cell 10 (t 0.42).
        {"back along x", {230, 40, 80}, {100, 60, 0}, {true, 10, 3, 2}},
        // Starting past both walls, the far edge's cells are open.
        {"beyond the walls", {200, 200, 80}, {250, 250, 0}, {false, -1, -1, -1}},
        // Above the storey's 160 units the walls are not met.
        {"over the walls", {40, 40, 400}, {240, 200, 300}, {false, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        const Hit h = scan(floor, c.from, c.to);
        EXPECT_EQ(h.found, c.expected.found) << c.what;
        if (!c.expected.found) continue;
        EXPECT_EQ(h.x, c.expected.x) << c.what;
        EXPECT_EQ(h.y, c.expected.y) << c.what;
        EXPECT_EQ(h.facing, c.expected.facing) << c.what;
    }
}

TEST_F(WallCellTest, TheBuildingsFacingShiftsTheCellAndTheFacing) {
    // Only the row y = 10 is wall.
    WallFloor floor;
    for (int i = 0; i < 16; ++i) floor.set(i, 10, cell::WALL_CAN_SHARE);
    struct Case {
        const char* what;
        int building_facing;
        Vector3 from, to;
        Hit expected;
    };
    const Case cases[] = {
        {"facing 0 towards larger y", 0, {100, 20, 50}, {100, 250, 50}, {true, 6, 10, 0}},
        // Plane y = 176 bounds cell 10 on its far side.
        {"facing 0 towards smaller y", 0, {100, 250, 50}, {100, 20, 50}, {true, 6, 10, 4}},
        // Facing 4 takes the cell before the plane: y = 160 names cell 9 (no
        // wall), y = 176 cell 10.
        {"facing 4 towards larger y", 4, {100, 20, 50}, {100, 250, 50}, {true, 6, 10, 4}},
        {"facing 2 towards larger y", 2, {100, 20, 50}, {100, 250, 50}, {true, 6, 10, 6}},
    };
    for (const Case& c : cases) {
        const Hit h = scan(floor, c.from, c.to, c.building_facing);
        ASSERT_TRUE(h.found) << c.what;
        EXPECT_EQ(h.x, c.expected.x) << c.what;
        EXPECT_EQ(h.y, c.expected.y) << c.what;
        EXPECT_EQ(h.facing, c.expected.facing) << c.what;
    }
    // A level ray along the wall crosses no y plane and meets no wall.
    EXPECT_FALSE(scan(floor, {0, 100, 50}, {250, 100, 50}).found);
}

TEST_F(WallCellTest, ARoomDoorTurnsTowardsARoom) {
    WallFloor floor;
    for (int i = 0; i < 16; ++i) floor.set(i, 10, cell::WALL_CAN_SHARE);
    const Vector3 from{100, 20, 50}, to{100, 250, 50};
    EXPECT_EQ(scan(floor, from, to, 0, 5).facing, 0) << "no room behind the wall";
    floor.add_room_rect(2, 2, 9, 9);  // holds (6, 9), the cell before the wall
    EXPECT_EQ(scan(floor, from, to, 0, 5).facing, 4);
    EXPECT_EQ(scan(floor, from, to, 0, 3).facing, 0) << "other item classes keep the wall's facing";
}

}  // namespace

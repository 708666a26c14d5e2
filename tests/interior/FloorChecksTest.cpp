// The placement rules, each with its allowed and refused cases and the hint
// a refusal shows, on one storey: a cafe (10..20 x 10..20) and a kitchen
// (20..28 x 10..18) sharing the wall x = 20, a table at (2, 2) with a lamp
// at (3, 3), a ceiling light at (6, 6), a table inside the cafe at the
// bottom wall, a wall cell that cannot be shared at (5, 28), a person at
// (33, 25) and air from x = 40 on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PlacementFixture.h"
#include "interior/rooms/Room.h"
#include "unit/Unit.h"

namespace {

using namespace placement_test;
using interior_test::cafe;
using interior_test::kitchen;

class FloorChecks : public PlacementFixture {
  protected:
    void SetUp() override {
        PlacementFixture::SetUp();
        cafe_id = ground->add_room(cafe, 10, 10, 20, 20, 0);
        kitchen_id = ground->add_room(kitchen, 20, 10, 28, 18, 0);
        table_id = ground->add_item(table, 0, 2, 2, 0, 0);
        lamp_id = ground->add_item(lamp, 0, 3, 3, 0, 0);
        ground->add_item(ceiling_light, 0, 6, 6, 0, 0);
        ground->add_item(table, 0, 15, 18, 0, 0);
        ground->set_cell_kind(5, 28, 5, 28, cell::WALL_NOT_SHARE);
        ground->set_cell_kind(40, 0, 47, 31, cell::AIR);
        unit_id = ground->add_unit(7, 33, 25, {}, 0, 0);
        hooks.hints.clear();
        ground->last_refusal = 0;
    }

    struct Case {
        const char* name;
        std::function<int()> check;
        const char* category;  // null: allowed
        int number;
    };
    void run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            hooks.hints.clear();
            ground->last_refusal = 0;
            const int result = c.check();
            if (!c.category) {
                EXPECT_NE(result, 0);
                EXPECT_TRUE(hooks.hints.empty());
                EXPECT_EQ(ground->last_refusal, 0);
                continue;
            }
            EXPECT_EQ(result, 0);
            EXPECT_EQ(ground->last_refusal, c.number);
            EXPECT_EQ(hooks.hints, std::vector<std::string>{hint_of(c.category, c.number)});
        }
    }

    int16_t cafe_id = 0, kitchen_id = 0, unit_id = 0;
    int32_t table_id = 0, lamp_id = 0;
};

TEST_F(FloorChecks, TheHintsAreTheInteriorTablesTexts) {
    EXPECT_EQ(ground->check_item_placement(table, 0, 47, 5), 0);
    ASSERT_EQ(hooks.hints.size(), 1u);
    EXPECT_NE(hooks.hints[0], " -1") << "a text of T_INTER";
    EXPECT_EQ(hooks.hints[0], std::string(txt_inter.find_raw("ITEM", 1)) + " -1");
}

TEST_F(FloorChecks, GroundAndOnTopItems) {
    Floor& f = *ground;
    run({
        {"a table on open floor", [&] { return f.check_item_placement(table, 0, 5, 12); }, nullptr, 0},
        {"record 0", [&] { return f.check_item_placement(0, 0, 5, 5); }, "ITEM", 1},
        {"an odd facing", [&] { return f.check_item_placement(table, 3, 5, 5); }, "ITEM", 1},
        {"past the grid's edge", [&] { return f.check_item_placement(table, 0, 47, 5); }, "ITEM", 1},
        {"on another table", [&] { return f.check_item_placement(table, 0, 3, 3); }, "ITEM", 2},
        {"over a room's wall", [&] { return f.check_item_placement(table, 0, 9, 9); }, "ITEM", 2},
        {"a lamp on the table", [&] { return f.check_item_placement(lamp, 0, 2, 2); }, nullptr, 0},
        {"a lamp where a lamp stands", [&] { return f.check_item_placement(lamp, 0, 3, 3); }, "ITEM", 2},
        {"a lamp on bare floor", [&] { return f.check_item_placement(lamp, 0, 7, 12); }, "ITEM", 2},
        {"a kitchen stove in the kitchen", [&] { return f.check_item_placement(stove, 0, 22, 12); }, nullptr,
         0},
        {"a kitchen stove in the cafe", [&] { return f.check_item_placement(stove, 0, 12, 12); }, "ITEM", 3},
        {"a kitchen stove on open floor", [&] { return f.check_item_placement(stove, 0, 5, 12); }, "ITEM", 3},
        {"a bench on the ground floor", [&] { return f.check_item_placement(bench, 0, 5, 12); }, nullptr, 0},
        {"a bench in a room", [&] { return f.check_item_placement(bench, 0, 12, 12); }, "ITEM", 3},
        {"a wall item is not a ground item", [&] { return f.check_item_placement(picture, 0, 5, 12); },
         "ITEM", 3},
        {"a sink with room for its spots", [&] { return f.check_item_placement(sink, 0, 5, 12); }, nullptr,
         0},
        {"a sink whose front spot is off the grid", [&] { return f.check_item_placement(sink, 0, 5, 1); },
         "ITEM", 4},
        {"a sink whose front spot is in the wall", [&] { return f.check_item_placement(sink, 0, 12, 11); },
         "ITEM", 4},
        {"a sink facing east, its front spot in the air",
         [&] { return f.check_item_placement(sink, 2, 38, 12); }, "ITEM", 4},
        {"facing west two cells further in", [&] { return f.check_item_placement(sink, 6, 36, 12); }, nullptr,
         0},
    });
    // The upstairs refusal is the storey's own: the ground counts only on
    // storey 1.
    hooks.hints.clear();
    EXPECT_EQ(upper->check_item_placement(bench, 0, 5, 12), 0);
    EXPECT_EQ(upper->last_refusal, 3);
    EXPECT_EQ(hooks.hints, std::vector<std::string>{hint_of("ITEM", 3)});
}

TEST_F(FloorChecks, AFoodLiftNeedsItsCellsFreeOnEveryStorey) {
    run({
        {"free on both storeys", [&] { return ground->check_item_placement(lift_ground, 0, 30, 2); }, nullptr,
         0},
    });
    upper->add_item(table, 0, 31, 3, 0, 0);
    run({
        {"a table above", [&] { return ground->check_item_placement(lift_ground, 0, 30, 2); }, "ITEM", 6},
        {"beside it", [&] { return ground->check_item_placement(lift_ground, 0, 34, 2); }, nullptr, 0},
    });
}

TEST_F(FloorChecks, RoomDoors) {
    Floor& f = *ground;
    run({
        {"in the cafe's top wall", [&] { return f.check_door_placement(room_door, 0, 15, 10); }, nullptr, 0},
        {"in the shared wall, facing across it", [&] { return f.check_door_placement(room_door, 2, 20, 14); },
         nullptr, 0},
        {"a corner", [&] { return f.check_door_placement(room_door, 0, 10, 10); }, "IDOOR", 1},
        {"open floor", [&] { return f.check_door_placement(room_door, 0, 5, 12); }, "IDOOR", 1},
        {"off the grid", [&] { return f.check_door_placement(room_door, 0, 48, 12); }, "IDOOR", 1},
        {"along the wall instead of across", [&] { return f.check_door_placement(room_door, 2, 15, 10); },
         "IDOOR", 2},
        {"a table inside the door", [&] { return f.check_door_placement(room_door, 0, 15, 20); }, "IDOOR", 2},
    });
    ground->add_item(room_door, 0, 15, 10, 0, 0);
    run({{"where a door is already", [&] { return f.check_door_placement(room_door, 0, 15, 10); }, "IDOOR",
          1}});
}

TEST_F(FloorChecks, WallAndCeilingItems) {
    Floor& f = *ground;
    run({
        {"facing into the cafe", [&] { return f.check_wall_item_placement(picture, 0, 13, 20); }, nullptr, 0},
        {"facing out of it", [&] { return f.check_wall_item_placement(picture, 4, 13, 20); }, nullptr, 0},
        {"on the shared wall facing the kitchen",
         [&] { return f.check_wall_item_placement(picture, 2, 20, 14); }, nullptr, 0},
        {"on open floor", [&] { return f.check_wall_item_placement(picture, 0, 5, 12); }, "IWALL", 1},
        {"off the grid", [&] { return f.check_wall_item_placement(picture, 0, 48, 12); }, "IWALL", 1},
        {"facing along the wall", [&] { return f.check_wall_item_placement(picture, 2, 15, 10); }, "IWALL",
         2},
        {"a light on open floor", [&] { return f.check_ceiling_item_placement(ceiling_light, 0, 5, 12); },
         nullptr, 0},
        {"a light over a table", [&] { return f.check_ceiling_item_placement(ceiling_light, 0, 2, 2); },
         nullptr, 0},
        {"a light over air", [&] { return f.check_ceiling_item_placement(ceiling_light, 0, 42, 5); }, "ITEM",
         1},
        {"a light off the grid", [&] { return f.check_ceiling_item_placement(ceiling_light, 0, 48, 5); },
         "ITEM", 1},
        {"a light where a light is", [&] { return f.check_ceiling_item_placement(ceiling_light, 0, 6, 6); },
         "ITEM", 2},
    });
}

TEST_F(FloorChecks, ItemSets) {
    Floor& f = *ground;
    const Room& cafe_room = *room_array.get(cafe_id);
    run({
        {"on open floor", [&] { return f.check_item_set_placement(table_set, 0, 3, 22); }, nullptr, 0},
        {"past the grid's edge", [&] { return f.check_item_set_placement(table_set, 0, 46, 22); }, "ITEM", 1},
        {"unknown set", [&] { return f.check_item_set_placement(9, 0, 3, 22); }, "ITEM", 1},
        {"across a room's wall", [&] { return f.check_item_set_placement(table_set, 0, 8, 12); }, "ITEM", 3},
        {"a member on the table at (2, 2)", [&] { return f.check_item_set_placement(table_set, 0, 1, 0); },
         "ITEM", 2},
        {"at facing 0 from (5, 5)", [&] { return f.check_item_set_placement(table_set, 0, 5, 5); }, nullptr,
         0},
        {"at facing 4 it ends at (5, 5), on the table",
         [&] { return f.check_item_set_placement(table_set, 4, 5, 5); }, "ITEM", 2},
        {"in the cafe", [&] { return cafe_room.check_item_set_placement(table_set, 0, 12, 12); }, nullptr, 0},
        {"on the cafe's wall", [&] { return cafe_room.check_item_set_placement(table_set, 0, 10, 12); },
         "ITEM", 3},
        {"the cafe's form of an open-floor place",
         [&] { return cafe_room.check_item_set_placement(table_set, 0, 3, 22); }, "ITEM", 3},
    });
}

TEST_F(FloorChecks, Rooms) {
    Floor& f = *ground;
    run({
        {"free space", [&] { return f.check_room_placement(30, 2, 36, 8, cafe, 0, 0); }, nullptr, 0},
        {"corners swapped", [&] { return f.check_room_placement(36, 8, 30, 2, cafe, 0, 0); }, nullptr, 0},
        {"into the air", [&] { return f.check_room_placement(36, 2, 42, 8, cafe, 0, 0); }, "ROOM", 1},
        {"two cells wide", [&] { return f.check_room_placement(30, 2, 31, 8, cafe, 0, 0); }, "ROOM", 2},
        {"an unknown kind", [&] { return f.check_room_placement(30, 2, 36, 8, 9, 0, 0); }, "ROOM", 3},
        {"sharing the kitchen's wall", [&] { return f.check_room_placement(28, 10, 34, 16, cafe, 0, 0); },
         nullptr, 0},
        {"reaching into the kitchen", [&] { return f.check_room_placement(26, 12, 32, 16, cafe, 0, 0); },
         "ROOM", 3},
        {"holding the kitchen", [&] { return f.check_room_placement(19, 9, 29, 19, cafe, 0, 0); }, "ROOM", 3},
        {"a wall that is not shared inside", [&] { return f.check_room_placement(2, 25, 8, 30, cafe, 0, 0); },
         "ROOM", 3},
        {"that wall on its border", [&] { return f.check_room_placement(5, 25, 9, 30, cafe, 0, 0); }, nullptr,
         0},
        {"over the table", [&] { return f.check_room_placement(1, 1, 6, 5, cafe, 0, 0); }, "ROOM", 4},
        {"over a person", [&] { return f.check_room_placement(30, 22, 36, 28, cafe, 0, 0); }, "ROOM", 4},
        {"the cafe moved onto itself", [&] { return f.check_room_placement(10, 10, 20, 20, 0, 2, cafe_id); },
         nullptr, 0},
        {"the cafe moved into the kitchen",
         [&] { return f.check_room_placement(11, 10, 21, 20, 0, 2, cafe_id); }, "ROOM", 3},
    });
}

TEST_F(FloorChecks, TakingItemsUp) {
    Floor& f = *ground;
    const int32_t door_id = f.add_item(room_door, 0, 15, 10, 0, 0);
    const int32_t set_id = f.add_item_set(table_set, 0, 3, 22, 0, 0);
    const PlacedRoom& set = *placed_room_array.get(set_id);
    run({
        {"a free table", [&] { return f.can_take_item(table_id); }, nullptr, 0},
        {"a room door, nobody in the room", [&] { return f.can_take_item(door_id); }, nullptr, 0},
        {"a free set", [&] { return f.can_take_placed_room(set_id); }, nullptr, 0},
        {"no item", [&] { return f.can_take_item(999); }, "ITEM", 5},
    });
    item(lamp_id).flags |= Item::flag_carried;
    item(table_id).set_in_use(true);
    item(set.items[2]).use_point_taken[0] = 1;
    unit_array.get(unit_id)->set_position(f.id, 14, 14);
    run({
        {"a table in use", [&] { return f.can_take_item(table_id); }, "ITEM", 5},
        {"a carried lamp", [&] { return f.can_take_item(lamp_id); }, "ITEM", 5},
        {"a room door while someone is in the room", [&] { return f.can_take_item(door_id); }, "ITEM", 5},
        {"a set with a chair taken", [&] { return f.can_take_placed_room(set_id); }, "ITEM", 5},
        {"the room itself", [&] { return f.can_change_room(cafe_id); }, "ROOM", 5},
        {"the alias", [&] { return f.can_remove_room(cafe_id); }, "ROOM", 5},
        {"the kitchen", [&] { return f.can_change_room(kitchen_id); }, nullptr, 0},
    });
    unit_array.get(unit_id)->set_position(f.id, 33, 14);
    const int32_t stove_id = f.add_item(stove, 0, 22, 12, 0, 0);
    item(stove_id).set_in_use(true);
    run({
        {"the cafe when the person left", [&] { return f.can_change_room(cafe_id); }, nullptr, 0},
        {"the kitchen with its stove in use", [&] { return f.can_change_room(kitchen_id); }, "ROOM", 5},
        {"the stove through its room", [&] { return room_array.get(kitchen_id)->can_remove_item(stove_id); },
         "ITEM", 5},
    });
}

TEST_F(FloorChecks, ResizingKeepsTheRoomsItems) {
    Floor& f = *ground;
    const int32_t door_id = f.add_item(room_door, 0, 15, 10, 0, 0);
    const int32_t picture_id = f.add_item(picture, 0, 13, 20, 0, 0);
    run({
        {"shrunk from the shared wall",
         [&] { return f.check_room_resize(10, 10, 18, 20, 10, 10, 20, 20, cafe_id); }, nullptr, 0},
        {"the door left off the wall",
         [&] { return f.check_room_resize(10, 11, 18, 20, 10, 10, 20, 20, cafe_id); }, "ROOM", 6},
        {"the table under the new wall",
         [&] { return f.check_room_resize(10, 10, 18, 19, 10, 10, 20, 20, cafe_id); }, "ROOM", 6},
        {"grown into the kitchen",
         [&] { return f.check_room_resize(10, 10, 24, 20, 10, 10, 20, 20, cafe_id); }, "ROOM", 3},
    });
    f.apply_room_resize(cafe_id, 10, 10, 18, 20);
    const Room& room = *room_array.get(cafe_id);
    EXPECT_EQ(room.x2, 18);
    EXPECT_EQ(interior_test::cells_of(f, 17, 14, 20, 14), "OSOS") << "the kitchen keeps the shared wall";
    EXPECT_EQ(interior_test::cells_of(f, 14, 10, 16, 10), "SdS") << "the door keeps its opening";
    EXPECT_EQ(item(door_id).room_id, cafe_id);
    EXPECT_EQ(item(picture_id).room_id, cafe_id);
}

TEST_F(FloorChecks, MovingTakesTheItemsAlong) {
    Floor& f = *ground;
    const Room& room = *room_array.get(cafe_id);
    const int32_t inner_table = room.get_item(1);
    const int32_t door_id = f.add_item(room_door, 0, 15, 10, 0, 0);
    Matrix same;
    matrix_identity(&same);
    run({
        {"ten cells down", [&] { return f.check_room_move(cafe_id, 0, 10, same, 0); }, nullptr, 0},
        {"the table off the grid", [&] { return f.check_room_move(cafe_id, 0, 14, same, 0); }, "ROOM", 6},
        {"onto the table at (2, 2)", [&] { return f.check_room_move(cafe_id, -13, -16, same, 0); }, "ROOM",
         6},
    });
    f.move_room(cafe_id, 10, 20, 20, 30, 0, 10, same, 0);
    EXPECT_EQ(room.y1, 20);
    EXPECT_EQ(item(inner_table).y1, 28);
    EXPECT_EQ(item(door_id).y1, 20);
    EXPECT_EQ(interior_test::cells_of(f, 15, 18, 16, 20), "OO|OO|dS") << "the table's old cells free";
    EXPECT_EQ(interior_test::cells_of(f, 20, 14, 20, 14), "S") << "the kitchen keeps the shared wall";
    EXPECT_EQ(interior_test::cells_of(f, 15, 28, 16, 29), "II|II");

    // A half turn about the new corner: the room turns over to the left.
    Matrix turn;
    matrix_identity(&turn);
    turn.m[0][0] = -1, turn.m[1][1] = -1, turn.m[3][0] = 2 * 10, turn.m[3][1] = 2 * 20;
    ASSERT_NE(f.check_room_move(cafe_id, 0, 0, turn, 4), 0);
    f.move_room(cafe_id, 0, 10, 10, 20, 0, 0, turn, 4);
    EXPECT_EQ(item(door_id).y1, 20);
    EXPECT_EQ(item(door_id).x1, 5);
    EXPECT_EQ(item(door_id).facing, 4);
    EXPECT_EQ(item(inner_table).x1, 4);
    EXPECT_EQ(item(inner_table).y1, 11);
}

}  // namespace

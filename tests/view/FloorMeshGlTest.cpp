// The shown storey on the real GL device with the kit's floor and wall
// textures: the ground outside the room, the room's floor, a wall face and a
// wall top at chosen pixels; with the walls switched off (W) only the
// ground. Once on a small storey made here, once on the kit restaurant's
// storey as its template furnishes it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "StoreyGlFixture.h"
#include "firm/FirmFile.h"
#include "firm/FirmFileArray.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "shell/window/DisplayMode.h"
#include "support/ShotCopy.h"
#include "view/city/CityView.h"

namespace {

// The texture's colour as the kit wrote it, 0xRRGGBB.
uint32_t rgb(uint32_t p) {
    return p & 0xFFFFFF;
}
int channel(uint32_t p, int shift) {
    return int((p >> shift) & 0xFF);
}
bool near(uint32_t a, uint32_t b, int tolerance) {
    for (int s : {0, 8, 16})
        if (std::abs(channel(a, s) - channel(b, s)) > tolerance) return false;
    return true;
}

constexpr uint32_t wood = 0x9A6A3A, tile = 0xD8D8D0, wall_top_colour = 0x776655;

class FloorMeshGl : public viewtest::StoreyGlTest {
  protected:
    static uint32_t at(const std::vector<uint32_t>& px, float x, float y, float z) {
        int sx = 0, sy = 0;
        EXPECT_TRUE(main_view.world_to_screen(Vector3{x, y, z}, &sx, &sy));
        if (sx < 0 || sy < 0 || sx >= citygl::width || sy >= citygl::height) return 0u;
        return rgb(px[size_t(sy) * citygl::width + size_t(sx)]);
    }
    // The middle of cell (x, y), at height z.
    static uint32_t at_cell(const std::vector<uint32_t>& px, int x, int y, float z) {
        return at(px, 16 * (float(x) + 0.5f), 16 * (float(y) + 0.5f), z);
    }
};

TEST_F(FloorMeshGl, TheStoreyShowsItsTexturesWallsAndTopsAndWShowsOnlyTheGround) {
    // A 12 x 10 storey in walls, a room of TILE01 and BRICK01 at (2, 2)
    // to (7, 7) on WOOD01 and PAINT01.
    Floor& f = walled_storey();
    tiled_room(f, 2, 2, 7, 7);
    show(f);

    // Straight down on the storey: the ground, the room's floor, the
    // wall tops of the border.
    const CameraSetting top = from_above(96, 80, 400);
    look(top);
    const std::vector<uint32_t> with_walls = render(2);
    const uint32_t ground = at(with_walls, 16 * 9.5f, 16 * 5.5f, 0);
    const uint32_t room_floor = at(with_walls, 16 * 4.5f, 16 * 4.5f, 0);
    const uint32_t wall_top = at(with_walls, 16 * 0.5f, 16 * 5.5f, 160);
    EXPECT_TRUE(near(ground, wood, 24)) << std::hex << ground;
    EXPECT_TRUE(near(room_floor, tile, 24)) << std::hex << room_floor;
    EXPECT_TRUE(near(wall_top, wall_top_colour, 24)) << "the wall tops' colour, " << std::hex << wall_top;

    // From inside the room, level with the middle of its north wall:
    // the room's wall texture (BRICK01 or its darker "-s"); without
    // walls the room's floor beyond shows there instead.
    look(camera(Vector3{72, 48, 80}, 3.1415927f, 0.5f, 60));
    const uint32_t face = at(render(2), 72, 48, 80);
    EXPECT_TRUE(face == 0xA03828 || face == 0x501C14) << std::hex << face;
    const uint32_t no_face = at(render(0), 72, 48, 80);
    EXPECT_NE(no_face, 0xA03828u);
    EXPECT_NE(no_face, 0x501C14u);
    look(top);
    const std::vector<uint32_t> ground_only = render(0);
    EXPECT_TRUE(near(at(ground_only, 16 * 0.5f, 16 * 5.5f, 0), wood, 24))
        << "the border's ground where the wall top was";
}

// The kit restaurant's own ground storey as its template ("ARMAND", 32 x 32
// cells: the dining room at the front, the kitchen behind, their rooms and
// furniture as the template places them), the dining room retiled: its
// floor, the kitchen's, the wall tops of the rooms' walls, and with W the
// ground where a wall top was.
TEST_F(FloorMeshGl, TheKitRestaurantsStoreyFromItsTemplate) {
    item_res.init();
    firm_file_array.load();
    FirmFile file;
    ASSERT_TRUE(file.load(firm_file_array.find("ARMAND"), 1));
    const int16_t id = floor_array.create_floor(0, 1, 32, 32);
    Floor& f = *floor_array.get(id);
    for (const FirmFileRoom& r : file.rooms) {
        if (r.storey != 1) continue;
        ASSERT_NE(f.add_room(r.room_type, r.x1, r.y1, r.x2, r.y2, 0), 0);
    }
    for (const FirmFileItem& i : file.items)
        if (i.storey == 1) f.add_item(i.item, i.facing, i.x, i.y, 0, 0);
    ASSERT_GE(f.get_room_count(), 2);
    f.floor_texture = int16_t(floor_texture_res.find_name("WOOD01"));
    Room& dining = *room_array.get(f.find_room_at(8, 2));
    Room& kitchen = *room_array.get(f.find_room_at(8, 29));
    ASSERT_NE(dining.id, kitchen.id);
    dining.floor_texture = int16_t(floor_texture_res.find_name("TILE01"));
    show(f);

    look(from_above(256, 256, 900));
    const std::vector<uint32_t> with_walls = render(2);
    test_support::save_shot_copy("kit-storey-from-template", with_walls, citygl::width, citygl::height);
    // A cell inside each room, the dining room's left wall, and the wall
    // between the rooms (the kitchen's front row).
    const int wall_y = (dining.y1 + dining.y2) / 2;
    EXPECT_TRUE(near(at_cell(with_walls, 8, 6, 0), tile, 24)) << std::hex << at_cell(with_walls, 8, 6, 0);
    EXPECT_TRUE(near(at_cell(with_walls, 8, 29, 0), wood, 24)) << std::hex << at_cell(with_walls, 8, 29, 0);
    EXPECT_TRUE(near(at_cell(with_walls, dining.x1, wall_y, 160), wall_top_colour, 24))
        << std::hex << at_cell(with_walls, dining.x1, wall_y, 160);
    EXPECT_TRUE(near(at_cell(with_walls, 20, kitchen.y1, 160), wall_top_colour, 24))
        << std::hex << at_cell(with_walls, 20, kitchen.y1, 160);
    const std::vector<uint32_t> ground_only = render(0);
    EXPECT_FALSE(near(at_cell(ground_only, dining.x1, wall_y, 0), wall_top_colour, 24))
        << "no wall top with W";
    EXPECT_TRUE(near(at_cell(ground_only, 8, 6, 0), tile, 24)) << "the floors stay";
}

}  // namespace

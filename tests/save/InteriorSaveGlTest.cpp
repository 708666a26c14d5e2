// A storey of the kit's textures on the real GL device, drawn before a save
// and again after its floor and room sections were read into the emptied
// arrays: the same pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/memory/File.h"
#include "interior/FloorArray.h"
#include "interior/rooms/RoomArray.h"
#include "save/InteriorSections.h"
#include "view/StoreyGlFixture.h"

namespace {

namespace ss = save_sections;

using InteriorSaveGl = viewtest::StoreyGlTest;

TEST_F(InteriorSaveGl, TheKitStoreyLoadedFromASaveDrawsTheSamePixels) {
    // A 12 x 10 storey in walls, two rooms of the kit's textures on its
    // own, one with a doorway in the wall it shares.
    Floor& f = walled_storey();
    const int16_t id = f.id;
    tiled_room(f, 1, 1, 6, 8);
    f.add_room(1, 6, 1, 10, 8, 0);
    f.set_cell_kind(6, 4, 6, 5, cell::DOOR_FRAME);
    show(f);
    look(camera(Vector3{96, 80, 0}, 0.6f, 0.9f, 420));
    const std::vector<uint32_t> before = render(2);
    ASSERT_NE(std::count(before.begin(), before.end(), before[0]), ptrdiff_t(before.size())) << "a picture";

    // The sectors are run-time links a load clears.
    File out;
    out.create_memory(1);
    ASSERT_EQ(ss::save_floors(out), 1);
    ASSERT_EQ(ss::save_rooms(out), 1);
    view.drop_floor_meshes();
    floor_array.delete_all();
    room_array.delete_all();
    File in;
    in.open_memory(out.take_memory(), 1);
    ASSERT_EQ(ss::load_floors(in), 1);
    ASSERT_EQ(ss::load_rooms(in), 1);
    ASSERT_EQ(floor_array.get(id)->sector, nullptr);
    show(*floor_array.get(id));
    const std::vector<uint32_t> after = render(2);
    EXPECT_TRUE(after == before) << "the storey drawn from the loaded floor and rooms";
}

}  // namespace

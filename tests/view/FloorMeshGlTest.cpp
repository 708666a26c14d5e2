// The shown storey on the real GL device with the kit's floor and wall
// textures: the ground outside the room, the room's floor, a wall face and a
// wall top at chosen pixels; with the walls switched off (W) only the
// ground.
#include <gtest/gtest.h>

#include <cstdlib>

#include "city/CityGlScene.h"
#include "core/data/GameSet.h"
#include "engine/texture/TextureArray.h"
#include "game/world/TextureRes.h"
#include "interior/FloorArray.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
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

TEST(FloorMeshGl, TheStoreyShowsItsTexturesWallsAndTopsAndWShowsOnlyTheGround) {
    const char* sample = test_support::sample_data_folder();
    if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    test_support::ScratchFolder folder{test_support::ScratchFolder::entered};
    folder.copy_from(sample);
    citygl::WindowedSys sys;
    ASSERT_TRUE(citygl::open_device(sys));
    settings.texture_level = 1;
    settings.texture_format_level = 2;
    texture_array.init();
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    floor_texture_res.init("FLOOR_T", nullptr);
    wall_texture_res.init("WALL_T", nullptr);
    room_res.init();
    ASSERT_GE(floor_texture_res.count(), 2);
    ASSERT_GE(wall_texture_res.count(), 2);
    {
        Scene scene;
        scene.init();
        Light* sky = scene.add_light();
        sky->create(Light::AMBIENT);
        sky->settings.colour.set(255, 255, 255, 255);
        sky->settings.enabled = 1;
        sky->update();
        CityView view;
        // A 12 x 10 storey in walls, a room of TILE01 and BRICK01 at (2, 2)
        // to (7, 7) on WOOD01 and PAINT01.
        const int16_t id = floor_array.create_floor(0, 1, 12, 10);
        Floor& f = *floor_array.get(id);
        f.set_cell_kind(0, 0, 11, 9, cell::WALL_CAN_SHARE);
        f.set_cell_kind(1, 1, 10, 8, cell::OPEN);
        f.floor_texture = int16_t(floor_texture_res.find_name("WOOD01"));
        f.wall_texture = int16_t(wall_texture_res.find_name("PAINT01"));
        f.sector = scene.add_sector();
        Room& room = *room_array.get(f.add_room(1, 2, 2, 7, 7, 0));
        room.floor_texture = int16_t(floor_texture_res.find_name("TILE01"));
        room.wall_texture = int16_t(wall_texture_res.find_name("BRICK01"));
        room.sector = scene.add_sector();
        view.floor_id = id;
        // White light baked into the storey's and the room's meshes, as the
        // interior lighting gives them.
        for (void* sector : {f.sector, room.sector}) {
            Light* light = static_cast<SceneSector*>(sector)->add_light();
            light->create(Light::AMBIENT);
            light->settings.colour.set(255, 255, 255, 255);
            light->settings.enabled = 1;
            light->settings.baked = 1;
            light->update();
        }
        main_view.set_scene(&scene);
        main_view.enable_render_order(1);
        main_view.set_clear(1, 1, Color().set(0, 0, 0, 255));

        const auto render = [&](int8_t walls) {
            view.bar_display_mode = walls;
            view.drop_floor_meshes();
            view.build_floor_meshes();
            std::vector<uint32_t> pixels;
            for (int frame = 0; frame < 3; ++frame) {
                main_view.update_render_order();
                EXPECT_EQ(main_view.render(), gfx::OK);
                pixels = citygl::back_buffer();
                sys.present();
            }
            return pixels;
        };
        // Straight down on the storey: the ground, the room's floor, the
        // wall tops of the border.
        CameraSetting top;
        top.target = Vector3{96, 80, 0};
        top.pitch = 1.5707964f;
        top.distance = 400;
        main_view.set_camera(top);
        main_view.update_matrices();
        const auto at = [&](const std::vector<uint32_t>& px, float x, float y, float z) {
            int sx = 0, sy = 0;
            EXPECT_TRUE(main_view.world_to_screen(Vector3{x, y, z}, &sx, &sy));
            if (sx < 0 || sy < 0 || sx >= citygl::width || sy >= citygl::height) return 0u;
            return rgb(px[size_t(sy) * citygl::width + size_t(sx)]);
        };
        const std::vector<uint32_t> with_walls = render(2);
        const uint32_t ground = at(with_walls, 16 * 9.5f, 16 * 5.5f, 0);
        const uint32_t room_floor = at(with_walls, 16 * 4.5f, 16 * 4.5f, 0);
        const uint32_t wall_top = at(with_walls, 16 * 0.5f, 16 * 5.5f, 160);
        EXPECT_TRUE(near(ground, 0x9A6A3A, 24)) << std::hex << ground;
        EXPECT_TRUE(near(room_floor, 0xD8D8D0, 24)) << std::hex << room_floor;
        EXPECT_TRUE(near(wall_top, 0x776655, 24)) << "the wall tops' colour, " << std::hex << wall_top;

        // From inside the room, level with the middle of its north wall:
        // the room's wall texture (BRICK01 or its darker "-s"); without
        // walls the room's floor beyond shows there instead.
        CameraSetting side;
        side.target = Vector3{72, 48, 80};
        side.heading = 3.1415927f;
        side.pitch = 0.5f;
        side.distance = 60;
        main_view.set_camera(side);
        main_view.update_matrices();
        const uint32_t face = at(render(2), 72, 48, 80);
        EXPECT_TRUE(face == 0xA03828 || face == 0x501C14) << std::hex << face;
        const uint32_t no_face = at(render(0), 72, 48, 80);
        EXPECT_NE(no_face, 0xA03828u);
        EXPECT_NE(no_face, 0x501C14u);
        main_view.set_camera(top);
        main_view.update_matrices();
        const std::vector<uint32_t> ground_only = render(0);
        EXPECT_TRUE(near(at(ground_only, 16 * 0.5f, 16 * 5.5f, 0), 0x9A6A3A, 24))
            << "the border's ground where the wall top was";

        main_view.set_scene(nullptr);
        main_view.enable_render_order(0);
        view.drop_floor_meshes();
        view.floor_id = 0;
        floor_array.delete_all();
        room_array.delete_all();
        scene.deinit();
    }
    room_res.deinit();
    floor_texture_res.deinit();
    wall_texture_res.deinit();
    game_set.deinit();
    texture_array.deinit();
}

}  // namespace

// A storey of the kit's textures on the real GL device, drawn before a save
// and again after its floor and room sections were read into the emptied
// arrays: the same pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "city/CityGlScene.h"
#include "core/data/GameSet.h"
#include "core/memory/File.h"
#include "engine/texture/TextureArray.h"
#include "game/world/TextureRes.h"
#include "interior/FloorArray.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "save/InteriorSections.h"
#include "shell/window/Settings.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "view/city/CityView.h"

namespace {

namespace ss = save_sections;

// The view's sectors for the storey and its rooms, lit white as the
// interior lighting bakes them; the sectors are run-time links a load
// clears.
void add_sectors(Scene& scene, Floor& floor) {
    floor.sector = scene.add_sector();
    std::vector<void*> sectors{floor.sector};
    for (int n = 1; n <= floor.get_room_count(); ++n) {
        Room* room = floor.get_room(n);
        room->sector = scene.add_sector();
        sectors.push_back(room->sector);
    }
    for (void* sector : sectors) {
        Light* light = static_cast<SceneSector*>(sector)->add_light();
        light->create(Light::AMBIENT);
        light->settings.colour.set(255, 255, 255, 255);
        light->settings.enabled = 1;
        light->settings.baked = 1;
        light->update();
    }
}

TEST(InteriorSaveGl, TheKitStoreyLoadedFromASaveDrawsTheSamePixels) {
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
    {
        Scene scene;
        scene.init();
        Light* sky = scene.add_light();
        sky->create(Light::AMBIENT);
        sky->settings.colour.set(255, 255, 255, 255);
        sky->settings.enabled = 1;
        sky->update();
        CityView view;
        // A 12 x 10 storey in walls, two rooms of the kit's textures on its
        // own, one with a doorway in the wall it shares.
        const int16_t id = floor_array.create_floor(0, 1, 12, 10);
        Floor& f = *floor_array.get(id);
        f.set_cell_kind(0, 0, 11, 9, cell::WALL_CAN_SHARE);
        f.set_cell_kind(1, 1, 10, 8, cell::OPEN);
        f.floor_texture = int16_t(floor_texture_res.find_name("WOOD01"));
        f.wall_texture = int16_t(wall_texture_res.find_name("PAINT01"));
        Room& a = *room_array.get(f.add_room(1, 1, 1, 6, 8, 0));
        a.floor_texture = int16_t(floor_texture_res.find_name("TILE01"));
        a.wall_texture = int16_t(wall_texture_res.find_name("BRICK01"));
        f.add_room(1, 6, 1, 10, 8, 0);
        f.set_cell_kind(6, 4, 6, 5, cell::DOOR_FRAME);
        add_sectors(scene, f);
        view.floor_id = id;
        main_view.set_scene(&scene);
        main_view.enable_render_order(1);
        main_view.set_clear(1, 1, Color().set(0, 0, 0, 255));
        CameraSetting c;
        c.target = Vector3{96, 80, 0};
        c.heading = 0.6f;
        c.pitch = 0.9f;
        c.distance = 420;
        main_view.set_camera(c);
        main_view.update_matrices();
        const auto render = [&] {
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
        const std::vector<uint32_t> before = render();
        ASSERT_NE(std::count(before.begin(), before.end(), before[0]), ptrdiff_t(before.size()))
            << "a picture";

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
        add_sectors(scene, *floor_array.get(id));
        const std::vector<uint32_t> after = render();
        EXPECT_TRUE(after == before) << "the storey drawn from the loaded floor and rooms";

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

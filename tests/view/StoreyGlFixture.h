// A storey on the real GL device in its window over a copy of the sample
// data: the kit's floor and wall textures and room table, a scene lit
// white and a city view showing the storey a test makes.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "city/CityGlScene.h"
#include "core/data/GameSet.h"
#include "engine/WhiteLight.h"
#include "engine/texture/TextureArray.h"
#include "game/world/TextureRes.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "shell/window/Settings.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "view/city/CityView.h"

namespace viewtest {

class StoreyGlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* sample = test_support::sample_data_folder();
        if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        folder.copy_from(sample);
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
        scene.init();
        enginegl::make_white_ambient(scene.add_light());
        main_view.set_scene(&scene);
        main_view.enable_render_order(1);
        main_view.set_clear(1, 1, Color().set(0, 0, 0, 255));
        ready = true;
    }
    void TearDown() override {
        if (!ready) return;
        main_view.set_scene(nullptr);
        main_view.enable_render_order(0);
        view.drop_floor_meshes();
        view.floor_id = 0;
        floor_array.delete_all();
        room_array.delete_all();
        item_array.delete_all();
        scene.deinit();
        item_res.deinit();
        room_res.deinit();
        floor_texture_res.deinit();
        wall_texture_res.deinit();
        game_set.deinit();
        texture_array.deinit();
    }
    // A 12 x 10 storey in walls, of WOOD01 and PAINT01.
    static Floor& walled_storey() {
        Floor& f = *floor_array.get(floor_array.create_floor(0, 1, 12, 10));
        f.set_cell_kind(0, 0, 11, 9, cell::WALL_CAN_SHARE);
        f.set_cell_kind(1, 1, 10, 8, cell::OPEN);
        f.floor_texture = int16_t(floor_texture_res.find_name("WOOD01"));
        f.wall_texture = int16_t(wall_texture_res.find_name("PAINT01"));
        return f;
    }
    // A room of the storey in TILE01 and BRICK01.
    static Room& tiled_room(Floor& f, int x1, int y1, int x2, int y2) {
        Room& room = *room_array.get(f.add_room(1, x1, y1, x2, y2, 0));
        room.floor_texture = int16_t(floor_texture_res.find_name("TILE01"));
        room.wall_texture = int16_t(wall_texture_res.find_name("BRICK01"));
        return room;
    }
    // The storey and each of its rooms in a sector of their own, lit white
    // as the interior lighting bakes it into their meshes; shown.
    void show(Floor& f) {
        f.sector = scene.add_sector();
        std::vector<void*> sectors{f.sector};
        for (int n = 1; n <= f.get_room_count(); ++n)
            sectors.push_back(f.get_room(n)->sector = scene.add_sector());
        for (void* sector : sectors) {
            enginegl::make_white_ambient(static_cast<SceneSector*>(sector)->add_light(), true);
        }
        view.floor_id = f.id;
    }
    std::vector<uint32_t> render(int8_t walls) {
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
    }
    static void look(const CameraSetting& camera) {
        main_view.set_camera(camera);
        main_view.update_matrices();
    }
    static CameraSetting camera(const Vector3& target, float heading, float pitch, float distance) {
        return {.target = target, .heading = heading, .pitch = pitch, .distance = distance};
    }
    // Straight down on a point of the storey.
    static CameraSetting from_above(float x, float y, float distance) {
        return camera(Vector3{x, y, 0}, 0, 1.5707964f, distance);
    }

    test_support::ScratchFolder folder{test_support::ScratchFolder::entered};
    citygl::WindowedSys sys;
    Scene scene;
    CityView view;
    bool ready = false;
};

}  // namespace viewtest

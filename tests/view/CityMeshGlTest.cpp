// The city's ground on the real GL device, seen from above: a cell of two
// land textures blends from one to the other across it, and a road piece
// shows its own rectangle of the road atlas.
#include <gtest/gtest.h>

#include <vector>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/CityGlScene.h"
#include "city/OccupierArray.h"
#include "city/roads/RoadRes.h"
#include "engine/device/Light.h"
#include "engine/scene/Scene.h"
#include "game/world/LandTexRes.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "view/city/CityView.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb rgb_of(uint32_t argb) {
    return Rgb{int(argb >> 16 & 0xFF), int(argb >> 8 & 0xFF), int(argb & 0xFF)};
}

TEST(CityMeshGl, TwoLandTexturesBlendAcrossACellAndARoadShowsItsAtlasRectangle) {
    const char* sample = test_support::sample_data_folder();
    if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    test_support::ScratchFolder folder{test_support::ScratchFolder::entered};
    folder.copy_from(sample);
    citygl::WindowedSys sys;
    ASSERT_TRUE(citygl::open_device(sys));
    {
        land_tex_res.init();
        road_res.init();
        // GRASS (record 1) on the corners of row 0, ROAD (record 3) on row 1.
        City* city = city_array.get(city_array.add_city(3, 1, 0));
        for (int x = 0; x <= 3; ++x) city->get_vertex(int16_t(x), 1)->land_texture = 3;
        // A one-cell piece on the atlas texels 0..63 x 128..191.
        constexpr int32_t piece = 0x1E0010;
        const RoadTile* tile = RoadRes::get_piece_tile(piece);
        ASSERT_NE(tile, nullptr);
        ASSERT_NE(occupier_array.add_road(city->id, 2, 0, piece), 0);

        Light* sky = city->scene->add_light();
        sky->create(Light::AMBIENT);
        sky->settings.colour.set(255, 255, 255, 255);
        sky->update();
        city_view = CityView();
        city_view.build_city_sector_grid(*city);
        city_view.build_city_meshes(*city);

        CameraSetting camera;
        camera.target = Vector3{384, 128, 0};
        camera.heading = 0;
        camera.pitch = 1.5f;
        camera.distance = 900;
        main_view.set_camera(camera);
        main_view.update_matrices();
        main_view.set_scene(city->scene);
        main_view.set_clear(1, 1, Color().set(0, 0, 0, 255));
        std::vector<uint32_t> pixels;
        for (int frame = 0; frame < 3; ++frame) {
            ASSERT_TRUE(main_view.can_render());
            ASSERT_EQ(main_view.render(), gfx::OK);
            pixels = citygl::back_buffer();
            sys.present();
        }
        auto at = [&](float x, float y) {
            int vx = 0, vy = 0;
            EXPECT_TRUE(main_view.world_to_screen(Vector3{x, y, 0}, &vx, &vy));
            return rgb_of(pixels[size_t(vy) * citygl::width + size_t(vx)]);
        };

        // Grass (48, 160, 48) by row 0, road land (160, 128, 96) by row 1,
        // and between the two in the middle.
        const Rgb grass = at(128, 16), land = at(128, 240), middle = at(128, 128);
        EXPECT_GT(grass.g, grass.r + 40) << grass.r << " " << grass.g << " " << grass.b;
        EXPECT_GT(land.r, land.g) << land.r << " " << land.g << " " << land.b;
        EXPECT_GT(land.r, grass.r + 40);
        EXPECT_GT(middle.r, grass.r + 10) << middle.r;
        EXPECT_LT(middle.r, land.r - 10) << middle.r;
        // The plain cell of the two textures' corners shows the same blend.
        EXPECT_NEAR(at(384, 16).g, grass.g, 12);

        // The road's rectangle is block (0, 1) of the atlas: red 40, blue 80
        // under the same light, so blue is twice the red.
        const Rgb road = at(2 * 256 + 128, 128);
        ASSERT_GT(road.r, 8) << "the road is drawn";
        EXPECT_NEAR(double(road.b) / double(road.r), 2.0, 0.25) << road.r << " " << road.g << " " << road.b;

        main_view.set_scene(nullptr);
        city_array.deinit();
        occupier_array.deinit();
        road_res.deinit();
        land_tex_res.deinit();
    }
    sys.deinit();
}

}  // namespace

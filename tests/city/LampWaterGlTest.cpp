// The kit's street light and river water on the real GL device: a lamp's
// model shows its texture's own colour when lit and a darker one when dark,
// and a river surface drawn a second of game step later shows its texture
// moved (two layers, stage word 7), still at game speed 0, and back where it
// started after a whole period of both layers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "city/CityArray.h"
#include "city/scenery/StreetLightArray.h"
#include "city/scenery/StreetLightRes.h"
#include "city/scenery/WaterArray.h"
#include "city/scenery/WaterSys.h"
#include "core/data/GameSet.h"
#include "engine/EngineGlFixture.h"
#include "engine/device/Light.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/particle/Billboard.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/view/View3D.h"
#include "game/calendar/GameClock.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "view/city/CityView.h"

namespace {

using enginegl::height;
using enginegl::width;

int channel(uint32_t p, int shift) {
    return int(p >> shift & 0xFF);
}

// The largest channel difference of two pixels.
int distance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int s = 0; s <= 16; s += 8) d = std::max(d, std::abs(channel(a, s) - channel(b, s)));
    return d;
}

class LampWaterGlTest : public enginegl::EngineGlTest {
  protected:
    void SetUp() override {
        sample = test_support::sample_data_folder();
        if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        dir = std::make_unique<test_support::ScratchFolder>(test_support::ScratchFolder::entered);
        dir->copy_from(sample);
        EngineGlTest::SetUp();
        if (HasFatalFailure()) return;
        use_device_buffers();
        if (HasFatalFailure()) return;
        city = city_array.add_city(16, 16);
        scene = city_array.get(city)->scene;
        sky = scene->add_light();
        sky->create(Light::AMBIENT);
        sky->settings.colour.set(100, 100, 100, 255);
        sky->settings.enabled = 1;
        sky->update();
        view.set_scene(scene);
        view.enable_render_order(1);
        view.set_clear(1, 1, Color().set(0, 0, 0, 255));
    }
    void TearDown() override {
        if (!sample) return;
        view.set_scene(nullptr);
        view.enable_render_order(0);
        street_light_array.deinit();
        city_view.actor_list.deinit();
        water_sys.deinit();
        water_array.deinit();
        city_array.deinit();
        street_light_res.deinit();
        game_set.deinit();
        sys.game_step = 0;
        EngineGlTest::TearDown();
        dir.reset();
    }
    void look_at(const Vector3& target, float distance, float pitch) {
        CameraSetting camera;
        camera.target = target;
        camera.distance = distance;
        camera.pitch = pitch;
        view.set_camera(camera);
        view.update_matrices();
    }
    std::vector<uint32_t> draw() {
        EXPECT_TRUE(view.can_render());
        view.update_render_order();
        EXPECT_EQ(view.render(), gfx::OK);
        return frame();
    }
    uint32_t at(const std::vector<uint32_t>& px, const Vector3& p) {
        int sx = 0, sy = 0;
        EXPECT_TRUE(view.world_to_screen(p, &sx, &sy));
        EXPECT_TRUE(sx >= 0 && sx < width && sy >= 0 && sy < height) << sx << ", " << sy;
        if (sx < 0 || sx >= width || sy < 0 || sy >= height) return 0;
        return px[size_t(sy) * width + size_t(sx)];
    }

    const char* sample = nullptr;
    std::unique_ptr<test_support::ScratchFolder> dir;
    int16_t city = 0;
    Scene* scene = nullptr;
    Light* sky = nullptr;
};

TEST_F(LampWaterGlTest, ALampModelLitAndDarkShowsTwoColours) {
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    street_light_res.init();
    ASSERT_GE(street_light_res.count(), 1);
    SceneSector* sector = scene->add_sector();
    BoundBox box;
    box.min = Vector3{-2000, -2000, -2000};
    box.max = Vector3{2000, 2000, 2000};
    sector->init(box);
    StreetLight* lamp = street_light_array.get(street_light_array.add_light(city));
    lamp->init(Vector3{0, 0, 0}, 0.0f, 1);
    lamp->create_actors(sector);
    // The kit's glow texture "LAMP01Le" is found.
    const Actor* glow = city_view.actor_list.get(lamp->get_glow_actor());
    ASSERT_NE(glow, nullptr);
    EXPECT_NE(glow->get_billboard()->get_plane()->get_material(0)->textures[0], nullptr);
    look_at(Vector3{0, 0, 150}, 900, 0.2f);

    game_clock.minute = 700;  // day
    lamp->process();
    lamp->update(&view);
    const std::vector<uint32_t> dark = draw();
    game_clock.minute = 1200;  // night
    lamp->process();
    lamp->update(&view);
    const std::vector<uint32_t> lit = draw();

    // The post, below the glow; its texture is 0x4080C0.
    for (float z : {60.0f, 120.0f, 180.0f}) {
        const uint32_t d = at(dark, Vector3{0, -6, z}), l = at(lit, Vector3{0, -6, z});
        SCOPED_TRACE(testing::Message() << "z " << z << std::hex << " dark " << d << " lit " << l);
        EXPECT_NEAR(channel(l, 16), 0x40, 12);
        EXPECT_NEAR(channel(l, 8), 0x80, 12);
        EXPECT_NEAR(channel(l, 0), 0xC0, 12);
        // Dark: the texture times the dim lit colour.
        EXPECT_GT(channel(d, 0), 0);
        EXPECT_LT(channel(d, 0), 0xC0 * 6 / 10);
        EXPECT_LT(channel(d, 8), 0x80 * 6 / 10);
    }
}

TEST_F(LampWaterGlTest, RiverWaterDriftsWithTheGameStep) {
    // Full daylight on the water.
    sky->settings.colour.set(255, 255, 255, 255);
    sky->update();
    water_sys.init();
    water_sys.set_view_values();
    const int32_t id = water_sys.create_water(city, WaterDesc::river(WaterBox{0, 0, 0, 2048, 2048, 0}, 8, 8));
    ASSERT_NE(id, 0);
    water_sys.create_meshes(city);
    ASSERT_NE(water_array.get(id)->sector, nullptr);
    EXPECT_NE(water_array.get(id)->sector->get_plane()->get_material(0)->textures[0], nullptr)
        << "RiverWater";
    look_at(Vector3{1024, 1024, 0}, 3600, 1.2f);

    // Points well inside the surface.
    std::vector<Vector3> points;
    for (int i = 1; i < 8; ++i)
        for (int j = 1; j < 8; ++j) points.push_back(Vector3{float(i) * 256 - 100, float(j) * 256 - 70, 0});
    auto sample_points = [&](const std::vector<uint32_t>& px) {
        std::vector<uint32_t> out;
        for (const Vector3& p : points) out.push_back(at(px, p));
        return out;
    };
    const std::vector<uint32_t> start = sample_points(draw());
    int lit_points = 0;
    for (uint32_t p : start) lit_points += channel(p, 0) > 40 ? 1 : 0;
    EXPECT_GT(lit_points, int(points.size()) * 9 / 10) << "the water is drawn";

    sys.game_step = 1000;
    water_sys.scroll(city);
    const std::vector<uint32_t> moved = sample_points(draw());
    int changed = 0;
    for (size_t i = 0; i < points.size(); ++i) changed += distance(start[i], moved[i]) > 6 ? 1 : 0;
    EXPECT_GT(changed, int(points.size()) / 2) << "a second of game step moves the texture";

    sys.game_step = 0;
    water_sys.scroll(city);
    const std::vector<uint32_t> held = sample_points(draw());
    for (size_t i = 0; i < points.size(); ++i) EXPECT_LE(distance(moved[i], held[i]), 2) << i;

    // Layer 1 comes round in 20 s, layer 2 in 10 s.
    sys.game_step = 1000;
    for (int second = 1; second < 20; ++second) water_sys.scroll(city);
    const std::vector<uint32_t> round = sample_points(draw());
    for (size_t i = 0; i < points.size(); ++i) EXPECT_LE(distance(start[i], round[i]), 4) << i;
}

}  // namespace

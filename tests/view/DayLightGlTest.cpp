// The day light on the real GL device: one lit white floor seen from above
// in the city's scene, white in the noon light and orange at 19:00, when the
// dusk key holds.
#include <gtest/gtest.h>

#include <vector>

#include "city/City.h"
#include "city/CityArray.h"
#include "engine/EngineGlFixture.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/MeshFixture.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "game/calendar/GameClock.h"
#include "view/city/DayLight.h"

using namespace meshtest;

namespace {

using enginegl::height;
using enginegl::width;

class DayLightGlTest : public enginegl::EngineGlTest {
  protected:
    void SetUp() override {
        EngineGlTest::SetUp();
        if (HasFatalFailure()) return;
        use_device_buffers();
        if (HasFatalFailure()) return;
        city = city_array.get(city_array.add_city(4, 4, 1));
        ASSERT_NE(city, nullptr);
        Scene& scene = *city->scene;
        view.set_scene(&scene);
        // A white floor facing up, lit by the scene's lights.
        Plane* p = new Plane(1, 0);
        p->create(4, 2, 1, 1);
        Vertex1* v = vertices1(*p);
        for (int i = 0; i < 4; ++i)
            v[i] = Vertex1{i & 1 ? 100.0f : -100.0f, i & 2 ? 100.0f : -100.0f, 0, 0, 0, 1, 0xFFFFFFFFu, 0, 0};
        p->set_triangle(0, 0, 0, 1, 3);
        p->set_triangle(1, 0, 0, 3, 2);
        Material* m = p->get_material(0);
        m->render_mode = 0;
        m->texture_mode = 0x10011;
        m->set_diffuse(0xFFFFFFFFu);
        m->set_ambient(0xFFFFFFFFu);
        SceneSector* sector = scene.add_sector();
        BoundBox box;
        box.min = Vector3{-100, -100, -1};
        box.max = Vector3{100, 100, 1};
        sector->init(box);
        sector->set_plane(p);
        CameraSetting c;
        c.target = Vector3{0, 0, 0};
        c.pitch = 1.5707963f;
        c.distance = 100;
        view.set_camera(c);
        view.update_matrices();
        saved_minute = game_clock.minute;
        day_light.init_for_city(city);
    }
    void TearDown() override {
        day_light.deinit();
        day_light.current_key = -1;
        game_clock.minute = saved_minute;
        view.set_scene(nullptr);
        city_array.deinit();
        EngineGlTest::TearDown();
    }
    // The floor's colour under the camera at that minute.
    uint32_t floor_at(float minute) {
        game_clock.minute = minute;
        day_light.update_daylight(city, 1);
        EXPECT_EQ(view.render(), gfx::OK);
        const std::vector<uint32_t> px = frame();
        return px[size_t(height / 2) * width + width / 2];
    }
    static int channel(uint32_t rgb, int c) { return int((rgb >> (8 * c)) & 0xFF); }

    City* city = nullptr;
    float saved_minute = 0;
};

TEST_F(DayLightGlTest, NoonIsWhiteAndSevenInTheEveningOrange) {
    const uint32_t noon = floor_at(720);
    const uint32_t evening = floor_at(1140);
    const uint32_t noon_again = floor_at(720);
    EXPECT_EQ(noon_again, noon) << "the same hour draws the same";
    const int r = 2, g = 1, b = 0;
    // Noon: the day's light from straight above and the ambient (240, 229,
    // 217) light the white floor to white.
    for (int c : {r, g, b}) EXPECT_GE(channel(noon, c), 230) << c;
    // 19:00 holds dusk: the evening light (255, 119, 85) at a slant and the
    // ambient (153, 85, 68) x 0.9, red over green over blue.
    EXPECT_GE(channel(evening, r), 230);
    EXPECT_LT(channel(evening, g), channel(noon, g) - 40);
    EXPECT_LT(channel(evening, b), channel(evening, g));
    EXPECT_LT(channel(evening, b), channel(noon, b) - 80);
}

}  // namespace

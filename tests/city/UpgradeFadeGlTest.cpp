// An upgrade's model fading in on the real GL device: drawn over black at
// fade level 128 it shows half the colour it shows when faded in.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "BuildingFixture.h"
#include "CityGlScene.h"
#include "engine/device/DeviceManager.h"
#include "engine/device/Light.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/scene/TransformNode.h"
#include "engine/view/View3D.h"
#include "gfx/GlFixture.h"
#include "platform/gfx/GlDevice.h"
#include "platform/window/Window.h"
#include "support/SampleData.h"
#include "system/SysGx.h"
#include "view/CityView.h"

namespace {

using namespace building_test;

// A square 400 units wide centred on the origin, facing -y, drawn from both sides.
ActorDef* square_model(uint32_t argb) {
    return flat_model({{-200, 0, -200}, {200, 0, -200}, {200, 0, 200}, {-200, 0, 200}},
                      {{0, 1, 2}, {0, 2, 3}, {0, 2, 1}, {0, 3, 2}}, argb);
}

class UpgradeFadeGlTest : public BuildingFixture {};

TEST_F(UpgradeFadeGlTest, AtFadeLevel128TheModelShowsHalfItsColourOverBlack) {
    const char* sample = test_support::sample_data_folder();
    if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    folder->copy_from(sample);  // the device's shader files; the tables are loaded already
    city_gl::WindowedSys sys;
    city_gl::start(sys);
    if (HasFatalFailure()) return;
    {
        ActorDef* def = square_model(0xFFC08040);
        const city_gl::Camera cam = city_gl::aim_main_view(1400);
        city_gl::LitScene lit;
        const int number = city_view.actor_list.add(def, false);
        Actor* actor = city_view.actor_list.get(number);
        actor->set_matrix(cam.facing);
        actor->set_position_xyz(0, 0, 0);
        lit.sector->add_actor(actor);

        Building* restaurant = add_firm(1, 1, 0, rest_3x2, 1, 1, 0);
        main_view.set_scene(&lit.scene);
        main_view.enable_render_order(1);
        main_view.set_clear(1, 1, Color().set(0, 0, 0, 255));
        auto centre_at_fade = [&](uint8_t level) {
            restaurant->fade_level = level;
            std::vector<uint32_t> px;
            for (int frame = 0; frame < 3; ++frame) {
                restaurant->apply_fade_to_actor(number);
                EXPECT_TRUE(main_view.can_render());
                main_view.update_render_order();
                EXPECT_EQ(main_view.render(), gfx::OK);
                px = city_gl::back_buffer();
                sys.present();
            }
            int sx = 0, sy = 0;
            EXPECT_TRUE(main_view.world_to_screen(Vector3{0, 0, 0}, &sx, &sy));
            return px[size_t(sy) * 800 + size_t(sx)];
        };
        const uint32_t faded_in = centre_at_fade(255);
        const uint32_t half = centre_at_fade(128);
        const uint32_t hidden = centre_at_fade(100);
        SCOPED_TRACE(testing::Message() << std::hex << "faded in " << faded_in << " half " << half);
        for (const int shift : {16, 8, 0}) {
            const int full = int(faded_in >> shift & 0xFF), at_half = int(half >> shift & 0xFF);
            EXPECT_NEAR(at_half, full * 128 / 255, 3) << "channel at bit " << shift;
        }
        EXPECT_GT(int(faded_in >> 16 & 0xFF), 100) << "the model is drawn";
        EXPECT_EQ(hidden & 0xFFFFFF, 0u) << "below the alpha test's 128 nothing is drawn";
        main_view.set_scene(nullptr);
        main_view.enable_render_order(0);
        lit.sector->remove_actor(actor);
        city_view.actor_list.deinit();
        delete def;
    }
    sys.deinit();
}

}  // namespace

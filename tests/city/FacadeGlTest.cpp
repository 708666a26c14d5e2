// The kit's facade on the real GL device: its model is found, built (three
// stacked faces merged into one quad per column) and drawn by the main view,
// and each column shows its atlas column's colours: the left and right
// halves of the column and its top, middle and bottom-strip bands.
#include <gtest/gtest.h>

#include "CityGlScene.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "city/DecorRes.h"
#include "engine/device/DeviceManager.h"
#include "engine/device/Light.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/ActorList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/scene/TransformNode.h"
#include "engine/view/View3D.h"
#include "gfx/GlFixture.h"
#include "platform/gfx/GlDevice.h"
#include "platform/window/Window.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "system/SysGx.h"

TEST(FacadeGlTest, KitFacadeShowsOneQuadPerColumnInItsAtlasColours) {
    const char* sample = test_support::sample_data_folder();
    if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    dir.copy_from(sample);
    city_gl::WindowedSys sys;
    city_gl::start(sys);
    if (HasFatalFailure()) return;
    {
        DecorInfo* info = decor_info_array.look_up("FACADE01", "");
        ASSERT_NE(info, nullptr);
        ActorDef* facade = info->get_model();
        ASSERT_TRUE(facade && facade->is_loaded());
        EXPECT_EQ(facade->get_main_mesh()->get_primitive_count(), 6);

        const city_gl::Camera cam = city_gl::aim_main_view(1400);
        const Vector3 right = cam.right, up = cam.up;
        // The facade (x across, z up, facing -y) turned to face the camera,
        // its centre (150, 0, 384) on the camera's target.
        const Matrix& facing = cam.facing;
        auto to_world = [&](float x, float z) {
            return Vector3{(x - 150) * right.x + (z - 384) * up.x, (x - 150) * right.y + (z - 384) * up.y,
                           (x - 150) * right.z + (z - 384) * up.z};
        };

        city_gl::LitScene lit;
        Scene& scene = lit.scene;
        SceneSector* sector = lit.sector;
        ActorList list;
        Actor* actor = list.get(list.add(facade, true));
        actor->set_owner(28, nullptr);
        actor->set_matrix(facing);
        const Vector3 origin = to_world(0, 0);
        actor->set_position_xyz(origin.x, origin.y, origin.z);
        sector->add_actor(actor);

        main_view.set_scene(&scene);
        main_view.enable_render_order(1);
        main_view.set_clear(1, 1, Color().set(0, 0, 0, 255));
        std::vector<uint32_t> px;
        for (int frame = 0; frame < 3; ++frame) {
            ASSERT_TRUE(main_view.can_render());
            main_view.update_render_order();
            ASSERT_EQ(main_view.render(), gfx::OK);
            px = city_gl::back_buffer();
            sys.present();
        }
        auto sample_at = [&](float x, float z) {
            int sx = 0, sy = 0;
            EXPECT_TRUE(main_view.world_to_screen(to_world(x, z), &sx, &sy));
            return px[size_t(sy) * 800 + size_t(sx)];
        };
        // Atlas column 2: red 80; blue 40 on the left half, 220 on the right;
        // green 60 in the top band, 150 in the middle one, 240 in the strip.
        // The merged quad runs from the atlas top (z 768) to the strip's
        // bottom (z 0), so z 650, 270 and 40 fall in the three bands.
        const struct {
            float z;
            int green;
        } bands[] = {{650, 60}, {270, 150}, {40, 240}};
        for (int column = 0; column < 3; ++column)
            for (const auto& band : bands)
                for (int half = 0; half < 2; ++half) {
                    const float x = 100.0f * float(column) + (half ? 80.0f : 20.0f);
                    const uint32_t p = sample_at(x, band.z);
                    const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
                    SCOPED_TRACE(testing::Message() << "column " << column << " z " << band.z << " half "
                                                    << half << std::hex << " pixel " << p);
                    // Materials keep an ambient of 240 grey under the white light.
                    EXPECT_NEAR(r, 80 * 240 / 255, 14);
                    EXPECT_NEAR(g, band.green * 240 / 255, 14);
                    EXPECT_NEAR(b, (half ? 220 : 40) * 240 / 255, 14);
                }
        main_view.set_scene(nullptr);
        main_view.enable_render_order(0);
        sector->remove_actor(actor);
        list.deinit();
    }
    decor_info_array.deinit();
    sys.deinit();
}

// Picking on the real GL device: an item's actor drawn in a scene seen at an
// angle is picked at the screen point where it shows, and that point's ray
// meets the ground within a unit of the item's position.
#include <gtest/gtest.h>

#include <cmath>

#include "ViewFixture.h"
#include "city/CityGlScene.h"
#include "engine/WhiteLight.h"
#include "engine/device/Light.h"
#include "interior/items/Item.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "view/BaseView.h"

namespace {

TEST(PickGl, AnItemIsPickedWhereItShowsAndTheGroundPointIsItsPosition) {
    const char* sample = test_support::sample_data_folder();
    if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    test_support::ScratchFolder folder{test_support::ScratchFolder::entered};
    folder.copy_from(sample);  // the device's shader files
    citygl::WindowedSys sys;
    ASSERT_TRUE(citygl::open_device(sys));
    {
        // A flat square 60 units wide on the ground, drawn from both sides.
        ActorDef* def = viewtest::ground_square(30, 0xFFC08040);
        Scene scene;
        scene.init();
        enginegl::make_white_ambient(scene.add_light());
        SceneSector* sector = scene.add_sector();
        BoundBox box;
        box.min = Vector3{-2000, -2000, -500};
        box.max = Vector3{2000, 2000, 500};
        sector->init(box);

        viewtest::SceneView base;
        base.scene = &scene;
        base.sector = sector;
        CameraSetting camera;
        camera.target = Vector3{0, 0, 0};
        camera.heading = 0.4f;
        camera.pitch = 0.9f;
        camera.distance = 400;
        main_view.set_camera(camera);
        main_view.update_matrices();
        main_view.set_scene(&scene);
        main_view.enable_render_order(1);
        main_view.set_clear(1, 1, Color().set(0, 0, 0, 255));

        // The item's actor and, above it, its effect, in the room's sector.
        Item item;
        const Vector3 known{60, 30, 0};
        Actor* actor = base.add_tagged_actor(def, BaseView::kind_item, &item);
        Actor* effect = base.add_tagged_actor(def, BaseView::kind_item_effect, &item);
        for (Actor* a : {actor, effect}) {
            scene.remove_actor(a);
            sector->add_actor(a);
        }
        actor->set_position(known);
        effect->set_position_xyz(known.x, known.y, 40);

        std::vector<uint32_t> pixels;
        for (int frame = 0; frame < 3; ++frame) {
            ASSERT_TRUE(main_view.can_render());
            main_view.update_render_order();
            ASSERT_EQ(main_view.render(), gfx::OK);
            pixels = citygl::back_buffer();
            sys.present();
        }
        int vx = 0, vy = 0;
        ASSERT_TRUE(main_view.world_to_screen(known, &vx, &vy));
        int sx = 0, sy = 0;
        main_view.screen_from_viewport(vx, vy, &sx, &sy);
        const uint32_t shown = pixels[size_t(vy) * citygl::width + size_t(vx)] & 0xFFFFFF;
        EXPECT_NE(shown, 0u) << "the item is drawn at its screen point";
        EXPECT_EQ(pixels[size_t(5) * citygl::width + 5] & 0xFFFFFF, 0u) << "and not in the corner";

        Vector3 at{};
        EXPECT_EQ(base.pick_actor(sx, sy, &at, ~0u, ~uint64_t(0)), actor->get_mesh());
        EXPECT_NEAR(at.x, known.x, 1.0f);
        EXPECT_NEAR(at.y, known.y, 1.0f);
        EXPECT_NEAR(at.z, known.z, 1.0f);
        float gx = 0, gy = 0;
        ASSERT_TRUE(base.screen_to_ground(sx, sy, &gx, &gy, 0));
        EXPECT_LT(std::hypot(gx - known.x, gy - known.y), 1.0f);
        EXPECT_EQ(base.pick_actor(5, 5, &at, ~0u, ~uint64_t(0)), nullptr) << "nothing in the corner";

        main_view.set_scene(nullptr);
        main_view.enable_render_order(0);
        sector->remove_all_actors();
        BaseView::free_actor_tags();
        scene.deinit();
        delete def;
    }
    sys.deinit();
}

}  // namespace

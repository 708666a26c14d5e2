// A person on the real GL device: the cup a chef holds in its right hand is
// drawn at the screen point of the body's posed hand bone, the body itself
// at its feet.
#include <gtest/gtest.h>

#include <vector>

#include "PeopleFixture.h"
#include "city/CityGlScene.h"
#include "engine/WhiteLight.h"
#include "engine/device/Light.h"
#include "engine/model/ActorHooks.h"
#include "engine/view/View3D.h"
#include "support/SampleData.h"

namespace {

class BodyHooks : public ActorHooks {
  public:
    Actor* get_body_actor(const Actor* actor) override {
        return static_cast<const Unit*>(actor->get_owner())->get_body_actor();
    }
};

class PeopleGl : public people_test::PeopleFixture {
  protected:
    BodyHooks hooks;
    PeopleGl() {
        cup_colour = 0xFF40C080u;
        cup_half = 6;
    }
};

TEST_F(PeopleGl, AHeldCupIsDrawnAtTheHandBonesScreenPoint) {
    const char* sample = test_support::sample_data_folder();
    if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    folder->copy_from(sample);  // the device's shader files
    citygl::WindowedSys sys;
    ASSERT_TRUE(citygl::open_device(sys));
    {
        enginegl::make_white_ambient(scene.add_light());
        unit.look.head = 0;
        // The engine draws held actors only with their visible body.
        set_actor_hooks(&hooks);
        hold(false, 0, 0);
        view.create_unit_actors(&unit);
        Actor* b = body();
        ASSERT_NE(b, nullptr);
        Actor* cup = unit.get_carried_actor(false, 0);
        ASSERT_NE(cup, nullptr);
        // The pose puts the right hand out to the side and up.
        TransformNode* hand = frame(unit.get_bone_index(Unit::bone_key_right_hand));
        hand->local._41 = 40;
        hand->local._42 = 10;
        hand->local._43 = 30;
        hand->set_changed();
        view.create_unit_actors(&unit);

        CameraSetting camera;
        camera.target = b->get_position();
        camera.heading = 0.4f;
        camera.pitch = 0.9f;
        camera.distance = 300;
        main_view.set_camera(camera);
        main_view.update_matrices();
        main_view.set_scene(&scene);
        main_view.enable_render_order(1);
        main_view.set_clear(1, 1, Color().set(0, 0, 0, 255));
        std::vector<uint32_t> pixels;
        for (int n = 0; n < 3; ++n) {
            ASSERT_TRUE(main_view.can_render());
            main_view.update_render_order();
            ASSERT_EQ(main_view.render(), gfx::OK);
            pixels = citygl::back_buffer();
            sys.present();
        }
        const auto shown_at = [&pixels](const Vector3& p) -> uint32_t {
            int vx = 0, vy = 0;
            if (!main_view.world_to_screen(p, &vx, &vy) || vx < 0 || vy < 0 || vx >= citygl::width ||
                vy >= citygl::height)
                return 0xFFFFFFFFu;
            return pixels[size_t(vy) * citygl::width + size_t(vx)] & 0xFFFFFF;
        };
        Vector3 at;
        matrix_get_translation(&at, hand->get_world_matrix());
        const uint32_t colour = shown_at(at);
        EXPECT_NE(colour, 0u) << "the cup shows at the hand";
        EXPECT_NE(colour, 0xFFFFFFFFu) << "the hand is on the screen";
        EXPECT_GT(colour >> 8 & 0xFF, colour >> 16 & 0xFF) << "in the cup's own green";
        const uint32_t feet = shown_at(b->get_position());
        EXPECT_NE(feet, 0u) << "the body shows at its feet";
        EXPECT_LE(feet >> 8 & 0xFF, feet >> 16 & 0xFF) << "without the cup's green";

        main_view.set_scene(nullptr);
        main_view.enable_render_order(0);
    }
    set_actor_hooks(nullptr);
    // Everything the device drew goes before the device.
    unit.release();
    view.sector->remove_all_actors();
    view.hall->remove_all_actors();
    BaseView::free_actor_tags();
    scene.deinit();
    view.sector = view.hall = nullptr;
    item_res.get_item(people_test::lamp)->cache.model = nullptr;
    delete cup_model;
    cup_model = nullptr;
    model_res.deinit();
    sys.deinit();
}

}  // namespace

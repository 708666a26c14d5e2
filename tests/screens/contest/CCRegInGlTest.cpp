// The registration's step 2 on the real GL device with the kit's game
// loaded: the turntable's chefs drawn inside its viewport only (its depth
// cleared there, the screen's pictures kept around it), and the skill
// overlay drawn over the turntable.
#include <gtest/gtest.h>

#include <vector>

#include "engine/device/DeviceManager.h"
#include "engine/model/ActorHooks.h"
#include "firm/CookCont.h"
#include "game/characters/ModelRes.h"
#include "interior/FloorArray.h"
#include "interior/Place.h"
#include "platform/gfx/Device.h"
#include "screens/KitGameGlFixture.h"
#include "screens/contest/Contest.h"
#include "support/FakeClock.h"
#include "system/Sys.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"

namespace {

using test_support::FakeClock;

class CCRegInGlTest : public screens_gl::KitGameGlTest {
  protected:
    void before_load() override { set_actor_hooks(&screens_gl::animation_hooks); }
    void SetUp() override {
        KitGameGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        sys.now = FakeClock::now;
        hall = floor_array.create_place(0, 50, 50);
        CookCont& cc = floor_array.get(hall)->as_place()->cook_cont;
        cc.set_script_name("PLACE\\CONTEST1");
        ASSERT_NE(cc.get_def(), nullptr);
        cc.set_state(CookCont::state_ready);
        CCRegIn& s = cook_cont_reg_panel;
        s.contest = &cc;
        s.definition = cc.get_def();
        s.step = 2;
        for (const char* model : {"ARMAND", "CHEF_003"}) {
            Unit* u = unit_array.add(Unit::kind_chef, false);
            u->look.unique_model = int16_t(model_res.find_unique_model(model, 0));
            ASSERT_NE(u->look.unique_model, 0) << model;
            u->as_chef()->add_recipe_experience(1, 50);
            s.entrants.push_back({int16_t(u->unit_number), 0});
        }
        s.current_entrant = 1;
        s.build_skill_lines(s.entrants[0].unit_id);
        s.Panel::show();
        started = true;
    }
    void TearDown() override {
        if (!started) return;
        cook_cont_reg_panel.hide();
        unit_array.clear();
        floor_array.delete_floor(hall);
        KitGameGlTest::TearDown();
        set_actor_hooks(nullptr);
    }
    // The screen's pass, its 3D view and its overlay, as the place view draws them.
    std::vector<uint32_t> draw_frame() {
        CCRegIn& s = cook_cont_reg_panel;
        clear_frame();
        draw_2d([&](uint8_t layer) { s.draw(layer); });
        s.render_view();
        for (uint8_t layer : {1, 2, 4}) s.draw_step2_skills(layer);
        view_2d.render();
        return frame();
    }

    FakeClock clock{60000};
    int16_t hall = 0;
    bool started = false;
};

TEST_F(CCRegInGlTest, TheChefsTurnInsideTheViewportUnderTheSkillOverlay) {
    CCRegIn& s = cook_cont_reg_panel;
    const int vx1 = s.x1 + CCRegIn::view_x1, vy1 = s.y1 + CCRegIn::view_y1;
    const int vx2 = s.x1 + CCRegIn::view_x2, vy2 = s.y1 + CCRegIn::view_y2;
    const std::vector<uint32_t> empty = draw_frame();
    s.build_chef_actors();
    ASSERT_NE(s.get_entrant(1)->actor, 0) << "Armand has a model";
    ASSERT_TRUE(s.chef_view.can_render());
    const std::vector<uint32_t> chefs = draw_frame();
    EXPECT_GT(changed(empty, chefs, vx1, vy1, vx2, vy2), 50) << "the current chef in the viewport";
    EXPECT_EQ(changed(empty, chefs, 0, 0, enginegl::width - 1, vy1 - 1), 0) << "nothing above the viewport";
    EXPECT_EQ(changed(empty, chefs, 0, vy2 + 1, enginegl::width - 1, enginegl::height - 1), 0)
        << "nothing below it";
    EXPECT_EQ(changed(empty, chefs, 0, vy1, vx1 - 1, vy2), 0) << "nothing left of it";

    // The skill panel opens with the camera's zoom; once it rests the
    // overlay lies over the chefs.
    s.toggle_skill_zoom();
    s.chef_camera.end_transition();
    s.chef_camera.update_transition();
    s.chef_view.set_camera(s.chef_camera.to);
    const std::vector<uint32_t> overlay = draw_frame();
    const int px = s.x1 + 150, py = s.y1 + 100;  // inside "cskpanel", clear of its bars
    EXPECT_NE(at(overlay, px, py), at(chefs, px, py)) << "the skill panel drawn";
    s.remove_chef_actors();
    const std::vector<uint32_t> overlay_alone = draw_frame();
    EXPECT_EQ(changed(overlay, overlay_alone, s.x1 + 140, s.y1 + 88, s.x1 + 275, s.y1 + 171), 0)
        << "the chefs stay under the panel";
}

}  // namespace

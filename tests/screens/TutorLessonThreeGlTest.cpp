// Lesson 3's arrows on the real GL device over a copy of the sample data:
// around the staff screen's hire row in a restaurant, read back at their
// pixels in the kit's "TUTORIN" pictures.
#include <gtest/gtest.h>

#include "TutorGlFixture.h"
#include "game/GameWorld.h"
#include "game/Tutorial.h"
#include "interior/Floor.h"
#include "screens/ingame/TutorIn.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "system/Sys.h"
#include "view/city/CityView.h"

namespace {

using enginegl::width;

using tutor_gl::colour_of;

// The company, its restaurant and the clock of the model tests.
struct World : game_test::GameWorld {
    void TestBody() override {}
};

class TutorLessonThreeGlTest : public tutor_gl::TutorGlTest {
  protected:
    void before_open() override { world.SetUp(); }
    void TearDown() override {
        if (IsSkipped()) return;
        chef_panel.Panel::hide();
        for (Button* b : {&chef_panel.hire_button, &chef_panel.fire_button}) b->deinit();
        city_view.firm_under_selection = nullptr;
        city_view.floor_id = 0;
        city_view.city_mode = 0;
        TutorGlTest::TearDown();
    }
    void after_close() override { world.TearDown(); }

    World world;
};

TEST_F(TutorLessonThreeGlTest, ArrowsAroundTheStaffScreensHireRow) {
    Firm* f = World::firm(world.add_firm(1, world.player));
    city_view.firm_under_selection = f;
    city_view.city_mode = 1;
    city_view.floor_id = f->get_floor(1)->id;
    chef_panel.Panel::show();
    chef_panel.person_kind = ChefIn::kind_staff;
    chef_panel.page = ChefIn::page_status;
    chef_panel.hire_button.create_rect(300, 250, 340, 266, nullptr, 1, 0, 0, 1, 1);
    chef_panel.fire_button.create_rect(300, 322, 340, 338, nullptr, 1, 0, 0, 1, 1);

    tutorial.start(3);
    ASSERT_GE(tutorial.get_step_count(), 23) << "the kit's lesson 3";
    tutorial_panel.show();
    tutorial.next_step();  // step 1 asks for the hire page
    tutorial_panel.move_to(20, 380, 200, 100);
    draw_frame();
    const std::vector<uint32_t> px = draw_frame();
    ASSERT_EQ(tutorial_panel.get_arrow_phase(), 1);
    // Phase 1: each arrow's corner on the row's corner, outside it.
    EXPECT_EQ(at(px, 300 - 12, 250 - 12), colour_of("rightd"));
    EXPECT_EQ(at(px, 340 + 12, 250 - 12), colour_of("downl"));
    EXPECT_EQ(at(px, 300 - 12, 338 + 12), colour_of("upr"));
    EXPECT_EQ(at(px, 340 + 12, 338 + 12), colour_of("leftu"));
    EXPECT_EQ(at(px, 320, 300), 0u) << "nothing inside the row";
    EXPECT_EQ(at(px, 300 - 30, 250 - 30), 0u) << "nothing beyond the arrows";
}

}  // namespace

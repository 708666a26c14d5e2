// Lesson 3's arrows on the real GL device over a copy of the sample data:
// around the staff screen's hire row in a restaurant, read back at their
// pixels in the kit's "TUTORIN" pictures.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "game/GameInterface.h"
#include "game/GameWorld.h"
#include "game/Tutorial.h"
#include "interior/Floor.h"
#include "screens/ingame/TutorIn.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "support/FakeClock.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/Gl2DFixture.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"
#include "writers/TutorImages.h"

namespace {

using enginegl::width;

uint32_t colour_of(const char* name) {
    return writers::tutor_colour(name) & 0xFFFFFF;
}

void no_voice(const char*, const char*) {}

// The company, its restaurant and the clock of the model tests.
struct World : game_test::GameWorld {
    void TestBody() override {}
};

class TutorLessonThreeGlTest : public enginegl::Gl2DTest {
  protected:
    void SetUp() override {
        const char* sample = std::getenv("ZM_SAMPLE_DATA");
        if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        EngineGlTest::SetUp();
        if (HasFatalFailure()) return;
        dir.copy_from(sample);
        start_2d_layer();
        if (HasFatalFailure()) return;
        set_display_mode(1);
        game_set.init();
        tutorial_panel_res.load("TUTORIN");
        ASSERT_TRUE(tutorial_panel_res.is_loaded());
        txt_basic.load_basic();
        ASSERT_EQ(font_verdana.init("font_verdana_10", 12, 12, 39, 33, 255, 1, 1, 0), 1);
        mouse.init();
        mouse.set_position(0, 0, 50);
        TutorIn::set_voice_player(no_voice);
        world.SetUp();
        sys.now = 100000;
        ASSERT_EQ(tutorial_panel.open(-1, -1, 0, 0, 0, 1, 0), 1);
    }
    void TearDown() override {
        if (IsSkipped()) return;
        chef_panel.Panel::hide();
        for (Button* b : {&chef_panel.hire_button, &chef_panel.fire_button}) b->deinit();
        city_view.firm_under_selection = nullptr;
        city_view.floor_id = 0;
        city_view.city_mode = 0;
        tutorial_panel.hide();
        tutorial.stop();
        tutorial.clear();
        tutorial_panel.close();
        world.TearDown();
        TutorIn::set_voice_player(nullptr);
        mouse.deinit();
        font_verdana.deinit();
        txt_basic.deinit();
        tutorial_panel_res.free();
        game_set.deinit();
        set_display_mode(0);
        stop_2d_layer();
        EngineGlTest::TearDown();
    }
    std::vector<uint32_t> draw_frame() {
        device_manager.get_device()->clear(0, nullptr, gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER, 0xFF000000,
                                           1.0f, 0);
        for (uint8_t layer : {1, 2, 4}) tutorial_panel.draw(layer);
        view_2d.render();
        return frame();
    }
    static uint32_t at(const std::vector<uint32_t>& px, int x, int y) {
        return px[size_t(y) * width + size_t(x)] & 0xFFFFFF;
    }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    test_support::FakeClock clock{100000};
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

// The tutorial window on the real GL device over a copy of the sample data:
// the kit's "TUTORIN" pictures, "font_verdana_10" and the basic texts
// loaded, the window opened, its voice silent; a frame of its last pass
// read back.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "core/text/TxtRes.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "screens/ingame/TutorIn.h"
#include "shell/window/DisplayMode.h"
#include "support/FakeClock.h"
#include "system/Sys.h"
#include "ui/ImageSet.h"
#include "ui/KitGl2DFixture.h"
#include "writers/TutorImages.h"

namespace tutor_gl {

inline uint32_t colour_of(const char* name) {
    return writers::tutor_colour(name) & 0xFFFFFF;
}

inline void no_voice(const char*, const char*) {}

class TutorGlTest : public enginegl::KitGl2DTest {
  protected:
    void SetUp() override {
        KitGl2DTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        set_display_mode(1);
        tutorial_panel_res.load("TUTORIN");
        ASSERT_TRUE(tutorial_panel_res.is_loaded());
        txt_basic.load_basic();
        ASSERT_NO_FATAL_FAILURE(load_verdana());
        start_mouse();
        TutorIn::set_voice_player(no_voice);
        before_open();
        sys.now = 100000;
        ASSERT_EQ(tutorial_panel.open(-1, -1, 0, 0, 0, 1, 0), 1);
    }
    void TearDown() override {
        if (IsSkipped()) return;
        tutorial_panel.hide();
        tutorial.stop();
        tutorial.clear();
        tutorial_panel.close();
        after_close();
        TutorIn::set_voice_player(nullptr);
        txt_basic.deinit();
        tutorial_panel_res.free();
        set_display_mode(0);
        KitGl2DTest::TearDown();
    }
    // A test's own world, set up before the window opens and torn down
    // once it has closed.
    virtual void before_open() {}
    virtual void after_close() {}

    // The last pass as the city view draws it: pictures, then lines and texts.
    std::vector<uint32_t> draw_frame() {
        clear_frame();
        draw_2d([](uint8_t layer) { tutorial_panel.draw(layer); });
        return frame();
    }

    test_support::FakeClock clock{100000};
};

}  // namespace tutor_gl

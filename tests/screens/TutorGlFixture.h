// The tutorial window on the real GL device over a copy of the sample data:
// the kit's "TUTORIN" pictures, "font_verdana_10" and the basic texts
// loaded, the window opened, its voice silent; a frame of its last pass
// read back.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "screens/ingame/TutorIn.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "support/FakeClock.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/Gl2DFixture.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "writers/TutorImages.h"

namespace tutor_gl {

inline uint32_t colour_of(const char* name) {
    return writers::tutor_colour(name) & 0xFFFFFF;
}

inline void no_voice(const char*, const char*) {}

class TutorGlTest : public enginegl::Gl2DTest {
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
        mouse.deinit();
        font_verdana.deinit();
        txt_basic.deinit();
        tutorial_panel_res.free();
        game_set.deinit();
        set_display_mode(0);
        stop_2d_layer();
        EngineGlTest::TearDown();
    }
    // A test's own world, set up before the window opens and torn down
    // once it has closed.
    virtual void before_open() {}
    virtual void after_close() {}

    // The last pass as the city view draws it: pictures, then lines and texts.
    std::vector<uint32_t> draw_frame() {
        device_manager.get_device()->clear(0, nullptr, gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER, 0xFF000000,
                                           1.0f, 0);
        for (uint8_t layer : {1, 2, 4}) tutorial_panel.draw(layer);
        view_2d.render();
        return frame();
    }
    static uint32_t at(const std::vector<uint32_t>& px, int x, int y) {
        return px[size_t(y) * enginegl::width + size_t(x)] & 0xFFFFFF;
    }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    test_support::FakeClock clock{100000};
};

}  // namespace tutor_gl

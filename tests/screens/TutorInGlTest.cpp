// The tutorial window on the real GL device over a copy of the sample data:
// lesson 1's second step in the kit's "TUTORIN" pictures and
// "font_verdana_10", with the step's four arrows around the window, read
// back at their pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/data/GameSet.h"
#include "core/data/ResourceLx.h"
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

namespace {

using enginegl::height;
using enginegl::width;

uint32_t colour_of(const char* name) {
    return writers::tutor_colour(name) & 0xFFFFFF;
}

void no_voice(const char*, const char*) {}

class TutorInGlTest : public enginegl::Gl2DTest {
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
        sys.now = 100000;
        ASSERT_EQ(tutorial_panel.open(-1, -1, 0, 0, 0, 1, 0), 1);
    }
    void TearDown() override {
        if (IsSkipped()) return;
        tutorial_panel.hide();
        tutorial.stop();
        tutorial.clear();
        tutorial_panel.close();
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
    // The last pass as the city view draws it: pictures, then lines and texts.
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
};

TEST_F(TutorInGlTest, TheWindowItsTextAndTheFourArrowsAroundIt) {
    dir.write_text("TUTORIAL/tut01.res",
                   "[MESSAGE]First\r\n[DIMENSION]200,100\r\n[POSITION]300,200\r\n"
                   "[MESSAGE]WWWW WWWW\r\n[DIMENSION]200,100\r\n[POSITION]300,200\r\n"
                   "[MESSAGE]Last\r\n[DIMENSION]200,100\r\n[POSITION]300,200\r\n");
    tutorial.start(1);
    tutorial_panel.show();
    tutorial.next_step();  // step 1 points around the window itself
    draw_frame();
    const std::vector<uint32_t> px = draw_frame();
    const TutorIn& w = tutorial_panel;
    ASSERT_EQ(w.x1, 300);
    ASSERT_EQ(w.y1, 200);
    EXPECT_EQ(at(px, w.x1 + 2, w.y1 + 2), colour_of("TL"));
    EXPECT_EQ(at(px, w.x2 - 2, w.y2 - 2), colour_of("BR"));
    EXPECT_EQ(at(px, w.x2 - 30, w.y1 + 30), colour_of("1PX")) << "the text area right of the short text";

    // The text's first glyphs ink the text area from its corner on.
    int inked = 0;
    for (int y = w.y1 + 16; y < w.y1 + 32; ++y)
        for (int x = w.x1 + 16; x < w.x1 + 40; ++x) inked += at(px, x, y) != colour_of("1PX");
    EXPECT_GT(inked, 10);

    // Phase 1: each arrow's corner on the window's corner, outside it.
    EXPECT_EQ(at(px, w.x1 - 12, w.y1 - 12), colour_of("rightd"));
    EXPECT_EQ(at(px, w.x2 + 12, w.y1 - 12), colour_of("downl"));
    EXPECT_EQ(at(px, w.x1 - 12, w.y2 + 12), colour_of("upr"));
    EXPECT_EQ(at(px, w.x2 + 12, w.y2 + 12), colour_of("leftu"));
    EXPECT_EQ(at(px, w.x1 - 30, w.y1 - 30), 0u) << "nothing beyond the arrows";
}

TEST_F(TutorInGlTest, TheKitsLessonsOneAndTwoHaveAVoiceForEveryStep) {
    for (int lesson : {1, 2}) {
        char path[32];
        std::snprintf(path, sizeof path, "TUTORIAL\\tut%02d.res", lesson);
        tutorial.start(lesson);
        const int steps = tutorial.get_step_count();
        EXPECT_GE(steps, 21) << path;
        std::snprintf(path, sizeof path, "RESOURCE\\Wav_tut%d.res", lesson);
        ResourceLx archive(path, 0, 0);
        for (int n = 1; n <= steps; ++n) {
            char entry[16];
            std::snprintf(entry, sizeof entry, "TUT%d-%02d", lesson, n);
            const int at = archive.find(entry);
            ASSERT_NE(at, 0) << entry;
            const uint8_t* data = archive.read_by_number(at);
            ASSERT_TRUE(data);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(data), 4), "RIFF") << entry;
        }
        tutorial.stop();
    }
}

}  // namespace

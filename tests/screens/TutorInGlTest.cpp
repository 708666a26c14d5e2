// The tutorial window on the real GL device over a copy of the sample data:
// lesson 1's second step in the kit's "TUTORIN" pictures and
// "font_verdana_10", with the step's four arrows around the window, read
// back at their pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "TutorGlFixture.h"
#include "core/data/ResourceLx.h"
#include "game/Tutorial.h"
#include "screens/ingame/TutorIn.h"
#include "shell/input/Mouse.h"
#include "system/Sys.h"

namespace {

using enginegl::height;
using enginegl::width;

using tutor_gl::colour_of;

class TutorInGlTest : public tutor_gl::TutorGlTest {};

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

TEST_F(TutorInGlTest, TheKitsLessonsHaveAVoiceForEveryStep) {
    const int least_steps[] = {21, 21, 23, 17, 12, 34};
    for (int lesson = 1; lesson <= 6; ++lesson) {
        char path[32];
        std::snprintf(path, sizeof path, "TUTORIAL\\tut%02d.res", lesson);
        tutorial.start(lesson);
        const int steps = tutorial.get_step_count();
        EXPECT_GE(steps, least_steps[lesson - 1]) << path;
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

// The kit's story scene as the game plays it at start-up, on the real GL
// device: two and a half seconds into the "Intro" place the letterbox's
// bars hide the hedge's nearest plants, its second caption (blanks
// squeezed) shows in the bottom bar, and the furnished square and the
// caption card fill the picture between the bars. A PNG copy goes to
// ZM_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <vector>

#include "KitGameGl.h"
#include "core/values/Misc.h"
#include "interior/placeview/PlaceView.h"
#include "shell/input/Mouse.h"
#include "support/ShotCopy.h"
#include "view/LetterboxOverlay.h"

namespace {

using kit_game::KitGame;

constexpr uint32_t play_ms = 2500;
// A loaded machine draws few frames: the scene's wait may take longer.
constexpr uint32_t most_ms = 15000;
constexpr const char* second_caption = "A young chef arrives in town.";

TEST(StorySceneGl, TheIntroPlaysUnderItsLetterboxWithItsCaption) {
    if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    std::vector<uint32_t> shot;
    std::string caption;
    uint32_t start = 0;
    int place_frames = 0;
    KitGame game;
    game.leave_intro = false;
    const bool ran = game.run(
        [&] {
            // On a slow machine the scene may end before play_ms of our own
            // count: its last frame, kept below, stands in.
            if (sys.view_mode != view_modes::place) return shot.empty();
            // The camera stays where the scene put it, the mouse in the
            // middle, away from the edges and the help of the corners.
            place_view.input_enabled = 0;
            mouse.x = display_mode.width / 2;
            mouse.y = display_mode.height / 2;
            if (!start) start = Misc::get_time();
            if (++place_frames < 3) return true;
            shot = KitGame::back_buffer();
            caption = cinematics_panel.get_dialog();
            const uint32_t played = Misc::get_time() - start;
            return played < play_ms || (caption != second_caption && played < most_ms);
        },
        3000);
    ASSERT_TRUE(ran) << "the intro played for " << play_ms << " ms";
    const int w = display_mode.width, h = display_mode.height;
    ASSERT_EQ(shot.size(), size_t(w) * size_t(h));
    test_support::save_shot_copy("kit-story-scene", shot, w, h);
    EXPECT_EQ(caption, second_caption);

    const Rect& bottom = cinematics_panel.get_bottom_bar();
    const int bar = h - bottom.y1;
    ASSERT_GT(bar, 40);
    // Lit pixels per row band.
    const auto lit = [&](int y1, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = 0; x < w; ++x) n += (shot[size_t(y) * size_t(w) + size_t(x)] & 0xFFFFFF) != 0;
        return n;
    };
    EXPECT_GT(lit(bottom.y1 - 12, bottom.y1 - 1), 0) << "the nearest plants reach the bar";
    EXPECT_EQ(lit(bottom.y1, bottom.y1 + 12), 0) << "the bar hides them";
    EXPECT_EQ(lit(0, bar - 1), 0) << "the top bar";
    EXPECT_GT(lit(bottom.y1 + bar / 4, h - 1 - bar / 4), 0) << "the caption in the bottom bar";
    EXPECT_GT(lit(bar, bottom.y1 - 1), w * 20) << "the square between the bars";
}

}  // namespace

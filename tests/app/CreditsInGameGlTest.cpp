// The credits in the running game on the kit, on the real GL device: shown
// from the city view as the title menu's Credits button shows them, the
// first record's background with its character and name in the city view's
// passes over black, then Esc (an SDL key event through the city view's
// input order) back to the title with the main view's camera, the bars, the
// cursor and the speed put back. PNG copies go to ZM_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <vector>

#include "KitGameGl.h"
#include "core/values/Misc.h"
#include "screens/ingame/InGame.h"
#include "screens/ingame/TopBar.h"
#include "shell/input/MouseCursor.h"
#include "support/ShotCopy.h"
#include "writers/CreditImages.h"

namespace {

using kit_game::KitGame;

TEST(CreditsInGameGl, PlayInTheCityViewAndEscGoesBackToTheTitle) {
    if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    std::vector<uint32_t> record_shot, title_shot;
    CameraSetting before{}, during{}, after{};
    int16_t speed_before = -1, speed_during = -1, speed_after = -1;
    bool bars_after = false, cursor_after = false, credits_after = true, title_after = false;
    int phase = 0, frames_after = 0;
    KitGame game;
    const bool ran = game.run(
        [&] {
            if (phase == 0) {
                // As on the title: the city view's camera is not on its way anywhere.
                if (city_view.camera.is_moving()) return true;
                main_view.get_camera(&before);
                speed_before = sys.speed;
                credits_screen.show();
                phase = 1;
                return true;
            }
            if (phase == 1) {
                // The middle of the first record: the character is uncovered.
                if (credits_screen.get_record() != 1 || credits_screen.get_phase() != 3 ||
                    Misc::get_time() - credits_screen.get_phase_start() < 1000)
                    return credits_screen.get_record() <= 1;
                record_shot = KitGame::back_buffer();
                if (record_shot.empty()) return true;
                main_view.get_camera(&during);
                speed_during = sys.speed;
                SDL_Event down = sdl_events::key(SDL_SCANCODE_ESCAPE, true);
                SDL_Event up = sdl_events::key(SDL_SCANCODE_ESCAPE, false);
                SDL_PushEvent(&down);
                SDL_PushEvent(&up);
                phase = 2;
                return true;
            }
            if (credits_screen.is_shown() && ++frames_after < 30) return true;
            if (++frames_after < 5) return true;
            title_shot = KitGame::back_buffer();
            main_view.get_camera(&after);
            speed_after = sys.speed;
            bars_after = top_menu_bar.is_shown() && bot_menu_bar.is_shown();
            cursor_after = mouse_cursor.hidden == 0;
            credits_after = credits_screen.is_shown();
            title_after = main_menu.is_shown();
            return false;
        },
        2000);
    ASSERT_TRUE(ran);
    const int w = display_mode.width, h = display_mode.height;
    ASSERT_EQ(record_shot.size(), size_t(w) * size_t(h));
    test_support::save_shot_copy("credits-record-1", record_shot, w, h);
    test_support::save_shot_copy("credits-title-after-esc", title_shot, w, h);

    const Credits::Layout l = Credits::layout(w, h, true);
    const uint32_t background = writers::credit_background_colour(1) & 0xFFFFFF;
    const auto at = [&](int x, int y) { return record_shot[size_t(y) * size_t(w) + size_t(x)] & 0xFFFFFF; };
    EXPECT_EQ(at(l.window_x1 - 2, (l.window_y1 + l.window_y2) / 2), 0u) << "black around the window";
    EXPECT_EQ(at(l.window_x1 + 2, l.window_y2 - 2), background) << "the first background";
    int character = 0;
    for (int y = l.window_y1 + 30; y <= l.window_y2; ++y)
        for (int x = l.window_x1; x <= l.window_x2; ++x) character += at(x, y) != background;
    EXPECT_GT(character, 100) << "the character in front of it";

    EXPECT_FLOAT_EQ(during.target.z, -1000.0f);
    EXPECT_EQ(speed_during, 0);
    EXPECT_FALSE(credits_after);
    EXPECT_TRUE(title_after);
    // The title menu turns the camera from where the credits put it back.
    EXPECT_FLOAT_EQ(after.target.z, before.target.z) << "the camera is put back";
    EXPECT_FLOAT_EQ(after.distance, before.distance);
    EXPECT_EQ(speed_after, speed_before);
    EXPECT_TRUE(bars_after);
    EXPECT_TRUE(cursor_after);
}

}  // namespace

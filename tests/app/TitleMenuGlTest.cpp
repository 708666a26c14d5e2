// The title menu as the game shows it at start-up on the kit, on the real GL
// device at 800 x 600: once the intro has given way to the city view and
// the bounce has ended, the menu frame, the New game button with its label
// and the bottom bar stand at their pixels over the turning city, which
// takes no input. A PNG copy goes to ZM_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <vector>

#include "KitGameGl.h"
#include "game/GameInterface.h"
#include "shell/input/Mouse.h"
#include "support/ShotCopy.h"
#include "ui/ImageSet.h"
#include "writers/MainMenuImages.h"

namespace {

using kit_game::KitGame;

TEST(TitleMenuGl, ShowsOverTheTurningCityAfterTheIntro) {
    if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    std::vector<uint32_t> shot;
    float first_heading = 0, last_heading = 0;
    int title_frames = 0;
    KitGame kit;
    kit.leave_intro = false;
    const bool ran = kit.run(
        [&] {
            if (sys.view_mode != view_modes::city || !main_menu.is_shown()) return true;
            // The mouse away from the buttons: no label is highlighted.
            mouse.x = 20;
            mouse.y = 20;
            CameraSetting s;
            city_view.get_view()->get_camera(&s);
            if (++title_frames == 1) first_heading = s.heading;
            last_heading = s.heading;
            if (main_menu.get_title_stage() != 0 || title_frames < 5) return true;
            shot = KitGame::back_buffer();
            return false;
        },
        6000);
    ASSERT_TRUE(ran) << "the title's bounce ended within the frames";
    const int w = display_mode.width, h = display_mode.height;
    ASSERT_EQ(w, 800);
    ASSERT_EQ(shot.size(), size_t(w) * size_t(h));
    test_support::save_shot_copy("title-menu", shot, w, h);
    EXPECT_LT(last_heading, first_heading) << "the title city turns";

    auto at = [&](int x, int y) { return shot[size_t(y) * size_t(w) + size_t(x)] & 0xFFFFFF; };
    const uint32_t frame = writers::main_menu_picture_colour("8top") & 0xFFFFFF;
    const uint32_t button = writers::main_menu_picture_colour("8newU") & 0xFFFFFF;
    EXPECT_EQ(at(294 + 10, 342 + 10), frame) << "the menu frame at (294, 342)";
    EXPECT_EQ(at(294 + 5, 390 + 5), button) << "the New game button at (294, 390)";
    EXPECT_EQ(at(10, h - 10), 0u) << "the black bar at the bottom";
    const uint32_t title = writers::main_menu_picture_colour("title86") & 0xFFFFFF;
    EXPECT_EQ(at(400, 122 - 60 + 40), title) << "the title where its bounce ended (offset 122)";

    // The label: white ink within the button's box less its right margin.
    int label = 0, beyond = 0;
    const Button& b = main_menu.get_button(MainMenu::new_game_button);
    for (int y = b.y1; y <= b.y2; ++y)
        for (int x = b.x1; x <= b.x2; ++x)
            if (at(x, y) == 0xFFFFFF) ++(x <= b.x2 - 6 ? label : beyond);
    EXPECT_GT(label, 20) << "the New game label in white";
    EXPECT_EQ(beyond, 0);
}

}  // namespace

// The title menu as the game shows it at start-up on the kit, on the real GL
// device at 800 x 600: once the intro has given way to the city view and
// the bounce has ended, the title picture with the game's name, the menu
// frame, the New game button with its label and the bottom bar stand at
// their pixels over the turning city, which takes no input. A PNG copy goes to ZM_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "KitGameGl.h"
#include "game/GameInterface.h"
#include "shell/input/Mouse.h"
#include "support/ShotCopy.h"
#include "ui/ImageSet.h"
#include "writers/MainMenuImages.h"
#include "writers/TextPictures.h"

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
    auto near = [](uint32_t a, uint32_t b, int by) {
        for (int shift : {0, 8, 16})
            if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > by) return false;
        return true;
    };
    const uint32_t frame = writers::main_menu_picture_colour("8top") & 0xFFFFFF;
    const uint32_t button = writers::main_menu_picture_colour("8newU") & 0xFFFFFF;
    EXPECT_EQ(at(294 + 10, 342 + 10), frame) << "the menu frame at (294, 342)";
    EXPECT_EQ(at(294 + 5, 390 + 5), button) << "the New game button at (294, 390)";
    EXPECT_EQ(at(10, h - 10), 0u) << "the black bar at the bottom";
    // The title where its bounce ended (offset 122): the writer's picture of
    // the game's name, texel for texel where it is opaque, with the name's
    // letters standing apart from each other in the banner's ink.
    const std::vector<uint32_t> sheet = writers::main_title_sheet();
    ASSERT_FALSE(sheet.empty());
    const writers::ImageRow r = writers::main_title_rows()[1];
    ASSERT_EQ(r.name, "title86");
    const int tx = 152, ty = 122 - 60;
    int opaque = 0, differ = 0, ink = 0, letters = 0;
    bool in_letter = false;
    for (int x = 0; x < r.width; ++x) {
        bool ink_column = false;
        for (int y = 0; y < r.height; ++y) {
            const uint32_t texel =
                sheet[size_t(r.y1 + y) * writers::main_title_sheet_width + size_t(r.x1 + x)];
            if (texel >> 24 != 0xFF) continue;
            ++opaque;
            const uint32_t drawn = at(tx + x, ty + y);
            differ += !near(drawn, texel & 0xFFFFFF, 24);
            if (near(drawn, writers::name_banner_ink & 0xFFFFFF, 24)) ++ink, ink_column = true;
        }
        letters += ink_column && !in_letter;
        in_letter = ink_column;
    }
    EXPECT_GT(opaque, r.width * r.height * 9 / 10);
    EXPECT_LT(differ, opaque / 100) << "the title picture as the kit wrote it";
    EXPECT_GT(ink, r.width * r.height / 20) << "the name in the banner's ink";
    EXPECT_GE(letters, 6) << "\"" << writers::game_name << "\" in letters apart from each other";
    EXPECT_EQ(at(tx + 10, ty + r.height / 2), writers::name_banner_fill & 0xFFFFFF) << "the banner";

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

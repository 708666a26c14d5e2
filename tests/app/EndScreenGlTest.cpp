// The win and lose screen in the running kit game at 800 x 600: mode 1
// after a win of scenario 12 (its digits and a goal row at their pixels),
// then the monthly box with its time gauge half full.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitGameGl.h"
#include "game/EndCond.h"
#include "game/calendar/GameClock.h"
#include "support/ShotCopy.h"
#include "writers/EndScreenImages.h"

namespace {

using kit_game::KitGame;

uint32_t rgb(uint32_t argb) {
    return argb & 0xFFFFFF;
}

TEST(EndScreenGl, WinThenMonthlyBoxAtTheirPixels) {
    std::vector<uint32_t> won, monthly;
    int frames = 0;
    KitGame kit;
    const bool ran = kit.run(
        [&] {
            ++frames;
            if (frames == 5) {
                game.scenario = 12;
                game.free_lists();
                game.add_end_condition(53, 0, 1.0f, 0, 0, 0);
                game.add_end_condition(53, 0, 2.0f, 0, 0, 0);
                game.add_end_condition(53, 0, 3.0f, 0, 0, 0);
                win_lose_screen.show(1, 1);
                return true;
            }
            if (frames == 12) {
                won = KitGame::back_buffer();
                win_lose_screen.hide();
                game.start_date = game_clock.today - 10;
                game.deadline = game_clock.today + 10;
                win_lose_screen.show(0, 2);
                return true;
            }
            if (frames == 19) {
                monthly = KitGame::back_buffer();
                win_lose_screen.hide();
                game.free_lists();
                game.scenario = 0;
                return false;
            }
            return true;
        },
        400);
    ASSERT_TRUE(ran);
    const int w = display_mode.width, h = display_mode.height;
    ASSERT_EQ(w, 800);
    ASSERT_EQ(won.size(), size_t(w) * size_t(h));
    ASSERT_EQ(monthly.size(), won.size());
    test_support::save_shot_copy("end-screen-won", won, w, h);
    test_support::save_shot_copy("end-screen-monthly", monthly, w, h);
    const auto at = [w](const std::vector<uint32_t>& px, int x, int y) { return rgb(px[size_t(y) * size_t(w) + size_t(x)]); };
    const int cx = (799 - 536) / 2, cy = (599 - 296) / 2;

    EXPECT_EQ(at(won, 5, 10), 0u) << "the letterbox's top bar";
    EXPECT_EQ(at(won, 400, 590), 0u) << "the letterbox's bottom bar";
    EXPECT_EQ(at(won, 179 + 11, 24 + 8), rgb(writers::end_screen_colour("1"))) << "the tens of 12";
    EXPECT_EQ(at(won, 202 + 11, 24 + 8), rgb(writers::end_screen_colour("2"))) << "the units of 12";
    EXPECT_EQ(at(won, cx + 10, cy + 56 + 30), rgb(writers::end_screen_colour("goalDa"))) << "list 1, row 0";
    EXPECT_EQ(at(won, cx + 10, cy + 56 + 32 + 30), rgb(writers::end_screen_colour("goalLi"))) << "list 1, row 1";
    EXPECT_EQ(at(won, (799 - 389) / 2 + 5, cy + 228 + 30), rgb(writers::end_screen_colour("congrats")));

    const int off = 15, gy = cy + 231 - off + 4;
    EXPECT_EQ(at(monthly, cx + 39 + 100, gy), rgb(writers::end_screen_colour("guage"))) << "the used half";
    EXPECT_EQ(at(monthly, cx + 39 + 400, gy), rgb(writers::end_screen_colour("guageBk"))) << "the half to come";
    EXPECT_EQ(at(monthly, cx + 10, cy + 56 - off + 30), rgb(writers::end_screen_colour("goalDa")))
        << "the rows 15 higher";
}

}  // namespace

namespace {

// The Esc menu at the lower right: six rows in a free game, seven 32 pixels
// higher in a scenario.
TEST(EndScreenGl, OptionMenuRowsAtTheirPixels) {
    std::vector<uint32_t> free_game, scenario;
    int frames = 0;
    KitGame kit;
    const bool ran = kit.run(
        [&] {
            ++frames;
            if (frames == 5 || frames == 12) {
                game.scenario = frames == 5 ? 0 : 2;
                option_menu.prepare();
                option_menu.show();
            }
            if (frames == 10 || frames == 17) {
                (frames == 10 ? free_game : scenario) = KitGame::back_buffer();
                option_menu.hide();
            }
            if (frames == 17) game.scenario = 0;
            return frames < 17;
        },
        400);
    ASSERT_TRUE(ran);
    const int w = display_mode.width, h = display_mode.height;
    ASSERT_EQ(free_game.size(), size_t(w) * size_t(h));
    ASSERT_EQ(scenario.size(), free_game.size());
    test_support::save_shot_copy("option-menu-free-game", free_game, w, h);
    test_support::save_shot_copy("option-menu-scenario", scenario, w, h);
    const auto at = [w](const std::vector<uint32_t>& px, int x, int y) {
        return rgb(px[size_t(y) * size_t(w) + size_t(x)]);
    };
    const int x = w - 224 + 16 + 10, y1 = h - 312;
    const auto colour = [](const char* name) { return rgb(writers::end_screen_colour(name)); };
    EXPECT_EQ(at(free_game, x, y1 + 32 + 16 + 3), colour("optionU"));
    EXPECT_EQ(at(free_game, x, y1 + 32 + 16 + 35 * 3 + 3), colour("mainU")) << "no restart row";
    EXPECT_EQ(at(free_game, x, y1 + 32 + 16 + 35 * 5 + 3), colour("contU"));
    EXPECT_EQ(at(scenario, x, y1 + 16 + 3), colour("optionU"));
    EXPECT_EQ(at(scenario, x, y1 + 16 + 35 * 3 + 3), colour("restartU"));
    EXPECT_EQ(at(scenario, x, y1 + 16 + 35 * 6 + 3), colour("contU"));
}

}  // namespace

// The win and lose screen in the running kit game at 800 x 600: mode 1
// after a win of scenario 12 (its digits and a goal row at their pixels),
// then the monthly box with its time gauge half full.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "KitGameGl.h"
#include "game/EndCond.h"
#include "game/calendar/GameClock.h"
#include "save/GameFile.h"
#include "save/GameFileArray.h"
#include "screens/frontend/FrontEnd.h"
#include "shell/input/Mouse.h"
#include "system/Sys.h"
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

namespace {

// Retry and easier goal on the kit: scenario 1 starts the campaign again
// with the count of easier goals at 0 or one more; scenario 3 loads the
// automatic save written at the end of scenario 2, three times easier. The
// automatic save is written at speed 1 and the paused clock is put back.
TEST(EndScreenGl, RetryAndEasierGoalsRestartOrLoadTheAutomaticSave) {
    struct Step {
        int16_t scenario_after, difficulty_after;
    };
    std::vector<Step> campaign, loaded;
    int16_t speed_after_save = -1, paused_speed = -1, speed_after_load = -1;
    uint8_t running_after_save = 9;
    bool retried = false, autosave_found = false;
    int frames = 0;
    KitGame kit;
    const bool ran = kit.run(
        [&] {
            if (++frames != 5) return true;
            game.scenario = 1;
            game.difficulty = 2;
            retried = win_lose_screen.retry();
            campaign.push_back({game.scenario, game.difficulty});
            for (int n = 0; n < 2; ++n) {
                win_lose_screen.easier_goal();
                campaign.push_back({game.scenario, game.difficulty});
            }

            // The end of scenario 2, paused at speed 3.
            game.scenario = 2;
            sys.set_speed(3, false);
            sys.pause();
            game_file_array.autosave();
            speed_after_save = sys.saved_speed;
            paused_speed = sys.speed;
            running_after_save = sys.running;
            autosave_found = game_file_array.find(GameFile::autosave_file) != nullptr;

            game.scenario = 3;
            game.difficulty = 0;
            autosave_name[0] = '\0';
            for (int n = 0; n < 3; ++n) {
                if (!win_lose_screen.easier_goal()) break;
                loaded.push_back({game.scenario, game.difficulty});
                if (n == 0) speed_after_load = sys.speed;
            }
            sys.resume();
            return false;
        },
        400);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(retried);
    ASSERT_EQ(campaign.size(), 3u);
    const int16_t counts[] = {0, 1, 2};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(campaign[i].scenario_after, 1) << i;
        EXPECT_EQ(campaign[i].difficulty_after, counts[i]) << "step " << i;
    }
    EXPECT_TRUE(autosave_found);
    EXPECT_EQ(speed_after_save, 3) << "the speed to resume with put back";
    EXPECT_EQ(paused_speed, 0);
    EXPECT_EQ(running_after_save, 0) << "the pause put back";
    ASSERT_EQ(loaded.size(), 3u) << "each easier goal loads SAVE\\ZMAUTO.SAV";
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(loaded[i].scenario_after, 3) << i;
        EXPECT_EQ(loaded[i].difficulty_after, int16_t(i + 1)) << "load " << i;
    }
    EXPECT_EQ(speed_after_load, 1) << "the save holds speed 1";
}

}  // namespace

namespace {

// The Esc menu's pop-ups in the running game, keys and clicks given as the
// frame's events straight to the menu: a key goes down, then up.
void key_down(int32_t c) {
    mouse.event_type = int32_t(InputEventType::KeyPress);
    mouse.key_char = mouse.held_key_char = c;
    mouse.is_mouse_event = 0;
}
void key_up() {
    mouse.event_type = int32_t(InputEventType::KeyRelease);
    mouse.key_char = mouse.held_key_char = 0;
}
void no_input() {
    key_up();
    mouse.tracks[0] = mouse.tracks[1] = {};
    mouse.is_mouse_event = 0;
}
void open_popup(PopUpWin& p) {
    p.open();
    p.draw(7);
}
void show_menu() {
    no_input();
    option_menu.prepare();
    option_menu.show();
}
// Enter or Esc on the pop-up: down, then up; the menu's answers.
std::pair<int, int> press(PopUpWin& p, int32_t key) {
    open_popup(p);
    key_down(key);
    const int down = option_menu.on_detect(0);
    key_up();
    const int up = option_menu.on_detect(0);
    no_input();
    return {down, up};
}

TEST(EndScreenGl, EnterAndEscOnTheOptionMenusPopUps) {
    int frames = 0;
    bool quit_set = false, back_at_title = false;
    KitGame kit;
    const bool ran = kit.run(
        [&] {
            if (++frames != 5) return true;
            game.scenario = 2;
            game.free_lists();
            game.add_end_condition(23, 0, 1.0f, 0, 0, 0);  // retried at once
            show_menu();
            struct Case {
                const char* what;
                PopUpWin OpMenu::*popup;
            } cases[] = {{"main menu", &OpMenu::main_menu_confirm},
                         {"quit", &OpMenu::quit_confirm},
                         {"restart", &OpMenu::restart_confirm},
                         {"skip tutorial", &OpMenu::skip_confirm}};
            for (const Case& c : cases) {
                PopUpWin& p = option_menu.*c.popup;
                EXPECT_EQ(press(p, 27), std::make_pair(1, 1)) << c.what << ": Esc is taken";
                EXPECT_FALSE(p.is_open()) << c.what << ": Esc cancels";
                EXPECT_TRUE(option_menu.is_shown()) << c.what << ": the menu stays after Cancel";
            }

            // Enter acts as OK on the key's release.
            EXPECT_EQ(press(option_menu.skip_confirm, 13), std::make_pair(1, 1));
            EXPECT_FALSE(option_menu.is_shown()) << "skip: the menu goes";
            show_menu();
            EXPECT_EQ(press(option_menu.restart_confirm, 13), std::make_pair(1, 1));
            EXPECT_FALSE(option_menu.is_shown()) << "restart: a retry without a save, the menu goes";
            EXPECT_EQ(game.scenario, 2) << "and the game stays";

            // With an adjustable goal the restart offers the retry choice:
            // Enter does nothing there, Esc closes it and the menu.
            game.free_lists();
            game.add_end_condition(7, 0, 1500.0f, 0, 0, 0);
            show_menu();
            press(option_menu.restart_confirm, 13);
            EXPECT_TRUE(option_menu.retry_choice.is_open()) << "the choice after OK";
            option_menu.draw_top(7);
            press(option_menu.retry_choice, 13);
            EXPECT_TRUE(option_menu.retry_choice.is_open()) << "no OK: Enter does nothing";
            EXPECT_TRUE(option_menu.is_shown());
            key_down(27);
            EXPECT_EQ(option_menu.on_detect(0), 1);
            no_input();
            EXPECT_FALSE(option_menu.retry_choice.is_open());
            EXPECT_FALSE(option_menu.is_shown()) << "the same Esc hides the menu";
            EXPECT_EQ(game.goal_count, 1) << "nothing retried";

            // A row under any open pop-up does nothing; with none open the
            // Continue row hides the menu.
            show_menu();
            game_option_menu.hide();
            PopUpWin OpMenu::*all[] = {&OpMenu::main_menu_confirm, &OpMenu::quit_confirm,
                                       &OpMenu::restart_confirm, &OpMenu::retry_choice, &OpMenu::skip_confirm};
            const auto left_press = [](int x, int y) {
                mouse.x = int16_t(x);
                mouse.y = int16_t(y);
                mouse.event_type = int32_t(InputEventType::LeftPress);
                mouse.is_mouse_event = 1;
                mouse.tracks[0] = {int16_t(x), int16_t(y), 0, 0, 1, 4990, 0};
            };
            for (PopUpWin OpMenu::*m : all) {
                PopUpWin& p = option_menu.*m;
                open_popup(p);
                for (int i = 0; i < option_menu.get_row_count(); ++i) {
                    left_press(option_menu.x1 + 30, option_menu.row_top(i) + 10);
                    EXPECT_EQ(option_menu.on_detect(0), 0) << "row " << i;
                    no_input();
                    int open_count = 0;
                    for (PopUpWin OpMenu::*q : all) open_count += (option_menu.*q).is_open() ? 1 : 0;
                    EXPECT_TRUE(p.is_open() && open_count == 1) << "row " << i << ": no other pop-up";
                    EXPECT_TRUE(option_menu.is_shown()) << "row " << i;
                    EXPECT_FALSE(game_option_menu.is_shown()) << "row " << i;
                }
                p.close();
            }
            left_press(option_menu.x1 + 30, option_menu.row_top(option_menu.get_row_count() - 1) + 10);
            EXPECT_EQ(option_menu.on_detect(0), 1);
            no_input();
            EXPECT_FALSE(option_menu.is_shown()) << "Continue";

            // Enter on quit sets the quit flag (put back here); on main menu
            // the game leaves for the title menu.
            show_menu();
            press(option_menu.quit_confirm, 13);
            quit_set = sys.quit == 1;
            sys.quit = 0;
            show_menu();
            press(option_menu.main_menu_confirm, 13);
            back_at_title = main_menu.is_shown() && game.scenario == 0 && !option_menu.is_shown();
            main_menu.Panel::hide();
            return false;
        },
        400);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(quit_set);
    EXPECT_TRUE(back_at_title);
}

}  // namespace

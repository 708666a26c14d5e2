// The kit's game quick saved and quick loaded through the frame step's hot
// keys, frame by frame as the main loop runs it (the program's clock read
// from the platform clock): two days and an afternoon, Ctrl+S, three days,
// then Ctrl+L and the same three days again reach the digest of the
// unbroken game, however far the clock has run on before the load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "SimRun.h"
#include "app/GameTick.h"
#include "app/ProgramEntry.h"
#include "app/QuickSave.h"
#include "core/values/Misc.h"
#include "firm/FirmArray.h"
#include "game/Game.h"
#include "script/DialogSystem.h"
#include "game/KitGameSuite.h"
#include "game/calendar/GameClock.h"
#include "game/calendar/TipsArray.h"
#include "platform/input/Input.h"
#include "platform/system/Clock.h"
#include "save/GameFileArray.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "shell/input/Mouse.h"
#include "support/SdlEvents.h"
#include "system/Sys.h"
#include "unit/streets/VisitorArray.h"

namespace {

uint32_t platform_ticks = 0;
uint32_t read_platform_ticks() {
    return platform_ticks;
}

class QuickLoadCourse : public game_test::KitGameSuite {
  protected:
    void SetUp() override {
        if (!folder) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        platform_ticks = 250000;
        plat::set_clock_source(read_platform_ticks);
        start_new_game();
        install_program_hooks();
        mouse.init();
        main_menu.Panel::hide();
        if (sys.view_mode != view_modes::city) sys.set_view_mode(view_modes::city, false);
        sys.running = 1;
        sys.now = plat::ticks_ms();
        bot_menu_bar.set_game_speed(4, 0);
        option_menu.allow_save();
    }
    void TearDown() override {
        if (!folder) return;
        mouse.deinit();
        end_of_month_report.Panel::hide();
        win_lose_screen.Panel::hide();
        end_game();
        plat::set_clock_source(nullptr);
        ManagerTest::TearDown();
    }
    // One iteration of the main loop: the frame step with the key (Ctrl
    // held) when one is given, then 20 ms on the platform clock, which the
    // program's clock takes, and the processing tick.
    static void iteration(SDL_Scancode ctrl_key = SDL_SCANCODE_UNKNOWN) {
        if (ctrl_key != SDL_SCANCODE_UNKNOWN) {
            plat::handle_input_event(sdl_events::key(SDL_SCANCODE_LCTRL, true));
            plat::handle_input_event(sdl_events::key(ctrl_key, true));
            plat::handle_input_event(sdl_events::key(ctrl_key, false));
            plat::handle_input_event(sdl_events::key(SDL_SCANCODE_LCTRL, false));
        }
        mouse.poll();
        game_frame_step();
        while (mouse.next_event()) {
        }
        platform_ticks += 20;
        sys.frame_ms = 20;
        sys.time_scale = std::min(20.0f / 1000.0f * 30.0f, 5.0f);
        sys.game_step = int32_t(sys.speed) * 20;
        sys.game_time += uint32_t(sys.game_step);
        sys.now = plat::ticks_ms();
        sys.process();
        // The month's report and the monthly progress box are read and closed.
        if (end_of_month_report.is_shown()) end_of_month_report.hide();
        if (win_lose_screen.is_shown() && win_lose_screen.form == 2) win_lose_screen.hide();
    }
    // Iterations until the game has passed `days` midnights; their count.
    static long run_days(int days) {
        long frames = 0;
        for (int d = 0; d < days; ++d) {
            const int32_t today = game_clock.today;
            while (game_clock.today == today && frames < 50L * 60 * 60 * 24) {
                iteration();
                ++frames;
            }
        }
        return frames;
    }
    // The date and zmsim's digest of the body. The busy cursor that the game
    // object keeps for the running program (a load keeps the loading
    // program's, which the quick load has just set) is left out.
    static std::string date_and_digest() {
        const uint8_t visible = game.saved_cursor_visible;
        const int16_t shape = game.saved_cursor_shape;
        game.saved_cursor_visible = 0;
        game.saved_cursor_shape = 0;
        const uint64_t digest = body_digest(write_body_sections());
        game.saved_cursor_visible = visible;
        game.saved_cursor_shape = shape;
        return std::to_string(game_clock.today) + " " + std::to_string(game_clock.minute) + " " +
               std::to_string(digest);
    }
};

TEST_F(QuickLoadCourse, DaysAfterTheQuickLoadAreTheDaysAfterTheQuickSave) {
    run_days(2);
    // Into the next afternoon, with restaurants open and the streets busy.
    const int32_t today = game_clock.today;
    while (game_clock.minute < 15 * 60 && game_clock.today == today) iteration();
    // A dialogue up in the city view holds the quick save back: gone, as
    // answered.
    dialog_system.clear();
    iteration(SDL_SCANCODE_S);
    ASSERT_NE(game_file_array.find(quick_save_name), nullptr) << game_file_array.get_error();
    const uint32_t clock_at_save = sys.now;
    const long frames = run_days(3) + 1000;
    for (long n = 0; n < 1000; ++n) iteration();
    const std::string unbroken = date_and_digest();
    const uint32_t clock_at_end = sys.now;

    // Played on for a while, the clock is far past the save's.
    for (long n = 0; n < 3000; ++n) iteration();
    iteration(SDL_SCANCODE_L);
    EXPECT_EQ(game.loaded, 1);
    EXPECT_EQ(sys.now, clock_at_save) << "the clock goes on from the save";
    for (long n = 0; n < frames; ++n) iteration();
    EXPECT_EQ(sys.now, clock_at_end);
    EXPECT_EQ(date_and_digest(), unbroken);
}

}  // namespace

// Puts the game layer's global state back to a known start for each test,
// and runs it in a fresh current folder.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "GameDoubles.h"
#include "app/GameAudio.h"
#include "app/GameHooks.h"
#include "core/values/Date.h"
#include "game/Game.h"
#include "game/Tutorial.h"
#include "game/calendar/GameClock.h"
#include "interior/placeview/PlaceView.h"
#include "save/GameFileArray.h"
#include "screens/contest/Contest.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "script/DialogSystem.h"
#include "shell/window/Settings.h"
#include "support/FakeClock.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "ui/PopUpWin.h"
#include "ui/TextBox.h"
#include "unit/UnitArray.h"
#include "view/city/CityView.h"

namespace app_test {

inline uint32_t& now = test_support::FakeClock::now;

class AppFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(folder / "SAVE");

        sys.set_hooks(&game_hooks);
        sys.view_mode = view_modes::city;
        sys.prev_view_mode = 0;
        sys.speed = 1;
        sys.saved_speed = 1;
        sys.speed_before_ff = 0;
        sys.running = 1;
        sys.ff_stamp = sys.saved_ff_stamp = 0;
        sys.now = now;
        sys.frame_ms = 20;
        sys.game_time = 0;
        sys.screen_dump_requests = 0;
        present_hold = 0;
        dev_keys = 0;

        for (Screen* s : {static_cast<Screen*>(&main_menu), &sand_box_panel, &credits_screen, &demo_screen,
                          static_cast<Screen*>(&end_of_month_report), static_cast<Screen*>(&win_lose_screen),
                          static_cast<Screen*>(&tutorial_panel), static_cast<Screen*>(&game_option_menu)})
            s->Panel::hide();
        game_option_menu.saving_allowed = 1;
        // 1 January 2002, 8:00, as a new game starts.
        game_clock = GameClock();
        game_clock.today = game_clock.start_day = Date::julian_date(2002, 1, 1);
        game_clock.day = game_clock.month = 1;
        game_clock.year = 2002;
        game_clock.minute = 480;
        game_clock.running = 1;
        game.game_over = 0;
        game.loaded = 0;
        game.busy = 0;
        tutorial.lesson = 0;
        focused_text_box = nullptr;
        rt_popup_window.close();
        dialog_system.clear();
        place_view.open_place(0);
        city_view = CityView();
        unit_array.clear();
        game_file_array.clear();
        set_game_audio(&audio);
        settings.music_volume = 80;
        settings.effects_volume = 60;
        settings.camera_transitions = 1;
        settings.adapt_draw_distance = 0;
    }
    void TearDown() override {
        sys.set_hooks(nullptr);
        set_game_audio(nullptr);
        game_file_array.clear();
    }

    test_support::FakeClock clock{200000};
    test_support::ScratchFolder scratch{test_support::ScratchFolder::entered};
    const std::filesystem::path folder = scratch.root();
    StepRecorder steps;
    RecordingAudio audio;
};

}  // namespace app_test

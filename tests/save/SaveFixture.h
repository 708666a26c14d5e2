// A scratch folder with SAVE\ and the error, new and basic text tables of the
// sample data, its game parameters (a loaded clock reads them), a valid game
// clock and a fake calendar clock.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/data/GamePlayRes.h"
#include "core/text/TxtRes.h"
#include "core/values/Date.h"
#include "engine/view/View3D.h"
#include "game/Game.h"
#include "game/calendar/GameClock.h"
#include "platform/system/Path.h"
#include "save/GameFile.h"
#include "save/GameFileArray.h"
#include "support/SampleData.h"
#include "support/TempFolder.h"
#include "system/Sys.h"
#include "view/city/CityView.h"

namespace savetest {

inline int32_t fake_seconds = 1000000;
inline int32_t fake_clock() {
    return fake_seconds;
}

class SaveTest : public TempFolder {
  protected:
    void SetUp() override {
        TempFolder::SetUp();
        const char* data = test_support::sample_data_folder();
        if (!data) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        for (const char* t : {"T_ERROR.TXR", "T_NEW.TXR", "T_BASIC.TXR", "GAMEPLAY.RES"})
            std::filesystem::copy_file(std::filesystem::path(data) / "RESOURCE" / t, root / "RESOURCE" / t);
        std::filesystem::create_directories(root / "SAVE");
        plat::forget_path_cache();
        txt_error.load("RESOURCE\\T_ERROR.TXR");
        txt_new.load("RESOURCE\\T_NEW.TXR");
        txt_basic.load("RESOURCE\\T_BASIC.TXR");
        own_game_play = !game_play_res.is_loaded();
        if (own_game_play) game_play_res.load("RESOURCE\\GAMEPLAY.RES", 0);
        GameClock::set_seconds_source(fake_clock);
        fake_seconds = 1000000;
        game_clock = GameClock();
        game_clock.today = Date::julian_date(2002, 3, 4);
        game_clock.day = 4;
        game_clock.month = 3;
        game_clock.year = 2002;
        game_clock.minute = 600;
        game_clock.real_start = fake_seconds;
        sys.speed = 2;
        sys.saved_speed = 0;
        sys.speed_before_ff = 0;
        sys.ff_stamp = sys.saved_ff_stamp = 0;
        sys.running = 1;
        sys.view_mode = 0;
        sys.prev_view_mode = 0;
        game_file_array.set_error("");
        autosave_name[0] = 0;
        // An empty model, whatever an earlier test in this program left: a
        // saved game is written from it and read back over it.
        game.ingame_data = 1;
        game.deinit_ingame_data();
        game.scenario = 0;
        game.difficulty = 0;
        city_view = CityView();
        main_view.set_camera(CameraSetting());
    }
    void TearDown() override {
        game_file_array.deinit();
        game_file_array.set_error("");
        GameClock::set_seconds_source(nullptr);
        txt_error.deinit();
        txt_new.deinit();
        txt_basic.deinit();
        if (own_game_play) game_play_res.deinit();
        TempFolder::TearDown();
    }
    bool own_game_play = false;
    // A saved game of that name, written by GameFile::save.
    static void save_as(const char* name, const char* description = "test") {
        GameFile g(name);
        ASSERT_EQ(g.save(description), 1) << game_file_array.get_error();
    }
};

}  // namespace savetest

// Saved games written while the game runs, as the player meets them through
// the frame step's keys: listed when the load and save window opens, found
// by the quick load, and a box that says why when there is nothing to load
// (boxes print to stderr here).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "FrameStepKeys.h"
#include "app/GameTick.h"
#include "app/QuickSave.h"
#include "core/data/GamePlayRes.h"
#include "core/text/TxtRes.h"
#include "platform/input/Input.h"
#include "save/GameFile.h"
#include "save/GameFileArray.h"
#include "screens/frontend/GameOpti.h"
#include "shell/input/Mouse.h"
#include "support/SampleData.h"
#include "support/SdlEvents.h"

namespace {

using namespace app_test;
using namespace sdl_events;
namespace fs = std::filesystem;

class LoadWindow : public AppFixture {
  protected:
    void SetUp() override {
        if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        AppFixture::SetUp();
        mouse.init();
        const char text[] =
            "{SOUND}\n[cbm~Dela]60000\n{TIPS}\n[TIPRANGE]60000\n{ECONOMY}\n[DEFLI]6\n[MAXDI]2\n";
        game_play_res.parse_text(text, sizeof text - 1);
        txt_error.load((std::string(test_support::sample_data_folder()) + "/RESOURCE/T_ERROR.TXR").c_str());
        ASSERT_STRNE(txt_error.error_id_14(), "");
        // The game starts on an empty folder.
        game_file_array.init();
        game_option_menu.init();
    }
    void TearDown() override {
        if (!test_support::sample_data_folder()) return;
        game_option_menu.deinit();
        txt_error.deinit();
        mouse.deinit();
        AppFixture::TearDown();
    }
    void press(SDL_Scancode code, std::initializer_list<SDL_Scancode> held = {}) {
        press_for_frame_step(code, held);
    }
    // The key's frame step, and what the boxes it showed printed.
    std::string boxes_of(SDL_Scancode code, std::initializer_list<SDL_Scancode> held = {}) {
        testing::internal::CaptureStderr();
        press(code, held);
        return testing::internal::GetCapturedStderr();
    }
    // A saved game of the game in play written behind the list's back, as
    // another program or a copy would.
    static void write_behind_the_list(const char* name, const char* description) {
        GameFile g;
        g.set_name(name);
        ASSERT_TRUE(g.save(description));
    }
    std::vector<std::string> listed() const {
        std::vector<std::string> out;
        for (int32_t r = 1; r <= game_option_menu.get_row_count(); ++r)
            if (const GameFile* g = game_file_array.get(game_option_menu.get_row_game(r)))
                out.push_back(g->name);
        return out;
    }
};

TEST_F(LoadWindow, SavedGamesWrittenWhileTheGameRunsAreListedWhenTheWindowOpens) {
    GameOpti& m = game_option_menu;
    press(SDL_SCANCODE_L);
    ASSERT_TRUE(m.is_shown());
    EXPECT_EQ(m.get_row_count(), 0);
    press(SDL_SCANCODE_L);
    ASSERT_FALSE(m.is_shown());

    write_behind_the_list("SAVE\\ZM0007.SAV", "Copied in");
    press(SDL_SCANCODE_L);
    ASSERT_TRUE(m.is_shown());
    EXPECT_EQ(listed(), std::vector<std::string>{"SAVE\\ZM0007.SAV"});
    press(SDL_SCANCODE_L);

    // Gone from the folder, gone from the list the next time.
    fs::remove(folder / "SAVE" / "ZM0007.SAV");
    fs::remove(folder / "SAVE" / "ZM0007.SAH");
    press(SDL_SCANCODE_S);
    ASSERT_TRUE(m.is_shown());
    EXPECT_EQ(m.get_tab(), GameOpti::tab_save);
    EXPECT_EQ(listed(), std::vector<std::string>{}) << "only the new-save row";
    EXPECT_EQ(m.get_row_count(), 1);
}

// Ctrl+L finds a quick save that came after the start; when there is none
// to load a box says why and the game in play stays.
TEST_F(LoadWindow, QuickLoadWithNothingToLoadSaysWhy) {
    struct Case {
        const char* what;
        std::function<void()> make;
        std::function<std::string()> message;
    } const cases[] = {
        {"no quick save", [] {}, [] { return std::string(txt_error.error_id_14()); }},
        {"a damaged one copied in",
         [this] {
             test_support::write_file(folder / "SAVE" / "QUICKSAV.SAV", {'j', 'u', 'n', 'k'});
         },
         [] { return std::string(txt_error.error_id_13()); }},
    };
    for (const Case& c : cases) {
        c.make();
        game.ingame_data = 1;
        sys.speed = 3;
        const std::string boxes = boxes_of(SDL_SCANCODE_L, {SDL_SCANCODE_LCTRL});
        EXPECT_EQ(boxes, "[Zelmora] " + c.message() + "\n") << c.what;
        EXPECT_EQ(game.ingame_data, 1) << c.what;
        EXPECT_EQ(sys.speed, 3) << c.what;
        EXPECT_EQ(game.busy, 0) << c.what;
        EXPECT_EQ(sys.view_mode, view_modes::city) << c.what;
    }
}

TEST_F(LoadWindow, QuickLoadLoadsAQuickSaveWrittenAfterTheStart) {
    game_clock.minute = 600;
    write_behind_the_list(quick_save_name, "Quick save");
    ASSERT_EQ(game_file_array.find(quick_save_name), nullptr);
    game_clock.minute = 900;
    const std::string boxes = boxes_of(SDL_SCANCODE_L, {SDL_SCANCODE_LCTRL});
    EXPECT_EQ(boxes, "");
    EXPECT_EQ(game_clock.minute, 600.0f) << "the quick save's day is back";
    EXPECT_EQ(game.loaded, 1);
}

}  // namespace

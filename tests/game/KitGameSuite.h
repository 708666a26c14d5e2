// One copy of the sample data for a suite of whole-game tests, the current
// folder while it runs (the start-up makes the SAVE folder), with the
// standard data set open as the system object leaves it, and the texture
// cache on the recording device for the pop-up windows' texture.
#pragma once
#include <gtest/gtest.h>

#include "core/data/GameSet.h"
#include "engine/texture/TextureArray.h"
#include "game/Game.h"
#include "platform/system/Path.h"
#include "support/RecordingManager.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"

namespace game_test {

class KitGameSuite : public test_support::ManagerTest {
  protected:
    static void SetUpTestSuite() {
        const char* sample = test_support::sample_data_folder();
        if (!sample) return;
        folder = new test_support::ScratchFolder(test_support::ScratchFolder::entered);
        folder->copy_from(sample);
        plat::forget_path_cache();
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
    }
    static void TearDownTestSuite() {
        game_set.deinit();
        delete folder;
        folder = nullptr;
        plat::forget_path_cache();
    }
    // The device manager, the texture cache and the game object started,
    // the resources loaded and a new game begun on the kit (its messages
    // kept off stderr).
    void start_new_game() {
        ManagerTest::SetUp();
        start();
        texture_array.init();
        game.init();
        game.load_resources();
        // A new game begins on an empty model, whatever an earlier test in
        // this program left in it.
        game.ingame_data = 1;
        game.deinit_ingame_data();
        testing::internal::CaptureStderr();
        game.new_game();
        testing::internal::GetCapturedStderr();
    }
    // The in-game data, the resources and the game object freed, then the
    // texture cache.
    static void end_game() {
        game.deinit_ingame_data();
        game.free_resources();
        game.deinit();
        texture_array.deinit();
    }

    // Null without sample data (the tests skip).
    static inline test_support::ScratchFolder* folder = nullptr;
};

}  // namespace game_test

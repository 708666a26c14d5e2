// The sample data kit's sound table, wave archive and music folder work
// with the code that reads them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "platform/system/Path.h"
#include "shell/sound/MusicPlayer.h"
#include "shell/sound/MusicScript.h"
#include "shell/sound/Sound3d.h"
#include "shell/sound/SoundMan.h"
#include "shell/sound/SoundRes.h"
#include "support/SampleData.h"

namespace {

class SoundSampleData : public test_support::SampleDataTest {
  protected:
    void SetUp() override {
        SampleDataTest::SetUp();
        if (IsSkipped()) return;
        sound3d.init();
    }
    void TearDown() override {
        music_player.deinit();
        sound_man.deinit();
        sound_res.deinit();
        game_set.deinit();
        sound3d.deinit();
        game_play_res.deinit();
        SampleDataTest::TearDown();
    }
};

TEST_F(SoundSampleData, EverySoundOfTheTableLoads) {
    game_play_res.load(game_play_res_path, 0);
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    sound_res.init();
    sound_man.init();
    ASSERT_GE(sound_res.get_count(), 5);
    EXPECT_NE(sound_res.find("amb_car"), nullptr);
    EXPECT_NE(sound_res.find("AMB_CC"), nullptr);
    EXPECT_NE(sound_res.find("I_BUTTON"), nullptr) << "the buttons' click";
    for (int n = 1; n <= sound_res.get_count(); ++n) {
        SoundRecord* r = sound_res.get(n);
        for (int set = 0; set <= r->has_sets; ++set)
            for (int v = 1; v <= r->variant_count; ++v) EXPECT_NE(r->get_buffer(v, set), nullptr) << r->name;
    }
    EXPECT_EQ(sound_res.find("STEP")->action, 10);
    EXPECT_FLOAT_EQ(sound_man.ambi_max_z, 500);
}

TEST_F(SoundSampleData, MusicScriptHasTheRecurringRoutines) {
    music_player.start();
    ASSERT_NE(music_script, nullptr);
    for (const char* r :
         {"StopMusic", "MusicTitleTrack", "MusicRestaurant1", "MusicRestaurant4", "MusicAdventure3"})
        EXPECT_NE(music_script->find(r), nullptr) << r;
    EXPECT_EQ(sound_man.play_music_event(3), music_ok);
    EXPECT_STRNE(music_player.get_track(), "");
}

}  // namespace

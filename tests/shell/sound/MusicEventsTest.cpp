#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "SoundFixture.h"
#include "platform/system/Clock.h"
#include "shell/sound/MusicPlayer.h"
#include "shell/sound/MusicScript.h"
#include "shell/sound/SoundMan.h"
#include "support/FakeClock.h"
#include "support/Wait.h"

namespace {

class MusicEventsTest : public TempFolder {
  protected:
    void TearDown() override {
        music_player.deinit();
        TempFolder::TearDown();
    }
    void write_music(const std::string& script) {
        put("MUSIC/script1.spt", script);
        put("MUSIC/audiopath1.aud", "stereo\r\n");
        for (const char* t : {"A", "B", "C", "D", "Title"})
            put(std::string("MUSIC/") + t + ".wav", sound_test::wav(300));
        music_player.start("MUSIC\\");
    }
    static std::string track() { return music_player.get_track(); }

    test_support::FakeClock clock{1000};
    uint32_t& fake_now = clock.now;
};

const char* restaurant_script =
    "# four restaurant tunes\r\n"
    "routine MusicRestaurant1\r\n  loop A.wav\r\n"
    "routine MusicRestaurant2\r\n  loop B.wav\r\n"
    "routine MusicRestaurant3\r\n  loop C.wav\r\n"
    "routine musicrestaurant4\r\n  loop D.wav\r\n"
    "routine StopMusic\r\n  stop\r\n"
    "routine MusicTitleTrack\n  play Title.wav\n"
    "routine FadeOutTitleTrack\n  fade 1000\n  play A.wav\n";

TEST_F(MusicEventsTest, WithoutAMusicFolderEveryCallDoesNothing) {
    music_player.start("MUSIC\\");
    EXPECT_EQ(music_script, nullptr);
    EXPECT_FALSE(music_player.is_initialised());
    for (int n = 0; n <= 30; ++n) EXPECT_EQ(sound_man.play_music_event(n), 0) << n;
    sound_man.set_music_volume(50);
    EXPECT_EQ(music_player.set_volume(-100, 0), music_unexpected);
    EXPECT_EQ(music_player.get_volume(), 0);
}

TEST_F(MusicEventsTest, EventFourDrawsOneOfFourRoutinesEachTime) {
    write_music(restaurant_script);
    ASSERT_NE(music_script, nullptr);
    std::set<std::string> heard;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(sound_man.play_music_event(4), music_ok);
        heard.insert(track());
    }
    EXPECT_EQ(heard, (std::set<std::string>{"MUSIC\\A.wav", "MUSIC\\B.wav", "MUSIC\\C.wav", "MUSIC\\D.wav"}));
}

TEST_F(MusicEventsTest, EventsOutsideTheTableAndMissingRoutinesPlayNothing) {
    write_music(restaurant_script);
    sound_man.play_music_event(3);
    EXPECT_EQ(track(), "MUSIC\\Title.wav");
    EXPECT_EQ(sound_man.play_music_event(0), 0);
    EXPECT_EQ(sound_man.play_music_event(30), 0);
    EXPECT_EQ(sound_man.play_music_event(-1), 0);
    EXPECT_EQ(sound_man.play_music_event(26), music_no_routine);  // FinancialReport is not in this script
    EXPECT_EQ(track(), "MUSIC\\Title.wav");
    sound_man.play_music_event(1);
    EXPECT_EQ(track(), "");
}

TEST_F(MusicEventsTest, VolumeRule) {
    write_music(restaurant_script);
    struct Case {
        int percent;
        int32_t volume;
    } cases[] = {{100, 0}, {50, -4800}, {0, -9600}, {75, -2400}};
    for (const auto& c : cases) {
        sound_man.set_music_volume(c.percent);
        EXPECT_EQ(music_player.get_volume(), c.volume) << c.percent;
        EXPECT_NEAR(music_player.get_gain(), std::pow(10.0, c.volume / 2000.0), 1e-6);
    }
}

TEST_F(MusicEventsTest, FadeThenTheNextTrack) {
    write_music(restaurant_script);
    sound_man.play_music_event(3);
    sound_man.set_music_volume(100);
    sound_man.play_music_event(2);  // fade over 1000 ms, then A
    EXPECT_TRUE(music_player.is_fading());
    fake_now += 500;
    sound_man.set_music_volume(100);
    EXPECT_NEAR(music_player.get_gain(), 0.5, 1e-6);
    EXPECT_EQ(track(), "MUSIC\\Title.wav");
    fake_now += 500;
    sound_man.set_music_volume(100);
    EXPECT_FALSE(music_player.is_fading());
    EXPECT_EQ(track(), "MUSIC\\A.wav");
    EXPECT_NEAR(music_player.get_gain(), 1.0, 1e-6);
}

TEST_F(MusicEventsTest, ScriptReadsWhatItCanAndStaysInItsFolder) {
    write_music(
        "routine MusicTitleTrack\r\n  play ..\\secret.wav\r\n"
        "nonsense line\r\n"
        "routine\r\n"
        "routine MusicAdventure1\r\n  jump 3\r\n  loop B.wav\r\n"
        "routine MusicAdventure2\r\n  loop B.wav\r\n"
        "routine MusicAdventure3\r\n  loop B.wav\r\n");
    ASSERT_NE(music_script, nullptr);
    EXPECT_EQ(music_script->get_routine_count(), 4);
    put("secret.wav", sound_test::wav(100));
    sound_man.play_music_event(3);
    EXPECT_EQ(track(), "");
    sound_man.play_music_event(5);
    EXPECT_EQ(track(), "MUSIC\\B.wav");
    EXPECT_EQ(music_script->find("MusicAdventure1")->count, 1);
}

// A script that cannot be read whole is named at start-up and the game
// plays no music.
TEST_F(MusicEventsTest, AnEmptyOrOversizedScriptIsNamedAndLeavesTheMusicSilent) {
    const struct {
        std::string text;
        const char* said;
    } cases[] = {{"", "is empty"}, {std::string(MusicScript::text_max + 1, '#'), "larger than 65536 bytes"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        music_player.deinit();
        testing::internal::CaptureStderr();
        write_music(c.text);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(music_script, nullptr);
        EXPECT_NE(said.find("MUSIC\\script1.spt"), std::string::npos) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(sound_man.play_music_event(3), 0);
    }
}

TEST_F(MusicEventsTest, TrackIsStreamedThroughTheTick) {
    // 2 s of 16-bit mono at 11025 Hz: more than the four stream buffers hold.
    put("MUSIC/script1.spt", "routine MusicTitleTrack\r\n  play Long.wav\r\n");
    put("MUSIC/audiopath1.aud", "");
    put("MUSIC/Long.wav", sound_test::wav(2000));
    music_player.start("MUSIC\\");
    sound_man.play_music_event(3);
    EXPECT_EQ(track(), "MUSIC\\Long.wav");
    plat::set_clock_source(nullptr);
    // Played to its end, the track is closed.
    EXPECT_TRUE(test_support::wait_until([&] {
        music_player.update();
        return track().empty();
    })) << track();
}

}  // namespace

#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "shell/sound/Audio.h"
#include "shell/sound/MusicTracks.h"
#include "shell/sound/SoundEffects.h"
#include "support/Wait.h"

namespace {

class AudioTracksTest : public TempFolder {
  protected:
    void TearDown() override {
        music_tracks.stop();
        music_tracks.music_on = 1;
        sound_effects.effects_on = 1;
        sound_effects.deinit();
        audio.deinit();
        TempFolder::TearDown();
    }
    // Three short effects in the first archive, one long in the second.
    void start_effects() {
        put("RESOURCE/A_WAVE1.RES",
            writers::make_reslx(
                {{"A", sound_test::wav(10)}, {"B", sound_test::wav(10)}, {"C", sound_test::wav(10)}}));
        put("RESOURCE/A_WAVE2.RES", writers::make_reslx({{"LONG", sound_test::wav(2000)}}));
        audio.init();
        sound_effects.init();
    }
    void occupy_slots(int n) {
        for (int i = 0; i < n; ++i) ASSERT_GT(audio.play_effect_by_name("LONG", 0, 0), 0);
    }
};

TEST_F(AudioTracksTest, EffectNumbersSpanBothArchives) {
    start_effects();
    EXPECT_EQ(sound_effects.get_count(), 4);
    EXPECT_EQ(sound_effects.find("B"), 2);
    EXPECT_EQ(sound_effects.find("LONG"), 4);
    EXPECT_EQ(sound_effects.find("NONE"), 0);
    EXPECT_EQ(sound_effects.find_field("  LONG    ", 10), 4);
    EXPECT_GT(sound_effects.play("A", PercentPan(100, 0)), 0);
    EXPECT_GT(sound_effects.play("LONG", PercentPan(100, 0)), 0);
}

TEST_F(AudioTracksTest, RequestListsKeepTheFourMostImportant) {
    start_effects();
    sound_effects.request(1, 9, PercentPan(100, 0));
    EXPECT_EQ(sound_effects.get_effect(1)->request_count, 0);
    for (int p : {20, 11, 50, 12, 30, 10}) sound_effects.request(1, p, PercentPan(100, 0));
    const SoundEffects::Effect* e = sound_effects.get_effect(1);
    ASSERT_EQ(e->request_count, 4);
    int sum = 0;
    for (int i = 0; i < 4; ++i) sum += e->requests[i].priority;
    EXPECT_EQ(sum, 20 + 50 + 12 + 30);
    sound_effects.effects_on = 0;
    sound_effects.request(2, 90, PercentPan(100, 0));
    EXPECT_EQ(sound_effects.get_effect(2)->request_count, 0);
}

TEST_F(AudioTracksTest, FewSlotsAreServedInRotation) {
    start_effects();
    occupy_slots(6);
    for (int n = 1; n <= 3; ++n) sound_effects.request(n, 20, PercentPan(100, 0));
    sound_effects.process();
    EXPECT_EQ(sound_effects.get_last_served(), 3);  // 2 and 3 played
    EXPECT_EQ(sound_effects.get_effect(1)->request_count, 0);
    // The two short effects end; the six long ones play on.
    EXPECT_TRUE(test_support::wait_until([] { return audio.count_free_effects() == 2; }))
        << audio.count_free_effects();
    for (int n = 1; n <= 3; ++n) sound_effects.request(n, 20, PercentPan(100, 0));
    sound_effects.process();
    EXPECT_EQ(sound_effects.get_last_served(), 2);  // after 3: 1, then 2
}

TEST_F(AudioTracksTest, EnoughSlotsPlayEveryRequestOrTheBestOfEach) {
    start_effects();
    sound_effects.request(1, 20, PercentPan(100, 0));
    sound_effects.request(1, 30, PercentPan(100, 0));
    sound_effects.request(2, 20, PercentPan(100, 0));
    sound_effects.process();
    EXPECT_EQ(audio.count_free_effects(), 5);
    ASSERT_TRUE(test_support::wait_until([] { return audio.count_free_effects() == 8; }))
        << audio.count_free_effects();
    occupy_slots(6);
    sound_effects.request(1, 20, PercentPan(100, 0));
    sound_effects.request(1, 30, PercentPan(100, 0));
    sound_effects.request(2, 20, PercentPan(100, 0));
    sound_effects.process();
    EXPECT_EQ(audio.count_free_effects(), 0);
}

TEST_F(AudioTracksTest, TracksPlayTheDemoFileOrNothing) {
    audio.init();
    EXPECT_FALSE(music_tracks.play(1, 0));  // no MUSIC\DEMO.WAV
    put("MUSIC/DEMO.WAV", sound_test::wav(2000));
    EXPECT_FALSE(music_tracks.play(3, MusicTracks::flag_cd));  // no CD device
    EXPECT_TRUE(music_tracks.play(3, MusicTracks::flag_cd_first));
    EXPECT_TRUE(music_tracks.is_playing(3));
    EXPECT_FALSE(music_tracks.is_playing(4));
    EXPECT_TRUE(music_tracks.play(2, MusicTracks::flag_loop));
    EXPECT_EQ(music_tracks.handle, 1);  // the first music slot
    music_tracks.next();
    EXPECT_EQ(music_tracks.current, 2);  // still playing: nothing changes
    music_tracks.music_on = 0;
    music_tracks.next();
    EXPECT_FALSE(music_tracks.is_playing());
    music_tracks.music_on = 1;
    music_tracks.next();
    EXPECT_TRUE(music_tracks.is_playing(1));
}

}  // namespace

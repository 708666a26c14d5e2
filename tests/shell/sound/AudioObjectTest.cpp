#include <gtest/gtest.h>

#include <cstdlib>

#include "SoundFixture.h"
#include "shell/sound/Audio.h"
#include "support/Wait.h"

namespace {

class AudioObjectTest : public TempFolder {
  protected:
    void TearDown() override {
        audio.deinit();
        TempFolder::TearDown();
    }
};

TEST_F(AudioObjectTest, EightEffectSlotsThenNothing) {
    put("RESOURCE/A_WAVE2.RES", writers::make_reslx({{"DING", sound_test::wav(500)}, {"BAD", {1, 2, 3}}}));
    audio.init();
    ASSERT_TRUE(audio.is_initialised());
    EXPECT_TRUE(audio.is_wave_open());
    int last = 0;
    for (int i = 0; i < 8; ++i) {
        int h = audio.play_effect_by_name("DING", -1000, 0);
        EXPECT_EQ(h, last + 1);
        last = h;
    }
    EXPECT_EQ(audio.count_free_effects(), 0);
    EXPECT_EQ(audio.play_effect_by_name("DING", 0, 0), 0);
    EXPECT_TRUE(audio.is_effect_playing(3));
    audio.stop_effect(3);
    EXPECT_FALSE(audio.is_effect_playing(3));
    // A stopped effect frees its slot only once its time is up.
    EXPECT_EQ(audio.play_effect_by_name("DING", 0, 0), 0);
    EXPECT_EQ(audio.play_effect_by_name("BAD", 0, 0), 0);
    EXPECT_EQ(audio.play_effect_by_name("NONE", 0, 0), 0);
    audio.enable_wave(0);
    EXPECT_FALSE(audio.is_any_effect_playing());
    EXPECT_EQ(audio.play_effect(1, 0, 0), 0);
}

TEST_F(AudioObjectTest, DataChunkMustStartWithinTheFirst128Bytes) {
    audio.init();
    writers::Bytes w = sound_test::wav(20);
    EXPECT_GT(audio.play_effect_memory(w.data(), uint32_t(w.size()), 0, 0), 0);
    writers::Bytes pad = {'J', 'U', 'N', 'K', 100, 0, 0, 0};
    pad.resize(108, 0);
    w.insert(w.begin() + 36, pad.begin(), pad.end());
    EXPECT_EQ(audio.play_effect_memory(w.data(), uint32_t(w.size()), 0, 0), 0);
}

TEST_F(AudioObjectTest, QuarterSizeLeavesTheLeastOver) {
    struct Case {
        uint32_t data, quarter;
    } cases[] = {{16384, 4096}, {0, 4096}, {14336 * 3, 3584}, {4 * 4000 * 5, 4000}, {100, 4096}};
    for (const auto& c : cases) EXPECT_EQ(Audio::choose_quarter(c.data), c.quarter) << c.data;
}

TEST_F(AudioObjectTest, StreamsAndMusicStreams) {
    audio.init();
    put("long.wav", sound_test::wav(3000));
    put("short.wav", sound_test::wav(50));
    int h = audio.play_stream("long.wav", 0, 0);
    EXPECT_GT(h, 0);
    EXPECT_TRUE(audio.is_stream_playing(h));
    int s = audio.play_stream("short.wav", 0, 0);
    EXPECT_GT(s, h);
    EXPECT_EQ(audio.play_stream("missing.wav", 0, 0), 0);  // "Cannot open missing.wav" in a box
    int m = audio.play_music_stream("long.wav", 1000, -500, 0);
    EXPECT_EQ(m, 1);
    audio.fade_music(m, 5);
    EXPECT_TRUE(audio.is_music_fading(m));
    EXPECT_TRUE(test_support::wait_until([&] {
        audio.update_streams();
        return !audio.is_stream_playing(s) && audio.get_music_volume_pan(m).volume < -500;
    }));
    EXPECT_TRUE(audio.is_stream_playing(h));
    EXPECT_FALSE(audio.is_stream_playing(s));  // played once to its end and released
    EXPECT_LT(audio.get_music_volume_pan(m).volume, -500);
    audio.set_music_volume_pan(m, -200, 300);
    EXPECT_FALSE(audio.is_music_fading(m));
    EXPECT_EQ(audio.get_music_volume_pan(m).pan, 300);
    audio.stop_stream(h);
    EXPECT_FALSE(audio.is_stream_playing(h));
    audio.stop_music_stream(m);
}

TEST_F(AudioObjectTest, VolumesAndTheMaster) {
    audio.init();
    EXPECT_EQ(audio.percent_to_volume(50), -5000);
    EXPECT_EQ(audio.volume_to_percent(-2500), 75);
    audio.set_master_volume(50);
    EXPECT_EQ(audio.percent_to_volume(100), -5000);
    EXPECT_EQ(audio.volume_to_percent(-5000), 100);
    audio.set_master_volume(0);
    EXPECT_EQ(audio.volume_to_percent(0), 0);
    EXPECT_EQ(audio.percent_to_volume(80), -10000);
    audio.set_master_volume(100);
    put("music.wav", sound_test::wav(1000));
    int m = audio.play_music_stream("music.wav", 0, -1000, 0);
    audio.set_master_volume(90);
    EXPECT_EQ(audio.get_music_volume_pan(m).volume, -2000);
    audio.set_master_volume(0);
    EXPECT_EQ(audio.get_music_volume_pan(m).volume, -10000);
}

TEST_F(AudioObjectTest, CdSideOpensNothing) {
    audio.init();
    EXPECT_FALSE(audio.is_cd_open());
    EXPECT_EQ(audio.get_cd_volume(), -1);
    audio.play_cd_track(2);
    EXPECT_FALSE(audio.is_cd_playing());
    EXPECT_EQ(audio.load_midi("TUNE"), 0);
}

TEST(AudioObjectNoDevice, EveryOperationDoesNothing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
            audio.init();
            writers::Bytes w = sound_test::wav(20);
            bool quiet = !audio.is_initialised() &&
                         audio.play_effect_memory(w.data(), uint32_t(w.size()), 0, 0) == 0 &&
                         audio.play_stream("x.wav", 0, 0) == 0 &&
                         audio.play_music_stream("x.wav", 0, 0, 0) == 0;
            std::exit(quiet ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace

#include "platform/audio/AudioRiff.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "writers/WavWriter.h"

using plat::riff::WavInfo;
using writers::WavLayout;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes wav(int channels, int bits, int frames, int loops = 0) {
    WavLayout layout;
    layout.channels = channels;
    layout.bits = bits;
    layout.rate = 8000;
    layout.loops = loops;
    return writers::make_wav(layout, Bytes(size_t(frames * channels * bits / 8), 0x40));
}

void put32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// Offset of a chunk's header in a made file.
size_t chunk_at(const Bytes& b, const char* tag) {
    std::string s(b.begin(), b.end());
    return s.find(tag, 12);
}

TEST(AudioRiff, ReadsWhatItWrote) {
    struct Case {
        int channels, bits, frames, loops;
    } cases[] = {{1, 16, 100, 0}, {2, 8, 33, 0}, {2, 16, 7, 2}, {1, 8, 1, 1}};
    for (const auto& c : cases) {
        Bytes b = wav(c.channels, c.bits, c.frames, c.loops);
        WavInfo info;
        ASSERT_TRUE(plat::riff::parse_wav(b.data(), b.size(), &info)) << c.channels << "/" << c.bits;
        EXPECT_EQ(info.channels, c.channels);
        EXPECT_EQ(info.bits, c.bits);
        EXPECT_EQ(info.rate, 8000);
        EXPECT_EQ(info.format_offset, 20u);
        EXPECT_EQ(info.data_size, uint32_t(c.frames * c.channels * c.bits / 8));
        EXPECT_EQ(info.loop, c.loops > 0);
    }
}

TEST(AudioRiff, RefusesDamagedOrUnplayableFiles) {
    struct Case {
        const char* what;
        void (*damage)(Bytes&);
    } cases[] = {
        {"not RIFF", [](Bytes& b) { b[0] = 'X'; }},
        {"not WAVE", [](Bytes& b) { b[8] = 'X'; }},
        {"data past the end", [](Bytes& b) { b.resize(b.size() - 3); }},
        {"huge data size", [](Bytes& b) { put32(b, chunk_at(b, "data") + 4, 0xFFFFFFF0u); }},
        {"short format", [](Bytes& b) { put32(b, 16, 12); }},
        {"compressed", [](Bytes& b) { b[20] = 2; }},
        {"three channels", [](Bytes& b) { b[22] = 3; }},
        {"12 bits", [](Bytes& b) { b[34] = 12; }},
        {"wrong block align", [](Bytes& b) { b[32] = 3; }},
        {"no rate", [](Bytes& b) { put32(b, 24, 0); }},
        {"no data chunk", [](Bytes& b) { b[chunk_at(b, "data")] = 'x'; }},
        {"header only", [](Bytes& b) { b.resize(12); }},
    };
    for (const auto& c : cases) {
        Bytes b = wav(1, 16, 50);
        c.damage(b);
        WavInfo info;
        EXPECT_FALSE(plat::riff::parse_wav(b.data(), b.size(), &info)) << c.what;
        EXPECT_EQ(info.data_size, 0u) << c.what;
    }
    WavInfo info;
    EXPECT_FALSE(plat::riff::parse_wav(nullptr, 0, &info));
}

TEST(AudioRiff, WalksOtherChunksAndKeepsWholeFrames) {
    Bytes b = wav(2, 16, 10);
    // An odd-sized chunk ahead of the format chunk takes its pad byte.
    Bytes list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    b.insert(b.begin() + 12, list.begin(), list.end());
    WavInfo info;
    ASSERT_TRUE(plat::riff::parse_wav(b.data(), b.size(), &info));
    EXPECT_EQ(info.format_offset, 32u);
    // A data size that is not whole frames is cut to them.
    put32(b, chunk_at(b, "data") + 4, 39);
    ASSERT_TRUE(plat::riff::parse_wav(b.data(), b.size(), &info));
    EXPECT_EQ(info.data_size, 36u);
    // A sampler chunk too short to hold the loop count is passed over.
    Bytes s = wav(1, 8, 4);
    Bytes smpl = {'s', 'm', 'p', 'l', 4, 0, 0, 0, 1, 1, 1, 1};
    s.insert(s.begin() + 12, smpl.begin(), smpl.end());
    ASSERT_TRUE(plat::riff::parse_wav(s.data(), s.size(), &info));
    EXPECT_FALSE(info.loop);
}

TEST(AudioDevice, NullDeviceOpensOnceForAllCallers) {
    ASSERT_TRUE(plat::audio::open());
    ASSERT_TRUE(plat::audio::open());
    plat::audio::close();
    EXPECT_TRUE(plat::audio::is_open());
    uint32_t b = plat::audio::new_buffer();
    Bytes w = wav(1, 16, 100);
    WavInfo info;
    EXPECT_TRUE(plat::audio::load_wav_image(b, w.data(), w.size(), &info));
    EXPECT_EQ(plat::audio::get_buffer_size(b), 200);
    plat::audio::delete_buffer(b);
    plat::audio::close();
    EXPECT_FALSE(plat::audio::is_open());
    EXPECT_EQ(plat::audio::new_source(), 0u);
}

TEST(AudioDevice, TheSecondContextKeepsAListenerOfItsOwn) {
    namespace al = plat::audio;
    ASSERT_TRUE(al::open());
    const uint32_t effect = al::new_source();
    const int music = al::open_context();
    ASSERT_EQ(music, 1);
    EXPECT_EQ(al::open_context(), 0) << "one second context";
    al::select_context(music);
    const uint32_t track = al::new_source();
    ASSERT_NE(track, 0u);
    EXPECT_NE(track, effect);
    al::set_source(track, al::SourceFloat::gain, 0.5f);
    const float origin[3] = {0, 0, 0}, away[3] = {100, 0, 0};
    al::set_listener_position(origin);
    al::select_context(0);
    // The effects' listener turned down and moved: the music's is not.
    al::set_listener_gain(0.25f);
    al::set_listener_position(away);
    al::set_source(effect, al::SourceFloat::gain, 0.8f);
    EXPECT_FLOAT_EQ(al::get_listener_gain(), 0.25f);
    EXPECT_FLOAT_EQ(al::get_source(effect, al::SourceFloat::gain), 0.8f);
    EXPECT_FLOAT_EQ(al::get_source(track, al::SourceFloat::gain), 0.5f);
    al::select_context(music);
    EXPECT_FLOAT_EQ(al::get_listener_gain(), 1.0f);
    float at[3];
    al::get_listener_position(at);
    EXPECT_EQ(at[0], 0.0f);
    al::select_context(0);
    al::get_listener_position(at);
    EXPECT_EQ(at[0], 100.0f);
    al::close_context(music);
    al::delete_source(effect);
    al::close();
    EXPECT_FALSE(al::is_open());
}

TEST(AudioDevice, NoDeviceMeansSilence) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
            bool opened = plat::audio::open();
            plat::audio::close();
            std::exit(!opened && plat::audio::new_source() == 0 && !plat::audio::is_open() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "SoundFixture.h"
#include "platform/audio/AudioDevice.h"

namespace al = plat::audio;
using sound_test::SoundFixture;

namespace {

class SoundPositionalTest : public SoundFixture {
  protected:
    SoundBuffer* loaded_buffer() {
        SoundBuffer* b = sound3d.new_buffer();
        writers::Bytes w = sound_test::wav();
        EXPECT_TRUE(b->load_memory(w.data(), uint32_t(w.size())));
        return b;
    }
};

TEST_F(SoundPositionalTest, NewSourceCarriesItsDefaultsToOpenAl) {
    ASSERT_TRUE(sound3d.is_ready());
    SoundSource* s = sound3d.new_source();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(al::get_source(s->name, al::SourceFloat::gain), 1.0f);
    EXPECT_NEAR(al::get_source(s->name, al::SourceFloat::cone_inner_angle), 360.0f, 1e-3);
    EXPECT_NEAR(al::get_source(s->name, al::SourceFloat::cone_outer_angle), 360.0f, 1e-3);
    EXPECT_FLOAT_EQ(al::get_source(s->name, al::SourceFloat::reference_distance), 1000.0f);
    EXPECT_FLOAT_EQ(al::get_source(s->name, al::SourceFloat::max_distance), 10000000.0f);
    EXPECT_EQ(al::get_distance_model(), al::model_inverse_clamped);
    // Muting sends 0 and keeps the gain for later.
    s->set_gain(0.5f);
    s->set_muted(1);
    EXPECT_FLOAT_EQ(al::get_source(s->name, al::SourceFloat::gain), 0.0f);
    s->set_muted(0);
    EXPECT_FLOAT_EQ(al::get_source(s->name, al::SourceFloat::gain), 0.5f);
}

TEST_F(SoundPositionalTest, UseCountFollowsQueueAndUnqueueOnTwoSources) {
    SoundBuffer* b = loaded_buffer();
    SoundSource* s1 = sound3d.new_source();
    SoundSource* s2 = sound3d.new_source();
    s1->queue_buffer(b);
    s2->queue_buffer(b);
    EXPECT_EQ(b->use_count, 2);
    s1->play();
    s1->stop();
    s1->unqueue_buffers(s1->get_buffers_queued());
    EXPECT_EQ(b->use_count, 1);
    s2->release();
    EXPECT_EQ(b->use_count, 0);
    EXPECT_EQ(s2->get_buffers_queued(), 0);
}

TEST_F(SoundPositionalTest, DeletingANeverPlayedSourceLeavesNothingQueued) {
    SoundBuffer* b = loaded_buffer();
    SoundSource* s = sound3d.new_source();
    s->queue_buffer(b);
    ASSERT_EQ(s->get_state(), SoundSource::state_initial);
    sound3d.delete_source(s);
    EXPECT_EQ(b->use_count, 0);
    EXPECT_EQ(sound3d.get_source_count(), 0);
}

TEST_F(SoundPositionalTest, ArraysGrowAndShrinkInSteps) {
    std::vector<SoundSource*> made;
    for (int i = 0; i < 33; ++i) made.push_back(sound3d.new_source());
    EXPECT_EQ(sound3d.get_source_capacity(), 64);
    sound3d.delete_source(made.back());
    made.pop_back();
    EXPECT_EQ(sound3d.get_source_capacity(), 32);
    for (auto* s : made) sound3d.delete_source(s);
    EXPECT_EQ(sound3d.get_source_capacity(), 0);
    // Buffers are found by name whatever the order they were made in.
    std::vector<SoundBuffer*> buffers;
    for (int i = 0; i < 40; ++i) buffers.push_back(sound3d.new_buffer());
    for (int i = 0; i < 40; i += 3) sound3d.delete_buffer(buffers[size_t(i)]);
    for (int i = 0; i < 40; ++i) {
        if (i % 3 == 0) continue;
        EXPECT_EQ(sound3d.find_buffer(buffers[size_t(i)]->name), buffers[size_t(i)]);
    }
    EXPECT_EQ(sound3d.find_buffer(0xFFFFFF), nullptr);
}

TEST_F(SoundPositionalTest, ListenerFollowsTheCamera) {
    float six[6];
    al::get_listener_orientation(six);
    const float start[6] = {1, 0, 0, 0, 0, 1};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(six[i], start[i], 1e-6) << i;

    // Looking along +y and 90 degrees down, from 10 back.
    SoundCamera c = sound_test::camera(1, 2, 3, float(M_PI / 2), float(M_PI / 2), 10);
    sound3d.get_listener()->set_from_camera(c);
    al::get_listener_orientation(six);
    const float turned[6] = {0, 0, -1, 0, 1, 0};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(six[i], turned[i], 1e-6) << i;
    float p[3];
    al::get_listener_position(p);
    EXPECT_NEAR(p[0], 1, 1e-5);
    EXPECT_NEAR(p[1], 2, 1e-5);
    EXPECT_NEAR(p[2], 13, 1e-5);
}

TEST_F(SoundPositionalTest, DamagedWaveIsRefusedAndLeavesTheBufferUnloaded) {
    SoundBuffer* b = sound3d.new_buffer();
    writers::Bytes w = sound_test::wav();
    w.resize(w.size() - 10);  // the data chunk runs past the end
    EXPECT_FALSE(b->load_memory(w.data(), uint32_t(w.size())));
    EXPECT_FALSE(b->loaded);
    EXPECT_EQ(al::get_buffer_size(b->name), 0);
}

TEST_F(SoundPositionalTest, LoaderReportsFormatAndLoop) {
    SoundBuffer* b = sound3d.new_buffer();
    writers::Bytes w = sound_test::wav(100, 1);
    ASSERT_TRUE(b->load_memory(w.data(), uint32_t(w.size())));
    EXPECT_EQ(b->format, 16);
    EXPECT_EQ(b->frequency, 11025);
    EXPECT_EQ(b->size, 2 * 1102);
    EXPECT_EQ(b->loop, 1);
    EXPECT_EQ(b->file_name[0], 0);
}

TEST(SoundPositionalNoDevice, RunsSilent) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
            Sound3d s;
            s.init();
            bool silent = !s.is_ready() && !s.new_source() && !s.new_buffer() && !s.get_listener();
            std::exit(silent ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace

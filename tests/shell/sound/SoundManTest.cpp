#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "SoundFixture.h"
#include "core/values/Misc.h"
#include "platform/audio/AudioDevice.h"
#include "support/Wait.h"

using sound_test::row;
using sound_test::SoundRow;
using sound_test::wav;

namespace {

// Animated actors as the game would describe them.
struct FakeActor {
    int owner_kind = 6;
    int action = 10;
    uint32_t anim_start = 0;
    float clip_length = 1000;
    float centre[3] = {0, 0, 0};
    const char* item_sound = nullptr;
};

class FakeGame : public SoundManHooks {
  public:
    bool game_running() override { return running; }
    bool front_screen_shown() override { return front; }
    int game_speed() override { return speed; }
    uint32_t game_clock() override { return clock; }
    uint32_t frame_time() override { return frame; }
    int owner_kind(const Actor* a) override { return of(a).owner_kind; }
    bool has_owner(const Actor*) override { return true; }
    int current_action(const Actor* a) override { return of(a).action; }
    bool has_anim_def(const Actor*) override { return true; }
    uint32_t anim_start_time(const Actor* a) override { return of(a).anim_start; }
    float action_clip_length(const Actor* a, int) override { return of(a).clip_length; }
    void bounding_centre(const Actor* a, float out[3]) override {
        for (int i = 0; i < 3; ++i) out[i] = of(a).centre[i];
    }
    const char* owner_item_sound(const Actor* a) override { return of(a).item_sound; }

    static const Actor* actor(FakeActor& f) { return reinterpret_cast<const Actor*>(&f); }
    static FakeActor& of(const Actor* a) { return *reinterpret_cast<FakeActor*>(const_cast<Actor*>(a)); }

    bool running = true;
    bool front = false;
    int speed = 1;
    uint32_t clock = 0;
    uint32_t frame = 0;
};

class FakeView : public SoundView {
  public:
    bool has_world() const override { return true; }
    bool get_camera(SoundCamera* c, float* near_distance) const override {
        *c = camera;
        *near_distance = 1;
        return true;
    }
    int get_car_count() const override { return int(cars.size()); }
    SoundCar get_car(int n) const override { return cars[size_t(n - 1)]; }
    bool is_contest_active() const override { return contest; }

    SoundCamera camera;
    std::vector<SoundCar> cars;
    bool contest = false;
};

class SoundManTest : public sound_test::SoundFixture {
  protected:
    void SetUp() override {
        SoundFixture::SetUp();
        SoundRow car = row("AMB_CAR", "LOOP", true);
        car.gain = "0.8";
        SoundRow cc = row("AMB_CC", "LOOP", true);
        SoundRow walk = row("WALK", "SHORT");
        walk.kind = "U";
        walk.action = "walk1";
        walk.time_from = "100";
        walk.time_to = "300";
        walk.reference_distance = "50";
        walk.max_distance = "900";
        SoundRow hum = walk;
        hum.name = "HUM";
        hum.pattern = "LOOP";
        hum.loop = true;
        hum.action = "sit1";
        SoundRow fast = walk;
        fast.name = "FASTWALK";
        fast.action = "StairUp";
        fast.fast = true;
        SoundRow slow = walk;
        slow.name = "SLOWWALK";
        slow.action = "StairUp";
        SoundRow oven = row("OVEN", "SHORT");
        load({car, cc, walk, hum, fast, slow, oven, row("LOOPED", "LOOP", true), row("CLICK", "SHORT")},
             {{"LOOP", wav(200)}, {"SHORT", wav(30)}});
        sound_man.init();
        sound_man.set_hooks(&game);
    }
    int busy_channels() const {
        int n = 0;
        for (int c = 1; c <= SoundMan::channel_count; ++c)
            n += sound_man.get_channel(c).source->get_buffers_queued() > 0;
        return n;
    }

    FakeGame game;
    FakeView view;
};

TEST_F(SoundManTest, TwelfthEffectFindsNoChannel) {
    for (int i = 0; i < 11; ++i) sound_man.play_sound("looped");
    EXPECT_EQ(busy_channels(), 11);
    EXPECT_EQ(sound_man.find_free_channel(), 0);
    sound_man.play_sound("CLICK");
    SoundBuffer* click = sound_res.find("CLICK")->get_buffer(1, 1);
    EXPECT_EQ(click->use_count, 0);
    // An actor whose sound runs is not followed while every channel is busy.
    sound_man.stop_channel(11);
    FakeActor walker;
    walker.anim_start = 0;
    game.clock = 150;
    sound_man.play_unit_sound(FakeGame::actor(walker));
    int c = sound_man.find_owner_channel(FakeGame::actor(walker));
    ASSERT_EQ(c, 11);
    walker.centre[0] = 42;
    sound_man.play_unit_sound(FakeGame::actor(walker));
    EXPECT_EQ(sound_man.get_channel(c).source->position[0], 0);
}

TEST_F(SoundManTest, UnknownNamePlaysNothing) {
    sound_man.play_sound("no such sound");
    EXPECT_EQ(busy_channels(), 0);
}

TEST_F(SoundManTest, ActorSoundStartsInItsWindowAndFollowsTheActor) {
    FakeActor walker;
    walker.centre[0] = 5;
    const Actor* a = FakeGame::actor(walker);
    struct Case {
        uint32_t clock;
        int sound;
    } cases[] = {{50, 0}, {100, 0}, {150, 0}, {300, 0}, {301, 0}, {1150, 0}, {1099, 0}};
    // The record table order: find WALK's number and expect it inside 100..300 of each 1000 ms.
    int walk = sound_res.find("WALK")->number;
    cases[1].sound = cases[2].sound = cases[3].sound = cases[5].sound = walk;
    for (const auto& c : cases) {
        game.clock = c.clock;
        EXPECT_EQ(sound_man.choose_actor_sound(a), c.sound) << c.clock;
    }
    game.clock = 150;
    sound_man.play_unit_sound(a);
    int ch = sound_man.find_owner_channel(a);
    ASSERT_GE(ch, 1);
    SoundSource* s = sound_man.get_channel(ch).source;
    EXPECT_FLOAT_EQ(s->reference_distance, 50);
    EXPECT_FLOAT_EQ(s->max_distance, 900);
    walker.centre[1] = 7;
    sound_man.play_unit_sound(a);
    EXPECT_FLOAT_EQ(s->position[1], 7);
    // Leaving the window keeps a one-shot sound to its end.
    game.clock = 500;
    sound_man.play_unit_sound(a);
    EXPECT_EQ(sound_man.find_owner_channel(a), ch);
    EXPECT_GT(s->get_buffers_queued(), 0);
}

TEST_F(SoundManTest, LoopingActorSoundStopsOutsideItsWindow) {
    FakeActor sitter;
    sitter.action = 20;  // sit1
    const Actor* a = FakeGame::actor(sitter);
    game.clock = 200;
    sound_man.play_unit_sound(a);
    int ch = sound_man.find_owner_channel(a);
    ASSERT_GE(ch, 1);
    EXPECT_TRUE(sound_man.get_channel(ch).source->looping);
    game.clock = 600;
    sound_man.play_unit_sound(a);
    EXPECT_EQ(sound_man.find_owner_channel(a), 0);
    EXPECT_EQ(sound_man.get_channel(ch).source->get_buffers_queued(), 0);
}

TEST_F(SoundManTest, FastGameOnlyPlaysFastRecords) {
    FakeActor climber;
    climber.action = 41;  // StairUp: one fast record and one slow one
    const Actor* a = FakeGame::actor(climber);
    game.clock = 200;
    int first = sound_man.choose_actor_sound(a);
    EXPECT_STREQ(sound_res.get(first)->name, "FASTWALK");  // the first in table order
    game.speed = 2;
    EXPECT_STREQ(sound_res.get(sound_man.choose_actor_sound(a))->name, "FASTWALK");
    climber.action = 10;
    EXPECT_EQ(sound_man.choose_actor_sound(a), 0);  // WALK is not fast
    game.speed = 1;
    EXPECT_NE(sound_man.choose_actor_sound(a), 0);
    // Sounds stop being chosen while a front screen shows.
    game.front = true;
    EXPECT_EQ(sound_man.choose_actor_sound(a), 0);
}

TEST_F(SoundManTest, ItemActorsUseTheirItemsSound) {
    FakeActor oven;
    oven.owner_kind = 3;
    oven.item_sound = "oven";
    EXPECT_EQ(sound_man.choose_actor_sound(FakeGame::actor(oven)), sound_res.find("OVEN")->number);
    oven.item_sound = "nothing";
    EXPECT_EQ(sound_man.choose_actor_sound(FakeGame::actor(oven)), 0);
    // Owner kinds without a letter never sound.
    FakeActor other;
    other.owner_kind = 10;
    EXPECT_EQ(sound_man.choose_actor_sound(FakeGame::actor(other)), 0);
}

TEST_F(SoundManTest, AClipWithoutLengthNeverSounds) {
    FakeActor still;
    still.clip_length = 0.5f;
    game.clock = 200;
    EXPECT_EQ(sound_man.choose_actor_sound(FakeGame::actor(still)), 0);
}

TEST_F(SoundManTest, ChannelReusedByNameKeepsTheActorsPlace) {
    for (int i = 0; i < 10; ++i) sound_man.play_sound("looped");
    FakeActor walker;
    walker.centre[0] = 3;
    walker.centre[2] = 9;
    game.clock = 150;
    const Actor* a = FakeGame::actor(walker);
    sound_man.play_unit_sound(a);
    ASSERT_EQ(sound_man.find_owner_channel(a), 11);
    sound_man.stop_unit_sound(a);
    sound_man.play_sound("CLICK");
    SoundSource* s = sound_man.get_channel(11).source;
    EXPECT_EQ(sound_man.get_channel(11).owner, nullptr);
    EXPECT_FLOAT_EQ(s->position[2], 9);
    EXPECT_FLOAT_EQ(s->reference_distance, 50);
}

TEST_F(SoundManTest, TrafficGainFallsWithHeight) {
    misc.set_seed(1);
    view.cars = {{30, 0, true}};
    struct Case {
        float height;
        float gain;
    } cases[] = {{300, 0.4f}, {100, 0.8f}, {50, 0.8f}, {500, 0}, {900, 0}};
    for (const auto& c : cases) {
        view.camera = sound_test::camera(0, 0, c.height + 1, 0, float(M_PI / 2), 0);
        SoundSource* s = sound_man.get_ambient(SoundMan::ambient_car);
        for (int i = 0; i < 500 && s->get_buffers_queued() == 0; ++i) sound_man.update_sound_cityview(view);
        ASSERT_GT(s->get_buffers_queued(), 0) << "the traffic never started";
        sound_man.update_sound_cityview(view);
        EXPECT_NEAR(s->gain, c.gain, 1e-5) << c.height;
    }
}

TEST_F(SoundManTest, TrafficNeedsAMovingCarInView) {
    misc.set_seed(1);
    SoundSource* s = sound_man.get_ambient(SoundMan::ambient_car);
    game.frame = 10000;
    view.cars = {{30, 9000, true}, {10, 10000, true}, {30, 10000, false}};
    for (int i = 0; i < 300; ++i) sound_man.update_sound_cityview(view);
    EXPECT_EQ(s->get_buffers_queued(), 0);
    view.cars.push_back({21, 9500, true});
    for (int i = 0; i < 300 && s->get_buffers_queued() == 0; ++i) sound_man.update_sound_cityview(view);
    EXPECT_GT(s->get_buffers_queued(), 0);
    EXPECT_GE(s->pitch, 1.0f);
    sound_man.stop_all(0, 1);
    EXPECT_EQ(s->get_buffers_queued(), 0);
}

TEST_F(SoundManTest, ContestAmbienceStartsOnceAndRunsOn) {
    SoundSource* s = sound_man.get_ambient(SoundMan::ambient_contest);
    sound_man.update_sound_placeview(view);
    EXPECT_EQ(s->get_buffers_queued(), 0);
    view.contest = true;
    sound_man.update_sound_placeview(view);
    sound_man.update_sound_placeview(view);
    EXPECT_EQ(s->get_buffers_queued(), 1);
    view.contest = false;
    sound_man.update_sound_placeview(view);
    EXPECT_EQ(s->get_buffers_queued(), 1);
}

TEST_F(SoundManTest, StopAllOnlyOwned) {
    sound_man.play_sound("looped");
    FakeActor walker;
    game.clock = 150;
    sound_man.play_unit_sound(FakeGame::actor(walker));
    EXPECT_EQ(busy_channels(), 2);
    sound_man.stop_all(1, 0);
    EXPECT_EQ(busy_channels(), 1);
    EXPECT_EQ(sound_man.find_owner_channel(FakeGame::actor(walker)), 0);
    sound_man.stop_all(0, 0);
    EXPECT_EQ(busy_channels(), 0);
}

TEST_F(SoundManTest, FinishedEffectsAreReleasedByTheUpdate) {
    sound_man.play_sound("CLICK");
    EXPECT_EQ(busy_channels(), 1);
    // The null device plays in real time; the click lasts 30 ms.
    EXPECT_TRUE(test_support::wait_until([&] {
        sound_man.update_sound_cityview(view);
        return busy_channels() == 0;
    }));
}

TEST_F(SoundManTest, VolumesAndTheListener) {
    sound_man.set_effects_volume(40);
    EXPECT_FLOAT_EQ(plat::audio::get_listener_gain(), 0.4f);
    view.camera = sound_test::camera(10, 20, 30, 0, 0, 5);
    sound_man.update_sound_cityview(view);
    float p[3];
    plat::audio::get_listener_position(p);
    EXPECT_FLOAT_EQ(p[0], 6);  // 5 back, less the near distance of 1
    game.running = false;
    view.camera.distance = 50;
    sound_man.update_sound_cityview(view);
    plat::audio::get_listener_position(p);
    EXPECT_FLOAT_EQ(p[0], 6);
    EXPECT_FALSE(sound_man.sounds_allowed());
}

TEST_F(SoundManTest, StreamPlaysAtTheListener) {
    put("voice.wav", wav(40));
    sound_man.play_stream("voice.wav");
    SoundSource* s = sound_man.get_stream_source();
    EXPECT_EQ(s->relative, 1);
    EXPECT_TRUE(sound_man.is_stream_playing());
    sound_man.play_stream_file("RESOURCE\\Wav_tut1.res", "TUT1-01", 1);  // not installed
    EXPECT_FALSE(sound_man.is_stream_playing());
    put("RESOURCE/Wav_tut1.res", writers::make_reslx({{"TUT1-01", wav(40)}}));
    sound_man.play_stream_file("RESOURCE\\Wav_tut1.res", "TUT1-01", 1);
    EXPECT_TRUE(sound_man.is_stream_playing());
    sound_man.stop_stream();
    EXPECT_EQ(s->get_buffers_queued(), 0);
}

}  // namespace

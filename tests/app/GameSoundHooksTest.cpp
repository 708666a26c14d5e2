// The sound manager with the game's own answers: while the system object is
// paused no actor sound starts and the contest ambience, once stopped, does
// not come back until the game runs again.
#include <gtest/gtest.h>

#include "app/GameSoundHooks.h"
#include "shell/sound/SoundFixture.h"
#include "system/Sys.h"

namespace {

// The game's answers, with one walking actor in place of the game model's.
class WalkingActor : public GameSoundHooks {
  public:
    int owner_kind(const Actor*) override { return 6; }
    bool has_owner(const Actor*) override { return true; }
    int current_action(const Actor*) override { return 10; }  // "walk1"
    bool has_anim_def(const Actor*) override { return true; }
    float action_clip_length(const Actor*, int) override { return 1000; }
};

class SystemView : public SoundView {
  public:
    bool has_world() const override { return true; }
    bool get_camera(SoundCamera*, float*) const override { return false; }
    bool is_contest_active() const override { return true; }
};

class PausedGameSounds : public sound_test::SoundFixture {
  protected:
    void SetUp() override {
        SoundFixture::SetUp();
        sound_test::SoundRow walk = sound_test::row("WALK", "SHORT");
        walk.kind = "U";
        walk.action = "walk1";
        walk.time_from = "0";
        walk.time_to = "900";
        load({walk, sound_test::row("AMB_CC", "LOOP", true)},
             {{"LOOP", sound_test::wav(200)}, {"SHORT", sound_test::wav(30)}});
        sound_man.init();
        sound_man.set_hooks(&hooks);
        sys.quit = 0;
        sys.running = 1;
        sys.speed = 1;
        sys.game_time = 150;
    }
    void TearDown() override {
        sys.resume();
        SoundFixture::TearDown();
    }
    const Actor* actor() const { return reinterpret_cast<const Actor*>(this); }
    int contest_queued() const {
        return sound_man.get_ambient(SoundMan::ambient_contest)->get_buffers_queued();
    }

    WalkingActor hooks;
    SystemView view;
};

TEST_F(PausedGameSounds, NoActorSoundStarts) {
    sound_man.play_unit_sound(actor());
    ASSERT_NE(sound_man.find_owner_channel(actor()), 0) << "the game runs: the actor is heard";
    sound_man.stop_all(1, 1);
    sys.pause();
    sound_man.play_unit_sound(actor());
    EXPECT_EQ(sound_man.find_owner_channel(actor()), 0);
    EXPECT_FALSE(sound_man.sounds_allowed());
}

TEST_F(PausedGameSounds, StoppedAmbienceStaysStopped) {
    sound_man.update_sound_placeview(view);
    ASSERT_EQ(contest_queued(), 1);
    sys.pause();
    sound_man.stop_all(1, 0);  // as a screen that covers the game does
    for (int i = 0; i < 3; ++i) sound_man.update_sound_placeview(view);
    EXPECT_EQ(contest_queued(), 0);
    sys.resume();
    sound_man.update_sound_placeview(view);
    EXPECT_EQ(contest_queued(), 1);
}

}  // namespace

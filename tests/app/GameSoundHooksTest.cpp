// The sound manager with the game's own answers: while the system object is
// paused no actor sound starts and the contest ambience, once stopped, does
// not come back until the game runs again; the unit sounds' gender.
#include <gtest/gtest.h>

#include "app/GameSoundHooks.h"
#include "engine/model/Actor.h"
#include "engine/model/AnimDef.h"
#include "shell/sound/SoundFixture.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "writers/ModelWriters.h"

namespace {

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
        sound_man.set_hooks(&game_sound_hooks);
        // A unit's body walking since the start of the game clock.
        auto am2 = writers::character_am2();
        ASSERT_EQ(walk_anim.read_bytes(am2.data(), am2.size(), false), 1);
        walker.set_anim(&walk_anim);
        body.look.body_type = 7;  // a woman's steps: the row's one wave
        walker.set_owner(6, &body);
        walker.set_action(10, 0);  // "walk1", 800 ms
        sys.quit = 0;
        sys.running = 1;
        sys.speed = 1;
        sys.game_time = 150;
    }
    void TearDown() override {
        sys.resume();
        SoundFixture::TearDown();
    }
    const Actor* actor() const { return &walker; }
    int contest_queued() const {
        return sound_man.get_ambient(SoundMan::ambient_contest)->get_buffers_queued();
    }

    AnimDef walk_anim;
    Unit body;
    Actor walker;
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

// The unit sounds' gender comes from the owning unit's body type; an actor
// of another owner kind, or without an owner, has none.
TEST(GameSoundHooksGender, OwnerKindSixAnswersFromTheUnit) {
    Unit woman, man;
    woman.look.body_type = 7;
    man.look.body_type = 3;
    struct Case {
        int owner_kind;
        Unit* owner;
        int gender;
    } cases[] = {{6, &woman, 2}, {6, &man, 1}, {2, &woman, 0}, {6, nullptr, 0}};
    for (const Case& c : cases) {
        Actor a;
        a.set_owner(c.owner_kind, c.owner);
        EXPECT_EQ(game_sound_hooks.unit_gender(&a), c.gender) << c.owner_kind;
    }
    EXPECT_EQ(game_sound_hooks.unit_gender(nullptr), 0);
}

}  // namespace

// A unit's body walking on the kit's data: its animation from ANIM\, the
// kit's sound table on the null audio device, and the game's answers read
// from the actor itself pick the 'U' step sound inside its time window.
#include <gtest/gtest.h>

#include "app/GameSoundHooks.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "engine/model/Actor.h"
#include "engine/model/AnimDef.h"
#include "shell/sound/Sound3d.h"
#include "shell/sound/SoundMan.h"
#include "shell/sound/SoundRes.h"
#include "support/SampleData.h"
#include "system/Sys.h"
#include "unit/Unit.h"

namespace {

class ActorSoundSampleData : public test_support::SampleDataTest {
  protected:
    void SetUp() override {
        SampleDataTest::SetUp();
        if (IsSkipped()) return;
        sound3d.init();
        game_play_res.load(game_play_res_path, 0);
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        sound_res.init();
        sound_man.init();
        sound_man.set_hooks(&game_sound_hooks);
        sys.quit = 0;
        sys.running = 1;
        sys.speed = 1;
    }
    void TearDown() override {
        sound_man.deinit();
        sound_res.deinit();
        game_set.deinit();
        sound3d.deinit();
        game_play_res.deinit();
        SampleDataTest::TearDown();
    }
};

TEST_F(ActorSoundSampleData, AWalkingUnitPicksTheStepSound) {
    AnimDef anim;
    anim.load("ANIM\\", "COOK", false);
    Actor walker;
    walker.set_anim(&anim);
    Unit body;
    walker.set_owner(6, &body);
    walker.set_action(10, 5000);  // "walk1" from 5000 ms on the game clock
    SoundRecord* step = sound_res.find("STEP");
    ASSERT_NE(step, nullptr);
    ASSERT_EQ(step->kind, 'U');
    struct Case {
        uint32_t clock;
        int record;  // 0: none
    } cases[] = {{5100, step->number}, {5500, 0}, {5800 + 300, step->number}, {5000 + 800 + 401, 0}};
    for (const Case& c : cases) {
        sys.game_time = c.clock;
        EXPECT_EQ(sound_man.choose_actor_sound(&walker), c.record) << c.clock;
    }
    sys.game_time = 5100;
    sound_man.play_unit_sound(&walker);
    int channel = sound_man.find_owner_channel(&walker);
    ASSERT_NE(channel, 0);
    EXPECT_EQ(sound_man.get_channel(channel).owner, &walker);
    // Fast speeds play only sounds marked fast; the step is not.
    sys.speed = 2;
    EXPECT_EQ(sound_man.choose_actor_sound(&walker), step->is_fast() ? step->number : 0);
    sound_man.stop_unit_sound(&walker);
    EXPECT_EQ(sound_man.find_owner_channel(&walker), 0);
}

}  // namespace

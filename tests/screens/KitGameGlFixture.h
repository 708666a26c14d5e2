// The kit's game on the real GL device, for the screens' pixel tests: the
// 2D layer over a copy of the sample data, then the standard data set and
// the game's resources loaded as the program's start loads them.
// Subclasses call SetUp first and TearDown last. The animation hooks answer
// as the program's do, for the tests whose screens show animated models.
#pragma once
#include <gtest/gtest.h>

#include "engine/model/ActorHooks.h"
#include "game/Game.h"
#include "game/characters/AnimationRes.h"
#include "system/Sys.h"
#include "ui/KitGl2DFixture.h"

namespace screens_gl {

// The animation table and the frame clock, as the program's hooks answer them.
struct AnimationHooks : ActorHooks {
    uint32_t real_clock() override { return sys.now; }
    int find_anim_set(const char* name) override { return animation_res.find_set(name); }
    AnimDef* get_first_anim(int set) override {
        return set >= 1 && set <= animation_res.count() ? animation_res.get_set(set)->definition : nullptr;
    }
};
inline AnimationHooks animation_hooks;

// The same, with the game clock on the frame clock too.
struct GameClockHooks : AnimationHooks {
    uint32_t game_clock() override { return sys.now; }
};

class KitGameGlTest : public enginegl::KitGl2DTest {
  protected:
    void SetUp() override {
        KitGl2DTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        before_load();
        game_set.open_set(game_set.find_set("STD"));
        game.init();
        testing::internal::CaptureStderr();
        game.load_resources();
        testing::internal::GetCapturedStderr();
    }
    void TearDown() override {
        if (IsSkipped()) return;
        game.free_resources();
        game.deinit();
        KitGl2DTest::TearDown();
    }
    // What a test sets before the game loads (display mode, actor hooks).
    virtual void before_load() {}
};

}  // namespace screens_gl

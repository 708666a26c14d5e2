// The kit's game on the real GL device, for the screens' pixel tests: the
// sample data copied into a scratch folder, the device and the 2D layer,
// then the standard data set and the game's resources loaded as the
// program's start loads them. A test without sample data is skipped.
// Subclasses call SetUp first and TearDown last. The animation hooks answer
// as the program's do, for the tests whose screens show animated models.
#pragma once
#include <gtest/gtest.h>

#include "core/data/GameSet.h"
#include "engine/model/ActorHooks.h"
#include "game/Game.h"
#include "game/characters/AnimationRes.h"
#include "platform/system/Path.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "ui/Gl2DFixture.h"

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

class KitGameGlTest : public enginegl::Gl2DTest {
  protected:
    void SetUp() override {
        const char* sample = test_support::sample_data_folder();
        if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        EngineGlTest::SetUp();
        if (HasFatalFailure()) return;
        dir.copy_from(sample);
        plat::forget_path_cache();
        start_2d_layer();
        if (HasFatalFailure()) return;
        before_load();
        game_set.init();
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
        game_set.deinit();
        stop_2d_layer();
        EngineGlTest::TearDown();
        plat::forget_path_cache();
    }
    // What a test sets before the game loads (display mode, actor hooks).
    virtual void before_load() {}

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
};

}  // namespace screens_gl

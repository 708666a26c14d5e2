// The kit's character tables loaded as the game loads them, with the game's
// actor hooks and the standard bone names, on the recording device over a
// copy of the sample data. Subclasses call SetUp first and TearDown last.
#pragma once
#include <gtest/gtest.h>

#include "app/GameActorHooks.h"
#include "core/data/GameSet.h"
#include "engine/model/BoneTree.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/ModelHeadBodyRes.h"
#include "game/characters/ModelRes.h"
#include "support/KitRecordingFixture.h"
#include "system/Sys.h"
#include "unit/UnitRes.h"

namespace app_test {

class KitCharacterTablesTest : public test_support::KitRecordingTest {
  protected:
    void SetUp() override {
        KitRecordingTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        bone_name_table.build_standard();
        set_actor_hooks(&game_actor_hooks);
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        unit_res.init();
        animation_res.init();
        model_head_body_res.init();
        model_res.init();
        sys.now = 1000;
    }
    void TearDown() override {
        if (dir) {
            model_res.deinit();
            model_head_body_res.deinit();
            animation_res.deinit();
            unit_res.deinit();
            game_set.deinit();
            set_actor_hooks(nullptr);
            bone_name_table.clear();
            sys.now = 0;
        }
        KitRecordingTest::TearDown();
    }
};

}  // namespace app_test

// The kit's character tables loaded as the game loads them, with the game's
// actor hooks and the standard bone names, on the recording device over a
// copy of the sample data. Subclasses call SetUp first and TearDown last.
#pragma once
#include <gtest/gtest.h>

#include <vector>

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
        for (ResTable* t : tables()) t->init();
        sys.now = 1000;
    }
    void TearDown() override {
        if (dir) {
            const std::vector<ResTable*> all = tables();
            for (auto t = all.rbegin(); t != all.rend(); ++t) (*t)->deinit();
            game_set.deinit();
            set_actor_hooks(nullptr);
            bone_name_table.clear();
            sys.now = 0;
        }
        KitRecordingTest::TearDown();
    }
    // The character tables in loading order.
    static std::vector<ResTable*> tables() {
        return {&unit_res, &animation_res, &model_head_body_res, &model_res};
    }
};

}  // namespace app_test

// The kit's standard data set on the sample data folder: the game
// parameters and a test's tables loaded in its order, freed in the reverse;
// skipped without sample data. Subclasses call SetUp first and TearDown last.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "game/tables/ResTable.h"
#include "support/SampleData.h"

namespace game_test {

class KitTablesTest : public test_support::SampleDataTest {
  protected:
    void SetUp() override {
        SampleDataTest::SetUp();
        if (IsSkipped()) return;
        game_play_res.load("RESOURCE\\GAMEPLAY.RES", 0);
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        for (ResTable* t : tables()) t->init();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            const std::vector<ResTable*> all = tables();
            for (auto t = all.rbegin(); t != all.rend(); ++t) (*t)->deinit();
            game_set.deinit();
            game_play_res.deinit();
        }
        SampleDataTest::TearDown();
    }
    // The test's tables in loading order.
    virtual std::vector<ResTable*> tables() const = 0;
};

}  // namespace game_test

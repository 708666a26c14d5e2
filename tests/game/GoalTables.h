// The goal tests' data: a condition-type table "ECOND" of all 52 types
// (type n named "Type n", the award types "Ladle", "Award n"); the
// clock's parameters hold those of the economy and the goals.
#pragma once
#include <string>
#include <vector>

#include "GameTables.h"
#include "game/EndCond.h"
#include "game/EndCondRes.h"
#include "writers/GameTables.h"

namespace game_test {

inline std::string cond_type_name(int type) {
    if (type == 24) return "Ladle";
    return (type >= 25 ? "Award " : "Type ") + std::to_string(type);
}

inline writers::Bytes cond_type_table() {
    writers::DbfWriter w = writers::end_cond_table();
    for (int t = 1; t <= EndCond::max_type; ++t) {
        const std::string format = t == 16 ? "%1d customers" : t == 3 ? "%1f stars" : "%1d";
        w.row(writers::end_cond_row(std::to_string(t * 10), "1.5",
                                    "Type   " + std::to_string(t) + " \x82t\x82  ", cond_type_name(t),
                                    format));
    }
    return w.bytes();
}

class GoalTables : public GameTables {
  public:
    void SetUp() override {
        GameTables::SetUp();
        set_parameters("");
        write_set({{"ECOND", cond_type_table()}});
        end_cond_res.init();
        game.difficulty = 0;
        game.bonus_base = 0;
        game.deadline = 0;
    }
    void TearDown() override {
        game.free_lists();
        game.difficulty = 0;
        game.bonus_base = 0;
        game.deadline = 0;
        end_cond_res.deinit();
        GameTables::TearDown();
    }
    // The clock's and the goals' parameters with these.
    static void set_parameters(const std::string& text) {
        const std::string all = clock_parameters + text;
        game_play_res.deinit();
        game_play_res.parse_text(all.data(), uint32_t(all.size()));
        Game::load_goal_constants();
    }
    static EndCond cond(int type, float threshold, int16_t restaurant = 0, float bonus = 0) {
        EndCond c;
        c.clear();
        c.set(type, threshold, 0, bonus, restaurant);
        return c;
    }
};

}  // namespace game_test

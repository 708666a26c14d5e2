// The game's month step with 20 restaurants of the player and 30 goal
// conditions (15 winning conditions, the last one unmet so that the check
// walks them all, and 15 of the second list), each with a bonus, so that
// the goal score tests every condition: the goal-score history shift, this
// month's score and the win and loss check. Prints the step's cost beside
// the 20 ms frame of the main loop; the ratio is the share of the frame that
// carries the month change (target: under 1 %).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "RunTimes.h"
#include "ScratchFolder.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "firm/Firm.h"
#include "firm/money/GroupArray.h"
#include "game/EndCondRes.h"
#include "game/Game.h"
#include "game/calendar/GameClock.h"
#include "system/Sys.h"
#include "unit/opinions/OpinionArray.h"
#include "writers/DataWriters.h"
#include "writers/GameTables.h"

namespace {

constexpr double frame_ms = 20.0;
constexpr int restaurant_count = 20;
constexpr int condition_count = 30;

const char parameters[] =
    "{PROGAME}\n[PROSPEED]2\n[OPENMAR]30\n[CLOSEMAR]30\n{INITGAME}\n[INITTIME]8\n{EATTIME}\n"
    "[BFBEGIN]7\n[BFEND]10\n[PBFBEGIN]8\n[PBFEND]9\n[LUBEGIN]11\n[LUEND]14\n[PLUBEGIN]12\n[PLUEND]13\n"
    "[ATBEGIN]15\n[ATEND]17\n[PATBEGIN]16\n[PATEND]17\n[DIBEGIN]18\n[DIEND]23\n[PDIBEGIN]19\n[PDIEND]21\n"
    "{RESTATT}\n[EOPEN]6\n[LCLOSE]26\n"
    "{BUILDING}\n[LACOCON1]1\n[LACOCON2]1\n[AVLACORG]2\n[ACLACOCO]1\n"
    "{ECONOMY}\n[DEFLI]6\n[MAXDI]2\n{GAME}\n[DIFFREDU]0.9\n"
    "{REPOGOAL}\n[FRATIMU_]X\n[FRATIMUL]20\n[STARCHE_]X\n[STARCHEF]10\n"
    "[MAXREVE_]/\n[MAXREVEN]1000\n[MAXPROF_]/\n[MAXPROFI]500\n";

void write_tables() {
    std::filesystem::create_directories("RESOURCE");
    writers::DbfWriter w = writers::end_cond_table();
    for (int t = 1; t <= 52; ++t)
        w.row(writers::end_cond_row("1", "0", "", "Type " + std::to_string(t), "%1d"));
    writers::save("RESOURCE/STD.SET", writers::make_data_set("STD", "Bench", {{"ECOND", w.bytes()}}));
}

void set_up_game() {
    game_play_res.parse_text(parameters, sizeof parameters - 1);
    Firm::load_rating_constants();
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    end_cond_res.init();
    const int player = group_array.add_group(Group::type_player, "You");
    group_array.add_group(Group::type_ai, "Rival");
    city_array.add_city();
    for (int i = 0; i < restaurant_count; ++i) {
        const int id = occupier_array.add_firm(1, 0, 0, 0, 0, 1, 1, int16_t(player), 1, 0, 0, "", 0, 0, 0);
        Firm* f = occupier_array.get(id)->as_firm();
        f->set_name_record(int16_t(1 + i));
        f->money().set_history(1, MoneyBook::current, float(40 + 2 * i));
        f->money().set_history(11, MoneyBook::current, float(100 * i));
        for (int n = 0; n < 5; ++n) opinion_array.add(1, 0, int16_t(id));
    }
    game_clock.init(2002, 1, 1);
    game.scenario = 1;
    game.deadline = game_clock.today + 3650;
    // Types over the company and over one restaurant, series, counts, an
    // award and the goal score itself.
    const int types[] = {3, 4, 5, 8, 9, 10, 12, 16, 21, 22, 24, 2, 17, 1, 11};
    for (int n = 0; n < condition_count; ++n) {
        const int list = n < condition_count / 2 ? 0 : 1;
        const int type = types[n % 15];
        const bool last_winning = n == condition_count / 2 - 1;
        game.add_end_condition(last_winning ? 9 : type, list, last_winning ? 1000 : 0, 0, 10,
                               int16_t(n % 3 == 0 ? 1 + n % restaurant_count : 0));
    }
}

void month_step(benchmark::State& state) {
    for (auto _ : state) {
        game.month_step();
        float score = game.goal_score_history[Game::goal_history_months - 1];
        benchmark::DoNotOptimize(score);
    }
    state.counters["score"] = game.goal_score_history[Game::goal_history_months - 1];
}

BENCHMARK(month_step)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    ScratchFolder folder("zm_goal_bench", true);
    if (!folder.entered()) return 2;
    write_tables();
    set_up_game();
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ms = reporter.time("month_step") / 1000.0;
    std::printf(
        "game month step, %d restaurants, %d conditions: %.4f ms beside the %.0f ms frame of the main loop = "
        "%.3f %% of a frame (target: under 1 %%)\n",
        restaurant_count, condition_count, ms, frame_ms, 100.0 * ms / frame_ms);
    game.free_lists();
    end_cond_res.deinit();
    occupier_array.deinit();
    opinion_array.clear();
    return 0;
}

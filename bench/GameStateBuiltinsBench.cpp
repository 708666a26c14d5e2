// The game-state built-ins through the game's script hooks: 100 scripts,
// each asking the game calendar and the clock once a frame, stepped once a
// frame as their owners do, against the 20 ms frame of a 50 Hz game
// (target: under 1 % of it).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "builtins/BuiltinIndex.h"
#include "builtins/GameScriptHooks.h"
#include "game/Game.h"
#include "game/calendar/GameClock.h"
#include "script/ScriptHooks.h"
#include "script/ScriptStatementCompile.h"

namespace {

const char* const clock_script =
    "\"Clock\" {\n"
    "INT start INT at_nine\n"
    "INIT { start = FUNC(\"get_time\") }\n"
    "at_nine = FUNC(\"is_game_time\", -1, -1, -1, 9, 0)\n"
    "IF( at_nine == 1 && FUNC(\"get_time\") - start > 1000 ) { start = FUNC(\"get_time\") }\n"
    "}\n";

void step_100_clock_scripts_a_frame(benchmark::State& state) {
    builtin_index::register_standard();
    set_script_hooks(&game_script_hooks);
    // 2002-01-01 at 9:00 (the calendar's own values; no game parameters).
    game_clock.year = 2002;
    game_clock.month = 1;
    game_clock.day = 1;
    game_clock.minute = 540;
    std::vector<std::unique_ptr<ScriptStatementCompile>> scripts;
    for (int i = 0; i < 100; ++i) {
        scripts.push_back(std::make_unique<ScriptStatementCompile>());
        if (!scripts.back()->compile(clock_script)) {
            state.SkipWithError("the script does not compile");
            set_script_hooks(nullptr);
            return;
        }
    }
    for (auto _ : state)
        for (auto& s : scripts) benchmark::DoNotOptimize(s->run(Game::script_owner_kind, &game));
    set_script_hooks(nullptr);
    state.counters["frame_ns"] =
        benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["budget_ns"] = 20e6;
    state.SetLabel("frame_ns / budget_ns = share of a 20 ms frame; target under 0.01");
}
BENCHMARK(step_100_clock_scripts_a_frame);

}  // namespace

BENCHMARK_MAIN();

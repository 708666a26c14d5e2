// Start-up of the game program to its first main loop iteration on the
// sample data (ZM_SAMPLE_DATA, or the folder given as the first argument;
// a copy of it, since the game writes into it), headless; the limit is 500 ms. The game object's resource
// start-up (every table, screen and image set of its lists) is timed on its own beside it, and so is a new
// game (`Game::new_game`) made again and again on the loaded resources, each after the last one is left,
// aimed at under 500 ms too.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "KitDataCopy.h"
#include "RunTimes.h"
#include "app/GameHooks.h"
#include "app/ProgramEntry.h"
#include "game/Game.h"
#include "interior/placeview/PlaceView.h"
#include "screens/frontend/FrontEnd.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"

namespace {

constexpr double limit_ms = 500.0;
double last_ms = 0;
double resources_ms = 0;
double new_game_ms = 0;

double ms_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

bool start_system() {
    if (!display_options.read(option_file_name)) display_options.set_defaults();
    if (!settings.read(config_file_name)) settings.set_defaults();
    // The program's hooks as ZM installs them (the scripts' built-ins among
    // them, which the intro's first iteration runs).
    install_program_hooks();
    sys.quit = 0;
    return sys.init(nullptr);
}

void stop_game() {
    game.deinit_ingame_data();
    game.free_resources();
    game.deinit();
    sys.deinit();
}

void startup_to_first_iteration(benchmark::State& state) {
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (!start_system()) {
            state.SkipWithError("the system object did not start");
            break;
        }
        game.begin_busy();
        game.init();
        const auto r0 = std::chrono::steady_clock::now();
        game.load_resources();
        resources_ms = ms_since(r0);
        game.new_game();
        game.end_busy();
        place_view.open_place_by_name("Intro");
        sys.set_view_mode(view_modes::place, true);
        progress.finish();
        mouse.flush();
        sys.redraw = 1;
        sys.begin_loop();
        sys.run_iteration();
        const auto t1 = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(seconds);
        last_ms = seconds * 1000.0;

        stop_game();
    }
    state.counters["startup_ms"] = last_ms;
    state.counters["load_resources_ms"] = resources_ms;
    state.counters["limit_ms"] = limit_ms;
    state.counters["ratio_to_limit"] = last_ms / limit_ms;
}

BENCHMARK(startup_to_first_iteration)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void new_game_on_loaded_resources(benchmark::State& state) {
    if (!start_system()) {
        state.SkipWithError("the system object did not start");
        return;
    }
    game.init();
    game.load_resources();
    double total_ms = 0;
    for (auto _ : state) {
        game.deinit_ingame_data();
        const auto t0 = std::chrono::steady_clock::now();
        game.new_game();
        const double ms = ms_since(t0);
        state.SetIterationTime(ms / 1000.0);
        total_ms += ms;
    }
    new_game_ms = total_ms / double(state.iterations());
    stop_game();
    state.counters["new_game_ms"] = new_game_ms;
    state.counters["ratio_to_limit"] = new_game_ms / limit_ms;
}

BENCHMARK(new_game_on_loaded_resources)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    KitDataCopy data(argc, argv, "bench_StartupBench", "zm_startup_bench");
    if (!data.ready) return 2;
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string startup = reporter.name_from("startup_to_first_iteration");
    const double startup_ms = reporter.time(startup),
                 load_ms = reporter.counter(startup, "load_resources_ms");
    const double game_ms = reporter.time(reporter.name_from("new_game_on_loaded_resources"));
    std::printf("start-up to the first loop iteration: %.1f ms (limit %.0f ms, %.0f%% of it)%s\n", startup_ms,
                limit_ms, 100.0 * startup_ms / limit_ms, reporter.runs_note(startup).c_str());
    std::printf("of which Game::load_resources: %.1f ms (%.0f%% of the limit)\n", load_ms,
                100.0 * load_ms / limit_ms);
    std::printf(
        "Game::new_game on the loaded resources: %.1f ms a game (target under %.0f ms, %.0f%% of "
        "it), beside the start-up's %.1f ms\n",
        game_ms, limit_ms, 100.0 * game_ms / limit_ms, startup_ms);
    benchmark::Shutdown();
    return 0;
}

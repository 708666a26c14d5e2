// The sandbox on the sample data (ZM_SAMPLE_DATA, or the folder given as
// the first argument; a copy of it, since the game writes into it), headless, in one process on the loaded
// resources: the free game's start (`SandBoxP::start_game` with two cities, Paris and Rome, the home city,
// after the in-game data were freed and made anew) beside a new game
// (`Game::new_game` after the in-game data were freed), both timed the same
// way; and a frame of the main loop while the set-up screen is shown (its
// pages, owner-drawn entries and 3D preview) beside a 20 ms frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "KitDataCopy.h"
#include "RunTimes.h"
#include "app/GameHooks.h"
#include "game/Game.h"
#include "game/characters/CityRes.h"
#include "screens/frontend/FrontEnd.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"

namespace {

constexpr double frame_limit_ms = 20.0;
double new_game_ms = 0, sandbox_ms = 0, frame_ms = 0;

double ms_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

bool start_game_object() {
    if (!display_options.read(option_file_name)) display_options.set_defaults();
    if (!settings.read(config_file_name)) settings.set_defaults();
    sys.set_hooks(&game_hooks);
    sys.quit = 0;
    if (!sys.init(nullptr)) return false;
    game.init();
    game.load_resources();
    return true;
}

void stop_game_object() {
    game.deinit_ingame_data();
    game.free_resources();
    game.deinit();
    sys.deinit();
}

// The set-up's choices: Italian, Paris and Rome (the home city), a company name.
void prepare_sandbox() {
    SandBoxP& s = sand_box_panel;
    s.show();
    s.choose_cuisine(SandBoxP::italian);
    for (int n = 1; n <= s.get_city_entry_count(); ++n) {
        const char* name = city_res.get(s.get_city_entry_record(n))->name;
        const bool wanted = std::strcmp(name, "Paris") == 0 || std::strcmp(name, "Rome") == 0;
        if (wanted != s.is_city_entry_selected(n)) s.click_city_entry(n);
    }
    s.go_to_page(2);
    s.set_company_name("Bench Bistro");
}

void new_game_beside(benchmark::State& state) {
    if (!start_game_object()) {
        state.SkipWithError("the system object did not start");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        game.deinit_ingame_data();
        game.new_game();
        const double ms = ms_since(t0);
        state.SetIterationTime(ms / 1000.0);
        total += ms;
    }
    new_game_ms = total / double(state.iterations());
    stop_game_object();
    state.counters["new_game_ms"] = new_game_ms;
}

void sandbox_start_two_cities(benchmark::State& state) {
    if (!start_game_object()) {
        state.SkipWithError("the system object did not start");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        prepare_sandbox();
        const auto t0 = std::chrono::steady_clock::now();
        game.deinit_ingame_data();
        game.init_ingame_data();
        sand_box_panel.start_game();
        const double ms = ms_since(t0);
        sand_box_panel.hide();
        state.SetIterationTime(ms / 1000.0);
        total += ms;
    }
    sandbox_ms = total / double(state.iterations());
    stop_game_object();
    state.counters["sandbox_start_ms"] = sandbox_ms;
    state.counters["ratio_to_new_game"] = new_game_ms > 0 ? sandbox_ms / new_game_ms : 0;
}

void setup_screen_frame(benchmark::State& state) {
    if (!start_game_object()) {
        state.SkipWithError("the system object did not start");
        return;
    }
    game.new_game();
    sys.set_view_mode(view_modes::city, true);
    progress.finish();
    sand_box_panel.show();
    mouse.flush();
    sys.begin_loop();
    for (int n = 0; n < 5; ++n) {
        sys.redraw = 1;
        sys.run_iteration();
    }
    double total = 0;
    for (auto _ : state) {
        sys.redraw = 1;
        const auto t0 = std::chrono::steady_clock::now();
        sys.run_iteration();
        const double ms = ms_since(t0);
        state.SetIterationTime(ms / 1000.0);
        total += ms;
    }
    frame_ms = total / double(state.iterations());
    sand_box_panel.hide();
    stop_game_object();
    state.counters["frame_ms"] = frame_ms;
    state.counters["ratio_to_limit"] = frame_ms / frame_limit_ms;
}

BENCHMARK(new_game_beside)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(sandbox_start_two_cities)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(setup_screen_frame)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    KitDataCopy data(argc, argv, "bench_SandBoxBench", "zm_sand_box_bench");
    if (!data.ready) return 2;
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string sandbox = reporter.name_from("sandbox_start_two_cities");
    const double sandbox_time = reporter.time(sandbox);
    const double new_game_time = reporter.time(reporter.name_from("new_game_beside"));
    const double frame_time = reporter.time(reporter.name_from("setup_screen_frame"));
    std::printf(
        "sandbox start, two cities: %.1f ms beside Game::new_game's %.1f ms (ratio %.2f: the free game's "
        "start over a new game, both after the in-game data were freed)%s\n",
        sandbox_time, new_game_time, new_game_time > 0 ? sandbox_time / new_game_time : 0.0,
        reporter.runs_note(sandbox).c_str());
    std::printf(
        "a main-loop frame with the set-up screen shown: %.2f ms beside a %.0f ms frame (%.0f%% of it)\n",
        frame_time, frame_limit_ms, 100.0 * frame_time / frame_limit_ms);
    benchmark::Shutdown();
    return 0;
}

// One new game of the kit for every benchmark of a program, on the game's
// own hooks, in the city view: a second new game in the same process would
// start on the first one's leftovers, so it starts once and stops at the end.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>

#include "FrameShare.h"
#include "RunTimes.h"
#include "app/GameHooks.h"
#include "game/Game.h"
#include "screens/frontend/Progress.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"

namespace one_game {

inline bool started = false;

// False when the system object did not start.
inline bool start() {
    if (started) return true;
    if (!display_options.read(option_file_name)) display_options.set_defaults();
    if (!settings.read(config_file_name)) settings.set_defaults();
    sys.set_hooks(&game_hooks);
    sys.quit = 0;
    if (!sys.init(nullptr)) return false;
    game.init();
    game.load_resources();
    game.new_game();
    sys.set_view_mode(view_modes::city, true);
    progress.finish();
    started = true;
    return true;
}

inline void stop() {
    if (!started) return;
    started = false;
    game.deinit_ingame_data();
    game.free_resources();
    game.deinit();
    sys.deinit();
}

// The benchmarks the command line names, reported to `reporter`, then the
// game stopped by `stop`.
inline void run_benchmarks(int* argc, char** argv, RunTimesReporter& reporter, void (*stop)()) {
    benchmark::Initialize(argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    stop();
}

// A figure printed after the runs: the run (the start of its name) and
// what it shows.
struct FrameRow {
    const char* run;
    const char* what;
};

// Each row's time as its share of a 20 ms frame, and beyond the first row's
// (the peer: the empty pass and the wait).
inline void print_beside_peer(const RunTimesReporter& reporter, std::initializer_list<FrameRow> rows) {
    using frame_share::frame_ms;
    const double peer = reporter.time(reporter.name_from(rows.begin()->run));
    for (const FrameRow& r : rows) {
        const double t = reporter.time(reporter.name_from(r.run));
        std::printf("%s: %.3f ms, %.1f%% of a %.0f ms frame (beyond the peer: %.3f ms, %.1f%%)\n", r.what, t,
                    100.0 * t / frame_ms, frame_ms, t - peer, 100.0 * (t - peer) / frame_ms);
    }
}

}  // namespace one_game

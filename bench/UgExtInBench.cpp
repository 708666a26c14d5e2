// The exterior upgrade screen on the sample data (ZM_SAMPLE_DATA, or the
// folder given as the first argument; a copy of it), headless, in a new game
// on Chez Armand with every row available:
// 1. a row click's rebuild of the building preview with its camera fit
//    (stepping from 3500 towards 20, at most 697 projections);
// 2. a main-loop frame with the screen shown and five ticked upgrades
//    pulsing (their materials and vertex colours repainted each frame).
// Each is printed as its share of the 20 ms a frame may take.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "KitDataCopy.h"
#include "OneGame.h"
#include "RunTimes.h"
#include "app/GameHooks.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/FirmUpgradeArray.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "screens/design/Design.h"
#include "screens/frontend/FrontEnd.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"

namespace {

constexpr double frame_limit_ms = 20.0;
const char* const ticked_codes[] = {"FR_AWN22", "FR_LAMP22", "FR_BENCH22", "FR_SIGN22", "FR_FLAG22"};

double ms_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The game started and the screen shown on the company's first restaurant;
// false when something is missing.
bool open_screen() {
    if (!one_game::start()) return false;
    Group* company = group_array.get(1);
    Firm* firm = company ? company->get_firm(1) : nullptr;
    if (!firm) return false;
    // The campaign's restaurant starts with every upgrade of its kind: the
    // bought ones go, so that rows can be ticked.
    for (int n = firm->get_upgrade_count(); n >= 1; --n)
        if (const FirmUpgrade* u = firm->get_upgrade(n); u && u->record >= 1 &&
                                                         u->record <= firm_upgrade_item_res.count() &&
                                                         firm_upgrade_item_res.get(u->record)->price > 0)
            firm_upgrade_array.remove_upgrade(u->id);
    UgExtIn& s = upgrade_exterior_panel;
    s.all_available = 1;
    s.set_occupier(firm->id);
    s.list_mode = 0;
    s.show();
    return s.get_row_count() > 0;
}

void close_screen() {
    upgrade_exterior_panel.hide();
    upgrade_exterior_panel.all_available = 0;
}

int tick_rows() {
    UgExtIn& s = upgrade_exterior_panel;
    int ticked = 0;
    for (const char* code : ticked_codes)
        for (int i = 0; i < s.get_row_count(); ++i)
            if (s.get_row(i).upgrade == firm_upgrade_item_res.find_upgrade(code)) {
                s.click_row(i);
                ++ticked;
            }
    return ticked;
}

void row_click_rebuild(benchmark::State& state) {
    if (!open_screen()) {
        state.SkipWithError("no game, restaurant or upgrade rows on the sample data");
        close_screen();
        return;
    }
    UgExtIn& s = upgrade_exterior_panel;
    tick_rows();
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        s.clear_building_preview();
        s.update_total_cost();
        s.build_building_preview();
        const double ms = ms_since(t0);
        state.SetIterationTime(ms / 1000.0);
        total += ms;
    }
    state.counters["actors"] = s.get_upgrade_actor_count();
    state.counters["share_of_20ms_frame_%"] = total / double(state.iterations()) / frame_limit_ms * 100.0;
    close_screen();
}

void pulsing_frame(benchmark::State& state) {
    if (!open_screen()) {
        state.SkipWithError("no game, restaurant or upgrade rows on the sample data");
        close_screen();
        return;
    }
    const int ticked = tick_rows();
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
    state.counters["ticked"] = ticked;
    state.counters["share_of_20ms_frame_%"] = total / double(state.iterations()) / frame_limit_ms * 100.0;
    close_screen();
}

BENCHMARK(row_click_rebuild)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(pulsing_frame)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    KitDataCopy data(argc, argv, "bench_UgExtInBench", "zm_upgrade_screen_bench");
    if (!data.ready) return 2;
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    one_game::stop();
    const std::string rebuild = reporter.name_from("row_click_rebuild");
    const std::string frame = reporter.name_from("pulsing_frame");
    const double rebuild_ms = reporter.time(rebuild), frame_ms = reporter.time(frame);
    std::printf(
        "a row click's building preview rebuild with its camera fit: %.3f ms beside a %.0f ms frame (%.1f%% "
        "of it)%s\n",
        rebuild_ms, frame_limit_ms, 100.0 * rebuild_ms / frame_limit_ms, reporter.runs_note(rebuild).c_str());
    std::printf(
        "a main-loop frame with the upgrade screen and five pulsing upgrades: %.2f ms beside a %.0f ms frame "
        "(%.0f%% of it)%s\n",
        frame_ms, frame_limit_ms, 100.0 * frame_ms / frame_limit_ms, reporter.runs_note(frame).c_str());
    benchmark::Shutdown();
    return 0;
}

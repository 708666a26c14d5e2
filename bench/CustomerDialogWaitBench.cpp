// 50 special customers whose scripts wait on `add_dialog`, each frame's
// script step of all 50 (`UnitCustomer::update_mood`, as the unit's frame
// step calls it) on the sample data (ZM_SAMPLE_DATA, or the folder given as
// the first argument). `kit_script_waits` runs the kit's recipe teller
// (SCRIPT\RPG\TELL_RECIPE_1.TXT: its greeting has no time-out);
// `timed_script_waits` a script whose greeting starts at `get_time` with a
// time-out of ten minutes, so that every test also reads the clock. The
// dialogue box is never advanced, so every script keeps waiting. Both are
// printed beside the 20 ms frame of the main loop; the ratio is the share
// of a frame the 50 waits take (target: under 1 %).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "KitDataCopy.h"
#include "RunTimes.h"
#include "builtins/BuiltinIndex.h"
#include "builtins/GameScriptHooks.h"
#include "script/DialogSystem.h"
#include "script/ScriptSimple.h"
#include "unit/UnitArray.h"
#include "unit/UnitRecords.h"
#include "unit/people/UnitCustomer.h"
#include "unit/streets/VisitorArray.h"

namespace {

constexpr double frame_ms = 20.0;
constexpr int customer_count = 50;

const char* const timed_script =
    "\"TimedGreeting\" {\r\n"
    "INT start\r\n"
    "INIT {\r\n"
    "  start = FUNC(\"get_time\")\r\n"
    "  WAIT { DIALOG(\"add_dialog\", 0, \"Good evening.\", 12, start, 600000) }\r\n"
    "}\r\n"
    "}\r\n";

std::vector<UnitCustomer*> kit_guests, timed_guests;

// A customer whose visitor carries the script; its first step loads the
// script and starts the greeting.
UnitCustomer* add_guest(const char* script) {
    auto* guest = static_cast<UnitCustomer*>(unit_array.add(std::make_unique<UnitCustomer>()));
    Visitor* v = visitor_array.get(visitor_array.add_visitor());
    v->set_name("Guest");
    v->set_script(script);
    guest->visitor_id = v->id;
    guest->update_mood();
    return guest;
}

// Its greeting started: the talk action's order was given.
bool is_talking(const UnitCustomer& g) {
    const UnitDestination& d = g.has_pending_destination() ? g.pending_destination : g.destination;
    return d.order == 56;
}

void one_frame(benchmark::State& state, const std::vector<UnitCustomer*>& guests) {
    if (int(guests.size()) != customer_count) {
        state.SkipWithError("the customers were not set up");
        return;
    }
    for (auto _ : state)
        for (UnitCustomer* g : guests) g->update_mood();
    // Still waiting: the box was never advanced.
    if (dialog_system.is_done()) state.SkipWithError("the greeting finished");
}

void kit_script_waits(benchmark::State& state) {
    one_frame(state, kit_guests);
}
BENCHMARK(kit_script_waits)->Unit(benchmark::kMicrosecond);

void timed_script_waits(benchmark::State& state) {
    one_frame(state, timed_guests);
}
BENCHMARK(timed_script_waits)->Unit(benchmark::kMicrosecond);

bool set_up() {
    // The copy of the data is ours to write into.
    if (!(std::ofstream("SCRIPT/RPG/TimedGreeting.txt", std::ios::binary) << timed_script)) return false;
    builtin_index::register_standard();
    set_script_hooks(&game_script_hooks);
    for (int n = 0; n < customer_count; ++n) kit_guests.push_back(add_guest("TELL_RECIPE_1.TXT"));
    for (int n = 0; n < customer_count; ++n) timed_guests.push_back(add_guest("TimedGreeting.txt"));
    for (const auto* guests : {&kit_guests, &timed_guests})
        for (const UnitCustomer* g : *guests)
            if (!is_talking(*g)) return false;
    // Each greeting replaced the one before it in the box; the last one shows.
    return dialog_system.get_dialog_count() == 1 && !dialog_system.is_done();
}

void tear_down() {
    set_script_hooks(nullptr);
    dialog_system.clear();
    unit_array.clear();
    visitor_array.clear();
}

}  // namespace

int main(int argc, char** argv) {
    KitDataCopy kit(argc, argv, "bench_CustomerDialogWaitBench", "zm_customer_dialog_bench");
    if (!kit.ready) return 2;
    if (!set_up()) {
        std::fprintf(stderr, "the customers' scripts did not start their greeting\n");
        tear_down();
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const struct {
        const char* name;
        const char* what;
    } figures[] = {
        {"kit_script_waits", "50 kit recipe tellers waiting on add_dialog"},
        {"timed_script_waits", "50 scripts waiting on add_dialog with a time-out"},
    };
    for (const auto& f : figures) {
        // With repetitions, their mean.
        const double us =
            reporter.time(f.name) ? reporter.time(f.name) : reporter.time(std::string(f.name) + "_mean");
        const double ms = us / 1000.0;
        std::printf(
            "%s: %.4f ms a frame beside the %.0f ms frame of the main loop = %.3f %% of it "
            "(target: under 1 %%)\n",
            f.what, ms, frame_ms, 100.0 * ms / frame_ms);
    }
    tear_down();
    benchmark::Shutdown();
    return 0;
}

// One place-view frame of the real game on the sample data (ZM_SAMPLE_DATA,
// or the folder given as the first argument): the program starts in the
// kit's "Intro" place, which the benchmark fills through the place view's
// script services with 300 items (chairs, tables and plants in rows) and 50
// story characters (the kit's unique models), its own script stopped so the
// scene stays. Once the place view has drawn a few frames the benchmarks
// run inside its loop. `place_view_frame` is one iteration of the loop
// without its waits (presents do not wait for a retrace): the drawing
// passes, the input step, the processing step, the actors' preparation and
// the present, under the GL device (llvmpipe under the offscreen video
// driver). `place_model` is the place view's processing step alone (the
// place's script, its people's frames, its doors). Both are printed beside
// the 20 ms frame of the main loop, the model's also as its share of the
// measured frame (targets: the frame under 20 ms, the model under 5 % of
// it). The data folder is copied first; the game writes into it.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "GameInLoop.h"
#include "KitDataCopy.h"
#include "PlaceViewInLoop.h"
#include "RunTimes.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "system/Sys.h"

namespace {

constexpr double frame_ms = 20.0;
constexpr int warm_up_frames = 20, item_count = 300, unit_count = 50;

void place_view_frame(benchmark::State& state) {
    for (auto _ : state) run_loop_iteration();
}

void place_model(benchmark::State& state) {
    for (auto _ : state) place_view.process();
}

BENCHMARK(place_view_frame)->Unit(benchmark::kMillisecond);
BENCHMARK(place_model)->Unit(benchmark::kMicrosecond);

RunTimesReporter reporter;
int items_placed = 0, units_placed = 0;

// 300 items in rows of 20 over the middle of the 50 x 50 place, 50 people
// in rows of 10 in front of them.
void furnish(Place& place) {
    place.set_script_name("");
    place.free_script();
    static constexpr const char* items[] = {"CHAIR01", "TABLE01", "PLANT01"};
    static constexpr const char* people[] = {"ARMAND", "DELIA", "GUIDO"};
    for (int n = 0; n < item_count; ++n)
        if (place_view.script_add_item(items[n % 3], "N", 5 + (n % 20) * 2, 5 + (n / 20) * 2)) ++items_placed;
    for (int n = 0; n < unit_count; ++n)
        if (place_view.script_add_unit("STORY", people[n % 3], "", 8 + (n % 10) * 3, 38 + (n / 10) * 2, n % 8,
                                       "", "Walker"))
            ++units_placed;
}

PlaceViewInLoop bench_hooks(
    [](Place& place) {
        furnish(place);
        return true;
    },
    [] { benchmark::RunSpecifiedBenchmarks(&reporter); }, warm_up_frames);

}  // namespace

int main(int argc, char** argv) {
    KitDataCopy kit(argc, argv, "bench_PlaceViewFrameBench", "zm_place_frame_bench");
    if (!kit.ready) return 2;
    benchmark::Initialize(&argc, argv);
    int status = run_game_with(bench_hooks);
    if (bench_hooks.ran) {
        const double frame = reporter.time("place_view_frame");
        const double model = reporter.time("place_model") / 1000.0;
        std::printf("the place holds %d items and %d people\n", items_placed, units_placed);
        std::printf(
            "one place-view frame (draw, input, processing, actors, present): %.2f ms beside the %.0f ms "
            "frame "
            "of the main loop = %.2f of a frame (target: under 1)\n",
            frame, frame_ms, frame / frame_ms);
        std::printf(
            "the place view's processing step alone: %.4f ms = %.2f %% of the measured frame, %.2f %% of the "
            "%.0f ms frame (target: under 5 %%)\n",
            model, 100.0 * model / frame, 100.0 * model / frame_ms, frame_ms);
    } else if (status == 0) {
        std::fprintf(stderr, "the game never showed the place view\n");
        status = 1;
    }
    benchmark::Shutdown();
    return status;
}

// The spot search people use on a restaurant floor: the nearest free 2 x 2
// block within 10 rings on a 64 x 64 floor whose only free block lies on
// the last ring's last row, so every candidate of the 21 x 21 square is
// tried. Prints its time beside the 20 ms frame of the main loop; the ratio
// is the share of one frame a search takes (target: under 0.5 %).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "RunTimes.h"
#include "interior/ByteGrid.h"
#include "interior/FloorArray.h"

namespace {

constexpr double frame_ms = 20.0;
constexpr int side = 64, rings = 10, centre = 32;

Floor* floor_of_one_far_block() {
    Floor* f = floor_array.get(floor_array.create_floor(0, 1, side, side));
    f->set_cell_kind(0, 0, side - 1, side - 1, cell::BLOCKED_ITEM);
    f->set_cell_kind(centre + rings, centre + rings, centre + rings + 1, centre + rings + 1, cell::OPEN);
    return f;
}

void best_passable_location(benchmark::State& state) {
    const Floor* f = floor_of_one_far_block();
    int16_t x = 0, y = 0;
    for (auto _ : state) {
        const bool found = f->get_best_passable_floor_location(centre, centre, x, y, -1, rings, 0);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(x);
    }
    if (x != centre + rings || y != centre + rings) state.SkipWithError("the far block was not found");
}

BENCHMARK(best_passable_location)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ms = reporter.time("best_passable_location") / 1000.0;
    std::printf(
        "get_best_passable_floor_location, %d rings on a %d x %d floor, found on the last ring: %.4f ms "
        "beside the %.0f ms frame of the main loop = %.4f %% of a frame (target: under 0.5 %%)\n",
        rings, side, side, ms, frame_ms, 100.0 * ms / frame_ms);
    floor_array.delete_all();
    return 0;
}

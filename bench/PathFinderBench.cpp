// One path search for a 2 x 2 mover: across a 64 x 64 restaurant floor
// with tables in rows and a wall with one doorway, found; and on a 150 x 150
// place floor towards a walled-in goal, stopped by the limit of 8000 nodes.
// Prints each time beside the target of 0.5 ms a search; the ratio is the
// share of that target a search takes (target: under 100 %).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "RunTimes.h"
#include "interior/ByteGrid.h"
#include "interior/FloorArray.h"
#include "unit/PathFinder.h"

namespace {

constexpr double target_ms = 0.5;

// Tables (2 x 2 items) every 6 cells inside walls along the border.
Floor* floor_with_tables(int side) {
    Floor* f = floor_array.get(floor_array.create_floor(0, 1, int16_t(side), int16_t(side)));
    f->set_cell_kind(0, 0, side - 1, side - 1, cell::WALL_CAN_SHARE);
    f->set_cell_kind(1, 1, side - 2, side - 2, cell::OPEN);
    for (int y = 5; y + 1 < side - 2; y += 6)
        for (int x = 5; x + 1 < side - 2; x += 6) f->set_cell_kind(x, y, x + 1, y + 1, cell::BLOCKED_ITEM);
    return f;
}

int search(const Floor* f, int sx, int sy, int gx, int gy) {
    path_finder.set_options(2, 2, 0, 1, 1);
    return path_finder.find_path(f, sx, sy, gx, gy, gx, gy, gx + 1, gy + 1, true, true, 0, 0);
}

void search_found_64(benchmark::State& state) {
    constexpr int side = 64, door = 30;
    Floor* f = floor_with_tables(side);
    f->set_cell_kind(side / 2, 1, side / 2, side - 2, cell::WALL_NOT_SHARE);
    f->set_cell_kind(side / 2, door, side / 2, door + 3, cell::DOOR_FRAME);
    int found = 0;
    for (auto _ : state) {
        const int result = search(f, 2, 2, side - 4, side - 4);
        benchmark::DoNotOptimize(result);
        found = result;
    }
    int remaining = 0;
    if (!found || path_finder.get_result(remaining) < side - 6)
        state.SkipWithError("no path across the floor");
}

void search_limit_150(benchmark::State& state) {
    constexpr int side = 150, goal = 140;
    Floor* f = floor_with_tables(side);
    f->set_cell_kind(goal - 6, goal - 6, goal + 6, goal + 6, cell::WALL_CAN_SHARE);
    f->set_cell_kind(goal - 5, goal - 5, goal + 5, goal + 5, cell::OPEN);
    int found = 1;
    for (auto _ : state) {
        const int result = search(f, 2, 2, goal, goal);
        benchmark::DoNotOptimize(result);
        found = result;
    }
    int remaining = 0;
    path_finder.get_result(remaining);
    // Far more than 8000 nodes lie outside the walls: only the limit stops it.
    if (found || remaining == 0) state.SkipWithError("the walled-in goal was reached");
}

BENCHMARK(search_found_64)->Unit(benchmark::kMicrosecond);
BENCHMARK(search_limit_150)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const struct {
        const char* name;
        const char* what;
    } runs[] = {
        {"search_found_64", "find_path across a 64 x 64 floor with tables and a doorway, found"},
        {"search_limit_150", "find_path on a 150 x 150 floor to a walled-in goal, stopped at 8000 nodes"},
    };
    for (const auto& r : runs) {
        const double ms = reporter.time(r.name) / 1000.0;
        std::printf(
            "%s: %.4f ms beside the target of %.1f ms a search = %.1f %% of the target (under 100 %%)\n",
            r.what, ms, target_ms, 100.0 * ms / target_ms);
    }
    path_finder.free();
    floor_array.delete_all();
    return 0;
}

// A place's floor map of 150 x 150 cells (rooms of walls and floor, doors,
// people) written to a file and read back into the place, beside a plain
// write and read of the same bytes through the same file class: the ratio
// is what the run-length coding and the grid cost over moving the bytes.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "RunTimes.h"
#include "ScratchFolder.h"
#include "core/memory/File.h"
#include "interior/Place.h"

namespace {

constexpr int side = 150;

std::string scratch_name() {
    static const ScratchFolder folder("zm_floor_map_bench");
    return (folder / "FLOOR.FLM").string();
}

struct MapPlace {
    MapPlace() {
        place.init(1, 0, side, side);
        for (int x = 0; x < side; x += 15)
            for (int y = 0; y < side; y += 15) {
                place.set_cell_kind(x, y, x + 14, y, cell::WALL_CAN_SHARE);
                place.set_cell_kind(x, y, x, y + 14, cell::WALL_NOT_SHARE);
                place.set_cell_kind(x + 7, y, x + 8, y, cell::DOOR_FRAME);
                place.set_cell_kind(x + 5, y + 5, x + 5, y + 5, cell::BLOCKED_UNIT);
            }
        bytes = place.floor_map_bytes();
    }
    Place place;
    std::vector<uint8_t> bytes;
};

void floor_map_write_read(benchmark::State& state) {
    MapPlace m;
    const std::string name = scratch_name();
    for (auto _ : state) {
        File out;
        out.create(name.c_str());
        m.place.write_floor_map(out);
        out.close();
        File in;
        in.open(name.c_str());
        m.place.read_floor_map(in);
        in.close();
    }
    std::remove(name.c_str());
    state.counters["bytes"] = double(m.bytes.size());
}

void plain_write_read(benchmark::State& state) {
    MapPlace m;
    const std::string name = scratch_name();
    std::vector<uint8_t> back(m.bytes.size());
    for (auto _ : state) {
        File out;
        out.create(name.c_str());
        out.write(m.bytes.data(), uint32_t(m.bytes.size()));
        out.close();
        File in;
        in.open(name.c_str());
        in.read(back.data(), uint32_t(in.size()));
        in.close();
        benchmark::DoNotOptimize(back.data());
    }
    std::remove(name.c_str());
}

}  // namespace

BENCHMARK(floor_map_write_read)->Unit(benchmark::kMicrosecond);
BENCHMARK(plain_write_read)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double map = reporter.time("floor_map_write_read"), plain = reporter.time("plain_write_read");
    std::printf(
        "150 x 150 floor map written and read: %.1f us beside a plain write and read of its bytes %.1f us = "
        "%.2f x (the cost of the runs and the grid over moving the bytes)\n",
        map, plain, plain > 0 ? map / plain : 0.0);
    return 0;
}

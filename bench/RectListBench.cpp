// Rectangle-list union and difference over 1000 grid cells, and number
// formatting per call. Neither runs on a frame's hot path; the figures are
// printed beside the 20 ms budget of one 50 Hz frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "core/values/Misc.h"
#include "core/values/RectList.h"

namespace {

constexpr double frame_seconds = 0.020;

// 1000 cells of a 50 x 40 area in a scattered but fixed order.
std::vector<Rect> scattered_cells() {
    std::vector<Rect> cells;
    Misc m;
    m.set_seed(1);
    std::vector<bool> used(50 * 40);
    while (cells.size() < 1000) {
        int i = m.random(50 * 40);
        if (used[size_t(i)]) continue;
        used[size_t(i)] = true;
        Rect r;
        r.set_point(i % 50, i / 50);
        cells.push_back(r);
    }
    return cells;
}

template <class Body>
void run_timed(benchmark::State& state, Body body) {
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        body();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    double per_run = total / double(state.iterations());
    state.counters["ms_per_run"] = per_run * 1e3;
    state.counters["pct_of_20ms_frame"] = per_run / frame_seconds * 100;
}

void BM_RectListUnion1000Cells(benchmark::State& state) {
    const std::vector<Rect> cells = scattered_cells();
    int32_t size = 0;
    run_timed(state, [&] {
        RectList list;
        for (const Rect& c : cells) list.add(c);
        size = list.size();
        benchmark::DoNotOptimize(size);
    });
    state.counters["rects"] = size;
}
BENCHMARK(BM_RectListUnion1000Cells)->Unit(benchmark::kMillisecond);

void BM_RectListDifference1000Cells(benchmark::State& state) {
    const std::vector<Rect> cells = scattered_cells();
    Rect area;
    area.set(0, 0, 49, 39);
    int32_t size = 0;
    run_timed(state, [&] {
        RectList list(area);
        for (const Rect& c : cells) list.subtract(c);
        size = list.size();
        benchmark::DoNotOptimize(size);
    });
    state.counters["rects"] = size;
}
BENCHMARK(BM_RectListDifference1000Cells)->Unit(benchmark::kMillisecond);

void BM_RectListOptimize1000Cells(benchmark::State& state) {
    const std::vector<Rect> cells = scattered_cells();
    RectList source;
    for (const Rect& c : cells) source.append(c);
    int32_t size = 0;
    run_timed(state, [&] {
        RectList list(source);
        list.optimize();
        size = list.size();
        benchmark::DoNotOptimize(size);
    });
    state.counters["rects"] = size;
}
BENCHMARK(BM_RectListOptimize1000Cells)->Unit(benchmark::kMillisecond);

void BM_FormatNumber(benchmark::State& state) {
    int32_t v = -1234567;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Misc::format_number(v, 2));
        v += 7919;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatNumber);

// The peer: plain digits through the C library, without separators.
void BM_SnprintfPeer(benchmark::State& state) {
    char text[32];
    int32_t v = -1234567;
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "%d", v);
        benchmark::DoNotOptimize(text);
        v += 7919;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SnprintfPeer);

void BM_FormatFloat(benchmark::State& state) {
    double v = -1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Misc::format_float(v, 2));
        v += 3.25;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatFloat);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::printf(
        "Limit: one 50 Hz frame is 20 ms; pct_of_20ms_frame is the share one run would take.\n"
        "Peer of format_number: snprintf(\"%%d\") of the same values.\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

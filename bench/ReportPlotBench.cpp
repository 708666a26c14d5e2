// The report pages' line-graph plotter on the GL device's 2D layer
// (SDL_VIDEODRIVER=offscreen): a 120-point series under the clamped scale,
// with its zero band, built into the layer's mesh (the mesh emptied after
// each call, untimed work kept out). The figure is a call's microseconds
// beside the 20 ms a frame may take, and its share of them.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "Gl2DLayer.h"
#include "screens/report/ReportPlot.h"
#include "ui/View2D.h"

namespace {

constexpr double frame_us = 20000.0;

void BM_PlotLineGraph120(benchmark::State& state) {
    SDL_Window* window = nullptr;
    if (!bench2d::open(&window, 640, 480)) {
        state.SkipWithError("no GL device");
        bench2d::close(window);
        return;
    }
    std::vector<int> values(120);
    for (int i = 0; i < 120; ++i) values[size_t(i)] = (i * 7919) % 40000 - 20000;
    const Color colour = Color().set(0, 128, 255, 255);
    int zero = 0;
    double total_us = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        zero += plot_line_graph_on(view_2d, 169, 112, 509, 336, values.data(), 0, 119, 15000, -15000, colour);
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(us / 1e6);
        total_us += us;
        view_2d.reset_quads();
    }
    benchmark::DoNotOptimize(zero);
    bench2d::close(window);
    const double per_call = total_us / double(state.iterations());
    state.counters["call_us"] = per_call;
    state.counters["budget_us"] = frame_us;
    state.counters["share_of_20ms_frame_%"] = per_call / frame_us * 100.0;
}
BENCHMARK(BM_PlotLineGraph120)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// The texture cache under a frame's churn (1000 names asked for and given
// back, then the ageing step), and the view's box test on 10,000 boxes:
// time per call, and the share of a 20 ms frame (50 frames a second) that a
// whole frame's worth takes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <utility>
#include <vector>

#include "engine/math/BoundBox.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/View3D.h"
#include "shell/window/Settings.h"

namespace {

constexpr int NAMES = 1000;
constexpr int BOXES = 10000;
constexpr double FRAME_NS = 20e6;

// Per cent of a 20 ms frame that one iteration (a frame's worth of calls) takes.
double frame_share(std::chrono::steady_clock::time_point start, int64_t iterations) {
    double ns =
        double(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
                   .count());
    return iterations ? ns / double(iterations) / FRAME_NS * 100.0 : 0.0;
}

std::vector<std::string> make_names() {
    std::vector<std::string> names;
    for (int i = 0; i < NAMES; ++i) {
        char n[16];
        std::snprintf(n, sizeof n, "TEX%04d", (i * 7919) % 10000);
        names.push_back(n);
    }
    return names;
}

void BM_TextureChurn(benchmark::State& state) {
    texture_array.init();
    std::vector<std::string> names = make_names();
    for (const std::string& n : names) texture_array.new_texture_2d()->set_name(n.c_str());
    int64_t calls = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (const std::string& n : names) {
            Texture* t = texture_array.get_texture(n.c_str(), 1);
            benchmark::DoNotOptimize(std::as_const(t));
            t->release();
        }
        texture_array.purge_unused(2);
        texture_array.process_loads();
        calls += NAMES;
    }
    state.counters["s_per_get_release"] =
        benchmark::Counter(double(calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["frame_share_pct"] = frame_share(start, state.iterations());
    texture_array.deinit();
}
BENCHMARK(BM_TextureChurn)->Unit(benchmark::kMicrosecond);

void BM_ViewTestBox(benchmark::State& state) {
    settings.draw_distance = 653;
    View3D view;
    view.init();
    view.set_viewport(nullptr, nullptr, 0, 0, 799, 599);
    CameraSetting c;
    c.target = {0, 0, 0};
    c.pitch = 0.6f;
    c.distance = 400;
    view.set_camera(c);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-3000, 3000), size(1, 40);
    std::vector<BoundBox> boxes(BOXES);
    for (BoundBox& b : boxes) {
        b.min = {pos(rng), pos(rng), pos(rng) / 10};
        b.max = {b.min.x + size(rng), b.min.y + size(rng), b.min.z + size(rng)};
    }
    int64_t calls = 0, inside = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (const BoundBox& b : boxes) inside += view.test_box(b);
        calls += BOXES;
    }
    benchmark::DoNotOptimize(inside);
    state.counters["s_per_test_box"] =
        benchmark::Counter(double(calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["frame_share_pct"] = frame_share(start, state.iterations());
}
BENCHMARK(BM_ViewTestBox)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Shadow sprites: a frame lays 100, 300 or 1,000 sprites into a scene's
// shadow plane with ShadowRes::draw_shadow, then empties the plane as the
// views do after rendering. Printed in ms a frame beside the 2 ms limit for
// 1,000 sprites; share_of_limit_% is the frame's time over that limit.
#include <benchmark/benchmark.h>

#include <chrono>

#include "city/ShadowRes.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/Scene.h"

namespace {

constexpr double limit_ms = 2.0;

void BM_DrawShadow(benchmark::State& state) {
    const int sprites = int(state.range(0));
    shadow_res.set_parameters(3000, 1000, 8);
    Scene scene;
    Color white;
    white.set(255, 255, 255, 255);
    double total_ms = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < sprites; ++i) {
            Vector3 a{float(i % 40) * 64, float(i / 40) * 64, 0}, b{a.x + 48, a.y + 48, 0};
            shadow_res.draw_shadow(&scene, float(500 + i * 2), 1, a, b, white, ShadowRes::shadow_stage_mode);
        }
        const auto t1 = std::chrono::steady_clock::now();
        total_ms += std::chrono::duration<double, std::milli>(t1 - t0).count();
        benchmark::DoNotOptimize(scene.get_temp_plane2()->get_vertex_count());
        scene.get_temp_plane2()->clear();
    }
    const double per_frame = total_ms / double(state.iterations());
    state.counters["frame_ms"] = per_frame;
    state.counters["limit_ms"] = limit_ms;
    state.counters["share_of_limit_%"] = per_frame / limit_ms * 100.0;
}

BENCHMARK(BM_DrawShadow)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

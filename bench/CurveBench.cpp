// The curve tools' work in one frame of a place with 100 Bezier curves: each
// curve drawn as 50 points along it (point_at, as the curve overlay samples
// it) and the control point under the mouse picked among all of them
// (pick_point through the view's projection), on an 800 x 600 view from 900
// units at 50 degrees. The frame's time is printed beside the 20 ms frame of
// the main loop; the ratio is the share of a frame the curves take (target:
// under 1 %).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "../tests/view/ViewFixture.h"
#include "RunTimes.h"
#include "engine/view/View3D.h"
#include "view/Curve.h"

namespace {

constexpr double frame_ms = 20.0;
constexpr int width = 800, height = 600, curve_count = 100, samples = 50;

struct CurveScene {
    CurveScene() {
        viewtest::aim_view(view, width, height, {500, 500, 0}, 900, 0.3f, 0.87f);
        for (int i = 0; i < curve_count; ++i) {
            const float x = float(i % 10) * 100, y = float(i / 10) * 100;
            curves[i].set({x, y, 0}, {x + 30, y + 60, 40}, {x + 60, y - 20, 40}, {x + 90, y + 40, 0});
        }
    }
    ~CurveScene() { view.deinit(); }
    View3D view;
    BezierCurve curves[curve_count];
};

void curve_frame(benchmark::State& state) {
    CurveScene scene;
    int frame = 0, picked = 0;
    float sum = 0;
    for (auto _ : state) {
        for (BezierCurve& c : scene.curves)
            for (int k = 0; k < samples; ++k) sum += c.point_at(float(k) / float(samples - 1)).z;
        // The mouse walks over the view, one spot a frame.
        const int mx = 40 + (frame * 37) % (width - 80), my = 30 + (frame * 53) % (height - 60);
        ++frame;
        int8_t which = 0;
        for (BezierCurve& c : scene.curves)
            if (c.pick_point(mx, my, &scene.view, &which)) {
                ++picked;
                break;
            }
    }
    benchmark::DoNotOptimize(sum);
    state.counters["picked_share"] = double(picked) / double(state.iterations());
}

}  // namespace

BENCHMARK(curve_frame)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ms = reporter.time("curve_frame") / 1000.0;
    std::printf(
        "100 Bezier curves drawn as 50 points each and picked under the mouse: %.4f ms beside the %.0f ms "
        "frame of the main loop = %.3f %% of a frame (target: under 1 %%)\n",
        ms, frame_ms, 100.0 * ms / frame_ms);
    return 0;
}

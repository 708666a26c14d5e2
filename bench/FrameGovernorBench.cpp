// The governor's period on the real clock with no work: 500 iterations of
// wait, update, end_frame, as the main loop runs them. Goal: 20 ms +- 0.5 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "RunTimes.h"
#include "platform/system/Clock.h"
#include "platform/window/Window.h"
#include "shell/window/FrameGovernor.h"

namespace {

constexpr int iterations = 500;

void BM_GovernorPeriod(benchmark::State& state) {
    plat::init_video();
    for (auto _ : state) {
        FrameGovernor g;
        g.init(50, 50, 0, plat::ticks_ms());
        std::vector<double> stamps;
        stamps.reserve(iterations + 1);
        using clock = std::chrono::steady_clock;
        const auto origin = clock::now();
        while (int(stamps.size()) <= iterations) {
            plat::Message m;
            while (plat::peek_message(m)) plat::dispatch_message(m);
            if (plat::wait_message(g.wait_time(plat::ticks_ms()))) continue;
            g.update(plat::ticks_ms());
            stamps.push_back(std::chrono::duration<double, std::milli>(clock::now() - origin).count());
            g.end_frame();
        }
        double low = 1e9, high = 0;
        for (size_t i = 1; i < stamps.size(); ++i) {
            double period = stamps[i] - stamps[i - 1];
            low = std::min(low, period);
            high = std::max(high, period);
        }
        const double mean = (stamps.back() - stamps.front()) / iterations;
        state.counters["mean_ms"] = mean;
        state.counters["jitter_ms"] = high - low;
        state.counters["goal_ms"] = 20.0;
        state.counters["min_ms"] = low;
        state.counters["max_ms"] = high;
    }
}
BENCHMARK(BM_GovernorPeriod)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string run = reporter.name_from("BM_GovernorPeriod");
    if (!run.empty())
        std::printf(
            "governor period over %d iterations: mean %.3f ms (goal 20 +- 0.5 ms), jitter %.3f ms "
            "(min %.3f, max %.3f)%s\n",
            iterations, reporter.counter(run, "mean_ms"), reporter.counter(run, "jitter_ms"),
            reporter.counter(run, "min_ms"), reporter.counter(run, "max_ms"),
            reporter.runs_note(run).c_str());
    benchmark::Shutdown();
    return 0;
}

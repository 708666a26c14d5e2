// What the screens' benchmarks print beside the 20 ms a frame may take: the
// share of that frame one iteration takes ("share_of_20ms_frame_%", from the
// timed iterations' total in ms) and, where the benchmark holds itself to
// one, the target's own share ("target_%"); and the skip of a benchmark
// whose world did not start.
#pragma once
#include <benchmark/benchmark.h>

namespace frame_share {

inline constexpr double frame_ms = 20.0;

inline void report(benchmark::State& state, double total_ms) {
    state.counters["share_of_20ms_frame_%"] =
        benchmark::Counter(total_ms / frame_ms * 100.0, benchmark::Counter::kAvgIterations);
}

inline void report(benchmark::State& state, double total_ms, double target_ms) {
    report(state, total_ms);
    state.counters["target_%"] = target_ms / frame_ms * 100.0;
}

// Ten untimed frames, then each iteration's frame (`frame()` answers its
// ms) as its manual time; the mean frame's ms, put among the counters with
// the 20 ms budget and its share of it.
template <class Frame>
double time_frames(benchmark::State& state, Frame&& frame) {
    for (int i = 0; i < 10; ++i) frame();
    double total = 0;
    for (auto _ : state) {
        const double ms = frame();
        state.SetIterationTime(ms / 1000.0);
        total += ms;
    }
    const double per_frame = total / double(state.iterations());
    state.counters["frame_ms"] = per_frame;
    state.counters["budget_ms"] = frame_ms;
    report(state, total);
    return per_frame;
}

// True (and the benchmark skipped with the reason) when its world is not
// ready.
inline bool skip_unready(benchmark::State& state, bool ready) {
    if (ready) return false;
    state.SkipWithError("no GL device or no sample data (set ZM_SAMPLE_DATA to the kit's output)");
    return true;
}

}  // namespace frame_share

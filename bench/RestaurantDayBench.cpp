// A restaurant day run headless: the kit's "SandBoxPARIS" with a chef, a
// captain, a waiter, a kitchen porter and a receptionist, guests coming in
// at the door from 12:00 (a party of three and a guest alone every 20 game
// minutes until 14:00), played frame by frame at game speed 1 until 15:00
// on the kit's sample data (ZM_SAMPLE_DATA, or the folder given as the first
// argument). Prints the wall time of the day beside the real time those
// frames stand for (20 ms each); the ratio is how many times faster than
// real time one core plays the restaurant (target: at least 20).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "GuestWorld.h"
#include "KitDataCopy.h"
#include "RunTimes.h"
#include "core/values/Misc.h"

namespace {

constexpr float day_start = 720, last_arrival = 840, day_end = 900, arrival_every = 20;
constexpr double target_ratio = 20;

int64_t frames = 0;
int guests = 0, served = 0;

void restaurant_day(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Firm*> firms;
        misc.set_seed(7);
        if (!guest_world::set_up(1, firms)) {
            state.SkipWithError("the sample data lacks SandBoxPARIS or its building");
            return;
        }
        frames = 0;
        guests = 0;
        float next = day_start;
        state.ResumeTiming();
        while (game_clock.minute < day_end) {
            if (game_clock.minute >= next && next <= last_arrival) {
                guests += guest_world::add_party(*firms[0], 3) + guest_world::add_party(*firms[0], 1);
                next += arrival_every;
            }
            guest_world::frame(firms);
            ++frames;
        }
        state.PauseTiming();
        served = firms[0]->get_finished_order_count();
        guest_world::tear_down();
        state.ResumeTiming();
    }
    state.counters["frames"] = double(frames);
    state.counters["guests"] = guests;
    state.counters["orders_finished"] = served;
}

BENCHMARK(restaurant_day)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    KitDataCopy data(argc, argv, "bench_RestaurantDayBench", "zm_restaurant_day_bench");
    if (!data.ready) return 2;
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ms = reporter.time("restaurant_day/iterations:3");
    const double real_ms = double(frames) * guest_world::frame_ms;
    std::printf(
        "restaurant day 12:00-15:00, %d guests, %d orders finished, %lld frames: %.1f ms headless beside "
        "%.0f ms "
        "of real time = %.1f x real time (target: at least %.0f x)\n",
        guests, served, static_cast<long long>(frames), ms, real_ms, ms > 0 ? real_ms / ms : 0.0,
        target_ratio);
    if (served == 0) {
        std::fprintf(stderr, "no order was finished: the restaurant is not at work\n");
        return 1;
    }
    return 0;
}

// One frame of the people of 20 restaurants through Firm::process_units:
// the kit's "SandBoxPARIS" on the kit's sample data (ZM_SAMPLE_DATA, or the
// folder given as the first argument), each with a chef, a captain, a
// waiter, a kitchen porter, a receptionist and its guests (a party of three
// and a guest alone come in whenever fewer than four are inside), at game
// speed 1. Prints the frame's time beside the 20 ms frame of the main loop; the
// ratio is the share of one frame the restaurants' people take (target:
// under 5 %).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "GuestWorld.h"
#include "KitDataCopy.h"
#include "RunTimes.h"
#include "core/values/Misc.h"

namespace {

constexpr int restaurant_count = 20, least_guests = 4;
constexpr double target_percent = 5;

std::vector<Firm*> firms;
int finished = 0, guests = 0;

// Guests keep coming in.
void keep_busy() {
    for (Firm* f : firms)
        if (f->count_customers() < least_guests)
            guests += guest_world::add_party(*f, 3) + guest_world::add_party(*f, 1);
}

void people_frame(benchmark::State& state) {
    // Past the first searches: guests seated and served.
    for (int i = 0; i < 3000; ++i) {
        keep_busy();
        guest_world::frame(firms);
    }
    for (auto _ : state) {
        state.PauseTiming();
        keep_busy();
        state.ResumeTiming();
        guest_world::frame(firms);
    }
    finished = 0;
    for (const Firm* f : firms) finished += f->get_finished_order_count();
    state.counters["people"] = double(unit_array.get_live_count());
    state.counters["orders_finished"] = finished;
}

BENCHMARK(people_frame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    KitDataCopy data(argc, argv, "bench_RestaurantPeopleBench", "zm_restaurant_people_bench");
    if (!data.ready) return 2;
    misc.set_seed(11);
    if (!guest_world::set_up(restaurant_count, firms)) {
        std::fprintf(stderr, "the sample data lacks SandBoxPARIS or its building\n");
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ms = reporter.time("people_frame") / 1000.0;
    std::printf(
        "process_units of %d restaurants (chef, captain, waiter, porter, receptionist and guests each), %d "
        "guests in, "
        "%d "
        "orders finished: %.3f ms beside a frame of %u ms = %.2f %% of the frame (target: under %.0f %%)\n",
        restaurant_count, guests, finished, ms, guest_world::frame_ms, 100.0 * ms / guest_world::frame_ms,
        target_percent);
    guest_world::tear_down();
    if (finished == 0) {
        std::fprintf(stderr, "no order was finished: the restaurants are not at work\n");
        return 1;
    }
    return 0;
}

// The traffic lights' frame step: 200 junctions (size-4 roads joined by a
// size-2 road, on an 80 x 40 cell city), every controller in its holding row past its switch
// time with four cars on the junction road, the only one on a junction lane
// listed first, so every frame each controller reads all its cars and stays.
// Printed in microseconds a frame beside the limit, 0.5 % of a 20 ms frame
// (100 us); share_of_limit_% is the step's time over that limit.
#include <benchmark/benchmark.h>

#include <chrono>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "city/roads/TrafficLightArray.h"
#include "system/Sys.h"
#include "unit/streets/CarArray.h"

namespace {

constexpr double frame_ms = 20.0, frame_share_limit = 0.005;
constexpr int junctions = 200, cars_per_road = 4;

struct HeldJunctions {
    HeldJunctions() {
        road_res.init();
        const int16_t city = city_array.add_city(80, 40, 1);
        sys.speed = 1;
        sys.game_time = 1000;
        for (int n = 0; n < junctions; ++n) {
            Road* road =
                occupier_array
                    .get(occupier_array.add_road(city, int16_t(n % 20 * 4), int16_t(n / 20 * 4), 0x114A))
                    ->as_road();
            TrafficLight* controller = traffic_light_array.get(road->traffic_light_id);
            // The controller in the first arm's last wait, which holds.
            controller->phase = 3;
            controller->next_switch_time = 0;
            const RoadPiece* piece = road->get_car_piece();
            int8_t flagged = 0, plain = 0;
            for (int i = 1; i <= piece->get_segment_count(); ++i)
                (piece->get_segment(i)->junction_flag ? flagged : plain) = int8_t(i);
            car_array.add_car(road->id, flagged);
            for (int c = 1; c < cars_per_road; ++c) car_array.add_car(road->id, plain);
        }
    }
    ~HeldJunctions() {
        car_array.clear();
        traffic_light_array.deinit();
        occupier_array.deinit();
        city_array.deinit();
        road_res.deinit();
    }
};

void BM_ProcessHeldJunctions(benchmark::State& state) {
    HeldJunctions held;
    double total_us = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        traffic_light_array.process();
        const auto t1 = std::chrono::steady_clock::now();
        total_us += std::chrono::duration<double, std::micro>(t1 - t0).count();
    }
    // Still held: the step never let a phase go.
    if (traffic_light_array.get(1)->phase != 3) state.SkipWithError("a held phase moved on");
    const double per_frame = total_us / double(state.iterations());
    const double limit_us = frame_ms * 1000.0 * frame_share_limit;
    state.counters["us_per_frame"] = per_frame;
    state.counters["limit_us"] = limit_us;
    state.counters["share_of_limit_%"] = per_frame / limit_us * 100.0;
}

}  // namespace

BENCHMARK(BM_ProcessHeldJunctions)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

// The street traffic's frame step: 200 cars driving a ring of two-lane
// roads (size-2 pieces round a 48 x 48 cell city) with the density held at
// 200, so every frame each car looks ahead, moves and now and then changes
// road. Printed as the step's time per frame beside the limit of 1 % of a
// 20 ms frame (200 us); the ratio is the step's share of that limit.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "RunTimes.h"
#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "core/values/Misc.h"
#include "game/calendar/GameClock.h"
#include "system/Sys.h"
#include "unit/streets/CarArray.h"
#include "view/city/CityView.h"

namespace {

constexpr double frame_ms = 20.0, frame_share_limit = 0.01;
constexpr int car_count = 200;
constexpr int16_t side = 48;  // cells

void build_ring(int16_t city) {
    const int16_t last = side - 2;
    for (int16_t i = 2; i < last; i += 2) {
        occupier_array.add_road(city, i, 0, 0x2A);
        occupier_array.add_road(city, i, last, 0x2A);
        occupier_array.add_road(city, 0, i, 0x25);
        occupier_array.add_road(city, last, i, 0x25);
    }
    occupier_array.add_road(city, 0, 0, 0x26);
    occupier_array.add_road(city, last, 0, 0x2C);
    occupier_array.add_road(city, 0, last, 0x23);
    occupier_array.add_road(city, last, last, 0x29);
}

struct Traffic {
    Traffic() {
        road_res.init();
        city = city_array.add_city(side, side, 1);
        build_ring(city);
        sys.speed = 1;
        sys.game_time = 1000;
        game_clock.minute = 12 * 60;
        city_view.city_id = city;
        car_array.params.pre_count = car_count;
        misc.set_seed(11);
        City* c = city_array.get(city);
        // Cars spread over the ring's lanes, at most one a segment.
        for (int n = 1; n <= c->get_road_count() && car_array.size() < car_count; ++n) {
            Road* road = c->get_road(n);
            for (int s = 1; s <= road->get_car_piece()->get_segment_count() && car_array.size() < car_count;
                 ++s)
                car_array.add_car(road->id, int8_t(s));
        }
        car_array.last_generation = sys.game_time;
    }
    ~Traffic() {
        for (int32_t n = car_array.size(); n >= 1; --n) car_array.delete_car(n);
        car_array.clear();
        occupier_array.deinit();
        city_array.deinit();
        road_res.deinit();
    }
    int16_t city = 0;
};

Traffic* traffic = nullptr;

void BM_CarFrame(benchmark::State& state) {
    for (auto _ : state) {
        sys.game_time += 20;
        car_array.process(0);
    }
    const City* c = city_array.get(traffic->city);
    if (c->get_car_count() != car_count) state.SkipWithError("the car count changed");
    state.counters["cars"] = c->get_car_count();
    int moving = 0;
    for (int n = 1; n <= c->get_car_count(); ++n) moving += c->get_car(n)->speed > 0 ? 1 : 0;
    state.counters["moving"] = moving;
}

}  // namespace

BENCHMARK(BM_CarFrame)->Name("car_frame")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    Traffic world;
    traffic = &world;
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double per_frame_us = reporter.time("car_frame");
    const double limit_us = frame_ms * 1000.0 * frame_share_limit;
    std::printf(
        "one frame of %d cars: %.1f us beside the limit of 1 %% of a %.0f ms frame (%.0f us) = %.1f %% of "
        "the "
        "limit (target: under 100 %%)\n",
        car_count, per_frame_us, frame_ms, limit_us, 100.0 * per_frame_us / limit_us);
    traffic = nullptr;
    return 0;
}

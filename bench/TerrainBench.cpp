// Putting movers on the ground: every frame 500 cars and 1,000 walkers on a
// 32 x 32 cell city (hilly terrain, size-2 four-way junctions with their
// traffic lights, every fourth piece a bridge) each take
// get_plane_height_and_tilt with the roads flag at their point; in the second
// benchmark each also asks the junction under it its light rule (cars
// can_car_pass with their heading, walkers can_walker_cross). Printed in
// microseconds a frame beside the movers' limit, 5 % of a 20 ms frame
// (1,000 us); share_of_limit_% is the frame's time over that limit.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "city/roads/TrafficLightArray.h"
#include "core/values/Misc.h"

namespace {

constexpr double frame_ms = 20.0, frame_share_limit = 0.05;
constexpr int cells = 32;

struct Mover {
    float x, y, heading, dx, dy;
};

struct Ground {
    City* city = nullptr;
    std::vector<Mover> movers;

    Ground() {
        road_res.init();
        city = city_array.get(city_array.add_city(cells, cells, 1));
        for (int y = 0; y <= cells; ++y)
            for (int x = 0; x <= cells; ++x)
                city->get_vertex(int16_t(x), int16_t(y))->height = float((x * 7 + y * 13) % 40);
        int n = 0;
        for (int j = 0; j < cells; j += 2)
            for (int i = 0; i < cells; i += 2) {
                const int16_t id = (++n % 4)
                                       ? occupier_array.add_road(city->id, int16_t(i), int16_t(j), 0x2F)
                                       : occupier_array.add_bridge(city->id, int16_t(i), int16_t(j), 0x2F);
                Road* road = occupier_array.get(id)->as_road();
                if (BridgePiece* b = road->as_bridge()) b->set_corner_heights(60, 70, 65, 80);
            }
        misc.set_seed(11);
        for (int k = 0; k < 1500; ++k) {
            const float speed = k < 500 ? 9.0f : 1.5f;
            const float heading = float(misc.random(360)) * 0.017453292f;
            movers.push_back({float(misc.random(cells * 256)), float(misc.random(cells * 256)), heading,
                              speed * float(misc.random(3) - 1), speed * float(misc.random(3) - 1)});
        }
    }
    ~Ground() {
        traffic_light_array.deinit();
        occupier_array.deinit();
        city_array.deinit();
        road_res.deinit();
    }

    void step(float& sink, bool lights) {
        const float limit = float(cells * 256) - 1.0f;
        int k = 0;
        for (Mover& m : movers) {
            m.x += m.dx, m.y += m.dy;
            if (m.x < 0 || m.x > limit) m.dx = -m.dx, m.x += 2 * m.dx;
            if (m.y < 0 || m.y > limit) m.dy = -m.dy, m.y += 2 * m.dy;
            float z, across, along;
            city->get_plane_height_and_tilt(m.x, m.y, &z, m.heading, &across, &along, true);
            sink += z + across + along;
            if (lights) sink += ask_light(m, k++ < 500);
        }
    }
    // The rule of the junction under the mover: 1 when it may go on.
    float ask_light(const Mover& m, bool car) const {
        Occupier* o = occupier_array.get(*city->get_cell(int16_t(m.x / 256), int16_t(m.y / 256)));
        const Road* road = o ? o->as_road() : nullptr;
        if (!road) return 0;
        const bool go = car ? traffic_light_array.can_car_pass(road, m.heading * 57.29578f)
                            : traffic_light_array.can_walker_cross(road);
        return go ? 1.0f : 0.0f;
    }
};

void run_movers(benchmark::State& state, bool lights) {
    Ground ground;
    float sink = 0;
    double total_us = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        ground.step(sink, lights);
        const auto t1 = std::chrono::steady_clock::now();
        total_us += std::chrono::duration<double, std::micro>(t1 - t0).count();
    }
    benchmark::DoNotOptimize(sink);
    const double per_frame = total_us / double(state.iterations());
    const double limit_us = frame_ms * 1000.0 * frame_share_limit;
    state.counters["us_per_frame"] = per_frame;
    state.counters["limit_us"] = limit_us;
    state.counters["share_of_limit_%"] = per_frame / limit_us * 100.0;
}

void BM_MoversOnTheGround(benchmark::State& state) {
    run_movers(state, false);
}

void BM_MoversOnTheGroundAskingTheLights(benchmark::State& state) {
    run_movers(state, true);
}

}  // namespace

BENCHMARK(BM_MoversOnTheGround)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoversOnTheGroundAskingTheLights)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

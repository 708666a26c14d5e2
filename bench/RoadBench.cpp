// The road tables and the traffic on them. RoadRes::init builds all 168
// pieces at start-up, printed in ms beside its 2 ms share of the 500 ms the
// start-up may take. Then 500 cars and 1,000 walkers move on a closed 32 x 32
// cell network of size-2 pieces (crossings inside, T junctions on the edges,
// bends in the corners): every frame each evaluates its segment, and at a
// segment's end asks locate_mover and advance_mover for the next; printed in
// microseconds a frame beside its limit, 2 % of a 20 ms frame (400 us).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "core/values/Misc.h"

namespace {

constexpr double startup_limit_ms = 2.0, frame_ms = 20.0, frame_share_limit = 0.02;
constexpr int pieces_a_side = 16;  // size-2 pieces: 32 x 32 cells

void BM_RoadResInit(benchmark::State& state) {
    double total_ms = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        road_res.init();
        const auto t1 = std::chrono::steady_clock::now();
        total_ms += std::chrono::duration<double, std::milli>(t1 - t0).count();
        state.PauseTiming();
        road_res.deinit();
        state.ResumeTiming();
    }
    const double per_init = total_ms / double(state.iterations());
    state.counters["init_ms"] = per_init;
    state.counters["limit_ms"] = startup_limit_ms;
    state.counters["share_of_limit_%"] = per_init / startup_limit_ms * 100.0;
}

struct Mover {
    Road* road;
    int8_t segment;
    float distance, speed;
    bool car;
};

struct Network {
    std::vector<int16_t> roads;
    std::vector<Mover> movers;

    Network() {
        road_res.init();
        const int16_t city = city_array.add_city(2 * pieces_a_side, 2 * pieces_a_side, 1);
        for (int j = 0; j < pieces_a_side; ++j)
            for (int i = 0; i < pieces_a_side; ++i) {
                int sides = 0;
                if (j > 0) sides |= 1;
                if (i < pieces_a_side - 1) sides |= 2;
                if (j < pieces_a_side - 1) sides |= 4;
                if (i > 0) sides |= 8;
                roads.push_back(occupier_array.add_road(city, int16_t(2 * i), int16_t(2 * j), 0x20 | sides));
            }
        misc.set_seed(7);
        for (int n = 0; n < 1500; ++n) {
            Mover m{};
            m.car = n < 500;
            m.road = occupier_array.get(roads[size_t(misc.random(int(roads.size())))])->as_road();
            const RoadPiece* p = m.car ? m.road->get_car_piece() : m.road->get_walker_piece();
            m.segment = int8_t(1 + misc.random(p->get_segment_count()));
            m.speed = m.car ? 9.0f : 1.5f;
            movers.push_back(m);
        }
    }
    ~Network() {
        occupier_array.deinit();
        city_array.deinit();
        road_res.deinit();
    }

    // One frame; the number of segment changes.
    int step(float& sink) {
        int changes = 0;
        for (Mover& m : movers) {
            const RoadPiece* p = m.car ? m.road->get_car_piece() : m.road->get_walker_piece();
            const RoadSegment* s = p->get_segment(m.segment);
            m.distance += m.speed;
            sink += s->x_at(m.distance) + s->y_at(m.distance) + s->heading_at(m.distance);
            if (m.distance < s->length) continue;
            Road* next = m.road->locate_mover(m.segment, m.car, true);
            if (!next) {  // cannot happen on a closed network
                m.distance = 0;
                continue;
            }
            const float x = float(m.road->cell_x * 256) + s->x_at(s->length);
            const float y = float(m.road->cell_y * 256) + s->y_at(s->length);
            const int8_t n = next->advance_mover(x, y, s->heading_at(s->length), m.car, true);
            if (n) m.road = next, m.segment = n;
            m.distance = 0;
            ++changes;
        }
        return changes;
    }
};

void BM_MoversOnRoads(benchmark::State& state) {
    Network net;
    float sink = 0;
    int64_t changes = 0;
    double total_us = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        changes += net.step(sink);
        const auto t1 = std::chrono::steady_clock::now();
        total_us += std::chrono::duration<double, std::micro>(t1 - t0).count();
    }
    benchmark::DoNotOptimize(sink);
    const double per_frame = total_us / double(state.iterations());
    state.counters["us_per_frame"] = per_frame;
    state.counters["limit_us"] = frame_ms * 1000.0 * frame_share_limit;
    state.counters["share_of_20ms_frame_%"] = per_frame / (frame_ms * 1000.0) * 100.0;
    state.counters["segment_changes_per_frame"] = double(changes) / double(state.iterations());
}

}  // namespace

BENCHMARK(BM_RoadResInit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoversOnRoads)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

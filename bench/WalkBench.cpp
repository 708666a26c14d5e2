// One frame of 300 people walking: 100 on each of three storeys of 60 x 40
// cells with tables in rows, each sent to a random free spot again whenever
// its walk ends, at game speeds 1 and 4 (at 4 a frame's distance is walked in
// passes of at most 15 units, as the restaurants split it). Prints each
// frame's time beside a frame of 20 ms; the ratio is the share of the frame
// the walking takes (target: under 5 %).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "RunTimes.h"
#include "core/values/Misc.h"
#include "game/tables/UnitConstants.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "system/Sys.h"
#include "unit/PathFinder.h"
#include "unit/UnitArray.h"
#include "unit/UnitOrders.h"

namespace {

constexpr double frame_ms = 20, target_percent = 5;
constexpr int width = 60, height = 40, storeys = 3, per_storey = 100;

struct Crowd {
    std::vector<Unit*> units;
    Crowd() {
        sys.frame_ms = uint32_t(frame_ms);
        sys.frame_rate = 50;
        sys.now = 1000;
        walk_run_mult = 400;  // 8 units a frame at speed 1
        for (int s = 1; s <= storeys; ++s) {
            Floor* f = floor_array.get(floor_array.create_floor(0, int16_t(s), width, height));
            f->set_cell_kind(0, 0, width - 1, height - 1, cell::OPEN);
            for (int y = 6; y + 1 < height - 2; y += 7)
                for (int x = 6; x + 1 < width - 2; x += 7)
                    f->set_cell_kind(x, y, x + 1, y + 1, cell::BLOCKED_ITEM);
            for (int i = 0; i < per_storey; ++i) {
                int16_t x = 0, y = 0;
                if (!f->find_random_free_spot(x, y, -1)) continue;
                units.push_back(unit_array.get(f->add_unit(Unit::type_customer, x, y, {}, 0, 0)));
            }
        }
    }
    ~Crowd() {
        unit_array.clear();
        floor_array.delete_all();
        path_finder.free();
    }
    static void send(Unit& u) {
        int16_t x = 0, y = 0;
        if (u.get_floor()->find_random_free_spot(x, y, -1))
            u.move_to(UnitDestination(ORDER_MOVE, 0, x, y, 0));
    }
    void frame(float sub_step) {
        for (Unit* u : units) {
            if (!u->destination.holds_order() && !u->has_pending_destination()) send(*u);
            float left = u->get_walk_speed();
            unit_array.set_walk_sub_step(sub_step > 0 ? std::min(sub_step, left) : 0);
            u->process_frame();
            while (sub_step > 0 && u->move_again && (left -= sub_step) > 0) {
                unit_array.set_walk_sub_step(std::min(sub_step, left));
                u->move_again = 0;
                u->process_order();
            }
        }
        unit_array.set_walk_sub_step(0);
        sys.now += sys.frame_ms;
    }
};

void walk(benchmark::State& state, int speed) {
    Crowd crowd;
    sys.speed = int16_t(speed);
    const float sub_step = speed == 1 ? 0 : UnitArray::max_walk_sub_step;
    // Past the first searches: every unit under way.
    for (int i = 0; i < 50; ++i) crowd.frame(sub_step);
    for (auto _ : state) crowd.frame(sub_step);
    if (crowd.units.size() != size_t(storeys * per_storey)) state.SkipWithError("the crowd is not all there");
}

void walk_speed_1(benchmark::State& state) {
    walk(state, 1);
}
void walk_speed_4(benchmark::State& state) {
    walk(state, 4);
}

BENCHMARK(walk_speed_1)->Unit(benchmark::kMicrosecond);
BENCHMARK(walk_speed_4)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* name : {"walk_speed_1", "walk_speed_4"}) {
        const double ms = reporter.time(name) / 1000.0;
        std::printf(
            "%s: 300 people walking, %.3f ms beside a frame of %.0f ms = %.2f %% of the frame (under %.0f "
            "%%)\n",
            name, ms, frame_ms, 100.0 * ms / frame_ms, target_percent);
    }
    return 0;
}

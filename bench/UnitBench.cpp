// One frame of 300 people on three storeys (customers, chefs, captains,
// waiters, kitchen porters and receptionists, each with its default task,
// some turning their heads): Unit::process_frame for each, as a
// restaurant's unit processing runs it; nobody walks. Prints the time beside the 20 ms frame of the main
// loop; the ratio is the share of one frame the people take (target: under 2 %).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "RunTimes.h"
#include "interior/ByteGrid.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "system/Sys.h"
#include "unit/UnitArray.h"

namespace {

constexpr double frame_ms = 20.0;
constexpr int storeys = 3, units_per_storey = 100, side = 64;

std::vector<Unit*> set_up_storeys() {
    sys.speed = 1;
    sys.frame_ms = 20;
    const int16_t types[] = {Unit::type_customer,       Unit::type_customer, Unit::type_customer,
                             Unit::type_customer,       Unit::type_chef,     Unit::type_server,
                             Unit::type_kitchen_porter, Unit::type_captain,  Unit::type_customer,
                             Unit::type_receptionist};
    std::vector<Unit*> people;
    for (int storey = 1; storey <= storeys; ++storey) {
        Floor* f = floor_array.get(floor_array.create_floor(0, int16_t(storey), side, side));
        f->set_cell_kind(0, 0, side - 1, side - 1, cell::OPEN);
        for (int n = 0; n < units_per_storey; ++n) {
            Unit* u = unit_array.get(
                f->add_unit(types[n % 10], int16_t(2 + 3 * (n % 20)), int16_t(2 + 3 * (n / 20)), {}, 0, 0));
            if (n % 4 == 0) u->head_target[0] = 0.5f;
            people.push_back(u);
        }
    }
    return people;
}

void process_frames(benchmark::State& state) {
    const std::vector<Unit*> people = set_up_storeys();
    for (auto _ : state) {
        for (Unit* u : people) u->process_frame();
        benchmark::ClobberMemory();
    }
    if (people.size() != storeys * units_per_storey || people.back()->task.task_id == 0)
        state.SkipWithError("the people are not all there with their tasks");
}

BENCHMARK(process_frames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ms = reporter.time("process_frames") / 1000.0;
    std::printf(
        "Unit::process_frame of %d units on %d storeys: %.4f ms beside the %.0f ms "
        "frame of the main loop = %.4f %% of a frame (target: under 2 %%)\n",
        storeys * units_per_storey, storeys, ms, frame_ms, 100.0 * ms / frame_ms);
    floor_array.delete_all();
    unit_array.clear();
    return 0;
}

// Setting up a restaurant: `Firm::init` of the kit map's two-storey
// restaurant ("NOSTRA" on a 2 x 2 "REST01") on the kit's sample data
// (ZM_SAMPLE_DATA, or the folder given as the first argument): its two
// floors, the menu, the entrance, and the template's rooms and items. Prints
// the time beside the 20 ms frame of the main loop; the ratio is the share
// of one frame a restaurant's set-up takes (target: under one frame).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "RunTimes.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/FirmFileArray.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/money/GroupArray.h"
#include "game/world/BuildingRes.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"

namespace {

constexpr double frame_ms = 20.0;

int16_t building_type = 0, firm_template = 0;

bool set_up_world() {
    game_play_res.load(game_play_res_path, 0);
    Firm::load_rating_constants();
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    building_res.init();
    room_res.init();
    item_res.init();
    firm_file_array.load();
    group_array.add_group(1, "You");
    city_array.add_city(16, 12, 0);
    building_type = int16_t(building_res.find_building("REST01"));
    firm_template = int16_t(firm_file_array.find("NOSTRA"));
    return building_type && firm_template;
}

void tear_down_world() {
    occupier_array.deinit();
    firm_array.clear();
    floor_array.delete_all();
    room_array.delete_all();
    item_array.delete_all();
    food_menu_array.delete_all();
    city_array.deinit();
    group_array.delete_all();
    firm_file_array.clear();
    item_res.deinit();
    room_res.deinit();
    building_res.deinit();
    game_set.deinit();
    game_play_res.deinit();
}

// The set-up alone is timed; the restaurant is taken down between runs.
void firm_init_two_storeys(benchmark::State& state) {
    int rooms = 0, items = 0;
    for (auto _ : state) {
        const int16_t id = occupier_array.add_firm(1, 4, 4, 0, building_type, 2, 2, 1, 3, 1, 4, "Bench", 0,
                                                   firm_template, 0);
        state.PauseTiming();
        const Firm* f = occupier_array.get(id)->as_firm();
        rooms = f->get_room_count();
        items = f->count_items(0, 0);
        occupier_array.remove(id);
        state.ResumeTiming();
    }
    state.counters["rooms"] = rooms;
    state.counters["items"] = items;
}

BENCHMARK(firm_init_two_storeys)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    const char* data = argc > 1 && argv[1][0] != '-' ? argv[1] : std::getenv("ZM_SAMPLE_DATA");
    if (!data || chdir(data) != 0) {
        std::fprintf(stderr, "usage: bench_FirmInitBench SAMPLE_DATA_DIR (or set ZM_SAMPLE_DATA)\n");
        return 2;
    }
    setenv("ZM_MSGBOX", "stderr", 0);
    if (!set_up_world()) {
        std::fprintf(stderr, "the sample data lacks the building REST01 or the template NOSTRA\n");
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ms = reporter.time("firm_init_two_storeys") / 1000.0;
    std::printf(
        "Firm::init of a two-storey restaurant with its template: %.4f ms beside the %.0f ms frame of the "
        "main loop = %.3f of a frame (target: under 1)\n",
        ms, frame_ms, ms / frame_ms);
    tear_down_world();
    return 0;
}

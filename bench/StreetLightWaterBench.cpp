// The street lights' and the water's work of one frame of city processing.
// StreetLightArray::process over 500 lamps (half of a flickering type) with
// the clock running through dusk, printed in ms a frame beside its 0.1 ms
// limit; WaterSys::scroll over 20 surfaces of 32 x 32 cells, rewriting
// their coordinates and heights in place, printed in ms a frame beside its
// 1 ms limit. share_of_limit_% is the frame's time over its limit.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ScratchFolder.h"
#include "city/CityArray.h"
#include "city/scenery/StreetLightArray.h"
#include "city/scenery/StreetLightRes.h"
#include "city/scenery/WaterArray.h"
#include "city/scenery/WaterSys.h"
#include "core/data/GameSet.h"
#include "game/calendar/GameClock.h"
#include "system/Sys.h"
#include "writers/DataWriters.h"
#include "writers/ModelWriters.h"

namespace {

constexpr double lamp_limit_ms = 0.1, water_limit_ms = 1.0;

struct Folder {
    ScratchFolder scratch{"zm_lampwater_bench", true};
    std::string dir = scratch.string();
    Folder() {
        if (!scratch.entered()) std::abort();
    }
};

void report(benchmark::State& state, double total_ms, double limit_ms) {
    const double per_frame = total_ms / double(state.iterations());
    state.counters["frame_ms"] = per_frame;
    state.counters["limit_ms"] = limit_ms;
    state.counters["share_of_limit_%"] = per_frame / limit_ms * 100.0;
}

void BM_StreetLightProcess(benchmark::State& state) {
    Folder folder;
    writers::DbfWriter table;
    table.field("NAME", 'C', 32).field("FLICKER", 'C', 1);
    for (const char* f : {"GLOWX", "GLOWY", "GLOWZ", "GLOWW", "GLOWH"}) table.field(f, 'N', 8, 2);
    table.field("GLOWMODE", 'C', 5);
    table.row({"STEADY", "N", "20", "0", "300", "120", "120", "xyz"});
    table.row({"FLICKER", "Y", "0", "0", "300", "90", "60", "yzOnZ"});
    for (const char* name : {"STEADY", "FLICKER"})
        writers::save(folder.dir + "/MODEL/EXTERIOR/SLIGHT/" + name + ".SMO",
                      writers::street_light_smo(name, 0xFF808080u));
    writers::save(folder.dir + "/RESOURCE/STD.SET",
                  writers::make_data_set("STD", "bench", {{"SLIGHT", table.bytes()}}));
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    street_light_res.init();
    const int16_t city = city_array.add_city(16, 16);
    for (int i = 0; i < 500; ++i) {
        StreetLight* lamp = street_light_array.get(street_light_array.add_light(city));
        lamp->init(Vector3{float(i % 25) * 100, float(i / 25) * 100, 0}, 0.0f, int16_t(1 + i % 2));
    }
    double total_ms = 0;
    float minute = 1138.0f;
    for (auto _ : state) {
        // Two minutes either side of dusk, a thirtieth of a minute a frame.
        minute += 1.0f / 30.0f;
        if (minute > 1142.0f) minute = 1138.0f;
        game_clock.minute = minute;
        const auto t0 = std::chrono::steady_clock::now();
        street_light_array.process();
        const auto t1 = std::chrono::steady_clock::now();
        total_ms += std::chrono::duration<double, std::milli>(t1 - t0).count();
        benchmark::DoNotOptimize(street_light_array.get(2)->is_lit());
    }
    report(state, total_ms, lamp_limit_ms);
    street_light_array.deinit();
    city_array.deinit();
    street_light_res.deinit();
    game_set.deinit();
}

void BM_WaterScroll(benchmark::State& state) {
    const int16_t city = city_array.add_city(64, 64);
    water_sys.init();
    water_sys.set_view_values();
    for (int i = 0; i < 20; ++i) {
        const float x = float(i % 5) * 3000, y = float(i / 5) * 3000;
        water_sys.create_water(city, WaterDesc::river(WaterBox{x, y, 0, x + 2048, y + 2048, 0}, 32, 32));
    }
    water_sys.create_meshes(city);
    if (water_sys.get_built_count() != 20) state.SkipWithError("the surfaces were not built");
    sys.game_step = 20;
    double total_ms = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        water_sys.scroll(city);
        const auto t1 = std::chrono::steady_clock::now();
        total_ms += std::chrono::duration<double, std::milli>(t1 - t0).count();
    }
    report(state, total_ms, water_limit_ms);
    water_sys.deinit();
    water_array.deinit();
    city_array.deinit();
}

BENCHMARK(BM_StreetLightProcess)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WaterScroll)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

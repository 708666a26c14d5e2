// The cities in a saved game: four cities of 100 x 100 cells with 60
// restaurants, 2,000 roads (every fourth with two cars), 500 decorations
// with a texture replacement each and 200 lamps, with the water, traffic
// lights, city view and city boxes sections, written to a file and read back
// into the emptied arrays. Each figure is printed beside the 200 ms that
// saving or loading these sections may take; the ratio is the share of that
// limit used.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "RunTimes.h"
#include "SectionFiles.h"
#include "city/CityArray.h"
#include "city/CityBoxArray.h"
#include "city/OccupierArray.h"
#include "city/decor/DecorArray.h"
#include "city/decor/DecorRes.h"
#include "city/roads/Road.h"
#include "city/roads/TrafficLightArray.h"
#include "city/scenery/StreetLightArray.h"
#include "city/scenery/WaterArray.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "save/CitySections.h"
#include "save/SaveSections.h"

namespace fs = std::filesystem;
namespace ss = save_sections;

namespace {

constexpr double limit_ms = 200.0;
constexpr int city_count = 4, side = 100, firm_count = 60, road_count = 2000, decor_count = 500,
              lamp_count = 200;

const ss::Section sections[] = {
    {"city_array", ss::save_cities, ss::load_cities},
    {"water_array", ss::save_water, ss::load_water},
    {"firm_array", ss::save_firm_ids, ss::load_firm_ids},
    {"occupier_array", ss::save_occupiers, ss::load_occupiers},
    {"street_light_array", ss::save_street_lights, ss::load_street_lights},
    {"traffic_light_array", ss::save_traffic_lights, ss::load_traffic_lights},
    {"decor_array", ss::save_decors, ss::load_decors},
    {"city_view", ss::save_city_view, ss::load_city_view},
    {"city_box_array", ss::save_city_boxes, ss::load_city_boxes},
};
constexpr int section_count = int(sizeof sections / sizeof sections[0]);

// Cities and their objects entered straight into the arrays, as a load does.
void fill_cities() {
    fs::create_directories("MODEL/EXTERIOR/DECOR");
    std::fclose(std::fopen("MODEL/EXTERIOR/DECOR/TREE.SMO", "wb"));
    for (int c = 1; c <= city_count; ++c) {
        City* city = city_array.get(city_array.add_city(side, side, 0));
        city->create_scene();
    }
    for (int n = 0; n < road_count; ++n) {
        Occupier* o = OccupierArray::create_kind(OCCUPIER_ROAD);
        Road* road = o->as_road();
        road->init(int16_t(1 + n % city_count), int16_t(n % side), int16_t(n / side % side), 0x11);
        if (n % 4 == 0) road->add_car(n), road->add_car(n + 1);
        road->id = occupier_array.add_loaded(o);
        city_array.get(road->city_id)->add_road(road->id);
    }
    for (int n = 0; n < firm_count; ++n) {
        Occupier* o = OccupierArray::create_kind(OCCUPIER_FIRM);
        o->set_position(int16_t(1 + n % city_count), int16_t(3 * (n % 30)), 60);
        o->id = occupier_array.add_loaded(o);
        firm_array.add(o->id);
    }
    DecorInfo* tree = decor_info_array.look_up("TREE", DecorRes::default_folder);
    for (int n = 0; n < decor_count; ++n) {
        Decor* d = decor_array.get(decor_array.add_decor(int16_t(1 + n % city_count), 0, tree));
        d->set_texture("bark", "birch");
    }
    for (int n = 0; n < lamp_count; ++n)
        street_light_array.get(street_light_array.add_light(int16_t(1 + n % city_count)))
            ->init(Vector3{float(n * 100), 50, 0}, 0, 1);
}

void save_cities(benchmark::State& state) {
    for (auto _ : state)
        if (!save_sections_to("CITY.BIN", sections, section_count)) state.SkipWithError("not saved");
}
BENCHMARK(save_cities)->Unit(benchmark::kMillisecond);

void load_cities(benchmark::State& state) {
    if (!save_sections_to("CITY.BIN", sections, section_count)) std::abort();
    for (auto _ : state) {
        state.PauseTiming();
        ss::empty_city_arrays();
        state.ResumeTiming();
        if (!load_sections_from("CITY.BIN", sections, section_count)) state.SkipWithError("not loaded");
    }
    if (city_array.size() != city_count || occupier_array.size() != road_count + firm_count ||
        decor_array.size() != decor_count || street_light_array.size() != lamp_count)
        state.SkipWithError("the cities did not come back");
}
BENCHMARK(load_cities)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return run_section_benchmarks(
        argc, argv, "zm_city_save_bench", limit_ms,
        {
            {"save_cities",
             "saving four 100 x 100 cities, 60 restaurants, 2,000 roads, 500 decorations, 200 lamps"},
            {"load_cities", "loading them into the emptied arrays"},
        },
        [] { fill_cities(); }, [] { ss::empty_city_arrays(); });
}

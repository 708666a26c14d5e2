// A large whole game saved and loaded through GameFile (header, the forty
// sections, LZW packing, the file on disk): four cities of 100 x 100 cells
// with 60 restaurants, 2,000 roads, 500 decorations and 200 lamps; 120
// storeys with 8,000 items; 3,000 units of every class (chefs with
// experience and a title, waiters with a queue, customers with orders
// lists, every unit with a walk path). The save and the load are each
// printed beside the 500 ms a whole save or load may take (the ratio is
// the share of that limit used), the unpacked and packed sizes beside 10
// MB, and the process's peak memory before and after the loads.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "RunTimes.h"
#include "ScratchFolder.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/decor/DecorArray.h"
#include "city/decor/DecorRes.h"
#include "city/roads/Road.h"
#include "city/scenery/StreetLightArray.h"
#include "core/data/GameSet.h"
#include "core/memory/File.h"
#include "core/values/Date.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "game/calendar/GameClock.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "save/CitySections.h"
#include "save/GameFile.h"
#include "save/SaveSections.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitServer.h"
#include "writers/GameTables.h"

namespace fs = std::filesystem;
namespace ss = save_sections;

namespace {

constexpr double limit_ms = 500.0, size_limit_mb = 10.0;
constexpr int city_count = 4, side = 100, firm_count = 60, road_count = 2000, decor_count = 500,
              lamp_count = 200, storeys = 2, item_count = 8000, unit_count = 3000;
constexpr int floor_count = firm_count * storeys;
constexpr int16_t unit_types[] = {1, 1, 1, 1, 2, 5, 7, 9, 11, 12};
constexpr const char* save_name = "SAVE\\ZM0001.SAV";

void open_tables() {
    const std::vector<std::pair<int, int>> records = {{1, 1}, {2, 7}, {10, 1}, {13, 1}, {18, 117}, {5, 53}};
    const writers::Bytes set = writers::item_kind_set(records);
    fs::create_directories("RESOURCE");
    fs::create_directories("SAVE");
    std::FILE* f = std::fopen("RESOURCE/STD.SET", "wb");
    std::fwrite(set.data(), 1, set.size(), f);
    std::fclose(f);
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    room_res.init();
    item_res.init();
}

void fill_cities() {
    fs::create_directories("MODEL/EXTERIOR/DECOR");
    std::fclose(std::fopen("MODEL/EXTERIOR/DECOR/TREE.SMO", "wb"));
    for (int c = 1; c <= city_count; ++c) city_array.get(city_array.add_city(side, side, 0))->create_scene();
    for (int n = 0; n < road_count; ++n) {
        Occupier* o = OccupierArray::create_kind(OCCUPIER_ROAD);
        Road* road = o->as_road();
        road->init(int16_t(1 + n % city_count), int16_t(n % side), int16_t(n / side % side), 0x11);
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
    for (int n = 0; n < decor_count; ++n)
        decor_array.get(decor_array.add_decor(int16_t(1 + n % city_count), 0, tree))->set_texture("bark", "birch");
    for (int n = 0; n < lamp_count; ++n)
        street_light_array.get(street_light_array.add_light(int16_t(1 + n % city_count)))
            ->init(Vector3{float(n * 100), 50, 0}, 0, 1);
}

void fill_interiors() {
    for (int n = 0; n < floor_count; ++n) {
        Floor& floor = *floor_array.get(floor_array.create_floor(0, int16_t(1 + n % storeys), 40, 30));
        Room& room = *room_array.get(room_array.add_room());
        room.floor_id = floor.id;
        room.x2 = 39, room.y2 = 29;
        floor.get_list(0).add(&room.id);
        const int per_floor = item_count / floor_count + (floor.id <= item_count % floor_count ? 1 : 0);
        for (int i = 0; i < per_floor; ++i) {
            Item* item = ItemArray::create_item(1 + i % 6);
            const int32_t id = item_array.enter(item);
            item->floor_id = floor.id;
            item->x1 = item->x2 = int16_t(i % 40), item->y1 = item->y2 = int16_t(i / 40);
            floor.get_list(4).add(&id);
        }
    }
}

void fill_units() {
    for (int n = 0; n < unit_count; ++n) {
        Unit& u = *unit_array.get(unit_array.add_unit(unit_types[n % 10]));
        u.floor_id = int16_t(1 + n % floor_count);
        u.pos_x = float(16 * (n % 38)), u.pos_y = float(16 * (n / 38 % 28));
        uint8_t block[Unit::block_size];
        u.pack_block(block);
        block[587] = 10;  // a walk path of ten entries
        u.unpack_block(block);
        if (UnitChef* chef = u.as_chef()) {
            chef->add_recipe_experience(3, 40);
            chef->add_recipe_experience(7, 60);
            chef->add_title("The city's spring contest");
        }
        if (UnitServer* waiter = u.as_server()) waiter->set_order_capacity(4);
    }
}

void empty_model() {
    unit_array.clear();
    ss::empty_city_arrays();
    item_array.delete_all();
    floor_array.delete_all();
    room_array.delete_all();
}

// The first section of the body that does not read back, for the error.
std::string failing_section() {
    File out;
    out.create_memory(1);
    if (!GameFile::write_body(out)) return "the body did not write";
    File in;
    in.open_memory(out.take_memory(), 1);
    empty_model();
    for (int part = 1; part <= 2; ++part) {
        const ss::Section* list = part == 1 ? ss::part1 : ss::part2;
        const int count = part == 1 ? ss::part1_count : ss::part2_count;
        for (int i = 0; i < count; ++i) {
            int32_t marker = 0;
            if (!in.read(&marker, 4) || !list[i].load(in)) return list[i].name;
        }
    }
    return "none";
}

double peak_mb() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_maxrss) / 1024.0;
}

size_t unpacked_size = 0, packed_size = 0;
double peak_before_load = 0, peak_after_load = 0;

void save_game(benchmark::State& state) {
    for (auto _ : state) {
        GameFile g(save_name);
        if (!g.save("A large game")) state.SkipWithError("not saved");
    }
    packed_size = size_t(fs::file_size("SAVE/ZM0001.SAV"));
    const GameFile g(save_name);
    std::vector<uint8_t> body;
    g.unpack(body);
    unpacked_size = body.size();
}
BENCHMARK(save_game)->Unit(benchmark::kMillisecond);

void load_game(benchmark::State& state) {
    GameFile first(save_name);
    if (!first.save("A large game")) std::abort();
    peak_before_load = peak_mb();
    for (auto _ : state) {
        state.PauseTiming();
        empty_model();
        state.ResumeTiming();
        GameFile g(save_name);
        if (!g.load(0)) {
            state.SkipWithError(("not loaded: " + failing_section()).c_str());
            break;
        }
    }
    peak_after_load = peak_mb();
    if (unit_array.get_live_count() != unit_count || city_array.size() != city_count ||
        floor_array.size() != floor_count)
        state.SkipWithError("the game did not come back");
}
BENCHMARK(load_game)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    ScratchFolder folder("zm_game_save_bench", true);
    if (!folder.entered()) return 2;
    // A valid clock, as a game in play has.
    game_clock.today = Date::julian_date(2002, 3, 4);
    game_clock.day = 4;
    game_clock.month = 3;
    game_clock.year = 2002;
    game_clock.minute = 600;
    open_tables();
    fill_cities();
    fill_interiors();
    fill_units();
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [name, what] : {std::pair<const char*, const char*>{"save_game", "saving the large game"},
                                     {"load_game", "loading it into the emptied model"}}) {
        const double ms = reporter.time(name);
        std::printf("%s: %.2f ms beside the limit of %.0f ms = %.1f %% of the limit\n", what, ms, limit_ms,
                    100.0 * ms / limit_ms);
    }
    const double mb = 1024.0 * 1024.0;
    std::printf("unpacked file: %.2f MB beside the limit of %.0f MB = %.1f %% of the limit\n",
                double(unpacked_size) / mb, size_limit_mb, 100.0 * double(unpacked_size) / mb / size_limit_mb);
    std::printf("packed file: %.2f MB beside the limit of %.0f MB = %.1f %% of the limit\n",
                double(packed_size) / mb, size_limit_mb, 100.0 * double(packed_size) / mb / size_limit_mb);
    std::printf("peak memory of the process: %.1f MB before the loads, %.1f MB after them (%.1f MB more)\n",
                peak_before_load, peak_after_load, peak_after_load - peak_before_load);
    empty_model();
    return 0;
}

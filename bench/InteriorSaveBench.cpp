// The interiors in a saved game: 60 restaurants of two storeys (120 floors
// of 40 x 30 cells, four rooms each) holding 8,000 items of every kind the
// factory makes, a placed set on each floor and a food lift in each
// restaurant, written to a file and read back into the emptied arrays.
// Each figure is printed beside the 100 ms that saving or loading these
// sections may take; the ratio is the share of that limit used.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "RunTimes.h"
#include "SectionFiles.h"
#include "core/data/GameSet.h"
#include "core/memory/File.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/goods/FoodLiftArray.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemKinds.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "save/InteriorSections.h"
#include "writers/GameTables.h"

namespace fs = std::filesystem;
namespace ss = save_sections;

namespace {

constexpr double limit_ms = 100.0;
constexpr int restaurant_count = 60, storeys = 2, item_count = 8000, rooms_per_floor = 4;
constexpr int floor_count = restaurant_count * storeys;

// One ITEM record of each kind the factory makes, and a plain one.
constexpr int kinds[][2] = {{1, 1},  {2, 6},  {2, 7},   {5, 54}, {5, 53}, {6, 56},   {7, 3},    {8, 60},
                            {9, 64}, {10, 1}, {12, 78}, {13, 1}, {14, 1}, {15, 109}, {18, 117}, {19, 1}};
constexpr int record_count = int(sizeof kinds / sizeof kinds[0]);

using Section = int (*)(File&);
constexpr Section saves[] = {ss::save_items, ss::save_floors, ss::save_rooms, ss::save_placed_rooms,
                             ss::save_food_lifts};
constexpr Section loads[] = {ss::load_items, ss::load_floors, ss::load_rooms, ss::load_placed_rooms,
                             ss::load_food_lifts};

void open_tables() {
    std::vector<std::pair<int, int>> records;
    for (const auto& k : kinds) records.emplace_back(k[0], k[1]);
    const writers::Bytes set = writers::item_kind_set(records);
    fs::create_directories("RESOURCE");
    std::FILE* f = std::fopen("RESOURCE/STD.SET", "wb");
    std::fwrite(set.data(), 1, set.size(), f);
    std::fclose(f);
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    room_res.init();
    item_res.init();
}

void fill_interiors() {
    for (int r = 1; r <= restaurant_count; ++r) {
        const int16_t lift = food_lift_array.create_lift(int16_t(r));
        for (int s = 1; s <= storeys; ++s) {
            Floor& floor = *floor_array.get(floor_array.create_floor(0, int16_t(s), 40, 30));
            for (int n = 0; n < rooms_per_floor; ++n) {
                Room& room = *room_array.get(room_array.add_room());
                room.floor_id = floor.id;
                room.x1 = int16_t(10 * n), room.x2 = int16_t(10 * n + 9), room.y1 = 0, room.y2 = 29;
                floor.get_list(0).add(&room.id);
            }
            const int32_t set = placed_room_array.add_record();
            floor.get_list(3).add(&set);
            const int per_floor = item_count / floor_count + (floor.id <= item_count % floor_count ? 1 : 0);
            for (int i = 0; i < per_floor; ++i) {
                Item* item = ItemArray::create_item(1 + i % record_count);
                const int32_t id = item_array.enter(item);
                item->floor_id = floor.id;
                item->x1 = item->x2 = int16_t(i % 40), item->y1 = item->y2 = int16_t(i / 40);
                floor.get_list(4).add(&id);
                if (ItemFoodLift* l = item->as_food_lift()) {
                    l->lift_id = lift;
                    if (food_lift_array.get(lift)->get_item_count() < s)
                        food_lift_array.get(lift)->add_item_id(id);
                }
                if (i < PlacedRoom::max_items) placed_room_array.get(set)->items[i] = id;
            }
            placed_room_array.get(set)->item_count = PlacedRoom::max_items;
        }
    }
}

void empty_interiors() {
    item_array.delete_all();
    floor_array.delete_all();
    room_array.delete_all();
    placed_room_array.delete_all();
    food_lift_array.delete_all();
}

// As a saved game does: the sections built in memory and written at once,
// the file read at once and parsed in memory.
int save_all(const char* name) {
    File f;
    f.create_memory(1);
    for (Section s : saves)
        if (!s(f)) return 0;
    const std::vector<uint8_t> bytes = f.take_memory();
    File out;
    out.create(name, 0, 0);
    return out.write(bytes.data(), uint32_t(bytes.size()));
}

int load_all(const char* name) {
    File f;
    f.open_memory(File::read_whole(name), 1);
    for (Section s : loads)
        if (!s(f)) return 0;
    return 1;
}

void save_interiors(benchmark::State& state) {
    for (auto _ : state)
        if (!save_all("INTERIOR.BIN")) state.SkipWithError("not saved");
}
BENCHMARK(save_interiors)->Unit(benchmark::kMillisecond);

void load_interiors(benchmark::State& state) {
    if (!save_all("INTERIOR.BIN")) std::abort();
    for (auto _ : state) {
        state.PauseTiming();
        empty_interiors();
        state.ResumeTiming();
        if (!load_all("INTERIOR.BIN")) state.SkipWithError("not loaded");
    }
    int live = 0;
    for (int n = 1; n <= item_array.size(); ++n) live += item_array.is_deleted(n) ? 0 : 1;
    if (live != item_count || floor_array.size() != floor_count ||
        food_lift_array.get(restaurant_count) == nullptr)
        state.SkipWithError("the interiors did not come back");
}
BENCHMARK(load_interiors)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return run_section_benchmarks(
        argc, argv, "zm_interior_bench", limit_ms,
        {
            {"save_interiors", "saving 8,000 items on 120 floors of 60 restaurants"},
            {"load_interiors", "loading them into the emptied arrays"},
        },
        [] {
            open_tables();
            fill_interiors();
        },
        [] {
            empty_interiors();
            item_res.deinit();
            room_res.deinit();
            game_set.deinit();
        });
}

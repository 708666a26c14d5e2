// The placement checks the interior tools run once a frame under the mouse:
// `check_item_placement` for a 2 x 2 table with a use spot on every side and
// for a lamp that needs a table under it, and `check_item_set_placement` for
// a table with four chairs, on a 64 x 64 storey with three rooms and 300
// items (250 tables, 50 lamps on them). Each call moves the preview one cell
// on, row by row over the whole storey, so allowed and refused places mix
// as they do while the mouse sweeps. Tables are read the game's way from
// files written in a scratch folder, with the kit's interior texts for the
// hints. Each time is printed beside the 20 ms frame of the main loop; the
// ratio is the share of one frame a check takes (target: under 0.5 %).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "RunTimes.h"
#include "ScratchFolder.h"
#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "game/world/ItemSetRes.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "platform/system/Path.h"
#include "writers/GameTables.h"
#include "writers/NameTables.h"
#include "writers/TxrWriter.h"

namespace {

constexpr double frame_ms = 20.0;
constexpr int side = 64, table_count = 250, lamp_count = 50;
constexpr int16_t table = 1, lamp = 2, chair = 3;
constexpr int four_chairs = 1;

writers::ItemRow row(const char* code, const char* item_class, const char* type, int size, const char* top) {
    writers::ItemRow r;
    r.code = r.name = code;
    r.item_class = item_class;
    r.type = type;
    r.size_x = r.size_y = std::to_string(size);
    r.top_height = top;
    r.price = "100";
    return r;
}

struct Storey {
    ScratchFolder scratch{"zm_bench_placement"};
    const std::filesystem::path& root = scratch.path();
    Floor* floor = nullptr;

    Storey() {
        std::filesystem::create_directories(root / "RESOURCE");
        std::filesystem::current_path(root);
        plat::forget_path_cache();
        writers::DbfWriter classes = writers::item_class_table();
        for (int c = 1; c <= 2; ++c) classes.row({"C" + std::to_string(c), "Class"});
        writers::DbfWriter types = writers::item_type_table();
        types.row(writers::item_type_row("C2", "Table", "", 'G', "YNNNNNN", {"ANY"}));
        types.row(writers::item_type_row("C1", "Lamp", "", 'O', "NNNNNNN", {"ANY"}));
        types.row(writers::item_type_row("C2", "Chair", "", 'G', "NNNNNNN", {"ANY"}));
        writers::ItemRow t = row("TABLE", "C2", "Table", 2, "30");
        t.points = "4";
        const char* spots[4][2] = {{"0", "-2"}, {"2", "0"}, {"0", "2"}, {"-2", "0"}};
        for (int k = 0; k < 4; ++k) t.spots[k][0] = spots[k][0], t.spots[k][1] = spots[k][1];
        writers::DbfWriter items = writers::item_table();
        items.row(writers::item_row(t))
            .row(writers::item_row(row("LAMP", "C1", "Lamp", 1, "0")))
            .row(writers::item_row(row("CHAIR", "C2", "Chair", 1, "0")));
        const writers::SetRow four = writers::table_with_four_chairs("FOUR", "Four", "TABLE", "CHAIR");
        writers::save(
            (root / "RESOURCE/STD.SET").string(),
            writers::make_data_set(
                "STD", "bench",
                {{"ROOM", writers::room_table()
                              .row({"KITCHEN", "Kitchen", "5000", "0", "0", "0"})
                              .row({"CAFE", "Cafe", "300", "0", "0", "0"})
                              .bytes()},
                 {"ITEMCLAS", classes.bytes()},
                 {"ITEMTYPE", types.bytes()},
                 {"ITEM", items.bytes()},
                 {"SETCLASS", writers::set_class_table().row({"TABLES", "Tables"}).bytes()},
                 {"SETTYPE", writers::set_type_table()
                                 .row(writers::set_type_row("TABLES", "DINING", "Dining", 'O', {"ANY"}))
                                 .bytes()},
                 {"SET", writers::set_table().row(writers::set_row(four)).bytes()}}));
        const TxtListTable& inter = txt_list[4];
        const std::string text = make_txr_text("INTER", inter.lines, inter.count);
        writers::save((root / "RESOURCE/T_INTER.TXR").string(), writers::Bytes(text.begin(), text.end()));
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        room_res.init();
        item_res.init();
        item_set_res.init();
        txt_inter.load("RESOURCE\\T_INTER.TXR");
        floor = floor_array.get(floor_array.create_floor(0, 1, side, side));
        floor->add_room(1, 0, 0, 20, 20, 0);
        floor->add_room(2, 20, 0, 40, 20, 0);
        floor->add_room(2, 0, 30, 30, 63, 0);
        int tables = 0, lamps = 0;
        for (int y = 1; y < side - 1 && tables < table_count; y += 3)
            for (int x = 1; x < side - 1 && tables < table_count; x += 3)
                if (floor->check_item_placement(table, 0, x, y) && floor->add_item(table, 0, x, y, 0))
                    ++tables;
        for (int n = 1; n <= floor->get_item_count() && lamps < lamp_count; n += 5) {
            const Item* t = item_array.get(floor->get_item(n));
            if (floor->add_item(lamp, 0, t->x1, t->y1, 0)) ++lamps;
        }
        std::printf("storey: %d items (%d tables, %d lamps), %d rooms\n", floor->get_item_count(), tables,
                    lamps, floor->get_room_count());
    }
    ~Storey() {
        floor_array.delete_all();
        room_array.delete_all();
        placed_room_array.delete_all();
        item_array.delete_all();
        txt_inter.deinit();
        item_set_res.deinit();
        item_res.deinit();
        room_res.deinit();
        game_set.deinit();
    }
};

Storey& storey() {
    static Storey s;
    return s;
}

template <typename Check>
void sweep(benchmark::State& state, Check check) {
    Floor& f = *storey().floor;
    int cursor = 0, allowed = 0, calls = 0;
    for (auto _ : state) {
        const int x = cursor % side, y = (cursor / side) % side;
        cursor = (cursor + 1) % (side * side);
        const int ok = check(f, x, y);
        benchmark::DoNotOptimize(ok);
        allowed += ok != 0;
        ++calls;
    }
    state.counters["allowed_share"] = calls ? double(allowed) / calls : 0;
}

void table_with_spots(benchmark::State& state) {
    sweep(state, [](Floor& f, int x, int y) { return f.check_item_placement(table, 0, x, y); });
}
void lamp_on_a_table(benchmark::State& state) {
    sweep(state, [](Floor& f, int x, int y) { return f.check_item_placement(lamp, 0, x, y); });
}
void table_with_four_chairs(benchmark::State& state) {
    sweep(state, [](Floor& f, int x, int y) { return f.check_item_set_placement(four_chairs, 0, x, y); });
}

BENCHMARK(table_with_spots)->Unit(benchmark::kMicrosecond);
BENCHMARK(lamp_on_a_table)->Unit(benchmark::kMicrosecond);
BENCHMARK(table_with_four_chairs)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    storey();
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const struct {
        const char* name;
        const char* what;
    } rows[] = {{"table_with_spots", "check_item_placement, a table with four use spots"},
                {"lamp_on_a_table", "check_item_placement, a lamp on a table"},
                {"table_with_four_chairs", "check_item_set_placement, a table with four chairs"}};
    for (const auto& r : rows) {
        const double ms = reporter.time(r.name) / 1000.0;
        std::printf(
            "%s, moving over a %d x %d storey with 300 items: %.4f ms beside the %.0f ms frame of the main "
            "loop = "
            "%.4f %% of a frame (target: under 0.5 %%)\n",
            r.what, side, side, ms, frame_ms, 100.0 * ms / frame_ms);
    }
    return 0;
}

// The tips window's list building over 2,000 offered tips and the adventure
// panel's two lists over 200 open places and 300 chefs of the player, each
// beside the 20 ms a frame may take (the ratio is the share of one frame's
// budget; both run once per opening, not every frame). The panel's refresh
// also takes its two textures, once, and holds them: that load is left out.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "FrameShare.h"
#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/buildings/PlaceBui.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/calendar/TipsArray.h"
#include "game/calendar/TipsRes.h"
#include "interior/FloorArray.h"
#include "interior/Place.h"
#include "screens/ingame/InGame.h"
#include "unit/UnitArray.h"
#include "writers/DataWriters.h"

namespace {

constexpr int offered_tips = 2000, tip_records = 100, places = 200, chefs = 300;

writers::Bytes type_table() {
    writers::DbfWriter w;
    w.field("CODE", 'C', 8).field("NAME", 'C', 64);
    for (int n = 1; n <= 9; ++n) w.row({"T" + std::to_string(n), "Type " + std::to_string(n)});
    return w.bytes();
}

writers::Bytes tip_table() {
    writers::DbfWriter w;
    w.field("TYPE", 'C', 8).field("SCENARIO", 'N', 2).field("TEXT", 'C', 200);
    for (int n = 0; n < tip_records; ++n) w.row({"T" + std::to_string(1 + n % 9), "0", "A tip"});
    return w.bytes();
}

// The tables in a folder of their own, 2,000 offered tips; 200 open places
// in four cities; ten restaurants of the player with 30 chefs of their own
// models each.
struct World {
    std::filesystem::path folder;
    World() {
        folder = std::filesystem::temp_directory_path() / ("zm-tips-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder / "RESOURCE");
        const writers::Bytes set =
            writers::make_data_set("STD", "Bench", {{"TIPSTYPE", type_table()}, {"TIPS", tip_table()}});
        writers::save((folder / "RESOURCE" / "STD.SET").string(), set);
        if (chdir(folder.c_str()) != 0) return;
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        tips_res.init();
        for (int n = 0; n < offered_tips; ++n)
            tips_array.add_loaded({0, int16_t(1 + n % tip_records), 1, uint32_t(1000 + n)});

        for (int c = 1; c <= 4; ++c) {
            const int16_t city = city_array.add_city(64, 64);
            for (int n = 0; n < places / 4; ++n) {
                const int16_t id =
                    occupier_array.add_place_building(city, int16_t(n % 8 * 8), int16_t(n / 8 * 8), 0, 1);
                occupier_array.get(id)->as_place_building()->create_place(4, 4)->open_flag = 1;
            }
        }
        // The land values every restaurant's building reads.
        const std::string params = "{BUILDING}\n[LACOCON1]1\n[LACOCON2]1\n[AVLACORG]2\n[ACLACOCO]1\n";
        game_play_res.parse_text(params.data(), uint32_t(params.size()));
        Firm::load_rating_constants();
        const int player = group_array.add_group(Group::type_player, "You");
        for (int f = 0; f < 10; ++f) {
            const int16_t id = occupier_array.add_firm(1, int16_t(60 + f % 2), int16_t(f), 0, 0, 1, 1,
                                                       int16_t(player), 1, 0, 0, "", 0, 0, 0);
            Firm* firm = occupier_array.get(id)->as_firm();
            for (int n = 0; n < chefs / 10; ++n) {
                const int16_t unit = unit_array.add_unit(Unit::type_chef);
                Unit* u = unit_array.get(unit);
                u->look.unique_model = 1;
                u->firm_occupier = id;
                firm->add_staff_id(unit);
            }
        }
    }
    ~World() {
        adventure_panel.deinit();
        tips_panel.deinit();
        tips_array.deinit();
        unit_array.clear();
        occupier_array.deinit();
        firm_array.clear();
        city_array.deinit();
        group_array.delete_all();
        floor_array.delete_all();
        tips_res.deinit();
        game_play_res.deinit();
        game_set.deinit();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

World& world() {
    static World w;
    return w;
}

template <class Work>
void run(benchmark::State& state, Work work) {
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        work();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    frame_share::report(state, total);
}

void BM_TipListsFrom2000Tips(benchmark::State& state) {
    World& w = world();
    (void)w;
    if (tips_array.size() != offered_tips || tips_res.get_tip_count() != tip_records) {
        state.SkipWithError("the tips tables did not load");
        return;
    }
    run(state, [] { tips_panel.build_lists(); });
    size_t listed = 0;
    for (int n = 1; n <= TipsIn::category_count; ++n) listed += tips_panel.category(n)->tips.size();
    state.counters["tips_listed"] = double(listed);
}

void BM_AdventureListsOver200PlacesAnd300Chefs(benchmark::State& state) {
    world();
    run(state, [] {
        adventure_panel.build_location_list();
        adventure_panel.build_chef_list();
    });
    state.counters["rows"] = adventure_panel.location_count();
    state.counters["chefs"] = adventure_panel.chef_count();
}

BENCHMARK(BM_TipListsFrom2000Tips)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdventureListsOver200PlacesAnd300Chefs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// The contest registration's entrant list over 200 chefs of the player
// (ten restaurants in the contest's city, 20 chefs with models of their
// own each) and one headless step-2 frame over 20 of them: the input pass
// with the turntable's camera, the panel's three layers and the overlay
// with the skill panel open. Each figure is beside the 20 ms a frame may
// take (the ratio is its share of one frame's budget); the list is built
// once per showing, the step-2 work runs every frame. No device: the
// frame times the screen's own work, not the rasteriser.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/buildings/PlaceBui.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "firm/CookCont.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "interior/FloorArray.h"
#include "interior/Place.h"
#include "screens/contest/Contest.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "writers/DataWriters.h"

namespace {

constexpr double frame_ms = 20.0;
constexpr int restaurants = 10, chefs = 200, step2_chefs = 20;

// An empty data set in a folder of its own; a contest hall in a city with
// ten restaurants of the player and their chefs, each with experience of
// twelve recipes.
struct World {
    std::filesystem::path folder;
    Place* hall = nullptr;
    World() {
        folder = std::filesystem::temp_directory_path() / ("zm-ccreg-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder / "RESOURCE");
        writers::save((folder / "RESOURCE" / "STD.SET").string(), writers::make_data_set("STD", "Bench", {}));
        if (chdir(folder.c_str()) != 0) return;
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        const int16_t city = city_array.add_city(64, 64);
        const int16_t building = occupier_array.add_place_building(city, 40, 40, 0, 1);
        hall = occupier_array.get(building)->as_place_building()->create_place(50, 50);
        const std::string params = "{BUILDING}\n[LACOCON1]1\n[LACOCON2]1\n[AVLACORG]2\n[ACLACOCO]1\n";
        game_play_res.parse_text(params.data(), uint32_t(params.size()));
        Firm::load_rating_constants();
        const int player = group_array.add_group(Group::type_player, "You");
        for (int f = 0; f < restaurants; ++f) {
            const int16_t id = occupier_array.add_firm(city, int16_t(f * 4), 2, 0, 0, 1, 1, int16_t(player),
                                                       1, 0, 0, "", 0, 0, 0);
            Firm* firm = occupier_array.get(id)->as_firm();
            for (int n = 0; n < chefs / restaurants; ++n) {
                const int16_t unit = unit_array.add_unit(Unit::type_chef);
                Unit* u = unit_array.get(unit);
                u->look.unique_model = 1;
                u->firm_occupier = id;
                for (int16_t r = 1; r <= 12; ++r) u->as_chef()->add_recipe_experience(r, float(r * 7));
                firm->add_staff_id(unit);
            }
        }
    }
    ~World() {
        cook_cont_reg_panel.hide();
        unit_array.clear();
        occupier_array.deinit();
        firm_array.clear();
        city_array.deinit();
        group_array.delete_all();
        floor_array.delete_all();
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
    state.counters["budget_ms"] = frame_ms;
    state.counters["share_of_20ms_frame_%"] =
        benchmark::Counter(total / frame_ms * 100.0, benchmark::Counter::kAvgIterations);
}

void BM_EntrantListOf200Chefs(benchmark::State& state) {
    World& w = world();
    if (!w.hall) {
        state.SkipWithError("no world");
        return;
    }
    CCRegIn& s = cook_cont_reg_panel;
    s.init();
    s.contest = &w.hall->cook_cont;
    run(state, [&] { s.build_entrant_list(); });
    state.counters["entrants"] = s.get_entrant_count();
    s.deinit();
}

void BM_Step2FrameOver20Chefs(benchmark::State& state) {
    World& w = world();
    if (!w.hall) {
        state.SkipWithError("no world");
        return;
    }
    CCRegIn& s = cook_cont_reg_panel;
    s.init();
    CookCont& cc = w.hall->cook_cont;
    cc.set_state(CookCont::state_ready);
    s.contest = &cc;
    s.step = 2;
    s.Panel::show();
    s.entrants.clear();
    for (int n = 1; n <= step2_chefs; ++n) s.entrants.push_back({int16_t(n), 0});
    s.current_entrant = 1;
    s.build_skill_lines(1);
    s.skills_shown = 1;
    run(state, [&] {
        s.on_detect(0);
        for (uint8_t layer : {1, 2, 4}) s.draw(layer);
        s.render_view();
        for (uint8_t layer : {1, 2, 4}) s.draw_step2_skills(layer);
    });
    state.counters["entrants"] = s.get_entrant_count();
    state.counters["skill_lines"] = double(s.skill_lines.size());
    s.Panel::hide();
    s.deinit();
}

BENCHMARK(BM_EntrantListOf200Chefs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step2FrameOver20Chefs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

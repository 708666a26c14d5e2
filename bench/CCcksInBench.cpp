// The contest cooks screen in the kit's new game (ZM_SAMPLE_DATA, or the
// folder given as the first argument; a copy of it), on the GL device
// (SDL_VIDEODRIVER=offscreen), over the kit's contest hall in round 1 with
// the soup chosen: what the screen adds to a frame, its three 2D layers
// drawn and rendered, the dish preview rendered after them and the message
// box's pass, waited for; beside it the same steps with no screen shown
// (the peer: the empty pass and the wait). Then `build_recipe_list` over
// 300 recipes that all fit the round (sorted by course and name). Each is
// printed as its share of a 20 ms frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "Gl2DLayer.h"
#include "KitDataCopy.h"
#include "OneGame.h"
#include "RunTimes.h"
#include "app/GameHooks.h"
#include "city/OccupierArray.h"
#include "firm/CookCont.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/RecipeArray.h"
#include "game/Game.h"
#include "interior/FloorArray.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "screens/contest/Contest.h"
#include "screens/frontend/FrontEnd.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "ui/View2D.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"

namespace {

constexpr double frame_limit_ms = 20.0;
constexpr int listed_recipes = 300;

double ms_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

Place* hall = nullptr;

bool start_game_object() { return one_game::start(); }

void stop_game_object() {
    if (!one_game::started) return;
    cook_cont_cs_panel.hide();
    place_view.open_place(0);
    one_game::stop();
}

// A hall of the kit's contest, started in round 1 with the soup chosen and
// one entrant chef; false when the kit lacks what it needs.
bool open_hall() {
    if (hall) return true;
    hall = floor_array.get(floor_array.create_place(0, 40, 40))->as_place();
    place_view.open_place(hall->id);
    CookCont& cc = hall->cook_cont;
    cc.set_script_name("PLACE\\CONTEST1");
    uint8_t bytes[CookCont::block_size];
    cc.pack(bytes);
    bytes[CookCont::state_at] = CookCont::state_started;
    cc.unpack(bytes);
    if (!cc.get_def()) return false;
    const int16_t chef = unit_array.add_unit(Unit::type_chef);
    cc.add_competitor(chef);
    cc.add_entrant(-1, 2);
    cc.round = 1;
    cc.stage = CookCont::stage_choosing;
    cc.step = 14;
    const int soup = recipe_res.find_recipe("F3_1");
    if (!soup) return false;
    cc.chosen_recipe = recipe_array.add_recipe(soup, 1, 0);
    cook_cont_cs_panel.show();
    return cook_cont_cs_panel.has_preview();
}

void frame_with(benchmark::State& state) {
    const bool shown = state.range(0) != 0;
    if (!start_game_object()) {
        state.SkipWithError("the system object did not start");
        return;
    }
    mouse.flush();
    sys.begin_loop();
    if (!open_hall()) {
        state.SkipWithError("the kit's game lacks the contest or its soup");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (shown) {
            cook_cont_cs_panel.process();
            for (uint8_t layer : {1, 2, 4}) cook_cont_cs_panel.draw(layer);
        }
        view_2d.render();
        if (shown) {
            cook_cont_cs_panel.render_view();
            for (uint8_t layer : {1, 2, 4}) cook_cont_cs_panel.draw_message_box(layer);
            view_2d.render();
        }
        bench2d::finish();
        const double ms = ms_since(t0);
        state.SetIterationTime(ms / 1000.0);
        total += ms;
    }
    if (!cook_cont_cs_panel.is_shown()) state.SkipWithError("the screen closed during the run");
    state.counters["frame_ms"] = total / double(state.iterations());
}

BENCHMARK(frame_with)
    ->ArgName("shown")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

void recipe_list(benchmark::State& state) {
    if (!start_game_object() || !open_hall()) {
        state.SkipWithError("the kit's game lacks the contest or its soup");
        return;
    }
    const int soup = recipe_res.find_recipe("F3_1");
    static bool added = false;
    for (int n = 0; !added && n < listed_recipes; ++n) recipe_array.add_recipe(soup, 1, 0);
    added = true;
    for (auto _ : state) {
        cook_cont_cs_panel.empty_lists();
        cook_cont_cs_panel.build_recipe_list();
    }
    if (cook_cont_cs_panel.get_recipe_count() < listed_recipes)
        state.SkipWithError("not every recipe listed");
}

BENCHMARK(recipe_list)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    KitDataCopy data(argc, argv, "bench_CCcksInBench", "zm_cooks_bench");
    if (!data.ready) return 2;
    RunTimesReporter reporter;
    one_game::run_benchmarks(&argc, argv, reporter, stop_game_object);
    one_game::print_beside_peer(
        reporter, {{"frame_with/shown:0", "no screen shown (the peer: the empty pass and the wait)"},
                   {"frame_with/shown:1", "the cooks screen, chef page and turning dish"}});
    const double list = reporter.time(reporter.name_from("recipe_list"));
    std::printf("build_recipe_list over %d fitting recipes: %.3f ms, %.2f%% of a %.0f ms frame\n",
                listed_recipes, list, 100.0 * list / frame_limit_ms, frame_limit_ms);
    benchmark::Shutdown();
    return 0;
}

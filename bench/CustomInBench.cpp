// The customer screen's list view on the GL device (SDL_VIDEODRIVER=offscreen,
// over the kit's output in ZM_SAMPLE_DATA) at 800 x 600, for a restaurant of
// 520 customers and 20 staff, of whom the list holds the first 499:
// 1. the list rebuilt from the restaurant's people, as each layer-1 draw does;
// 2. one frame of the list view: its layers 1, 2 and 4 (the rebuild
//    included) through the 2D layer, waited for; beside it the same frame
//    for a restaurant without customers, the peer that shows what the rows
//    and gauges add.
// Each figure is its share of the 20 ms a frame may take and of the 2 ms
// the list may take of it.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "FrameShare.h"
#include "Gl2DLayer.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "firm/Firm.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/View2D.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitCustomer.h"
#include "unit/people/UnitStaff.h"
#include "view/city/CityView.h"

namespace {

constexpr int width = 800, height = 600;
constexpr int customers = 520, staff = 20;
constexpr double list_limit_ms = 2.0;

struct Restaurant {
    SDL_Window* window = nullptr;
    bool ready = false;
    Firm* full = nullptr;
    Firm* empty = nullptr;

    Restaurant() {
        const char* data = std::getenv("ZM_SAMPLE_DATA");
        if (!data || chdir(data) != 0) return;
        if (!bench2d::open(&window, width, height)) return;
        display_mode.width = width;
        display_mode.height = height;
        game.load_game_play();
        game_set.init();
        customer_panel_res.load("CUSTOM");
        font_verdana.init("font_verdana_10", 12, 12, 39, 33, 255, 1, 1, 0);
        mouse.init();
        mouse.set_position(600, 300, 50);
        city_array.add_city();
        const int group = group_array.add_group(Group::type_player, "You");
        const int id = occupier_array.add_firm(1, 0, 0, 0, 0, 1, 1, int16_t(group), 1, 0, 0, "", 0, 0, 0);
        Firm* firm = occupier_array.get(id)->as_firm();
        if (!firm) return;
        // Staff among the guests, as a working restaurant's list has them.
        for (int i = 0; i < customers + staff; ++i) {
            Unit* u = i % 27 == 5 ? unit_array.add(std::make_unique<UnitStaff>())
                                  : unit_array.add(std::make_unique<UnitCustomer>());
            firm->add_staff_id(int16_t(u->unit_number));
        }
        full = firm;
        const int other = occupier_array.add_firm(1, 0, 0, 0, 0, 1, 1, int16_t(group), 1, 0, 0, "", 0, 0, 0);
        empty = occupier_array.get(other)->as_firm();
        city_view.firm_under_selection = firm;
        customer_panel.open(-1, -1, 0, 0, 0, 1, 0);
        customer_panel.load_images();
        customer_panel.set_open();
        customer_panel.show_list();
        customer_panel.show();
        ready = view_2d.can_render() && customer_panel_res.is_loaded() && font_verdana.is_loaded();
    }
    ~Restaurant() {
        customer_panel.hide();
        customer_panel.close();
        city_view.firm_under_selection = nullptr;
        unit_array.clear();
        occupier_array.deinit();
        group_array.delete_all();
        city_array.deinit();
        mouse.deinit();
        font_verdana.deinit();
        customer_panel_res.free();
        game_set.deinit();
        game_play_res.deinit();
        bench2d::close(window);
    }
};

Restaurant& restaurant() {
    static Restaurant r;
    return r;
}

void report(benchmark::State& state, double total_ms) {
    frame_share::report(state, total_ms);
    state.counters["share_of_2ms_target_%"] =
        benchmark::Counter(total_ms / list_limit_ms * 100.0, benchmark::Counter::kAvgIterations);
}

void BM_CustomInBuildList(benchmark::State& state) {
    Restaurant& r = restaurant();
    if (frame_share::skip_unready(state, r.ready)) return;
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        customer_panel.build_list();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    if (customer_panel.list_count != CustomIn::max_entries) state.SkipWithError("the list is not full");
    report(state, total);
}
BENCHMARK(BM_CustomInBuildList)->Unit(benchmark::kMicrosecond);

// The list view's frame for the full restaurant (0) or, as the peer that
// shows what the rows cost, for one without customers (1).
void BM_CustomInListFrame(benchmark::State& state) {
    Restaurant& r = restaurant();
    if (!r.ready || !r.empty) {
        state.SkipWithError("no GL device or no sample data (set ZM_SAMPLE_DATA to the kit's output)");
        return;
    }
    city_view.firm_under_selection = state.range(0) ? r.empty : r.full;
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (uint8_t layer : {1, 2, 4}) customer_panel.draw(layer);
        view_2d.render();
        bench2d::finish();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    city_view.firm_under_selection = r.full;
    report(state, total);
}
BENCHMARK(BM_CustomInListFrame)->ArgName("empty")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

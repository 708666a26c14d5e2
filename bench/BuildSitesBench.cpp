// The building panels beside the 20 ms a frame may take (each figure is its
// share of one frame's budget), on a copy of the sample data (ZM_SAMPLE_DATA
// or the first argument) at 640 x 480 on the GL device:
// 1. the site panel's two lists rebuilt for a city of 300 buildings on offer
//    and 500 plots and drawn (its three layers), as after a city switch;
// 2. the naming panel shown: its proposals made anew from 2,000 French firm
//    names, against a city whose restaurants bear none of them, and a free
//    one put in the name box.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "FrameShare.h"
#include "Gl2DLayer.h"
#include "KitDataCopy.h"
#include "KitTables.h"
#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/buildings/Building.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "firm/FirmNRes.h"
#include "game/GameInterface.h"
#include "game/world/BuildingRes.h"
#include "platform/system/Path.h"
#include "screens/design/Design.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "view/city/CityView.h"
#include "writers/DataWriters.h"
#include "writers/NameTables.h"

namespace {

constexpr int buildings_on_offer = 300, plots = 500, firm_names = 2000;

int bench_argc = 0;
char** bench_argv = nullptr;

struct World {
    KitDataCopy kit{bench_argc, bench_argv, "bench_BuildSitesBench", "zm_bench_build_sites"};
    SDL_Window* window = nullptr;
    int16_t city = 0;
    bool ready = false;

    World() {
        if (!kit.ready) return;
        writers::DbfWriter names = writers::firm_name_table();
        for (int n = 1; n <= firm_names; ++n) names.row({"F", "Chez Numero " + std::to_string(n)});
        writers::save("RESOURCE/STD.SET", kit_tables::data_set(".", "STD", {{"FIRMNAME", names.bytes()}}));
        plat::forget_path_cache();
        if (!bench2d::open(&window, 640, 480)) return;
        set_display_mode(0);
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        building_resturant_build_detail_res.load("BUILBDIN");
        building_resturant_rename_rt_res.load("BUILRRIN");
        font_verdana.init("font_verdana_10", 12, 12, 39, 33, 255, 1, 1, 0);
        txt_basic.load_basic();
        txt_help3.load_help3();
        game_play_res.load(game_play_res_path, 0);
        building_res.init();
        firm_name_res.init();
        // Sites on a 4-cell grid of a 128 x 128 city: the buildings first.
        city = city_array.add_city(128, 128, 0);
        const int16_t type = int16_t(building_res.find_building("HCRT3x3"));
        for (int i = 0; i < buildings_on_offer + plots; ++i) {
            const int16_t x = int16_t(4 * (i % 32)), y = int16_t(4 * (i / 32));
            if (i < buildings_on_offer) {
                const int16_t id = occupier_array.add_building(city, x, y, 0, type, 2, int16_t(i % 50));
                occupier_array.get(id)->as_building()->sale_type = 3;
            } else {
                occupier_array.add_empty_space(city, x, y, 3, 4, 0, int16_t(i % 50));
            }
        }
        city_view.city_id = city;
        building_resturant_building_detail_panel.open(-1, -1, 0, 0, 0, 1, 0);
        building_resturant_rename_panel.open(-1, -1, 0, 0, 0, 1, 0);
        ready = view_2d.can_render() && building_resturant_build_detail_res.is_loaded() && type != 0 &&
                firm_name_res.count() == firm_names;
    }
    ~World() {
        building_resturant_rename_panel.close();
        building_resturant_building_detail_panel.close();
        city_view.city_id = 0;
        occupier_array.deinit();
        city_array.deinit();
        firm_name_res.deinit();
        building_res.deinit();
        game_play_res.deinit();
        txt_help3.deinit();
        txt_basic.deinit();
        font_verdana.deinit();
        building_resturant_rename_rt_res.free();
        building_resturant_build_detail_res.free();
        game_set.deinit();
        bench2d::close(window);
    }
};

World& world() {
    static World w;
    return w;
}

void BM_SiteListsRebuiltAndDrawn(benchmark::State& state) {
    World& w = world();
    if (frame_share::skip_unready(state, w.ready)) return;
    BuilBdIn& bd = building_resturant_building_detail_panel;
    bd.show();
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        bd.reset_lists();
        for (uint8_t layer : {1, 2, 4}) bd.draw(layer);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        view_2d.reset_quads();
        state.ResumeTiming();
    }
    state.counters["buildings"] = double(bd.get_building_slot_count());
    state.counters["plots"] = double(bd.get_land_slot_count());
    frame_share::report(state, total);
    bd.hide();
}
BENCHMARK(BM_SiteListsRebuiltAndDrawn)->Unit(benchmark::kMicrosecond);

void BM_NameProposals(benchmark::State& state) {
    World& w = world();
    if (frame_share::skip_unready(state, w.ready)) return;
    BuilRrIn& rr = building_resturant_rename_panel;
    building_resturant_independent_panel.choose_cuisine(BuilIpIn::cuisine_french);
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        rr.show();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        rr.hide();
        state.ResumeTiming();
    }
    state.counters["proposals"] = double(rr.get_proposal_count());
    frame_share::report(state, total);
}
BENCHMARK(BM_NameProposals)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    bench_argc = argc;
    bench_argv = argv;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

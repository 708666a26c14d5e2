// The interior edit bar beside the 20 ms a frame may take (each figure is
// its share of one frame's budget), on a copy of the sample data
// (ZM_SAMPLE_DATA or the first argument) whose ITEM table holds 1,000
// ceiling lamps, every one offered on the lights page of the open floor:
// 1. the entry list built anew over the 1,000 records (a category click);
// 2. one frame of the bar at 1024 x 768 on the GL device: its step, its
//    three drawing layers with the 20 entries of the page (20 icon
//    look-ups through the texture cache), the information box with its
//    rating bars, and the turning 3D preview of the selected lamp rendered.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "FrameShare.h"
#include "Gl2DLayer.h"
#include "KitDataCopy.h"
#include "KitTables.h"
#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "game/GameInterface.h"
#include "game/world/ItemSetRes.h"
#include "game/world/TextureRes.h"
#include "interior/InteriorTables.h"
#include "interior/rooms/RoomRes.h"
#include "platform/system/Path.h"
#include "screens/design/Design.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "view/city/CityView.h"
#include "writers/DataWriters.h"
#include "writers/GameTables.h"

namespace {

constexpr int record_count = 1000;
constexpr int lights_category = 3;

int bench_argc = 0;
char** bench_argv = nullptr;

struct World {
    KitDataCopy kit{bench_argc, bench_argv, "bench_InteriorBarBench", "zm_bench_interior_bar"};
    SDL_Window* window = nullptr;
    bool ready = false;

    World() {
        if (!kit.ready) return;
        // The lamps share the kit lamp's model and icon.
        writers::DbfWriter items = writers::item_table();
        for (int n = 1; n <= record_count; ++n) {
            writers::ItemRow r;
            r.code = "LAMP01";
            r.name = "Lamp " + std::to_string(n);
            r.item_class = "LIGHT";
            r.type = "Ceiling Light";
            r.price = "60";
            r.rating[0] = std::to_string(n % 100);
            r.rating[1] = "40";
            r.description =
                "A ceiling lamp with a long description that wraps over several lines of the box.";
            items.row(writers::item_row(r));
        }
        writers::save("RESOURCE/STD.SET", kit_tables::data_set(".", "STD", {{"ITEM", items.bytes()}}));
        plat::forget_path_cache();
        if (!bench2d::open(&window, 1024, 768)) return;
        set_display_mode(2);
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        interior_panel_res.load("INTERIN");
        font_verdana.init("font_verdana_10", 12, 12, 39, 33, 255, 1, 1, 0);
        txt_basic.load_basic();
        txt_inter.load_inter();
        txt_help3.load_help3();
        room_res.init();
        item_res.init();
        item_set_res.init();
        interior_panel.open(int16_t(display_mode.interior_panel_x), int16_t(display_mode.interior_panel_y),
                            int16_t(display_mode.interior_panel_width),
                            int16_t(display_mode.interior_panel_height), 0, 1, 0);
        interior_panel.set_edit_mode(InterIn::open_floor);
        ready =
            view_2d.can_render() && interior_panel_res.is_loaded() && item_res.get_count() == record_count;
    }
    ~World() {
        interior_panel.Panel::hide();
        interior_panel.close();
        item_set_res.deinit();
        item_res.deinit();
        room_res.deinit();
        txt_help3.deinit();
        txt_inter.deinit();
        txt_basic.deinit();
        font_verdana.deinit();
        interior_panel_res.free();
        game_set.deinit();
        bench2d::close(window);
    }
};

World& world() {
    static World w;
    return w;
}

// The lights page selected through the bar's own list.
void open_lights_page() {
    InterIn& bar = interior_panel;
    for (int n = 1; n <= int(bar.category_buttons.size()); ++n)
        if (bar.category_buttons[size_t(n - 1)].get_user_value() == lights_category) {
            if (bar.selected_category) bar.category_buttons[size_t(bar.selected_category - 1)].set_up();
            bar.category_buttons[size_t(n - 1)].set_down();
            bar.selected_category = n;
        }
    bar.build_group_list(false);
    bar.build_entry_list();
}

void BM_EntryList(benchmark::State& state) {
    World& w = world();
    if (frame_share::skip_unready(state, w.ready)) return;
    open_lights_page();
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        interior_panel.build_entry_list();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["entries"] = double(interior_panel.item_buttons.size());
    frame_share::report(state, total);
}
BENCHMARK(BM_EntryList)->Unit(benchmark::kMicrosecond);

void BM_BarFrame(benchmark::State& state) {
    World& w = world();
    if (frame_share::skip_unready(state, w.ready)) return;
    InterIn& bar = interior_panel;
    bar.set_edit_mode(InterIn::open_floor);
    open_lights_page();
    bar.show();
    for (uint8_t layer : {1, 2, 4}) bar.draw(layer);
    view_2d.reset_quads();
    double total = 0;
    for (auto _ : state) {
        sys.now += 20;
        auto t0 = std::chrono::steady_clock::now();
        bar.process();
        for (uint8_t layer : {1, 2, 4}) bar.draw(layer);
        bar.render_view();
        bench2d::finish();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        view_2d.reset_quads();
        state.ResumeTiming();
    }
    state.counters["page_entries"] = double(bar.page_end() - bar.first_item);
    frame_share::report(state, total);
    bar.hide();
}
BENCHMARK(BM_BarFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    bench_argc = argc;
    bench_argv = argv;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

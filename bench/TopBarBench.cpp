// The top bar's frame on the GL device (SDL_VIDEODRIVER=offscreen on Mesa)
// over the kit's data (ZM_SAMPLE_DATA): the player's 50 restaurants in three
// cities with rivals' between them, one shown inside, the restaurant list
// open. A frame is the bar's draw and its lists' draw on layers 1, 2 and 4
// built into the 2D layer's mesh, then one input test with the pointer over
// the list; after ten untimed frames. The figure is the frame's milliseconds
// beside the 20 ms a frame may take, and its share of them; the target is
// under 0.3 ms.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Gl2DLayer.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "platform/system/Path.h"
#include "screens/ingame/TopBar.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "view/city/CityView.h"

namespace {

constexpr int width = 800, height = 600, restaurants = 50, cities = 3, warm_up_frames = 10;
constexpr double frame_ms = 20.0, target_ms = 0.3;

struct BarFrame {
    SDL_Window* window = nullptr;
    std::filesystem::path previous;
    bool ready = false;

    BarFrame() {
        const char* sample = std::getenv("ZM_SAMPLE_DATA");
        if (!sample) return;
        previous = std::filesystem::current_path();
        std::filesystem::current_path(sample);
        plat::forget_path_cache();
        settings.screen_width = width;
        settings.screen_height = height;
        if (!bench2d::open(&window, width, height)) return;
        font_verdana.init("font_verdana_10", 12, 12, 39, 33, 255, 1, 1, 0);
        game.load_game_play();
        Firm::load_rating_constants();
        game_set.init();
        top_bar_res.load("TOPBAR");
        txt_basic.load_basic();
        const int player = group_array.add_group(Group::type_player, "You");
        const int rival = group_array.add_group(3, "Rival");
        for (int c = 0; c < cities; ++c) city_array.add_city();
        int first = 0;
        for (int n = 0; n < restaurants; ++n) {
            const int16_t city = int16_t(1 + n % cities);
            const std::string name = "Restaurant " + std::to_string(n + 1);
            const int id = occupier_array.add_firm(city, 0, 0, 0, 0, 1, 1, int16_t(player), 1, 0, 0,
                                                   name.c_str(), 0, 0, 0);
            if (!first) first = id;
            occupier_array.add_firm(city, 0, 0, 0, 0, 1, 1, int16_t(rival), 1, 0, 0, "Rival's", 0, 0, 0);
        }
        top_menu_bar.open(0, 0, width, TopBar::bar_height, 0, 1, 1);
        city_view.enter_firm_floor(int16_t(first), 1);
        ready = view_2d.can_render() && font_verdana.is_loaded() && top_bar_res.is_loaded() &&
                city_view.get_firm();
    }
    ~BarFrame() {
        top_menu_bar.close();
        city_view.set_city(0);
        occupier_array.deinit();
        firm_array.clear();
        city_array.deinit();
        group_array.delete_all();
        txt_basic.deinit();
        top_bar_res.free();
        game_set.deinit();
        font_verdana.deinit();
        bench2d::close(window);
        if (!previous.empty()) std::filesystem::current_path(previous);
    }
    // One frame of the bar: its layers built, then an input test; ms. The
    // mesh is emptied afterwards, outside its time.
    static double frame() {
        const auto t0 = std::chrono::steady_clock::now();
        for (uint8_t layer : {1, 2, 4}) {
            top_menu_bar.draw(layer);
            top_menu_bar.draw_dropdown_lists(layer);
        }
        benchmark::DoNotOptimize(top_menu_bar.detect());
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        view_2d.reset_quads();
        return ms;
    }
};

BarFrame& bar_frame() {
    static BarFrame s;
    return s;
}

void BM_TopBarWithTheRestaurantListOpen(benchmark::State& state) {
    BarFrame& s = bar_frame();
    if (!s.ready) {
        state.SkipWithError("no GL device or ZM_SAMPLE_DATA");
        return;
    }
    // The pointer over the list, no event.
    mouse.x = 400;
    mouse.y = 60;
    mouse.is_mouse_event = 0;
    top_menu_bar.restaurant_list_open = 1;
    for (int i = 0; i < warm_up_frames; ++i) BarFrame::frame();
    double total = 0;
    for (auto _ : state) {
        const double ms = BarFrame::frame();
        state.SetIterationTime(ms / 1000.0);
        total += ms;
    }
    const double per_frame = total / double(state.iterations());
    state.counters["listed"] = top_menu_bar.listed_count();
    state.counters["frame_ms"] = per_frame;
    state.counters["target_ms"] = target_ms;
    state.counters["budget_ms"] = frame_ms;
    state.counters["share_of_20ms_frame_%"] = per_frame / frame_ms * 100.0;
}

BENCHMARK(BM_TopBarWithTheRestaurantListOpen)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

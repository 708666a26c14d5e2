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
#include <string>

#include "FrameShare.h"
#include "Gl2DLayer.h"
#include "KitGame2D.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/text/TxtRes.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "screens/ingame/TopBar.h"
#include "shell/input/Mouse.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "view/city/CityView.h"

namespace {

constexpr int width = 800, height = 600, restaurants = 50, cities = 3;
constexpr double target_ms = 0.3;

struct BarFrame {
    kit_game_2d::Screen2D screen{width, height};
    bool ready = false;

    BarFrame() {
        if (!screen.opened) return;
        Firm::load_rating_constants();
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
    if (frame_share::skip_unready(state, s.ready)) return;
    // The pointer over the list, no event.
    mouse.x = 400;
    mouse.y = 60;
    mouse.is_mouse_event = 0;
    top_menu_bar.restaurant_list_open = 1;
    frame_share::time_frames(state, BarFrame::frame);
    state.counters["listed"] = top_menu_bar.listed_count();
    state.counters["target_ms"] = target_ms;
}

BENCHMARK(BM_TopBarWithTheRestaurantListOpen)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

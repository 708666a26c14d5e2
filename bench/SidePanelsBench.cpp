// The mini map and the message panel on the GL device (SDL_VIDEODRIVER=
// offscreen, over the kit's output in ZM_SAMPLE_DATA) at 800 x 600:
// 1. the mini map's picture built for a 128 x 128 city under each overlay
//    (owner, profit, land value): restaurants of two companies, roads,
//    plots and empty cells, locked, written cell by cell and unlocked;
// 2. one frame (layers 1, 2 and 4) of the message panel open in the
//    message view on a restaurant with 10,000 messages.
// Each figure is its share of the 20 ms a frame may take.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "FrameShare.h"
#include "Gl2DLayer.h"
#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "firm/Firm.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/calendar/GameClock.h"
#include "game/calendar/MessageArray.h"
#include "screens/ingame/InGame.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

constexpr int width = 800, height = 600;
constexpr int city_size = 128, message_count = 10000;

struct World {
    SDL_Window* window = nullptr;
    bool ready = false;
    Firm* shop = nullptr;

    World() {
        const char* data = std::getenv("ZM_SAMPLE_DATA");
        if (!data || chdir(data) != 0) return;
        if (!bench2d::open(&window, width, height)) return;
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        mini_map_res.load("MINIMAP");
        message_panel_res.load("MESSAGIN");
        font_verdana.init("font_verdana_10", 12, 12, 39, 33, 255, 1, 1, 0);
        game_play_res.load(game_play_res_path, 0);
        Firm::load_rating_constants();
        game_clock.init(2002, 1, 1);
        const int player = group_array.add_group(Group::type_player, "You");
        const int rival = group_array.add_group(3, "Rival");
        group_array.get(player)->set_colour(int32_t(0xFF3020A0u));
        group_array.get(rival)->set_colour(int32_t(0xFF605040u));
        const int16_t city = city_array.add_city(city_size, city_size);
        City* c = city_array.get(city);
        const int16_t plot = occupier_array.add_empty_space(city, 0, 0, 1, 1, 0, 0);
        const int16_t road = occupier_array.add_road(city, 0, 0, 0);
        int16_t firms[2][16];
        for (int i = 0; i < 16; ++i)
            for (int k = 0; k < 2; ++k) {
                firms[k][i] = occupier_array.add_firm(city, 0, 0, 0, 0, 1, 1, int16_t(k ? rival : player), 1,
                                                      0, 0, "Bench", 0, 0, 0);
                occupier_array.get(firms[k][i])->as_firm()->money().add_income(0, float(100 * i));
            }
        for (int y = 0; y < city_size; ++y)
            for (int x = 0; x < city_size; ++x) {
                int16_t id = 0;
                if (y % 8 == 0 || x % 8 == 0)
                    id = road;
                else if ((x + y) % 3 == 0)
                    id = firms[(x / 8) % 2][(y / 8) % 16];
                else if ((x + y) % 3 == 1)
                    id = plot;
                *c->get_cell(int16_t(x), int16_t(y)) = id;
            }
        city_view.set_city(city);
        shop = occupier_array.get(firms[0][0])->as_firm();
        for (int i = 0; i < message_count; ++i) {
            const int id =
                shop->add_message(1, "The kitchen asks for more fresh herbs before the dinner rush.");
            GameMessage* m = message_array.get(id);
            m->date = game_clock.today - i / 100;
            m->minute = (i * 37) % 1440;
        }
        mini_map.open(-1, -1, 0, 0, 0, 1, 0);
        message_panel.open(-1, -1, 0, 0, 0, 1, 0);
        ready = view_2d.can_render() && mini_map_res.is_loaded() && message_panel_res.is_loaded() &&
                font_verdana.is_loaded();
    }
    ~World() {
        message_panel.close();
        mini_map.close();
        city_view.firm_under_selection = nullptr;
        city_view.city_id = 0;
        message_array.deinit();
        occupier_array.deinit();
        city_array.deinit();
        group_array.delete_all();
        game_play_res.deinit();
        font_verdana.deinit();
        mini_map_res.free();
        message_panel_res.free();
        game_set.deinit();
        bench2d::close(window);
    }
};

World& world() {
    static World w;
    return w;
}

void BM_MiniMapPicture(benchmark::State& state) {
    World& w = world();
    if (frame_share::skip_unready(state, w.ready)) return;
    city_view.firm_under_selection = nullptr;
    mini_map.set_overlay(int(state.range(0)));
    mini_map.set_restaurant_filter(0);
    mini_map.refresh();
    if (!mini_map.get_picture()) {
        state.SkipWithError("the picture could not be made");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        mini_map.invalidate();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    frame_share::report(state, total);
}
BENCHMARK(BM_MiniMapPicture)->Arg(0)->Arg(1)->Arg(2)->ArgName("overlay")->Unit(benchmark::kMicrosecond);

void BM_MessagePanelFrame(benchmark::State& state) {
    World& w = world();
    if (frame_share::skip_unready(state, w.ready)) return;
    city_view.firm_under_selection = w.shop;
    message_panel.show();
    message_panel.mode = MessagIn::mode_message;
    message_panel.invalidate();
    for (uint8_t layer : {1, 2, 4}) message_panel.draw(layer);
    view_2d.reset_quads();
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (uint8_t layer : {1, 2, 4}) message_panel.draw(layer);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        view_2d.reset_quads();
        state.ResumeTiming();
    }
    state.counters["messages"] = double(message_panel.get_message_count());
    frame_share::report(state, total);
    message_panel.hide();
}
BENCHMARK(BM_MessagePanelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

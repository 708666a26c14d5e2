// The item detail panel on the GL device (SDL_VIDEODRIVER=offscreen, over the
// kit's output in ZM_SAMPLE_DATA) at 800 x 600:
// 1. a decoration confirmed with scope 3 across a franchise of 10
//    restaurants with 20 dressed tables for two each (200 tables, 400
//    spots): the spots collected, the cost checked, every old decoration
//    sold and the new one bought through the floors; the decoration
//    alternates so that every spot changes each time;
// 2. one frame of the table page: pass A, its preview of the set of four
//    rendered, the item list over it.
// Each figure is its share of the 20 ms a frame may take.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "FrameShare.h"
#include "Gl2DLayer.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/GameInterface.h"
#include "game/tables/UnitConstants.h"
#include "game/world/BuildingRes.h"
#include "game/world/ItemSetRes.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "screens/design/Design.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

constexpr int width = 800, height = 600;
constexpr int restaurant_count = 10, tables_per_restaurant = 20;

struct World {
    SDL_Window* window = nullptr;
    bool ready = false;
    int32_t first_top = 0;
    int candle = 0, vase = 0;

    World() {
        const char* data = std::getenv("ZM_SAMPLE_DATA");
        if (!data || chdir(data) != 0) return;
        if (!bench2d::open(&window, width, height)) return;
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        game_play_res.load(game_play_res_path, 0);
        load_unit_constants();
        Floor::load_constants();
        Firm::load_rating_constants();
        building_res.init();
        room_res.init();
        item_res.init();
        item_set_res.init();
        txt_idetail.load_idetail();
        txt_basic.load_basic();
        game_set.close_set();
        game_set.open_set(game_set.find_set(ImageSet::set_name));
        item_detail_panel_res.load("IDETAIIN");
        font_verdana.init("font_verdana_10", 12, 12, 39, 33, 255, 1, 1, 0);
        const int player = group_array.add_group(Group::type_player, "You");
        group_array.get(player)->as_player_group()->set_cash(1.0e9f);
        const int16_t city = city_array.add_city(64, 48, 0);
        const auto building = int16_t(building_res.find_building("REST01"));
        const int set = item_set_res.find_set("TABLE4T");
        candle = item_res.find_item("CANDLE01");
        vase = item_res.find_item("VASE01");
        if (!building || !set || !candle || !vase) return;
        int16_t franchise = 0;
        for (int r = 0; r < restaurant_count; ++r) {
            const int16_t id = occupier_array.add_firm(city, int16_t(2 + 4 * r), 2, 0, building, 1, 1,
                                                       int16_t(player), 2, 1, 1, "Bench", 0, 0, 0);
            Firm* firm = occupier_array.get(id)->as_firm();
            if (!firm || firm->get_floor_count() < 1) return;
            if (r == 0)
                franchise = franchise_array.create_franchise(firm->id, int16_t(player));
            else
                firm->set_franchise(franchise);
            Floor* ground = firm->get_floor(1);
            int placed = 0;
            for (int y = 2; placed < tables_per_restaurant && y + 4 < ground->get_height(); y += 5)
                for (int x = 2; placed < tables_per_restaurant && x + 2 < ground->get_width(); x += 3)
                    if (ground->check_item_set_placement(set, 0, x, y) &&
                        ground->add_item_set(int16_t(set), 0, x, y, 0, 0))
                        ++placed;
            if (placed < tables_per_restaurant) return;
            if (r == 0) city_view.floor_id = ground->id, city_view.occupier_id = firm->id;
        }
        city_view.city_id = city;
        const Floor* shown = floor_array.get(city_view.floor_id);
        for (int n = 1; n <= shown->get_own_item_count(); ++n)
            if (Item* i = item_array.get(shown->get_own_item(n)); i && i->as_table_top()) first_top = i->id;
        item_detail_panel.open(-1, -1, 0, 0, 0, 1, 0);
        ready = first_top && view_2d.can_render() && item_detail_panel_res.is_loaded() &&
                font_verdana.is_loaded();
    }
    ~World() {
        item_detail_panel.hide();
        item_detail_panel.close();
        city_view.occupier_id = city_view.floor_id = city_view.city_id = 0;
        occupier_array.deinit();
        firm_array.clear();
        floor_array.delete_all();
        placed_room_array.delete_all();
        item_array.delete_all();
        franchise_array.delete_all();
        city_array.deinit();
        group_array.delete_all();
        item_set_res.deinit();
        item_res.deinit();
        room_res.deinit();
        building_res.deinit();
        txt_idetail.deinit();
        txt_basic.deinit();
        font_verdana.deinit();
        item_detail_panel_res.free();
        game_play_res.deinit();
        game_set.deinit();
        bench2d::close(window);
    }
};

World& world() {
    static World w;
    return w;
}

void BM_FranchiseDecoration(benchmark::State& state) {
    World& w = world();
    if (frame_share::skip_unready(state, w.ready)) return;
    IDetaiIn& p = item_detail_panel;
    p.show(IDetaiIn::page_table, w.first_top);
    int round = 0;
    double total = 0;
    for (auto _ : state) {
        const int record = round++ % 2 ? w.candle : w.vase;
        for (size_t n = 0; n < p.item_entries.size(); ++n)
            if (p.item_entries[n].value == record) p.selected_item = int(n);
        p.scope = IDetaiIn::scope_franchise;
        auto t0 = std::chrono::steady_clock::now();
        const int done = p.apply_decoration();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (!done) {
            state.SkipWithError("the decoration was refused");
            break;
        }
    }
    int decorations = 0;
    for (int f = 1; f <= floor_array.size(); ++f)
        if (const Floor* floor = floor_array.get(f))
            for (int n = 1; n <= floor->get_own_item_count(); ++n)
                if (const Item* i = item_array.get(floor->get_own_item(n));
                    i && (i->item_number == w.candle || i->item_number == w.vase))
                    ++decorations;
    state.counters["tables"] = double(restaurant_count * tables_per_restaurant);
    state.counters["decorations"] = double(decorations);
    frame_share::report(state, total);
    p.hide();
}
BENCHMARK(BM_FranchiseDecoration)->Unit(benchmark::kMillisecond);

void BM_TablePageFrame(benchmark::State& state) {
    World& w = world();
    if (frame_share::skip_unready(state, w.ready)) return;
    IDetaiIn& p = item_detail_panel;
    p.show(IDetaiIn::page_table, w.first_top);
    p.open_item_list();
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        p.process();
        for (uint8_t layer : {1, 2, 4}) p.draw(layer);
        view_2d.render();
        p.render_view();
        for (uint8_t layer : {1, 2, 4}) p.draw_item_list(layer);
        view_2d.render();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["preview_actors"] = double(p.actor_numbers.size());
    frame_share::report(state, total);
    p.hide();
}
BENCHMARK(BM_TablePageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

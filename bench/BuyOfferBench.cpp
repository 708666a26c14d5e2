// The buy-ingredients panel and the offer-favourite-food dialog in the
// kit's new game (ZM_SAMPLE_DATA, or the folder given as the first
// argument; a copy of it), on the GL device (SDL_VIDEODRIVER=offscreen):
// what the screen adds to a frame, its 2D layers drawn and rendered and its
// 3D views rendered after them, waited for; for the dialog's three pictures
// (a guest, the dish on its plate, a chef) and for the panel listing a
// seller's 20 ingredient goods with its zoom open on the one served on a
// plate. Beside them the same steps with no screen shown (the peer: the
// empty pass and the wait). Each is printed as its share of a 20 ms frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Gl2DLayer.h"
#include "KitDataCopy.h"
#include "OneGame.h"
#include "RunTimes.h"
#include "app/GameHooks.h"
#include "city/OccupierArray.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/RecipeArray.h"
#include "game/Game.h"
#include "game/characters/ModelRes.h"
#include "interior/goods/InventoryItem.h"
#include "screens/food/Food.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "ui/View2D.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitCustomer.h"
#include "view/city/CityView.h"

namespace {

constexpr int seller_goods = 20;
enum Scene { nothing_open = 0, offer_dialog = 1, buy_panel = 2 };

double ms_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// A chef of the shown restaurant: the kit's first, else a new one.
UnitChef* find_chef(Firm& firm) {
    for (int n = 1; n <= firm.get_staff_count(); ++n)
        if (Unit* u = firm.get_staff(n); u && u->as_chef()) return u->as_chef();
    const int16_t id = unit_array.add_unit(Unit::type_chef);
    firm.add_staff_id(id);
    return unit_array.get(id)->as_chef();
}

// The player's first restaurant (Chez Armand in the kit's game).
Firm* player_firm() {
    for (int id = 1; id <= occupier_array.size(); ++id)
        if (Firm* f = occupier_array.get_firm(id); f && f->get_group_id() == 1) return f;
    return nullptr;
}

bool open_scene(Scene scene) {
    Firm* firm = player_firm();
    if (!firm) return false;
    city_view.firm_under_selection = firm;
    UnitChef* chef = find_chef(*firm);
    if (scene == offer_dialog) {
        const int16_t id = unit_array.add_unit(Unit::type_customer);
        UnitCustomer* guest = unit_array.get(id)->as_customer();
        guest->look.body = int16_t(model_res.find_body("BODY_WOMAN", 0));
        guest->look.head = int16_t(model_res.find_head("HEAD_F", 0));
        firm->add_staff_id(id);
        const int16_t recipe = recipe_array.size() >= 1 ? int16_t(1) : recipe_array.add_recipe(1, 1, 0);
        guest->wanted_recipe = recipe_array.get(recipe)->record;
        customer_panel.shown_unit = id;
        offer_favor_food_panel.show();
        offer_favor_food_panel.chef_unit = int16_t(chef->unit_number);
        offer_favor_food_panel.build_chef_preview();
        return offer_favor_food_panel.get_customer_view().get_body() != nullptr;
    }
    if (scene == buy_panel) {
        Unit* seller = unit_array.get(unit_array.add_unit(Unit::type_chef));
        const int16_t beef = int16_t(ingred_res.find_ingredient("BEEF"));
        for (int n = 0; n < seller_goods; ++n)
            seller->add_inventory_item(InventoryItem::kind_ingredient, int16_t(1 + n % ingred_res.count()), 5,
                                       int16_t(40 + n), 1.5f);
        buy_ingredients_panel.set_int(chef->unit_number);
        buy_ingredients_panel.show(int16_t(seller->unit_number));
        sys.redraw = 1;
        sys.run_iteration();
        for (int n = 0; n < buy_ingredients_panel.row_count(); ++n)
            if (const InventoryItem* g = buy_ingredients_panel.get_row(n)->item(); g && g->ingredient == beef)
                buy_ingredients_panel.selected_row = int16_t(n);
        buy_ingredients_panel.build_preview();
        buy_ingredients_panel.zoom_popup.open();
        return buy_ingredients_panel.row_count() == seller_goods;
    }
    return true;
}

void frame_with(benchmark::State& state) {
    const Scene scene = Scene(state.range(0));
    if (!one_game::start()) {
        state.SkipWithError("the system object did not start");
        return;
    }
    mouse.flush();
    sys.begin_loop();
    if (!open_scene(scene)) {
        state.SkipWithError("the kit's game lacks what the scene needs");
        return;
    }
    for (int n = 0; n < 5; ++n) {
        sys.redraw = 1;
        sys.run_iteration();
    }
    Screen* screen = scene == offer_dialog ? static_cast<Screen*>(&offer_favor_food_panel)
                     : scene == buy_panel  ? static_cast<Screen*>(&buy_ingredients_panel)
                                           : nullptr;
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (uint8_t layer : {1, 2, 4})
            if (screen) screen->draw(layer);
        view_2d.render();
        if (screen) screen->render_view();
        bench2d::finish();
        const double ms = ms_since(t0);
        state.SetIterationTime(ms / 1000.0);
        total += ms;
    }
    const bool still_open =
        scene == nothing_open ||
        (scene == offer_dialog ? offer_favor_food_panel.is_shown() : buy_ingredients_panel.is_shown());
    buy_ingredients_panel.hide();
    offer_favor_food_panel.hide();
    customer_panel.shown_unit = 0;
    if (!still_open) state.SkipWithError("the screen closed during the run");
    state.counters["frame_ms"] = total / double(state.iterations());
}

BENCHMARK(frame_with)
    ->ArgName("scene")
    ->Arg(nothing_open)
    ->Arg(offer_dialog)
    ->Arg(buy_panel)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    KitDataCopy data(argc, argv, "bench_BuyOfferBench", "zm_buy_offer_bench");
    if (!data.ready) return 2;
    RunTimesReporter reporter;
    one_game::run_benchmarks(&argc, argv, reporter, one_game::stop);
    one_game::print_beside_peer(
        reporter, {{"frame_with/scene:0", "no screen shown (the peer: the empty pass and the wait)"},
                   {"frame_with/scene:1", "the offer dialog with its three 3D pictures"},
                   {"frame_with/scene:2", "the buy panel, 20 rows, its zoom open on a plated ingredient"}});
    benchmark::Shutdown();
    return 0;
}

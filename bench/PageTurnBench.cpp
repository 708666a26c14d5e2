// The start of a page turn of the food menu book beside the 20 ms a frame
// may take (the ratio is the share of one frame's budget spent in the frame
// the turn starts in): the book drawn twice into the back buffer, the 2D
// layer flushed each time, the book's region kept and put back, two page
// rectangles copied into new 512 x 1024 textures, and the page model loaded
// anew with its pictures on its materials; at 800 x 600 over the sample data
// (ZM_SAMPLE_DATA, the kit's output). The book's ordinary frame (its step
// and three drawing layers) is timed beside it, measured the same way.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "FrameShare.h"
#include "KitGame2D.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "engine/model/ActorHooks.h"
#include "firm/Firm.h"
#include "firm/food/FoodMenu.h"
#include "game/Game.h"
#include "game/characters/AnimationRes.h"
#include "game/world/BeverageRes.h"
#include "screens/food/Food.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

struct AnimationHooks : ActorHooks {
    uint32_t real_clock() override { return sys.now; }
    int find_anim_set(const char* name) override { return animation_res.find_set(name); }
    AnimDef* get_first_anim(int set) override {
        return set >= 1 && set <= animation_res.count() ? animation_res.get_set(set)->definition : nullptr;
    }
} animation_hooks;

struct Book {
    SDL_Window* window = nullptr;
    Firm* firm = nullptr;
    bool ready = false;
    Book() {
        set_actor_hooks(&animation_hooks);
        if (!kit_game_2d::open(&window)) return;
        txt_recipe.load_recipe();
        font_zapf.init("zapf chancery 20", 28, 28, 35, 33, 255, 1, 1, 0);
        font_baker.init("baker signet 14", 20, 20, 48, 33, 255, 1, 1, 0);
        mouse.init();
        mouse.set_position(400, 300, 50);
        settings.food_menu_option = 1;
        game.scenario = 0;
        sys.now = 50000;
        if (city_array.size() < 1) city_array.add_city();
        const int id = occupier_array.add_firm(1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, "", 0, 0, 0);
        firm = occupier_array.get(id) ? occupier_array.get(id)->as_firm() : nullptr;
        if (!firm) return;
        firm->set_name("Chez Bench");
        FoodMenu& menu = *firm->get_food_menu();
        for (int b = 1; b <= beverage_res.count(); ++b) menu.add_drink(int16_t(b), 3.0f);
        city_view.firm_under_selection = firm;
        food_menu_interface.refresh();
        food_menu_interface.set_flag(1);
        for (int n = 0; n < 200 && !food_menu_interface.draw(1, 0); ++n) sys.now += 10;
        view_2d.reset_quads();
        food_menu_interface.current_page = 1;
        food_menu_interface.set_turn_kind(2);
        food_menu_interface.start_page_turn();
        ready =
            view_2d.can_render() && food_menu_interface.turn_kind == 2 && food_menu_interface.front_texture;
        end_turn();
    }
    static void end_turn() {
        sys.now += 3000;
        food_menu_interface.process();
        food_menu_interface.current_page = 1;
    }
    ~Book() {
        food_menu_interface.set_menu_id(0);
        food_menu_interface.hide();
        city_view.firm_under_selection = nullptr;
        if (firm) firm->deinit();
        mouse.deinit();
        for (Font* f : {&font_baker, &font_zapf}) f->deinit();
        txt_recipe.deinit();
        kit_game_2d::close(window);
        set_actor_hooks(nullptr);
    }
};

Book& book() {
    static Book b;
    return b;
}

// The turn's frame may take the whole frame.
void report_share(benchmark::State& state, double total_ms) {
    frame_share::report(state, total_ms, frame_share::frame_ms);
}

void BM_PageTurnStart(benchmark::State& state) {
    Book& b = book();
    if (!b.ready) {
        state.SkipWithError(
            "no GL device, no page model or no sample data (set ZM_SAMPLE_DATA to the kit's output)");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        food_menu_interface.set_turn_kind(2);
        auto t0 = std::chrono::steady_clock::now();
        food_menu_interface.start_page_turn();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        if (food_menu_interface.turn_kind != 2) state.SkipWithError("the turn did not start");
        Book::end_turn();
        state.ResumeTiming();
    }
    report_share(state, total);
}
BENCHMARK(BM_PageTurnStart)->Unit(benchmark::kMicrosecond);

void BM_PageTurnBookFrame(benchmark::State& state) {
    Book& b = book();
    if (!b.ready) {
        state.SkipWithError(
            "no GL device, no page model or no sample data (set ZM_SAMPLE_DATA to the kit's output)");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        sys.now += 20;
        auto t0 = std::chrono::steady_clock::now();
        food_menu_interface.process();
        for (uint8_t layer : {1, 2, 4}) benchmark::DoNotOptimize(food_menu_interface.draw(layer, 1));
        view_2d.render();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    report_share(state, total);
}
BENCHMARK(BM_PageTurnBookFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

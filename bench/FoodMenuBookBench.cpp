// The food menu book's work of one frame beside the 20 ms a frame may take
// (the ratio is the share of one frame's budget; target: under 1 ms, that is
// 5 %): its per-frame step and its three drawing layers into the 2D layer's
// mesh at 800 x 600, open on a full spread of a 100-dish menu over the sample
// data (ZM_SAMPLE_DATA, the kit's output). Laying the book out again (as on
// opening or after an edit) is timed beside it.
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
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/RecipeArray.h"
#include "game/Game.h"
#include "screens/food/Food.h"
#include "shell/input/Mouse.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "view/city/CityView.h"

namespace {

constexpr double target_ms = 1.0;
constexpr int dish_count = 100;

struct Book {
    SDL_Window* window = nullptr;
    Firm* firm = nullptr;
    bool ready = false;
    Book() {
        if (!kit_game_2d::open(&window)) return;
        txt_recipe.load_recipe();
        font_zapf.init("zapf chancery 20", 28, 28, 35, 33, 255, 1, 1, 0);
        font_baker.init("baker signet 14", 20, 20, 48, 33, 255, 1, 1, 0);
        mouse.init();
        mouse.set_position(400, 300, 50);
        game.scenario = 0;
        sys.now = 50000;
        if (city_array.size() < 1) city_array.add_city();
        const int id = occupier_array.add_firm(1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, "", 0, 0, 0);
        firm = occupier_array.get(id) ? occupier_array.get(id)->as_firm() : nullptr;
        const int32_t kinds = recipe_res.get_recipe_count();
        if (!firm || kinds < 1) return;
        firm->set_name("Chez Bench");
        // The kit's recipes round and round, each dish a recipe of its own.
        FoodMenu& menu = *firm->get_food_menu();
        for (int d = 0; d < dish_count; ++d) {
            const int16_t recipe = recipe_array.add_recipe(1 + d % kinds, 1, 0);
            menu.add_dish(recipe, 5.0f + float(d % 20), 1, "", 0);
        }
        city_view.firm_under_selection = firm;
        food_menu_interface.refresh();
        food_menu_interface.set_flag(1);
        for (int n = 0; n < 200 && !food_menu_interface.draw(1, 0); ++n) sys.now += 10;
        view_2d.reset_quads();
        // The fullest spread of dishes.
        int16_t fullest = 1;
        int most = -1;
        for (int16_t page = 1; page < food_menu_interface.page_count; page = int16_t(page + 2)) {
            food_menu_interface.current_page = page;
            if (lines_on_spread() > most) most = lines_on_spread(), fullest = page;
        }
        food_menu_interface.current_page = fullest;
        ready = view_2d.can_render() && font_verdana.is_loaded() && food_menu_interface.page_count > 10 &&
                lines_on_spread() > 0;
    }
    // The dish lines of the open spread: the lines each frame draws.
    int lines_on_spread() const {
        const int page = food_menu_interface.current_page;
        int n = 0;
        for (int s = 1; s < FdMenuIn::section_count; ++s)
            for (const auto& line : food_menu_interface.sections[s].lines)
                n += line->page == page || line->page == page + 1;
        return n;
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
    }
};

Book& book() {
    static Book b;
    return b;
}

void BM_FoodMenuBookFrame(benchmark::State& state) {
    Book& b = book();
    if (frame_share::skip_unready(state, b.ready)) return;
    double total = 0;
    for (auto _ : state) {
        sys.now += 20;
        auto t0 = std::chrono::steady_clock::now();
        food_menu_interface.process();
        for (uint8_t layer : {1, 2, 4}) benchmark::DoNotOptimize(food_menu_interface.draw(layer, 1));
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        view_2d.reset_quads();
        state.ResumeTiming();
    }
    state.counters["pages"] = food_menu_interface.page_count;
    state.counters["lines_drawn"] = b.lines_on_spread();
    frame_share::report(state, total, target_ms);
}
BENCHMARK(BM_FoodMenuBookFrame)->Unit(benchmark::kMicrosecond);

void BM_FoodMenuBookLayout(benchmark::State& state) {
    if (frame_share::skip_unready(state, book().ready)) return;
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        food_menu_interface.refresh();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    frame_share::report(state, total, target_ms);
}
BENCHMARK(BM_FoodMenuBookLayout)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

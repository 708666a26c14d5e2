// One frame of the recipe book open on a page of ten ingredient rows, with
// its drop-down open and the plate turning, beside the 20 ms a frame may
// take (the ratio is the share of one frame's budget; target: under 1 ms,
// that is 5 %): its step, both 2D passes into the 2D layer's mesh and the
// plate's 3D view rendered between them (as submitted to GL), at 800 x 600 over the sample data
// (ZM_SAMPLE_DATA, the kit's output). Selecting a recipe (its rows, dish
// and plate rebuilt) is timed beside it.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "FrameShare.h"
#include "KitGame2D.h"
#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "engine/device/DeviceManager.h"
#include "firm/FirmTables.h"
#include "firm/food/Ingredient.h"
#include "firm/food/IngredientArray.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "game/Game.h"
#include "screens/food/Food.h"
#include "shell/input/Mouse.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "view/city/CityView.h"

namespace {

constexpr double target_ms = 1.0;
constexpr int row_count = 10;

struct Page {
    SDL_Window* window = nullptr;
    int16_t recipe = 0;
    bool ready = false;
    Page() {
        if (!kit_game_2d::open(&window)) return;
        txt_recipe.load_recipe();
        mouse.init();
        mouse.set_position(400, 300, 50);
        sys.now = 50000;
        city_view.firm_under_selection = nullptr;
        for (int k = 0; k < 3; ++k) recipe_array.add_recipe(recipe_res.find_recipe("F4_1"), 1, 0);
        recipe = recipe_array.add_recipe(recipe_res.find_recipe("F4_1"), 1, 0);
        Recipe* r = recipe ? recipe_array.get(recipe) : nullptr;
        if (!r || r->get_ingredient_count() < 1) return;
        // Ten rows: the recipe's own choices, then copies of its first one.
        Ingredient extra = *r->get_ingredient(1);
        while (r->get_ingredient_count() < row_count) {
            const int32_t n = ingredient_array.add_ingredient(extra);
            r->get_ingredient_list().add(&n);
        }
        recipe_menu_interface.show(0, 0, 0, 0, 0, 0, nullptr);
        recipe_menu_interface.set_flag(1);
        recipe_menu_interface.select_recipe(recipe);
        for (int n = 0; n < 200 && !recipe_menu_interface.draw(1); ++n) sys.now += 10;
        view_2d.reset_quads();
        recipe_menu_interface.toggle_dropdown();
        const size_t rows =
            recipe_menu_interface.required_rows.size() + recipe_menu_interface.optional_rows.size();
        ready = view_2d.can_render() && rows == row_count && recipe_menu_interface.dropdown_open &&
                recipe_menu_interface.has_plate_actors();
    }
    ~Page() {
        recipe_menu_interface.hide();
        recipe_menu_interface.clear_state();
        recipe_array.delete_all();
        ingredient_array.delete_all();
        mouse.deinit();
        txt_recipe.deinit();
        kit_game_2d::close(window);
    }
};

Page& page() {
    static Page p;
    return p;
}

void BM_RecipePageFrame(benchmark::State& state) {
    if (frame_share::skip_unready(state, page().ready)) return;
    double total = 0;
    for (auto _ : state) {
        sys.now += 20;
        sys.frame_ms = 20;
        auto t0 = std::chrono::steady_clock::now();
        recipe_menu_interface.process();
        for (uint8_t layer : {1, 2, 4}) benchmark::DoNotOptimize(recipe_menu_interface.draw(layer));
        view_2d.render();
        recipe_menu_interface.render_view();
        for (uint8_t layer : {1, 2, 4}) recipe_menu_interface.draw_top(layer);
        view_2d.render();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["rows"] = row_count;
    frame_share::report(state, total, target_ms);
}
BENCHMARK(BM_RecipePageFrame)->Unit(benchmark::kMicrosecond);

void BM_RecipePageSelect(benchmark::State& state) {
    if (frame_share::skip_unready(state, page().ready)) return;
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        recipe_menu_interface.build_plate_preview();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    frame_share::report(state, total, target_ms);
}
BENCHMARK(BM_RecipePageSelect)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

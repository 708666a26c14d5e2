// The recipe book's work beside the 20 ms a frame may take (the ratio is the
// share of one frame's budget; target: under 1 ms, that is 5 %), over 300
// recipes of the sample data (ZM_SAMPLE_DATA, the kit's output), at 800 x
// 600: `show` (the five course lists built and sorted), one drawn frame
// (its step, both passes, all three layers into the 2D layer's mesh), and
// the frame 10000 ms after a hide that frees the textures and every live
// recipe's level-0 dish model.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "FrameShare.h"
#include "KitGame2D.h"
#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "firm/FirmTables.h"
#include "firm/food/RecipeArray.h"
#include "game/Game.h"
#include "screens/food/Food.h"
#include "shell/input/Mouse.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "view/city/CityView.h"

namespace {

constexpr double target_ms = 1.0;
constexpr int recipe_count = 300;

struct Book {
    SDL_Window* window = nullptr;
    bool ready = false;
    Book() {
        if (!kit_game_2d::open(&window)) return;
        txt_recipe.load_recipe();
        mouse.init();
        mouse.set_position(400, 300, 50);
        sys.now = 50000;
        city_view.firm_under_selection = nullptr;
        const int32_t kinds = recipe_res.get_recipe_count();
        if (kinds < 1) return;
        // The kit's recipes round and round; copies take a number after the name.
        for (int r = 0; r < recipe_count; ++r) recipe_array.add_recipe(1 + r % kinds, 1, 0);
        open();
        for (int n = 0; n < 200 && !recipe_menu_interface.draw(1); ++n) sys.now += 10;
        view_2d.reset_quads();
        ready = view_2d.can_render() && listed() == recipe_count;
    }
    static void open() {
        recipe_menu_interface.show_for_current_firm();
        recipe_menu_interface.set_flag(1);
    }
    static int listed() {
        int n = 0;
        for (const CourseTab& t : recipe_menu_interface.course_tabs) n += t.size();
        return n;
    }
    // The dish models of every record, as the plate views load them.
    static int load_models() {
        int loaded = 0;
        for (int r = 1; r <= recipe_res.get_recipe_count(); ++r)
            loaded += recipe_res.get_dish_model(r, 0) != nullptr;
        return loaded;
    }
    ~Book() {
        recipe_menu_interface.hide();
        recipe_menu_interface.clear_state();
        recipe_array.delete_all();
        mouse.deinit();
        txt_recipe.deinit();
        kit_game_2d::close(window);
    }
};

Book& book() {
    static Book b;
    return b;
}

void BM_RecipeBookShow(benchmark::State& state) {
    if (frame_share::skip_unready(state, book().ready)) return;
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        Book::open();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["recipes_listed"] = Book::listed();
    frame_share::report(state, total, target_ms);
}
BENCHMARK(BM_RecipeBookShow)->Unit(benchmark::kMicrosecond);

void BM_RecipeBookFrame(benchmark::State& state) {
    if (frame_share::skip_unready(state, book().ready)) return;
    Book::open();
    double total = 0;
    for (auto _ : state) {
        sys.now += 20;
        auto t0 = std::chrono::steady_clock::now();
        recipe_menu_interface.process();
        for (uint8_t layer : {1, 2, 4}) benchmark::DoNotOptimize(recipe_menu_interface.draw(layer));
        for (uint8_t layer : {1, 2, 4}) recipe_menu_interface.draw_top(layer);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        view_2d.reset_quads();
        state.ResumeTiming();
    }
    frame_share::report(state, total, target_ms);
}
BENCHMARK(BM_RecipeBookFrame)->Unit(benchmark::kMicrosecond);

void BM_RecipeBookReleaseFrame(benchmark::State& state) {
    if (frame_share::skip_unready(state, book().ready)) return;
    double total = 0;
    int models = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Book::open();
        models = Book::load_models();
        recipe_menu_interface.hide();
        sys.now += Screen::release_delay_ms;
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        recipe_menu_interface.process();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["live_recipes"] = recipe_count;
    state.counters["models_loaded"] = models;
    frame_share::report(state, total, target_ms);
}
BENCHMARK(BM_RecipeBookReleaseFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// The food menus' month step: 20 restaurants' menus of 30 dishes, 5 drinks
// and two set menus each, every history shifted and the ranks recomputed,
// printed beside the 20 ms frame of the main loop as the share of a frame it
// takes (target: under 1 %).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "RunTimes.h"
#include "firm/food/FoodMenuArray.h"

namespace {

constexpr double frame_ms = 20.0;
constexpr int restaurant_count = 20, dish_count = 30, drink_count = 5;

void month_step(benchmark::State& state) {
    for (int r = 1; r <= restaurant_count; ++r) {
        FoodMenu& menu = *food_menu_array.get(food_menu_array.add_menu(0));
        for (int d = 1; d <= dish_count; ++d) {
            menu.add_dish(int16_t(d), 5.0f + float(d), 1, "A dish", 0);
            for (int s = 0; s < d % 7; ++s) menu.get_dish(d)->add_serving(int16_t(40 + s));
        }
        for (int d = 1; d <= drink_count; ++d) menu.add_drink(int16_t(d), 2.0f + float(d));
        for (int s = 1; s <= FoodMenu::set_count; ++s) menu.get_set(s)->set_price(20.0f);
    }
    for (auto _ : state) {
        food_menu_array.process_new_month();
        benchmark::ClobberMemory();
    }
    food_menu_array.delete_all();
}

BENCHMARK(month_step)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double ms = reporter.time("month_step") / 1000.0;
    std::printf(
        "food menus' month step of %d restaurants with %d dishes each: %.4f ms beside the %.0f ms frame = "
        "%.3f %% of a frame (target: under 1 %%)\n",
        restaurant_count, dish_count, ms, frame_ms, 100.0 * ms / frame_ms);
    return 0;
}

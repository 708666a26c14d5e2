// The business in a saved game: 60 restaurants' menus of 40 dishes (each
// with carried items, full histories and both set menus) and 5 drinks,
// 2,000 food orders, 40 recipes with their ingredient choices and texts,
// carried goods, two companies and ten franchises, written to a file and
// read back into the emptied arrays. The orders name no customer, table or
// restaurant of a running game, so each is written with its flag alone, as
// an order that is no longer sound. Each figure is printed beside the
// 100 ms that saving or loading these sections may take; the ratio is the
// share of that limit used.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "RunTimes.h"
#include "SectionFiles.h"
#include "core/memory/File.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/food/FoodOrderArray.h"
#include "firm/food/IngredientArray.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/GroupArray.h"
#include "interior/goods/InventoryArray.h"
#include "save/BusinessSections.h"
#include "save/SaveSections.h"

namespace fs = std::filesystem;
namespace ss = save_sections;

namespace {

constexpr double limit_ms = 100.0;
constexpr int restaurants = 60, dishes = 40, drinks = 5, order_count = 2000, recipes = 40, franchises = 10;

const ss::Section sections[] = {
    {"ingredient_array", ss::save_ingredients, ss::load_ingredients},
    {"recipe_array", ss::save_recipes, ss::load_recipes},
    {"inventory_array", ss::save_inventory, ss::load_inventory},
    {"food_menu_array", ss::save_food_menus, ss::load_food_menus},
    {"food_order_array", ss::save_food_orders, ss::load_food_orders},
    {"franchise_array", ss::save_franchises, ss::load_franchises},
    {"group_array", ss::save_groups, ss::load_groups},
};

void fill_business() {
    for (int r = 1; r <= recipes; ++r) {
        Recipe& recipe = *recipe_array.get(recipe_array.add_recipe(0, 0, 0));
        std::snprintf(recipe.name, sizeof recipe.name, "Recipe %d", r);
        for (int16_t i = 1; i <= 6; ++i) recipe.add_ingredients(i, 60, 1.5f, 1, 0);
        recipe.add_contest_win("Gold at the city contest");
    }
    for (int i = 1; i <= 400; ++i) inventory_array.create(1, int16_t(1 + i % 6), 2.0f, 70, 1.5f, 0);
    for (int m = 1; m <= restaurants; ++m) {
        FoodMenu& menu = *food_menu_array.get(food_menu_array.add_menu(int16_t(m)));
        for (int d = 1; d <= dishes; ++d) {
            FoodMenuDish& dish = *menu.add_loaded_dish();
            dish.recipe_id = int16_t(d);
            dish.menu_id = menu.id;
            dish.set_price(4.0f + 0.2f * float(d));
            dish.set_description("A dish of the house, as the chef makes it.");
            for (int h = 0; h < menu_history_size; ++h) {
                dish.sold[h] = int16_t(h + d);
                dish.prices[h] = dish.price;
            }
            for (int i = 1; i <= 5; ++i) dish.add_inventory_item(int16_t(i));
        }
        for (int k = 1; k <= drinks; ++k) {
            FoodMenuDrink& drink = *menu.add_loaded_drink();
            drink.beverage = int16_t(k);
            drink.menu_id = menu.id;
            drink.set_price(2.5f);
        }
        for (int s = 1; s <= FoodMenu::set_count; ++s)
            for (int16_t d = 1; d <= 4; ++d) menu.get_set(s)->add_entry({d, 2, nullptr, menu.get_dish(d)});
    }
    for (int i = 0; i < order_count; ++i) {
        FoodOrder order;
        FoodMenu& menu = *food_menu_array.get(1 + i % restaurants);
        order.set_dish(menu.get_dish(1 + i % dishes));
        food_order_array.add_order(order);
    }
    group_array.add_group(Group::type_player, "Player");
    group_array.add_group(Group::type_ai, "Rival");
    for (int i = 1; i <= 20; ++i) group_array.get(1)->add_supply_order(int16_t(i), 1, 10);
    for (int f = 1; f <= franchises; ++f) franchise_array.create_franchise(int16_t(f), 1);
}

void empty_business() {
    food_order_array.delete_all();
    food_menu_array.delete_all();
    recipe_array.delete_all();
    ingredient_array.delete_all();
    inventory_array.delete_all();
    franchise_array.delete_all();
    group_array.delete_all();
}

int save_all(const char* name) {
    return save_sections_to(name, sections, int(std::size(sections)));
}

int load_all(const char* name) {
    return load_sections_from(name, sections, int(std::size(sections)));
}

void save_business(benchmark::State& state) {
    for (auto _ : state)
        if (!save_all("BUSINESS.BIN")) state.SkipWithError("not saved");
}
BENCHMARK(save_business)->Unit(benchmark::kMillisecond);

void load_business(benchmark::State& state) {
    if (!save_all("BUSINESS.BIN")) std::abort();
    for (auto _ : state) {
        state.PauseTiming();
        empty_business();
        state.ResumeTiming();
        if (!load_all("BUSINESS.BIN")) state.SkipWithError("not loaded");
    }
    if (food_menu_array.size() != restaurants || food_order_array.size() != order_count ||
        franchise_array.size() != franchises || group_array.size() != 2 ||
        food_menu_array.get(restaurants)->get_dish_count() != dishes)
        state.SkipWithError("the arrays did not come back");
}
BENCHMARK(load_business)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return run_section_benchmarks(
        argc, argv, "zm_business_bench", limit_ms,
        {
            {"save_business", "saving 60 menus of 40 dishes, 2,000 orders, two companies and ten franchises"},
            {"load_business", "loading them into the emptied arrays"},
        },
        [] { fill_business(); }, [] { empty_business(); });
}

// Two script built-ins called through their FUNC nodes on the kit's tables:
// "get_missing_optional_ingredient_names_from_recipe" on a recipe that lacks
// all its optional ingredients, and "add_inventory" on a chef holding 100
// records (refused) and 99 (merged into the first record, the far end of
// the search). Prints each per-call time beside the 20 ms frame of the main
// loop; the ratio is the share of a frame one call takes (target: under
// 0.1 % each). Set ZM_SAMPLE_DATA to the kit's output folder.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "KitDataCopy.h"
#include "RunTimes.h"
#include "builtins/BuiltinIndex.h"
#include "builtins/GameScriptHooks.h"
#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "firm/FirmTables.h"
#include "firm/food/RecipeArray.h"
#include "interior/goods/InventoryArray.h"
#include "script/ScriptSimple.h"
#include "script/ScriptStatementCompile.h"
#include "unit/UnitArray.h"

namespace {

constexpr double frame_ms = 20.0;

struct World {
    int16_t recipe = 0;
    Unit* full = nullptr;
    Unit* all_but_one = nullptr;
    int16_t tomato = 0;
};
World world;

// A script of one FUNC call; its call node runs the built-in each time.
struct OneCall {
    explicit OneCall(const std::string& call) {
        script.compile(("\"b\" { " + call + " }").c_str());
        node = script.get_child(1);
    }
    ScriptStatementCompile script;
    ScriptStatement* node = nullptr;
};

void run_call(benchmark::State& state, const std::string& call) {
    OneCall one(call);
    if (!one.node) {
        state.SkipWithError("the call did not compile");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(one.node->run(4, nullptr));
}

void missing_optional_names(benchmark::State& state) {
    run_call(state, "FUNC(\"get_missing_optional_ingredient_names_from_recipe\", " +
                        std::to_string(world.recipe) + ", 0)");
}
BENCHMARK(missing_optional_names);

void add_inventory_full(benchmark::State& state) {
    run_call(state, "FUNC(\"add_inventory\", " + std::to_string(world.full->unit_number) +
                        ", 1, \"TOMATO\", 0, 0, 1.0)");
}
BENCHMARK(add_inventory_full);

void add_inventory_merge_99(benchmark::State& state) {
    run_call(state, "FUNC(\"add_inventory\", " + std::to_string(world.all_but_one->unit_number) +
                        ", 1, \"TOMATO\", 0, 0, 1.0)");
}
BENCHMARK(add_inventory_merge_99);

bool set_up() {
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    ingred_res.init();
    recipe_res.init();
    txt_basic.load("RESOURCE\\T_BASIC.TXR");
    world.tomato = int16_t(ingred_res.find_ingredient("TOMATO"));
    // F1_1, a breakfast: milk and herbs optional.
    world.recipe = recipe_array.add_recipe(recipe_res.find_recipe("F1_1"), 1, 0);
    world.full = unit_array.add(Unit::kind_chef, false);
    world.all_but_one = unit_array.add(Unit::kind_chef, false);
    for (int q = 0; q < Unit::max_inventory; ++q) {
        world.full->add_inventory_item(1, world.tomato, 1, int16_t(q), 1);
        if (q < Unit::max_inventory - 1)
            world.all_but_one->add_inventory_item(1, world.tomato, 1, int16_t(q), 1);
    }
    builtin_index::register_standard();
    set_script_hooks(&game_script_hooks);
    return world.recipe && world.tomato && world.full->get_inventory_count() == Unit::max_inventory;
}

void tear_down() {
    set_script_hooks(nullptr);
    unit_array.clear();
    inventory_array.delete_all();
    recipe_array.delete_all();
    txt_basic.deinit();
    recipe_res.deinit();
    ingred_res.deinit();
    game_set.deinit();
}

}  // namespace

int main(int argc, char** argv) {
    KitDataCopy kit(argc, argv, argv[0], "zm_recipe_inventory_bench");
    if (!kit.ready) return 2;
    if (!set_up()) {
        std::fprintf(stderr, "the kit's recipes or ingredients are missing\n");
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const struct {
        const char* name;
        const char* what;
    } figures[] = {
        {"missing_optional_names", "missing optional ingredient names"},
        {"add_inventory_full", "add_inventory, 100 records held (refused)"},
        {"add_inventory_merge_99", "add_inventory, 99 records held (merged into the first)"},
    };
    for (const auto& f : figures) {
        const double ms = reporter.time(f.name) / 1e6;
        std::printf(
            "%s: %.6f ms a call beside the %.0f ms frame = %.5f %% of a frame (target: under 0.1 %%)\n",
            f.what, ms, frame_ms, 100.0 * ms / frame_ms);
    }
    tear_down();
    return 0;
}

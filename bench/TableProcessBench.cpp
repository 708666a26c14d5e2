// The per-tick release steps of the resource tables over tables of 2,000
// records loaded the game's way from a data set in a scratch folder, every
// model loaded and in use (so each step checks and keeps them): one call of
// a table's `process` per iteration. Each time is printed as its share of a
// 20 ms frame beside the target of under 0.1 % of the frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "RunTimes.h"
#include "core/data/GameSet.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "firm/FirmTables.h"
#include "game/characters/ModelRes.h"
#include "platform/system/Path.h"
#include "system/Sys.h"
#include "writers/FoodTables.h"
#include "writers/StaffTables.h"

namespace {

constexpr int record_count = 2000;
constexpr double frame_ns = 20e6, target_percent = 0.1;

// Empty models: the steps' cost is the checking, not the model files.
class EmptyModels : public ModelLoader {
  public:
    ActorDef* load_static(const char*, const char*) override { return new ActorDef; }
};

void save(const std::filesystem::path& path, const writers::Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    writers::save(path.string(), bytes);
}

struct Tables {
    std::filesystem::path root;
    EmptyModels loader;

    Tables() {
        root = std::filesystem::temp_directory_path() / ("zm_bench_process_" + std::to_string(getpid()));
        std::filesystem::create_directories(root / "RESOURCE");
        std::filesystem::current_path(root);
        plat::forget_path_cache();
        std::vector<writers::RecipeRow> recipes;
        for (int i = 0; i < record_count; ++i) {
            char code[9];
            std::snprintf(code, sizeof code, "R%07d", i);
            writers::RecipeRow r{code, code, "MAIN", {"AM"}};
            r.model = code;
            recipes.push_back(r);
            for (const char* level : RecipRes::dish_suffixes)
                save(root / "MODEL/INTERIOR/RECIPE" / (std::string(code) + level + ".SMO"), {1});
        }
        save(root / "RESOURCE/STD.SET",
             writers::make_data_set("STD", "bench",
                                    {{"RECIPTYP", writers::code_name_table({{"MAIN", "Main"}}).bytes()},
                                     {"RECIPCLS", writers::code_name_table({{"AM", "American"}}).bytes()},
                                     {"RECIPE", writers::recipe_table(recipes).bytes()},
                                     {"RECIPING", writers::recipe_ingredient_table().bytes()}}));
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        model_res.set_loader(&loader);
        recipe_res.init();
        sys.now = 1000;
        for (int n = 1; n <= record_count; ++n)
            for (int level = 0; level < RecipeRecord::dish_levels; ++level)
                if (!recipe_res.get_dish_model(n, level)) std::abort();
    }
    ~Tables() {
        recipe_res.deinit();
        model_res.set_loader(nullptr);
        game_set.deinit();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

Tables& tables() {
    static Tables t;
    return t;
}

void recipe_res_process(benchmark::State& state) {
    tables();
    for (auto _ : state) recipe_res.process();
    if (!recipe_res.get_dish_model(record_count, 2)) state.SkipWithError("a model was released");
}
BENCHMARK(recipe_res_process);

// The steps measured, by benchmark name.
const char* const table_steps[] = {"recipe_res_process"};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf(
        "\none call over %d records as a share of a 20 ms frame, beside the target of under %.1f %%\n",
        record_count, target_percent);
    for (const char* step : table_steps) {
        const double share = reporter.time(step) / frame_ns * 100.0;
        std::printf("  %-22s %10.1f ns  %.5f %% of the frame  (target < %.1f %%: %s)\n", step,
                    reporter.time(step), share, target_percent, share < target_percent ? "met" : "NOT met");
    }
    benchmark::Shutdown();
    return 0;
}

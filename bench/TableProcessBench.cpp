// The per-tick steps of the game's tables over 2,000 records, each printed
// as a share of a 20 ms frame beside the target of under 0.1 %. The tables
// are loaded the game's way from files written in a scratch folder; every
// record's model is loaded (by a loader that makes empty models instead of
// reading the files) and in use, so a step examines its records and frees
// nothing, as in a busy game. Every other table of the data set comes from
// the sample data (ZM_SAMPLE_DATA or the first argument).
//
// `RecipRes::process`: one recipe a tick, its three dish models checked.
// `ItemRes::process`: 50 item records a tick through the release check.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "KitDataCopy.h"
#include "KitTables.h"
#include "RunTimes.h"
#include "ScratchFolder.h"
#include "core/data/GameSet.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "firm/FirmTables.h"
#include "game/characters/ModelRes.h"
#include "interior/InteriorTables.h"
#include "interior/rooms/RoomRes.h"
#include "platform/system/Path.h"
#include "system/Sys.h"
#include "writers/FoodTables.h"
#include "writers/GameTables.h"
#include "writers/NameTables.h"
#include "writers/StaffTables.h"

namespace {

constexpr int record_count = 2000;
constexpr double frame_us = 20000.0;
constexpr double target_percent = 0.1;

// Empty loaded models; the files are not read.
class EmptyModels : public ModelLoader {
  public:
    ActorDef* load_animated(const char*, const char*, int) override { return make(); }
    ActorDef* load_static(const char*, const char*) override { return make(); }
    void free_model(ActorDef* model) override { delete model; }

  private:
    static ActorDef* make() {
        auto* def = new ActorDef;
        const float bounds[4] = {0, 0, 0, 1};
        def->create_from_plane(new Plane(1, 0), bounds);
        return def;
    }
};

// The sample data, whose data set holds every table the benchmark does not size.
std::string kit;

// A scratch data folder of its own for each table, the current folder while
// the table loads.
struct Folder {
    ScratchFolder scratch;
    const std::filesystem::path& root = scratch.path();
    explicit Folder(const char* name) : scratch(std::string("zm_bench_table_process_") + name, true) {
        std::filesystem::create_directories(root / "RESOURCE");
        plat::forget_path_cache();
    }
};

void save(const std::filesystem::path& path, const writers::Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    writers::save(path.string(), bytes);
}

struct RecipeTable {
    Folder folder{"recipes"};
    const std::filesystem::path& root = folder.root;
    EmptyModels loader;

    RecipeTable() {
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
             kit_tables::data_set(kit, "STD",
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
    ~RecipeTable() {
        recipe_res.deinit();
        model_res.set_loader(nullptr);
        game_set.deinit();
    }
};

void recipe_res_process(benchmark::State& state) {
    static RecipeTable t;
    for (auto _ : state) recipe_res.process();
    if (!recipe_res.get_dish_model(record_count, 2)) state.SkipWithError("a model was released");
}
BENCHMARK(recipe_res_process)->Unit(benchmark::kMicrosecond);

struct ItemTable {
    Folder folder{"items"};
    EmptyModels loader;
    uint32_t loaded_at = 1000;

    ItemTable() {
        writers::DbfWriter items = writers::item_table();
        std::filesystem::create_directories(folder.root / "MODEL/INTERIOR/ITEM");
        for (int i = 1; i <= record_count; ++i) {
            writers::ItemRow r;
            r.code = "ITEM" + std::to_string(i);
            r.item_class = "FURNITURE";
            r.type = i % 2 ? "Table" : "Chair";
            items.row(writers::item_row(r));
            writers::save((folder.root / ("MODEL/INTERIOR/ITEM/" + r.code + ".SMO")).string(), {0});
        }
        writers::save(
            (folder.root / "RESOURCE/STD.SET").string(),
            kit_tables::data_set(
                kit, "STD",
                {{"ROOM", writers::room_table().row({"DINING", "Dining"}).bytes()},
                 {"ITEMCLAS", writers::item_class_table().row({"FURNITURE", "Furniture"}).bytes()},
                 {"ITEMTYPE", writers::item_type_table()
                                  .row(writers::item_type_row("FURNITURE", "Table", "", 'G', "", {"ANY"}))
                                  .row(writers::item_type_row("FURNITURE", "Chair", "", 'G', "", {"ANY"}))
                                  .bytes()},
                 {"ITEM", items.bytes()}}));
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        room_res.init();
        item_res.init();
        item_res.set_loader(&loader);
        sys.now = loaded_at;
        for (int n = 1; n <= item_res.get_count(); ++n) item_res.get_item(n)->get_model();
    }
    ~ItemTable() {
        item_res.deinit();
        item_res.set_loader(nullptr);
        room_res.deinit();
        game_set.deinit();
    }
};

void item_res_process(benchmark::State& state) {
    static ItemTable t;
    uint32_t now = t.loaded_at;
    for (auto _ : state) {
        now += 20;
        if (now - t.loaded_at > ItemRes::hold_time - 100) now = t.loaded_at + 20;  // stay in use
        sys.now = now;
        item_res.process();
    }
    if (item_res.get_item(1)->cache.model == nullptr) state.SkipWithError("a model was released");
}
BENCHMARK(item_res_process)->Unit(benchmark::kMicrosecond);

void print_share(const RunTimesReporter& reporter, const char* run, const char* step) {
    const double us = reporter.time(run);
    if (us <= 0) return;
    std::printf("%s over %d records: %.3f us a tick = %.5f %% of a 20 ms frame (target: under %.1f %%) %s\n",
                step, record_count, us, 100.0 * us / frame_us, target_percent,
                100.0 * us / frame_us < target_percent ? "met" : "NOT MET");
}

}  // namespace

int main(int argc, char** argv) {
    kit = kit_data_folder(argc, argv, argv[0]);
    if (kit.empty()) return 2;
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    print_share(reporter, "recipe_res_process", "RecipRes::process");
    print_share(reporter, "item_res_process", "ItemRes::process");
    benchmark::Shutdown();
    return 0;
}

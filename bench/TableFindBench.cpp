// The binary finds of the tables kept in code order (`find_beverage`,
// `find_supplier`) beside the linear finds of the other tables
// (`find_building`, from the last record, and `TextureRes::find_name`), each
// over a table of 1,000 records and asked for every record's code in turn,
// one call per iteration. All four tables are loaded the game's way from
// files written in a scratch folder. The ratio printed is linear time /
// binary time: how many times faster a binary find answers.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/data/GameSet.h"
#include "game/world/BeverageRes.h"
#include "game/world/BuildingRes.h"
#include "game/world/SupplRes.h"
#include "game/world/TextureRes.h"
#include "platform/system/Path.h"
#include "writers/GameTables.h"

namespace {

constexpr int record_count = 1000;

// Codes of 8 characters in an order other than their sorted one.
std::vector<std::string> make_codes() {
    std::vector<std::string> codes;
    for (int i = 0; i < record_count; ++i) {
        char code[9];
        std::snprintf(code, sizeof code, "C%07d", (i * 7919) % 1000003);
        codes.push_back(code);
    }
    return codes;
}

const std::vector<std::string>& codes() {
    static const std::vector<std::string> c = make_codes();
    return c;
}

void save(const std::filesystem::path& path, const writers::Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    writers::save(path.string(), bytes);
}

struct Tables {
    std::filesystem::path root;

    Tables() {
        root = std::filesystem::temp_directory_path() / ("zm_bench_tables_" + std::to_string(getpid()));
        std::filesystem::create_directories(root / "RESOURCE");
        std::filesystem::current_path(root);
        plat::forget_path_cache();
        writers::DbfWriter beverages = writers::beverage_table(), suppliers = writers::supplier_table(),
                           buildings = writers::building_table(), textures = writers::texture_table();
        for (const std::string& code : codes()) {
            writers::BeverageRow b;
            b.code = code;
            beverages.row(writers::beverage_row(b));
            suppliers.row(writers::supplier_row(code, code));
            buildings.row({code, "1", "16", "16", "2", "2"});
            textures.row(writers::texture_row(code, "ANY", 2, 2, {"ANY"}));
        }
        save(root / "RESOURCE/BUILDING.DBF", buildings.bytes());
        save(root / "RESOURCE/STD.SET",
             writers::make_data_set("STD", "bench",
                                    {{"BEVERAGE", beverages.bytes()},
                                     {"SUPPLIER", suppliers.bytes()},
                                     {"SUPPINGR", writers::supplier_item_table().bytes()},
                                     {"FLOOR_T", textures.bytes()}}));
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        beverage_res.init();
        supplier_res.init();
        building_res.init();
        floor_texture_res.init("FLOOR_T", nullptr);
    }
    ~Tables() {
        beverage_res.deinit();
        supplier_res.deinit();
        building_res.deinit();
        floor_texture_res.deinit();
        game_set.deinit();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

Tables& tables() {
    static Tables t;
    return t;
}

template <class Find>
void run_find(benchmark::State& state, Find&& find) {
    tables();
    size_t i = 0;
    int found = 0;
    for (auto _ : state) {
        const int n = find(codes()[i].c_str());
        benchmark::DoNotOptimize(n);
        found += n > 0;
        i = i + 1 == codes().size() ? 0 : i + 1;
    }
    if (found != int(state.iterations())) state.SkipWithError("a code was not found");
}

void find_beverage(benchmark::State& state) {
    run_find(state, [](const char* c) { return beverage_res.find_beverage(c); });
}
void find_supplier(benchmark::State& state) {
    run_find(state, [](const char* c) { return supplier_res.find_supplier(c); });
}
void find_building(benchmark::State& state) {
    run_find(state, [](const char* c) { return building_res.find_building(c); });
}
void find_texture_name(benchmark::State& state) {
    run_find(state, [](const char* c) { return floor_texture_res.find_name(c); });
}
BENCHMARK(find_beverage);
BENCHMARK(find_supplier);
BENCHMARK(find_building);
BENCHMARK(find_texture_name);

class SideBySide : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) ns[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nper call over %d records (ratio = linear / binary: times faster the binary find is)\n",
                    record_count);
        for (const char* binary : {"find_beverage", "find_supplier"})
            for (const char* linear : {"find_building", "find_texture_name"})
                std::printf("  %-14s (binary) %8.1f ns  beside  %-18s (linear) %8.1f ns  ratio %.1f\n",
                            binary, ns[binary], linear, ns[linear], ns[linear] / ns[binary]);
    }

  private:
    std::map<std::string, double> ns;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SideBySide reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

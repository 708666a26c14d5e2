// The binary finds of the tables kept in code order (`find_beverage`,
// `find_supplier`), each beside a linear scan of the same table: the same
// records, from the last one, with the same exact comparison of codes, as the
// tables without an order find theirs. Each table holds 1,000 records, loaded
// the game's way from files written in a scratch folder, and both sides are
// asked for every record's code in turn, one call per iteration. The ratio
// printed is linear time / binary time on the same table: how many times
// faster the binary find answers than scanning that table would.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "RunTimes.h"
#include "ScratchFolder.h"
#include "core/data/GameSet.h"
#include "game/world/BeverageRes.h"
#include "game/world/SupplRes.h"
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
    ScratchFolder scratch{"zm_bench_tables"};
    const std::filesystem::path& root = scratch.path();

    Tables() {
        std::filesystem::create_directories(root / "RESOURCE");
        std::filesystem::current_path(root);
        plat::forget_path_cache();
        writers::DbfWriter beverages = writers::beverage_table(), suppliers = writers::supplier_table();
        for (const std::string& code : codes()) {
            writers::BeverageRow b;
            b.code = code;
            beverages.row(writers::beverage_row(b));
            suppliers.row(writers::supplier_row(code, code));
        }
        save(root / "RESOURCE/STD.SET",
             writers::make_data_set("STD", "bench",
                                    {{"BEVERAGE", beverages.bytes()},
                                     {"SUPPLIER", suppliers.bytes()},
                                     {"SUPPINGR", writers::supplier_item_table().bytes()}}));
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        beverage_res.init();
        supplier_res.init();
    }
    ~Tables() {
        beverage_res.deinit();
        supplier_res.deinit();
        game_set.deinit();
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

// The peer: the same table scanned from its last record.
template <class Table>
int find_linear(const Table& table, const char* code) {
    for (int32_t n = table.count(); n >= 1; --n)
        if (std::strcmp(table.get(n)->code, code) == 0) return n;
    return -1;
}

void beverage_binary(benchmark::State& state) {
    run_find(state, [](const char* c) { return beverage_res.find_beverage(c); });
}
void beverage_linear(benchmark::State& state) {
    run_find(state, [](const char* c) { return find_linear(beverage_res, c); });
}
void supplier_binary(benchmark::State& state) {
    run_find(state, [](const char* c) { return supplier_res.find_supplier(c); });
}
void supplier_linear(benchmark::State& state) {
    run_find(state, [](const char* c) { return find_linear(supplier_res, c); });
}
BENCHMARK(beverage_binary);
BENCHMARK(beverage_linear);
BENCHMARK(supplier_binary);
BENCHMARK(supplier_linear);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf(
        "\nper call over the same %d records (ratio = linear / binary: times faster the binary find is)\n",
        record_count);
    for (const char* table : {"beverage", "supplier"}) {
        const std::string name = table;
        const double binary = reporter.time(name + "_binary"), linear = reporter.time(name + "_linear");
        if (binary <= 0 || linear <= 0) continue;
        std::printf("  %-9s binary %8.1f ns  linear %8.1f ns  ratio %.1f\n", table, binary, linear,
                    linear / binary);
    }
    return 0;
}

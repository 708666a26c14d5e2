// Text table look-ups and formatting per call, against the frame budget of a
// 50 Hz game (20 ms) split over the few hundred texts a screen may ask for.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "ScratchFolder.h"
#include "core/text/TxtRes.h"
#include "writers/TxrWriter.h"

namespace {

// A table of the size of the largest one, T_BASIC, in a scratch file.
TxtRes& basic_table() {
    static TxtRes table;
    if (!table.loaded) {
        static const ScratchFolder folder("zm_txt_res_bench");
        const std::string path = (folder / "BASIC.TXR").string();
        std::string body = make_txr_text("bench", txt_list[0].lines, txt_list[0].count);
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(body.data(), 1, body.size(), f);
        std::fclose(f);
        table.load(path.c_str());
    }
    return table;
}

void find_by_category_and_number(benchmark::State& state) {
    TxtRes& t = basic_table();
    for (auto _ : state) benchmark::DoNotOptimize(t.find_raw("REPORT", 170));  // late in the table
    state.counters["entries"] = t.get_count();
    state.counters["budget_ns"] = 20e6 / 300;  // 300 texts a frame
}
BENCHMARK(find_by_category_and_number);

void find_by_id(benchmark::State& state) {
    TxtRes& t = basic_table();
    for (auto _ : state) benchmark::DoNotOptimize(t.find_raw_by_id(200));
    state.counters["budget_ns"] = 20e6 / 300;
}
BENCHMARK(find_by_id);

void format_three_placeholders(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            TxtRes::format_text("%1d of %2,2d: %3q{none|one|many} left", 1234, 56789, 7));
    state.counters["budget_ns"] = 20e6 / 300;
}
BENCHMARK(format_three_placeholders);

void accessor_with_formatting(benchmark::State& state) {
    static TxtRes& t = basic_table();
    for (auto _ : state) benchmark::DoNotOptimize(t.find("REPORT", 171, 3, 5));
    state.counters["budget_ns"] = 20e6 / 300;
}
BENCHMARK(accessor_with_formatting);

}  // namespace

BENCHMARK_MAIN();

// Every record of a 100,000-record table, read in cached mode (from the
// file) and in memory mode (from an image), in records/s, beside the time of
// a plain read of the same file's bytes.
#include "ScratchFolder.h"
#include "core/data/Database.h"
#include "core/memory/File.h"
#include "writers/DataWriters.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const int records = 100000;

const std::string& table_path() {
    static const std::string path = [] {
        writers::DbfWriter w;
        w.field("NAME", 'C', 20).field("PRICE", 'N', 8, 2).field("QTY", 'N', 6).field("NOTE", 'C', 40);
        for (int i = 0; i < records; ++i)
            w.row({"item " + std::to_string(i), std::to_string(i % 1000) + ".25", std::to_string(i % 77),
                   "note"});
        static const ScratchFolder folder("zm-dbfbench");
        std::string p = (folder / "TABLE.DBF").string();
        writers::save(p, w.bytes());
        return p;
    }();
    return path;
}

std::vector<uint8_t> read_bytes() {
    File f;
    f.open(table_path().c_str());
    std::vector<uint8_t> b(size_t(f.size()));
    f.read(b.data(), uint32_t(b.size()));
    return b;
}

uint32_t read_all_records(Database& t) {
    uint32_t sum = 0;
    for (int32_t n = 1; n <= t.get_rec_count(); ++n) sum += t.read(n)[0];
    return sum;
}

void BM_PlainRead(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(read_bytes());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(std::filesystem::file_size(table_path())));
}

void BM_CachedMode(benchmark::State& state) {
    for (auto _ : state) {
        Database t(table_path().c_str());
        benchmark::DoNotOptimize(read_all_records(t));
    }
    state.counters["records/s"] =
        benchmark::Counter(double(records), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ReadAllMode(benchmark::State& state) {
    for (auto _ : state) {
        Database t(table_path().c_str(), 1);
        benchmark::DoNotOptimize(read_all_records(t));
    }
    state.counters["records/s"] =
        benchmark::Counter(double(records), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_MemoryMode(benchmark::State& state) {
    std::vector<uint8_t> image = read_bytes();
    for (auto _ : state) {
        Database t;
        t.open_memory(image.data(), int32_t(image.size()));
        benchmark::DoNotOptimize(read_all_records(t));
    }
    state.counters["records/s"] =
        benchmark::Counter(double(records), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CachedMode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAllMode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryMode)->Unit(benchmark::kMillisecond);

template <class F>
double best_ms(F f) {
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        f();
        best = std::min(
            best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

void print_comparison() {
    std::vector<uint8_t> image = read_bytes();
    volatile uint32_t sink = 0;
    double plain = best_ms([&] { sink = sink + uint32_t(read_bytes().size()); });
    double cached = best_ms([&] {
        Database t(table_path().c_str());
        sink = sink + read_all_records(t);
    });
    double memory = best_ms([&] {
        Database t;
        t.open_memory(image.data(), int32_t(image.size()));
        sink = sink + read_all_records(t);
    });
    std::printf("\n%d records, %.1f MB: plain read of the bytes %.2f ms\n", records,
                double(image.size()) / 1e6, plain);
    std::printf("cached mode  %8.2f ms  %12.0f records/s  (%.1f x the plain read)\n", cached,
                records / (cached / 1000), cached / plain);
    std::printf("memory mode  %8.2f ms  %12.0f records/s  (%.2f x the plain read)\n", memory,
                records / (memory / 1000), memory / plain);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    print_comparison();
    return 0;
}

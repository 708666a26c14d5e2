// Mem::add + Mem::del pairs beside malloc + free with the same fills (0xEE
// on the data, 0xFF over the whole piece on free), both in this process and
// timed the same way (median of 9 runs of each, the runs of all sides
// interleaved, so that a busy machine slows them alike), at 16 B, 1 KB and
// 64 KB. The peer asks malloc for the same piece as Mem does, data plus
// header plus tail guard, and holds the same older piece: at 1 KB the header
// takes the piece past malloc's per-thread cache, which costs both sides
// alike. The ratio printed is Mem time / peer time per pair: how many times a
// tracked pair costs an untracked one of the same piece. Limit: 4. For
// reference the last column is Mem time / malloc + free of the data size
// alone with its two fills.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "RunTimes.h"
#include "core/memory/Mem.h"

namespace {

constexpr double limit = 4.0;
constexpr int64_t sizes[] = {16, 1 << 10, 64 << 10};
constexpr int repetitions = 9;

void mem_add_del(benchmark::State& state) {
    const uint32_t size = static_cast<uint32_t>(state.range(0));
    // An older block, so every add and free also relinks a neighbour.
    void* older = mem.add(16, __FILE__, __LINE__);
    for (auto _ : state) {
        void* p = mem.add(size, __FILE__, __LINE__);
        benchmark::DoNotOptimize(std::as_const(p));
        mem.del(p, __FILE__, __LINE__);
    }
    mem.del(older, __FILE__, __LINE__);
}

void malloc_free(benchmark::State& state) {
    const size_t size = static_cast<size_t>(state.range(0));
    const size_t total = size + Mem::header_size + Mem::tail_size;
    // The same older piece as Mem's, so that both sides see the heap alike.
    void* older = std::malloc(16 + Mem::header_size + Mem::tail_size);
    benchmark::DoNotOptimize(std::as_const(older));
    for (auto _ : state) {
        auto* p = static_cast<uint8_t*>(std::malloc(total));
        std::memset(p + Mem::header_size, 0xEE, size);
        benchmark::DoNotOptimize(std::as_const(p));
        std::memset(p, 0xFF, total);
        benchmark::ClobberMemory();
        std::free(p);
    }
    std::free(older);
}

void malloc_free_bare(benchmark::State& state) {
    const size_t size = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        void* p = std::malloc(size);
        std::memset(p, 0xEE, size);
        benchmark::DoNotOptimize(std::as_const(p));
        std::memset(p, 0xFF, size);
        benchmark::ClobberMemory();
        std::free(p);
    }
}

BENCHMARK(mem_add_del)
    ->Arg(sizes[0])
    ->Arg(sizes[1])
    ->Arg(sizes[2])
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly();
BENCHMARK(malloc_free)
    ->Arg(sizes[0])
    ->Arg(sizes[1])
    ->Arg(sizes[2])
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly();
BENCHMARK(malloc_free_bare)
    ->Arg(sizes[0])
    ->Arg(sizes[1])
    ->Arg(sizes[2])
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly();

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("\n%8s %12s %12s %8s %12s %8s  (ratio = Mem / malloc of the same piece, limit %.0f)\n",
                "bytes", "Mem ns", "malloc ns", "ratio", "bare ns", "vs bare", limit);
    for (const int64_t size : sizes) {
        const std::string arg = "/" + std::to_string(size) + "/repeats:" + std::to_string(repetitions);
        const double ns = reporter.time("mem_add_del" + arg), peer = reporter.time("malloc_free" + arg);
        const double bare = reporter.time("malloc_free_bare" + arg);
        if (ns <= 0 || peer <= 0 || bare <= 0) continue;
        const double ratio = ns / peer;
        std::printf("%8lld %12.1f %12.1f %8.2f %12.1f %8.2f%s\n", static_cast<long long>(size), ns, peer,
                    ratio, bare, ns / bare, ratio <= limit ? "" : "  over the limit");
    }
    return 0;
}

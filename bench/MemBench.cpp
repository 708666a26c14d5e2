// Mem::add + Mem::del pairs against malloc + free with the same fills (0xEE
// on allocation, 0xFF over the old block on free). Goal: at most 2x.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "core/memory/Mem.h"

namespace {

using Clock = std::chrono::steady_clock;

// Nanoseconds per pair of the last run at each size.
std::map<int64_t, double> mem_ns, malloc_ns;

void note(benchmark::State& state, Clock::time_point start, std::map<int64_t, double>& into) {
    double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    if (state.iterations() > 0) into[state.range(0)] = ns / static_cast<double>(state.iterations());
}

void BM_MemAddDel(benchmark::State& state) {
    uint32_t size = static_cast<uint32_t>(state.range(0));
    // An older block, so every add and free also relinks a neighbour.
    void* older = mem.add(16, __FILE__, __LINE__);
    auto start = Clock::now();
    for (auto _ : state) {
        void* p = mem.add(size, __FILE__, __LINE__);
        benchmark::DoNotOptimize(p);
        mem.del(p, __FILE__, __LINE__);
    }
    note(state, start, mem_ns);
    mem.del(older, __FILE__, __LINE__);
}

void BM_MallocFree(benchmark::State& state) {
    size_t size = static_cast<size_t>(state.range(0));
    auto start = Clock::now();
    for (auto _ : state) {
        void* p = std::malloc(size);
        std::memset(p, 0xEE, size);
        benchmark::DoNotOptimize(p);
        std::memset(p, 0xFF, size);
        benchmark::ClobberMemory();
        std::free(p);
    }
    note(state, start, malloc_ns);
}

BENCHMARK(BM_MemAddDel)->RangeMultiplier(4)->Range(16, 64 << 10);
BENCHMARK(BM_MallocFree)->RangeMultiplier(4)->Range(16, 64 << 10);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n%8s %12s %12s %8s  (goal: ratio <= 2.0)\n", "bytes", "Mem ns", "malloc ns", "ratio");
    for (const auto& [size, ns] : mem_ns) {
        auto peer = malloc_ns.find(size);
        if (peer == malloc_ns.end() || peer->second <= 0) continue;
        double ratio = ns / peer->second;
        std::printf("%8lld %12.1f %12.1f %8.2f%s\n", static_cast<long long>(size), ns, peer->second, ratio,
                    ratio <= 2.0 ? "" : "  over goal");
    }
    return 0;
}

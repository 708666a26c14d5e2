// A generated ".MDA" of 200 targets (20 moved vertices each over 2000
// morphed vertices) read by Morph: the heap bytes the loaded morph holds per
// byte of its file, beside the limit of 20, and the time a load takes. The
// bytes held are counted by this program's own operator new and delete
// (malloc's usable size of every block live after the load, less those live
// before it); Morph keeps everything it holds in standard containers.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/model/Morph.h"
#include "writers/MorphWriter.h"

namespace {
std::atomic<int64_t> live_bytes{0};
}

void* operator new(size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    live_bytes += int64_t(malloc_usable_size(p));
    return p;
}
void* operator new[](size_t n) {
    return operator new(n);
}
// Pairs with the operator new above, which takes its memory from malloc.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    if (!p) return;
    live_bytes -= int64_t(malloc_usable_size(p));
    std::free(p);
}
void operator delete[](void* p) noexcept {
    operator delete(p);
}
void operator delete(void* p, size_t) noexcept {
    operator delete(p);
}
void operator delete[](void* p, size_t) noexcept {
    operator delete(p);
}

namespace {

constexpr int targets = 200, morphed = 2000, moved = 20;
constexpr double limit = 20;

const std::vector<uint8_t>& file() {
    static const std::vector<uint8_t> bytes = writers::many_target_mda(morphed, targets, moved);
    return bytes;
}

void load(benchmark::State& state) {
    for (auto _ : state) {
        Morph m;
        if (!m.read_bytes(file().data(), file().size(), "face", "MANY.MDA")) state.SkipWithError("refused");
        benchmark::DoNotOptimize(m.get_target_count());
    }
    state.SetBytesProcessed(state.iterations() * int64_t(file().size()));
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("morph_load/200_targets", load);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const int64_t before = live_bytes;
    auto* m = new Morph;
    const int64_t after_new = live_bytes;
    m->read_bytes(file().data(), file().size(), "face", "MANY.MDA");
    const int64_t held = live_bytes - before;
    const double per_byte = double(held) / double(file().size());
    std::printf("morph of %d targets over %d morphed vertices, %d moved by each: file %zu bytes\n", targets,
                morphed, moved, file().size());
    std::printf(
        "heap held after the load: %lld bytes (the Morph object's own %lld included), counted by this "
        "program's operator new/delete\n",
        (long long)held, (long long)(after_new - before));
    std::printf(
        "bytes held per byte of file: %.2f, limit %.0f (ratio to the limit %.3f; below 1 is within it)\n",
        per_byte, limit, per_byte / limit);
    delete m;
    return per_byte <= limit ? 0 : 1;
}

// Blitter and fill speed in gigapixels a second at 2, 3 and 4 bytes a pixel,
// each printed beside its peer: memset for fills, memcpy of the same bytes
// for blits (the bound a per-pixel loop is measured against).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <random>
#include <vector>

#include "pixels/Blit.h"
#include "pixels/Pixels.h"
#include "pixels/SurfaceOps.h"

namespace {

constexpr int screen_w = 1024, screen_h = 768;

struct Screen {
    explicit Screen(int bytes) : mem(size_t(screen_w) * screen_h * bytes) {
        s = {mem.data(), screen_w * bytes, screen_w, screen_h, bytes == 2 ? 3 : bytes == 3 ? 5 : 7};
    }
    std::vector<uint8_t> mem;
    PixelSurface s;
};

std::vector<uint8_t> sprite(int w, int h, bool rle) {
    std::mt19937 rng(1);
    std::vector<uint8_t> b = {uint8_t(w), uint8_t(w >> 8), uint8_t(h), uint8_t(h >> 8)};
    for (int i = 0; i < w * h;) {
        if (rle && rng() % 4 == 0) {
            int run = 1 + rng() % 7;
            b.push_back(uint8_t(256 - run));
            i += run;
        } else {
            b.push_back(uint8_t(rng() % 0xEF));
            i++;
        }
    }
    return b;
}

// Time of one memcpy of `bytes` bytes, the peer figure.
double peer_copy_seconds(size_t bytes) {
    std::vector<uint8_t> a(bytes, 1), b(bytes);
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 50; i++) {
        std::memcpy(b.data(), a.data(), bytes);
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / 50;
}

void report(benchmark::State& state, double pixels_per_run, double peer_seconds) {
    state.counters["gpix_per_s"] =
        benchmark::Counter(pixels_per_run * double(state.iterations()) / 1e9, benchmark::Counter::kIsRate);
    state.counters["peer_memcpy_gpix_per_s"] = pixels_per_run / peer_seconds / 1e9;
}

template <int B>
void BM_FillRectScreen(benchmark::State& state) {
    Screen sc(B);
    select_pixel_format(sc.s.kind);
    for (auto _ : state) {
        fill_rect(sc.s, 0, 0, screen_w - 1, screen_h - 1, 0x123456);
        benchmark::ClobberMemory();
    }
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 50; i++) {
        std::memset(sc.mem.data(), 0x12, sc.mem.size());
        benchmark::ClobberMemory();
    }
    double peer = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / 50;
    state.counters["gpix_per_s"] = benchmark::Counter(
        double(screen_w) * screen_h * double(state.iterations()) / 1e9, benchmark::Counter::kIsRate);
    state.counters["peer_memset_gpix_per_s"] = double(screen_w) * screen_h / peer / 1e9;
}
BENCHMARK(BM_FillRectScreen<2>);
BENCHMARK(BM_FillRectScreen<3>);
BENCHMARK(BM_FillRectScreen<4>);

template <int B>
void BM_DrawBitmapKeyed256(benchmark::State& state) {
    Screen sc(B);
    select_pixel_format(sc.s.kind);
    auto bmp = sprite(256, 256, false);
    std::vector<RemapEntry<B>> remap(256, RemapEntry<B>(0x1234));
    for (auto _ : state) {
        draw_bitmap_keyed<B>(sc.s, 100, 100, bmp.data(), remap.data());
        benchmark::ClobberMemory();
    }
    report(state, 256.0 * 256, peer_copy_seconds(size_t(256) * 256 * B));
}
BENCHMARK(BM_DrawBitmapKeyed256<2>);
BENCHMARK(BM_DrawBitmapKeyed256<3>);
BENCHMARK(BM_DrawBitmapKeyed256<4>);

template <int B>
void BM_DrawRle256(benchmark::State& state) {
    Screen sc(B);
    select_pixel_format(sc.s.kind);
    auto rle = sprite(256, 256, true);
    std::vector<RemapEntry<B>> remap(256, RemapEntry<B>(0x1234));
    for (auto _ : state) {
        draw_rle<B>(sc.s, 100, 100, rle.data(), remap.data());
        benchmark::ClobberMemory();
    }
    report(state, 256.0 * 256, peer_copy_seconds(size_t(256) * 256 * B));
}
BENCHMARK(BM_DrawRle256<2>);
BENCHMARK(BM_DrawRle256<3>);
BENCHMARK(BM_DrawRle256<4>);

template <int B>
void BM_MoveRectScreen(benchmark::State& state) {
    Screen sc(B);
    for (auto _ : state) {
        move_rect<B>(sc.s, 0, 0, screen_w - 2, screen_h - 2, 1, 1);
        benchmark::ClobberMemory();
    }
    report(state, double(screen_w - 1) * (screen_h - 1), peer_copy_seconds(sc.mem.size()));
}
BENCHMARK(BM_MoveRectScreen<2>);
BENCHMARK(BM_MoveRectScreen<4>);

}  // namespace

BENCHMARK_MAIN();

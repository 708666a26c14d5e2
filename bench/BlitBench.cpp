// Blitter and fill speed in gigapixels a second at 2, 3 and 4 bytes a pixel,
// each printed beside its peer doing the plain memory work on the same
// screen: memset for fills, memcpy of the same rows to the same place for
// blits (the bound a per-pixel loop is measured against), memmove of the
// same rows within the screen for moves. Both sides are warmed up and timed
// over many runs; ratio_to_peer above 1 means ours is the faster.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>
#include <string>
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

// Seconds of one run of `work`, after a warm-up, over at least 50 runs and
// 0.2 s: the peer's figure, timed as the benchmark loop times ours.
template <class Work>
double peer_seconds(Work work) {
    for (int i = 0; i < 5; i++) {
        work();
        benchmark::ClobberMemory();
    }
    int runs = 0;
    double elapsed = 0;
    const auto t0 = std::chrono::steady_clock::now();
    do {
        work();
        benchmark::ClobberMemory();
        ++runs;
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    } while (runs < 50 || elapsed < 0.2);
    return elapsed / runs;
}

// Ours beside the peer, in gigapixels a second, and their ratio (above 1:
// ours is faster than the plain memory operation of the same pixels).
void report(benchmark::State& state, double pixels_per_run, double our_seconds, double peer,
            const char* name) {
    const double ours = pixels_per_run / our_seconds / 1e9, theirs = pixels_per_run / peer / 1e9;
    state.counters["gpix_per_s"] = ours;
    state.counters[std::string("peer_") + name + "_gpix_per_s"] = theirs;
    state.counters["ratio_to_peer"] = ours / theirs;
}

// Runs the benchmark loop over `work` and returns the seconds of one run.
template <class Work>
double our_seconds(benchmark::State& state, Work work) {
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        work();
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() /
           double(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

// The peer of a sprite blit: memcpy of its rows of B-byte pixels into the
// same place of the same screen.
template <int B>
double row_copy_seconds(Screen& sc, int x, int y, int w, int h) {
    const std::vector<uint8_t> rows(size_t(w) * h * B, 1);
    return peer_seconds([&] {
        for (int r = 0; r < h; r++)
            std::memcpy(sc.mem.data() + size_t(y + r) * sc.s.pitch + size_t(x) * B,
                        rows.data() + size_t(r) * w * B, size_t(w) * B);
    });
}

template <int B>
void BM_FillRectScreen(benchmark::State& state) {
    Screen sc(B);
    select_pixel_format(sc.s.kind);
    const double ours =
        our_seconds(state, [&] { fill_rect(sc.s, 0, 0, screen_w - 1, screen_h - 1, 0x123456); });
    const double peer = peer_seconds([&] { std::memset(sc.mem.data(), 0x12, sc.mem.size()); });
    report(state, double(screen_w) * screen_h, ours, peer, "memset");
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
    const double ours =
        our_seconds(state, [&] { draw_bitmap_keyed<B>(sc.s, 100, 100, bmp.data(), remap.data()); });
    report(state, 256.0 * 256, ours, row_copy_seconds<B>(sc, 100, 100, 256, 256), "memcpy");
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
    const double ours = our_seconds(state, [&] { draw_rle<B>(sc.s, 100, 100, rle.data(), remap.data()); });
    report(state, 256.0 * 256, ours, row_copy_seconds<B>(sc, 100, 100, 256, 256), "memcpy");
}
BENCHMARK(BM_DrawRle256<2>);
BENCHMARK(BM_DrawRle256<3>);
BENCHMARK(BM_DrawRle256<4>);

// The screen moved by one pixel right and down within itself; the peer
// moves the same rows of the same screen with memmove, bottom row first.
template <int B>
void BM_MoveRectScreen(benchmark::State& state) {
    Screen sc(B);
    const double ours =
        our_seconds(state, [&] { move_rect<B>(sc.s, 0, 0, screen_w - 2, screen_h - 2, 1, 1); });
    const double peer = peer_seconds([&] {
        for (int r = screen_h - 2; r >= 0; r--)
            std::memmove(sc.mem.data() + size_t(r + 1) * sc.s.pitch + B,
                         sc.mem.data() + size_t(r) * sc.s.pitch, size_t(screen_w - 1) * B);
    });
    report(state, double(screen_w - 1) * (screen_h - 1), ours, peer, "memmove");
}
BENCHMARK(BM_MoveRectScreen<2>);
BENCHMARK(BM_MoveRectScreen<4>);

}  // namespace

BENCHMARK_MAIN();

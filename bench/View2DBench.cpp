// One batch of the 2D layer on the GL device (SDL_VIDEODRIVER=offscreen on
// Mesa): 4096 textured quads built, then rendered and the frame finished
// (one read of the back buffer waits for the GPU). Each figure is printed
// as a share of the 20 ms a frame may take; the views draw three or four
// such batches a frame, so a share under 5 % per batch leaves the frame room.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include "FrameShare.h"
#include "Gl2DLayer.h"
#include "engine/device/DeviceManager.h"
#include "engine/display/Vga.h"
#include "engine/display/VgaBuf.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureArray.h"
#include "platform/gfx/GlDevice.h"
#include "shell/window/DisplayMode.h"
#include "ui/View2D.h"

namespace {

constexpr int width = 800, height = 600, quads = 4096;
struct Layer {
    SDL_Window* window = nullptr;
    Texture2D* texture = nullptr;
    bool ready = false;

    Layer() {
        if (!bench2d::open(&window, width, height)) return;
        texture = texture_array.new_texture_2d();
        texture->create(64, 64, 1, 8);
        ready = view_2d.can_render();
    }
    ~Layer() {
        if (texture) texture->release();
        bench2d::close(window);
    }
    void build() {
        Color white = Color().set(255, 255, 255, 255);
        for (int i = 0; i < quads; ++i) {
            int16_t x = int16_t((i * 13) % (width - 16)), y = int16_t((i * 7) % (height - 16));
            view_2d.draw_quad(x, y, int16_t(x + 15), int16_t(y + 15), white, texture, 0, 0, 0, -1, -1, -1, -1,
                              0);
        }
    }
    void finish() { bench2d::finish(); }
};

Layer& layer() {
    static Layer l;
    return l;
}

// Mean milliseconds per batch as a percentage of the 20 ms frame.
void report(benchmark::State& state, double total_ms) {
    frame_share::report(state, total_ms);
}

void BM_BuildBatch(benchmark::State& state) {
    Layer& l = layer();
    if (!l.ready) {
        state.SkipWithError("no GL device");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        l.build();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        view_2d.reset_quads();
        state.ResumeTiming();
    }
    report(state, total);
}

void BM_BuildAndRenderBatch(benchmark::State& state) {
    Layer& l = layer();
    if (!l.ready) {
        state.SkipWithError("no GL device");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        l.build();
        view_2d.render();
        l.finish();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    report(state, total);
}

BENCHMARK(BM_BuildBatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndRenderBatch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// 1000 small meshes a frame through the device manager on the GL device
// (llvmpipe under SDL_VIDEODRIVER=offscreen): state calls sent per frame,
// against the goal of none for a repeated mode, and frames per second.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/device/DeviceManager.h"
#include "platform/gfx/GlDevice.h"

namespace {

constexpr int MESHES = 1000;
constexpr int MODES = 50;

struct Vertex {
    float x, y, z, rhw;
    uint32_t colour;
    float u, v;
};

struct Mode {
    int render, texture;
};

SDL_Window* window = nullptr;
double repeated_calls = -1, fifty_calls = -1;

bool start_device() {
    if (window) return true;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    window = SDL_CreateWindow("bench", 0, 0, 800, 600, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) return false;
    device_manager.set_direct3d_factory(gfx::create_gl_direct3d);
    device_manager.set_window(window);
    return device_manager.init() == 1;
}

// 50 distinct pairs of render-state and texture-stage modes.
std::vector<Mode> distinct_modes() {
    const int renders[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11};
    const int textures[] = {0, 1, 2, 5, 8};
    std::vector<Mode> modes;
    for (int r : renders)
        for (int t : textures) modes.push_back({r, t});
    return modes;
}

// One frame: mesh i draws a 4 x 4 pixel quad in the mode modes[i * count / MESHES].
// Each frame's clear colour differs from the one before, so that the device
// draws every frame (a frame that repeats the one before is not drawn).
void draw_frame(const std::vector<Mode>& modes, int count) {
    static uint32_t frame = 0;
    gfx::Device* dev = device_manager.get_device();
    dev->clear(0, nullptr, gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER, 0xFF000000 | (++frame & 1), 1.0f, 0);
    for (int i = 0; i < MESHES; ++i) {
        const Mode& m = modes[size_t(i) * size_t(count) / MESHES];
        float x = float(i % 40) * 20.0f, y = float(i / 40) * 20.0f;
        Vertex v[4] = {{x, y, 0.5f, 1, 0xFFFFFFFF, 0, 0},
                       {x, y + 4, 0.5f, 1, 0xFFFFFFFF, 0, 1},
                       {x + 4, y, 0.5f, 1, 0xFFFFFFFF, 1, 0},
                       {x + 4, y + 4, 0.5f, 1, 0xFFFFFFFF, 1, 1}};
        device_manager.set_render_mode(m.render);
        device_manager.set_texture_mode(m.texture);
        device_manager.set_filter_mode(0);
        device_manager.set_flags(0);
        device_manager.write_vertices_0(v, 4);
        device_manager.flush_state_cache();
        device_manager.draw_primitive(5, 0, 2);
    }
    device_manager.present();
}

void run(benchmark::State& state, int count) {
    if (!start_device()) {
        state.SkipWithError("no GL device (SDL_VIDEODRIVER=offscreen needs Mesa)");
        return;
    }
    std::vector<Mode> modes = distinct_modes();
    draw_frame(modes, count);  // the first frame sends everything
    uint64_t before = device_manager.get_state_calls();
    for (auto _ : state) draw_frame(modes, count);
    double frames = double(state.iterations());
    double calls = double(device_manager.get_state_calls() - before) / frames;
    state.counters["state_calls_per_frame"] = calls;
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    (count == 1 ? repeated_calls : fifty_calls) = calls;
}

void BM_RepeatedMode(benchmark::State& state) {
    run(state, 1);
}
void BM_FiftyModes(benchmark::State& state) {
    run(state, MODES);
}

}  // namespace

BENCHMARK(BM_FiftyModes)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_RepeatedMode)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("state calls per frame, 1000 meshes in one mode: %.1f (goal 0)\n", repeated_calls);
    std::printf(
        "state calls per frame, 1000 meshes in 50 modes: %.1f (at most 50 switches; the goal for each "
        "repeated mode within a run is 0)\n",
        fifty_calls);
    device_manager.deinit();
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

// The device manager's state cache on the GL device (llvmpipe under
// SDL_VIDEODRIVER=offscreen), counted in one unit throughout: state calls
// sent to the device per frame. A frame draws 1000 small meshes, in one mode
// or in runs of 50 distinct modes. Each cached frame stands beside peers drawn
// the same way in the same process:
// - the frame without the cache (the applied states forgotten before every
//   mesh, so that each flush sends its whole mode): ratio cached to uncached
//   is the share of state calls the cache still sends;
// - for the 50 modes, the same 50 mode switches alone (one mesh a mode, in
//   the same order): ratio 1.00 means the 950 meshes that repeat a mode cost
//   no state call, above 1 what they still cost.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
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

// How a frame is drawn.
struct Frame {
    int modes;      // distinct modes, in runs of equal length
    int meshes;     // meshes a frame
    bool uncached;  // the applied states forgotten before each mesh
};

SDL_Window* window = nullptr;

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

// The cache forgets what the device holds, sending nothing: mode -1 of each
// kind applies no state, and a differing request makes the next flush look
// again, so that it sends the whole mode.
void forget_applied_modes() {
    device_manager.apply_material_states(-1);
    device_manager.apply_texture_stages(-1, -1);
    device_manager.apply_filter_mode(-1);
    device_manager.set_render_mode(-1);
}

// Mesh i draws a 4 x 4 pixel quad in the mode modes[i * f.modes / f.meshes].
// Each frame's clear colour differs from the one before, so that the device
// draws every frame (a frame that repeats the one before is not drawn).
void draw_frame(const std::vector<Mode>& modes, const Frame& f) {
    static uint32_t frame = 0;
    gfx::Device* dev = device_manager.get_device();
    dev->clear(0, nullptr, gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER, 0xFF000000 | (++frame & 1), 1.0f, 0);
    for (int i = 0; i < f.meshes; ++i) {
        const Mode& m = modes[size_t(i) * size_t(f.modes) / size_t(f.meshes)];
        float x = float(i % 40) * 20.0f, y = float(i / 40) * 20.0f;
        Vertex v[4] = {{x, y, 0.5f, 1, 0xFFFFFFFF, 0, 0},
                       {x, y + 4, 0.5f, 1, 0xFFFFFFFF, 0, 1},
                       {x + 4, y, 0.5f, 1, 0xFFFFFFFF, 1, 0},
                       {x + 4, y + 4, 0.5f, 1, 0xFFFFFFFF, 1, 1}};
        if (f.uncached) forget_applied_modes();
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

// State calls per frame of each run, by its place in `frames`.
const Frame frames[] = {
    {1, MESHES, false},    {1, MESHES, true},     {MODES, MESHES, false},
    {MODES, MESHES, true}, {MODES, MODES, false},
};
double calls_of[std::size(frames)] = {-1, -1, -1, -1, -1};

void run(benchmark::State& state, size_t which) {
    if (!start_device()) {
        state.SkipWithError("no GL device (SDL_VIDEODRIVER=offscreen needs Mesa)");
        return;
    }
    const Frame& f = frames[which];
    std::vector<Mode> modes = distinct_modes();
    draw_frame(modes, f);  // the first frame sends everything
    uint64_t before = device_manager.get_state_calls();
    for (auto _ : state) draw_frame(modes, f);
    double n = double(state.iterations());
    double calls = double(device_manager.get_state_calls() - before) / n;
    state.counters["state_calls_per_frame"] = calls;
    state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    calls_of[which] = calls;
}

double ratio(double a, double b) {
    return b > 0 ? a / b : 0;
}

}  // namespace

#define STATE_CACHE_RUN(name, which) \
    BENCHMARK_CAPTURE(run, name, which)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime()
STATE_CACHE_RUN(one_mode_cached, 0);
STATE_CACHE_RUN(one_mode_uncached, 1);
STATE_CACHE_RUN(fifty_modes_cached, 2);
STATE_CACHE_RUN(fifty_modes_uncached, 3);
STATE_CACHE_RUN(fifty_switches_alone, 4);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf(
        "state calls per frame, 1000 meshes in one mode: %.1f with the cache, %.1f without it (ratio cached "
        "to "
        "uncached %.3f: the share of state calls the cache still sends; goal 0)\n",
        calls_of[0], calls_of[1], ratio(calls_of[0], calls_of[1]));
    std::printf(
        "state calls per frame, 1000 meshes in 50 modes: %.1f with the cache, %.1f without it (ratio cached "
        "to "
        "uncached %.3f), %.1f for the same 50 mode switches alone (ratio to the switches %.2f: 1.00 when the "
        "950 meshes that repeat a mode cost no state call)\n",
        calls_of[2], calls_of[3], ratio(calls_of[2], calls_of[3]), calls_of[4],
        ratio(calls_of[2], calls_of[4]));
    device_manager.deinit();
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

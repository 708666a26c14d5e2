// 1000 lit kind-1 quads a frame through the device manager on the GL device
// (llvmpipe under SDL_VIDEODRIVER=offscreen), each with its own world
// transform: with the distance fog's cached vertex shader, and on the
// fixed-function path. Prints the cost of a flush that selects the vertex
// shader (the builder's look-up and the constants) beside a fixed-function
// flush, and the frame rate of both paths.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "RunTimes.h"
#include "ScratchFolder.h"
#include "engine/device/DeviceManager.h"
#include "engine/device/Fog.h"
#include "engine/device/VertexShaderBuilder.h"
#include "platform/gfx/GlDevice.h"
#include "writers/ShaderFragments.h"

namespace {

constexpr int DRAWS = 1000;

struct Vertex {
    float x, y, z, nx, ny, nz;
    uint32_t colour;
    float u, v;
};

SDL_Window* window = nullptr;
Fog* fog = nullptr;

bool start_device() {
    if (window) return true;
    static ScratchFolder folder("zm-vs-bench", true);
    if (!folder.entered()) return false;
    for (const auto& f : writers::shader_fragment_files()) std::ofstream(f.name, std::ios::binary) << f.text;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    window = SDL_CreateWindow("bench", 0, 0, 800, 600, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) return false;
    device_manager.set_direct3d_factory(gfx::create_gl_direct3d);
    device_manager.set_window(window);
    if (device_manager.init() != 1 || !device_manager.uses_vertex_shaders()) return false;
    gfx::Device* dev = device_manager.get_device();
    gfx::Light8 l{};
    l.type = gfx::LIGHT_DIRECTIONAL;
    l.direction = {0.3f, -0.4f, 0.866f};
    l.diffuse = {1, 1, 1, 1};
    int slot = device_manager.alloc_light_slot();
    dev->set_light(uint32_t(slot), &l);
    dev->light_enable(uint32_t(slot), 1);
    fog = new Fog;
    fog->init();
    fog->set_distance(0x808080, 100, 200);
    return true;
}

void set_world(int i) {
    gfx::Matrix w{};
    w._11 = w._22 = w._33 = w._44 = 1;
    w._41 = float(i % 40) * 0.05f - 1.0f;
    w._42 = float(i / 40) * 0.08f - 1.0f;
    w._43 = 0.5f;
    device_manager.get_device()->set_transform(gfx::TS_WORLD, &w);
}

void request(int flags) {
    device_manager.set_vertex_kind(1);
    device_manager.set_render_mode(0);
    device_manager.set_texture_mode(1);
    device_manager.set_filter_mode(0);
    device_manager.set_flags(flags);
}

// A flush that selects the vertex shader again for each draw: the flags
// switch between two values of the same path (the distance and the layer
// fog's cached shaders; no fog and the device fog), so the state cache
// reaches the vertex-shader step every time.
void flushes(benchmark::State& state, int a, int b) {
    if (!start_device()) {
        state.SkipWithError("no GL device with vertex shaders (SDL_VIDEODRIVER=offscreen needs Mesa)");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        set_world(i);
        request(i & 1 ? a : b);
        device_manager.flush_state_cache();
        ++i;
    }
    bool shader = device_manager.get_device()->get_vertex_shader() & 1, want = (a & 0x60) != 0;
    if (shader != want) state.SkipWithError("the path did not take the expected vertex shader");
}

void BM_ShaderFlush(benchmark::State& state) {
    flushes(state, 0x20, 0x40);
}
void BM_FixedFlush(benchmark::State& state) {
    flushes(state, 0x0, 0x10);
}

// Each frame's clear colour differs from the one before, so that the device
// draws every frame (a frame that repeats the one before is not drawn).
void draw_frame(int flags) {
    static uint32_t frame = 0;
    gfx::Device* dev = device_manager.get_device();
    dev->clear(0, nullptr, gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER, 0xFF000000 | (++frame & 1), 1.0f, 0);
    dev->begin_scene();
    const Vertex v[4] = {{0, 0, 0, 0, 0, -1, 0xFFFFFFFF, 0, 0},
                         {0.04f, 0, 0, 0, 0, -1, 0xFFFFFFFF, 1, 0},
                         {0, 0.04f, 0, 0, 0, -1, 0xFFFFFFFF, 0, 1},
                         {0.04f, 0.04f, 0, 0, 0, -1, 0xFFFFFFFF, 1, 1}};
    for (int i = 0; i < DRAWS; ++i) {
        set_world(i);
        request(flags);
        device_manager.write_vertices_1(v, 4);
        device_manager.flush_state_cache();
        if (i == 0 && (flags & 0x20)) fog->apply(Fog::DISTANCE, device_manager.get_extra_stage(), 0, 0, 0);
        device_manager.draw_primitive(5, 0, 2);
    }
    dev->end_scene();
    device_manager.present();
}

void frames(benchmark::State& state, int flags) {
    if (!start_device()) {
        state.SkipWithError("no GL device with vertex shaders (SDL_VIDEODRIVER=offscreen needs Mesa)");
        return;
    }
    draw_frame(flags);  // the first frame builds the shader
    for (auto _ : state) draw_frame(flags);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ShaderFrame(benchmark::State& state) {
    frames(state, 0x20);
}
void BM_FixedFrame(benchmark::State& state) {
    frames(state, 0);
}

}  // namespace

BENCHMARK(BM_ShaderFlush)->Unit(benchmark::kNanosecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_FixedFlush)->Unit(benchmark::kNanosecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_ShaderFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_FixedFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RunTimesReporter summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    const double ns_shader = summary.time(summary.name_from("BM_ShaderFlush")),
                 ns_fixed = summary.time(summary.name_from("BM_FixedFlush"));
    // Frames a second from the median frame time (ms).
    const auto fps = [&summary](const char* prefix) {
        const double ms = summary.time(summary.name_from(prefix));
        return ms > 0 ? 1000.0 / ms : 0.0;
    };
    const double fps_shader = fps("BM_ShaderFrame"), fps_fixed = fps("BM_FixedFrame");
    std::printf(
        "flush with the vertex-shader look-up and constants: %.0f ns a draw; fixed-function flush: %.0f ns "
        "(ratio %.2f: the shader path's cost per draw over the fixed path's)\n",
        ns_shader, ns_fixed, ns_fixed > 0 ? ns_shader / ns_fixed : 0.0);
    std::printf(
        "1000 draws a frame: %.1f fps with the cached shader, %.1f fps fixed-function (ratio %.2f: the "
        "shader path's frame rate over the fixed path's)\n",
        fps_shader, fps_fixed, fps_fixed > 0 ? fps_shader / fps_fixed : 0.0);
    if (fog) {
        fog->release();
        delete fog;
    }
    device_manager.deinit();
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

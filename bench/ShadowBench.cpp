// Shadow sprites: a frame lays 100, 300 or 1,000 sprites into a scene's
// shadow plane with ShadowRes::draw_shadow, then empties the plane as the
// views do after rendering. Printed in ms a frame beside the 2 ms limit for
// 1,000 sprites; share_of_limit_% is the frame's time over that limit.
//   BM_DrawShadow          no "Shadow" texture on file: the first sprite of
//                          every frame searches the texture folders in vain
//                          and every sprite takes the whole texture.
//   BM_DrawShadowTextured  on the GL device (SDL_VIDEODRIVER=offscreen) with
//                          the texture and a SHADOW table, as in the game:
//                          the texture comes from the cache each frame and
//                          each sprite reads its record's rectangle.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Gl2DLayer.h"
#include "ScratchFolder.h"
#include "city/scenery/ShadowRes.h"
#include "core/data/GameSet.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/Scene.h"
#include "engine/texture/Texture.h"
#include "platform/system/Path.h"
#include "shell/window/Settings.h"
#include "writers/DataWriters.h"
#include "writers/ImageWriters.h"

namespace {

constexpr double limit_ms = 2.0;

// One frame's sprites, then the plane emptied; the time of the sprites.
double lay_frame(Scene& scene, int sprites, int record) {
    Color white;
    white.set(255, 255, 255, 255);
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < sprites; ++i) {
        Vector3 a{float(i % 40) * 64, float(i / 40) * 64, 0}, b{a.x + 48, a.y + 48, 0};
        shadow_res.draw_shadow(&scene, float(500 + i * 2), record, a, b, white, ShadowRes::shadow_stage_mode);
    }
    const auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(scene.get_temp_plane2()->get_vertex_count());
    scene.get_temp_plane2()->clear();
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

void report(benchmark::State& state, double total_ms) {
    const double per_frame = total_ms / double(state.iterations());
    state.counters["frame_ms"] = per_frame;
    state.counters["limit_ms"] = limit_ms;
    state.counters["share_of_limit_%"] = per_frame / limit_ms * 100.0;
}

void BM_DrawShadow(benchmark::State& state) {
    const int sprites = int(state.range(0));
    shadow_res.set_parameters(3000, 1000, 8);
    Scene scene;
    double total_ms = 0;
    for (auto _ : state) total_ms += lay_frame(scene, sprites, 1);
    report(state, total_ms);
}

// The GL device, the kit's texture size in a folder of its own and a table
// of one record ("128x128c", the person shadow).
struct Textured {
    SDL_Window* window = nullptr;
    std::filesystem::path previous;
    ScratchFolder scratch{"zm_shadowbench"};
    const std::filesystem::path& folder = scratch.path();
    bool ready = false;

    Textured() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        previous = std::filesystem::current_path();
        writers::save((folder / "TEXTUREL" / "SHADOW.TGA").string(),
                      plat::make_tga(256, 128, std::vector<uint32_t>(256 * 128, 0x80000000u), true));
        writers::DbfWriter table;
        table.field("NAME", 'C', 8).field("TEXT", 'C', 32);
        table.field("LEFT", 'N', 4).field("TOP", 'N', 4).field("RIGHT", 'N', 4).field("BOTTOM", 'N', 4);
        table.field("SPARE", 'N', 1).field("ASPW", 'N', 4).field("ASPH", 'N', 4);
        table.row({"128x128c", "Person", "0", "0", "128", "128", "1", "1", "1"});
        writers::save((folder / "RESOURCE" / "STD.SET").string(),
                      writers::make_data_set("STD", "bench", {{"SHADOW", table.bytes()}}));
        std::filesystem::current_path(folder);
        plat::forget_path_cache();
        settings.screen_width = 800;
        settings.screen_height = 600;
        if (!bench2d::open(&window, 800, 600)) return;
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        shadow_res.init();
        ready = shadow_res.count() == 1;
    }
    ~Textured() {
        shadow_res.deinit();
        game_set.deinit();
        bench2d::close(window);
        std::filesystem::current_path(previous);
    }
};

void BM_DrawShadowTextured(benchmark::State& state) {
    static Textured gl;
    if (!gl.ready) {
        state.SkipWithError("no GL device");
        return;
    }
    const int sprites = int(state.range(0));
    shadow_res.set_parameters(3000, 1000, 8);
    Scene scene;
    Vector3 a{64, 64, 0}, b{0, 0, 0};
    shadow_res.draw_shadow(&scene, 0, 1, a, b, Color().set(255, 255, 255, 255), ShadowRes::shadow_stage_mode);
    const Texture* tex = scene.get_temp_plane2()->get_material(0)->textures[0];
    if (!tex || !tex->is_ready()) {
        state.SkipWithError("the \"Shadow\" texture is not ready");
        return;
    }
    scene.get_temp_plane2()->clear();
    double total_ms = 0;
    for (auto _ : state) total_ms += lay_frame(scene, sprites, 1);
    report(state, total_ms);
    scene.deinit();
}

BENCHMARK(BM_DrawShadow)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawShadowTextured)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

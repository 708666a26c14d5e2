// Text on the 2D layer on the GL device (SDL_VIDEODRIVER=offscreen on Mesa),
// in the kit's 12-pixel font: 2000 glyphs a batch laid out and drawn with
// draw_text (40 clipped lines of 50 characters, each measured before it is
// drawn) and with draw_text_wrapped (one text wrapped in a box), first only
// built into the layer's mesh, then also rendered and the frame finished;
// each after ten untimed batches of the same kind.
// Each figure is printed as glyphs per millisecond and as a share of the
// 20 ms a frame may take: a share of a few per cent leaves the frame room.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "Gl2DLayer.h"
#include "ScratchFolder.h"
#include "engine/device/DeviceManager.h"
#include "engine/display/Vga.h"
#include "engine/display/VgaBuf.h"
#include "engine/texture/TextureArray.h"
#include "platform/gfx/GlDevice.h"
#include "platform/system/Path.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "ui/Font.h"
#include "ui/View2D.h"
#include "writers/DataWriters.h"
#include "writers/FontWriters.h"

namespace {

constexpr int width = 800, height = 600, glyphs = 2000, lines = 40, warm_up_batches = 10;
constexpr double frame_ms = 20.0;
const Color white = Color().set(255, 255, 255, 255);

// 50 characters a line, no blanks (every character a glyph).
const std::string line_text =
    std::string("Zelmora_serves:12_tables,_caf\xE9s_&_g\xE2teaux_until_late").substr(0, glyphs / lines);

struct Layer {
    SDL_Window* window = nullptr;
    std::filesystem::path previous;
    ScratchFolder scratch{"zm_fontbench"};
    const std::filesystem::path& folder = scratch.path();
    std::string wrapped;
    bool ready = false;

    Layer() {
        previous = std::filesystem::current_path();
        const writers::FontGrid& grid = writers::game_font_grids()[0];
        writers::FontTexels texels;
        if (!writers::render_font_grid(grid, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", &texels))
            return;
        writers::save((folder / "INT6X4" / (grid.name + ".dds")).string(), writers::make_font_dds(texels));
        std::filesystem::current_path(folder);
        plat::forget_path_cache();
        settings.screen_width = width;
        settings.screen_height = height;
        if (!bench2d::open(&window, width, height)) return;
        font_verdana.init(grid.name.c_str(), grid.cell_width, grid.cell_height, grid.cells_per_row, 33, 255,
                          1, 1, 0);
        // Words of 9 glyphs and a blank: 2000 glyphs in 200 words.
        for (int n = 0, i = 0; n < glyphs; ++i) {
            const int take = std::min(9, glyphs - n);
            wrapped += line_text.substr(size_t(i % 40), size_t(take)) + " ";
            n += take;
        }
        ready = view_2d.can_render() && font_verdana.is_loaded();
    }
    ~Layer() {
        font_verdana.deinit();
        bench2d::close(window);
        std::filesystem::current_path(previous);
    }
    void draw_lines() {
        for (int i = 0; i < lines; ++i)
            font_verdana.draw_text(10, 10 + i * 14, line_text.c_str(), white, width - 10, 0, 1, 2, 0);
    }
    void draw_wrapped() {
        font_verdana.draw_text_wrapped(10, 10, width - 10, height - 10, wrapped.c_str(), white, 2);
    }
    void finish() { bench2d::finish(); }
};

Layer& layer() {
    static Layer l;
    return l;
}

void report(benchmark::State& state, double total_ms) {
    const double per_batch = total_ms / double(state.iterations());
    state.counters["glyphs_per_ms"] = double(glyphs) / per_batch;
    state.counters["share_of_20ms_frame_%"] = per_batch / frame_ms * 100.0;
}

// One batch: laid out, and rendered when `Render`; its time in ms. A batch
// only built is emptied afterwards, outside its time.
template <void (Layer::*Draw)(), bool Render>
double batch(Layer& l) {
    auto t0 = std::chrono::steady_clock::now();
    (l.*Draw)();
    if (Render) {
        view_2d.render();
        l.finish();
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (!Render) view_2d.reset_quads();
    return ms;
}

template <void (Layer::*Draw)(), bool Render>
void run(benchmark::State& state) {
    Layer& l = layer();
    if (!l.ready) {
        state.SkipWithError("no GL device or kit font");
        return;
    }
    // The first batches compile the shaders and upload the font texture.
    for (int i = 0; i < warm_up_batches; ++i) batch<Draw, Render>(l);
    double total = 0;
    for (auto _ : state) {
        const double ms = batch<Draw, Render>(l);
        state.SetIterationTime(ms / 1000.0);
        total += ms;
    }
    report(state, total);
}

void BM_DrawTextBuild(benchmark::State& s) {
    run<&Layer::draw_lines, false>(s);
}
void BM_DrawTextBuildAndRender(benchmark::State& s) {
    run<&Layer::draw_lines, true>(s);
}
void BM_DrawTextWrappedBuild(benchmark::State& s) {
    run<&Layer::draw_wrapped, false>(s);
}
void BM_DrawTextWrappedBuildAndRender(benchmark::State& s) {
    run<&Layer::draw_wrapped, true>(s);
}

// Each on the wall-clock time of its batches (the GL driver renders on
// threads of its own), over at least a second.
BENCHMARK(BM_DrawTextBuild)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);
BENCHMARK(BM_DrawTextBuildAndRender)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);
BENCHMARK(BM_DrawTextWrappedBuild)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);
BENCHMARK(BM_DrawTextWrappedBuildAndRender)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();

// The tutorial window's work of one frame beside the 20 ms a frame may take
// (the ratio is the share of one frame's budget; target: under 0.2 ms, that
// is 1 %): its input step (the gate and the lesson's input routine) on a
// frame without a click, its per-frame step (the arrow clock and the
// lesson's check) and its three drawing layers (the lesson's arrows, the
// frame, the text and the buttons) into the 2D layer's mesh, at 800 x 600
// over the sample data (ZM_SAMPLE_DATA, the kit's output). Lesson 1 is timed
// on step 3 (the four edge arrows), lesson 2 on step 7 (the menu counts).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "Gl2DLayer.h"
#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "screens/ingame/TutorIn.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"

namespace {

constexpr double frame_ms = 20.0;

void silent(const char*, const char*) {}

struct Window {
    SDL_Window* window = nullptr;
    bool ready = false;
    Window() {
        const char* data = std::getenv("ZM_SAMPLE_DATA");
        if (!data || chdir(data) != 0) return;
        if (!bench2d::open(&window, 800, 600)) return;
        set_display_mode(1);
        game_set.init();
        tutorial_panel_res.load("TUTORIN");
        font_verdana.init("font_verdana_10", 12, 12, 39, 33, 255, 1, 1, 0);
        txt_basic.load_basic();
        mouse.init();
        TutorIn::set_voice_player(silent);
        tutorial_panel.open(-1, -1, 0, 0, 0, 1, 0);
        sys.view_mode = view_modes::city;
        sys.now = 100000;
        ready = view_2d.can_render() && tutorial_panel_res.is_loaded();
    }
    ~Window() {
        tutorial_panel.hide();
        tutorial.stop();
        tutorial_panel.close();
        TutorIn::set_voice_player(nullptr);
        mouse.deinit();
        font_verdana.deinit();
        txt_basic.deinit();
        tutorial_panel_res.free();
        game_set.deinit();
        set_display_mode(0);
        bench2d::close(window);
    }
};

void BM_TutorialWindowFrame(benchmark::State& state) {
    static Window w;
    if (!w.ready) {
        state.SkipWithError("no GL device or no sample data (set ZM_SAMPLE_DATA to the kit's output)");
        return;
    }
    const int lesson = int(state.range(0)), step = int(state.range(1));
    tutorial.start(lesson);
    tutorial_panel.show();
    while (tutorial.get_step_no() < step) tutorial.next_step();
    for (uint8_t layer : {1, 2, 4}) tutorial_panel.draw(layer);
    mouse.set_position(400, 300, 50);
    double total = 0;
    for (auto _ : state) {
        sys.now += 20;
        auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(tutorial_panel.detect(0));
        tutorial_panel.process();
        for (uint8_t layer : {1, 2, 4}) tutorial_panel.draw(layer);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        view_2d.reset_quads();
        state.ResumeTiming();
    }
    if (tutorial.get_step_no() != step) state.SkipWithError("the lesson moved on while timed");
    tutorial_panel.hide();
    tutorial.stop();
    state.counters["share_of_20ms_frame_%"] =
        benchmark::Counter(total / frame_ms * 100.0, benchmark::Counter::kAvgIterations);
    state.counters["target_%"] = 0.2 / frame_ms * 100.0;
}

BENCHMARK(BM_TutorialWindowFrame)->Args({1, 3})->Args({2, 7})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

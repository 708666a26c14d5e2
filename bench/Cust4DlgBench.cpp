// The customer dialogue screen on the GL device (SDL_VIDEODRIVER=offscreen,
// over the kit's output in ZM_SAMPLE_DATA) at 640 x 480:
// 1. laying out a 400-character customer text with 20 choices under a chef
//    line (the box widens, then grows up to the top of the screen);
// 2. one frame of both boxes, the customer's text complete and the chef's
//    typing, their two face views rendered (empty: the bench has no
//    characters) between the passes.
// Each figure is its share of the 20 ms a frame may take.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "FrameShare.h"
#include "Gl2DLayer.h"
#include "core/data/GameSet.h"
#include "game/GameInterface.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/View2D.h"

namespace {

constexpr int width = 640, height = 480;
constexpr double frame_ms = 20.0;

std::string text_of(size_t n) {
    std::string text;
    while (text.size() < n) text += "The soup of the day is ready, chef. ";
    text.resize(n);
    return text;
}

struct Boxes {
    SDL_Window* window = nullptr;
    bool ready = false;
    Cust4Dlg box{"bench box"};

    Boxes() {
        const char* data = std::getenv("ZM_SAMPLE_DATA");
        if (!data || chdir(data) != 0) return;
        if (!bench2d::open(&window, width, height)) return;
        display_mode.width = width;
        display_mode.height = height;
        game_set.init();
        customer_dialog_res.load("CUST4DLG");
        font_verdana.init("font_verdana_10", 12, 12, 39, 33, 255, 1, 1, 0);
        mouse.init();
        mouse.set_position(60, 420, 50);
        box.font = &font_verdana;
        box.open(0, 0, width, height, 0, 1, 0);
        box.show();
        ready = view_2d.can_render() && customer_dialog_res.is_loaded() && font_verdana.is_loaded();
    }
    ~Boxes() {
        box.close();
        mouse.deinit();
        font_verdana.deinit();
        customer_dialog_res.free();
        game_set.deinit();
        bench2d::close(window);
    }
    void fill_choices() {
        box.clear_dialog(0);
        box.clear_dialog(1);
        box.add_text(1, 0, "What would you like?");
        box.add_text(0, 0, text_of(400).c_str());
        for (int i = 0; i < 20; ++i)
            box.add_choice(("The dish number " + std::to_string(i + 1)).c_str(), true, 0);
    }
};

Boxes& boxes() {
    static Boxes b;
    return b;
}

void BM_Cust4DlgFitText(benchmark::State& state) {
    Boxes& b = boxes();
    if (frame_share::skip_unready(state, b.ready)) return;
    b.fill_choices();
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        b.box.fit_text();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    frame_share::report(state, total);
}
BENCHMARK(BM_Cust4DlgFitText)->Unit(benchmark::kMicrosecond);

void BM_Cust4DlgFrame(benchmark::State& state) {
    Boxes& b = boxes();
    if (frame_share::skip_unready(state, b.ready)) return;
    b.box.clear_dialog(0);
    b.box.clear_dialog(1);
    b.box.add_text(0, 0, text_of(400).c_str());
    b.box.add_text(1, 0, text_of(300).c_str());
    // The customer's text typed out, the chef's two thirds typed; then no
    // time passes, so every frame draws the same.
    sys.frame_ms = 1000;
    for (int f = 0; f < 15; ++f) b.box.draw(4);
    sys.frame_ms = 0;
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        b.box.draw(1);
        b.box.render_view();
        for (uint8_t layer : {2, 4}) b.box.draw(layer);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        view_2d.reset_quads();
        state.ResumeTiming();
    }
    frame_share::report(state, total);
}
BENCHMARK(BM_Cust4DlgFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

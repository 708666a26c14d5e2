// The win and lose screen's frame on the GL device (SDL_VIDEODRIVER=offscreen
// on Mesa) over the kit's data (ZM_SAMPLE_DATA): both goal lists with 20
// conditions each, in mode 1 (the end screen) and mode 2 (the monthly box):
// every layer of a frame built into the 2D layer's mesh, then also rendered
// and waited for, after ten untimed frames. The figure is the frame's
// milliseconds beside the 20 ms a frame may take, and its share of them; the
// screen's own work (the build) should stay under 1 ms. The render times
// the software rasteriser filling the whole screen.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "Gl2DLayer.h"
#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "game/EndCond.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "platform/system/Path.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "shell/window/Settings.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/PopUpWin.h"

namespace {

constexpr int width = 800, height = 600, conditions = 20, warm_up_frames = 10;
constexpr double frame_ms = 20.0;

struct EndScreenFrame {
    SDL_Window* window = nullptr;
    std::filesystem::path previous;
    bool ready = false;

    EndScreenFrame() {
        const char* sample = std::getenv("ZM_SAMPLE_DATA");
        if (!sample) return;
        previous = std::filesystem::current_path();
        std::filesystem::current_path(sample);
        plat::forget_path_cache();
        settings.screen_width = width;
        settings.screen_height = height;
        if (!bench2d::open(&window, width, height)) return;
        font_verdana.init("font_verdana_10", 12, 12, 39, 33, 255, 1, 1, 0);
        game.load_game_play();
        game_set.init();
        win_lose_screen_res.load("WINLOSIN");
        popup_win_res.load("POPUPWIN");
        txt_basic.load_basic();
        txt_winlos.load_winlos();
        txt_new2.load_new2();
        win_lose_screen.open(0, 0, width, height, 0, 1, 0);
        for (int list = 0; list < 2; ++list)
            for (int n = 0; n < conditions; ++n)
                game.add_end_condition(n % 2 ? 53 : 37, list, float(n + 1), 0, 0, 0);
        game.scenario = 12;
        ready = view_2d.can_render() && font_verdana.is_loaded() && win_lose_screen_res.is_loaded();
    }
    ~EndScreenFrame() {
        win_lose_screen.close();
        game.free_lists();
        txt_basic.deinit();
        txt_winlos.deinit();
        txt_new2.deinit();
        win_lose_screen_res.free();
        popup_win_res.free();
        game_set.deinit();
        font_verdana.deinit();
        bench2d::close(window);
        if (!previous.empty()) std::filesystem::current_path(previous);
    }
    // One frame of the screen: its three layers built into the 2D layer's
    // mesh and, with `render`, rendered and waited for; ms. A frame only
    // built is emptied afterwards, outside its time.
    double frame(bool render) {
        const auto t0 = std::chrono::steady_clock::now();
        for (uint8_t layer : {1, 2, 4}) win_lose_screen.draw(layer);
        if (render) {
            view_2d.render();
            bench2d::finish();
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (!render) view_2d.reset_quads();
        return ms;
    }
};

EndScreenFrame& frame_of_screen() {
    static EndScreenFrame s;
    return s;
}

void run(benchmark::State& state, int16_t result, int16_t mode, bool render) {
    EndScreenFrame& s = frame_of_screen();
    if (!s.ready) {
        state.SkipWithError("no GL device or ZM_SAMPLE_DATA");
        return;
    }
    win_lose_screen.Panel::hide();
    win_lose_screen.show(result, mode);
    for (int i = 0; i < warm_up_frames; ++i) s.frame(render);
    double total = 0;
    for (auto _ : state) {
        const double ms = s.frame(render);
        state.SetIterationTime(ms / 1000.0);
        total += ms;
    }
    win_lose_screen.Panel::hide();
    const double per_frame = total / double(state.iterations());
    state.counters["frame_ms"] = per_frame;
    state.counters["budget_ms"] = frame_ms;
    state.counters["share_of_20ms_frame_%"] = per_frame / frame_ms * 100.0;
}

void BM_EndScreenWonBuild(benchmark::State& s) {
    run(s, 1, 1, false);
}
void BM_EndScreenWonBuildAndRender(benchmark::State& s) {
    run(s, 1, 1, true);
}
void BM_MonthlyBoxBuild(benchmark::State& s) {
    run(s, 0, 2, false);
}
void BM_MonthlyBoxBuildAndRender(benchmark::State& s) {
    run(s, 0, 2, true);
}

BENCHMARK(BM_EndScreenWonBuild)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EndScreenWonBuildAndRender)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonthlyBoxBuild)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonthlyBoxBuildAndRender)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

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

#include "FrameShare.h"
#include "Gl2DLayer.h"
#include "KitGame2D.h"
#include "core/text/TxtRes.h"
#include "game/EndCond.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/PopUpWin.h"

namespace {

constexpr int width = 800, height = 600, conditions = 20;

struct EndScreenFrame {
    kit_game_2d::Screen2D screen{width, height};
    bool ready = false;

    EndScreenFrame() {
        if (!screen.opened) return;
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
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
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
    if (frame_share::skip_unready(state, s.ready)) return;
    win_lose_screen.Panel::hide();
    win_lose_screen.show(result, mode);
    frame_share::time_frames(state, [&] { return s.frame(render); });
    win_lose_screen.Panel::hide();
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

// The bottom bar's work of one frame beside the 20 ms a frame may take (the
// ratio is the share of one frame's budget; target: under 0.3 ms, that is
// 1.5 %): its per-frame step, its input on a frame without a click and its
// three drawing layers into the 2D layer's mesh, at 800 x 600 over the
// sample data (ZM_SAMPLE_DATA, the kit's output), with a message and an
// event pending so that both blinking buttons step.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "FrameShare.h"
#include "Gl2DLayer.h"
#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "game/GameInterface.h"
#include "game/calendar/GameEventSys.h"
#include "screens/ingame/BotBar.h"
#include "shell/input/Mouse.h"
#include "system/Sys.h"
#include "ui/Font.h"

namespace {

struct Bar {
    SDL_Window* window = nullptr;
    bool ready = false;
    Bar() {
        const char* data = std::getenv("ZM_SAMPLE_DATA");
        if (!data || chdir(data) != 0) return;
        if (!bench2d::open(&window, 800, 600)) return;
        game_set.init();
        bottom_bar_res.load("BOTBAR");
        font_verdana.init("font_verdana_10", 12, 12, 39, 33, 255, 1, 1, 0);
        txt_basic.load_basic();
        txt_botbar.load_botbar();
        mouse.init();
        bot_menu_bar.open(0, 0, 0, 0, 0, 1, 1);
        game_event_sys.enable();
        game_event_sys.add_event(1, GameEvent::kind_message);
        sys.running = 1;
        sys.speed = 1;
        ready = view_2d.can_render() && bottom_bar_res.is_loaded() && bot_menu_bar.holds_texture();
    }
    ~Bar() {
        game_event_sys.clear();
        bot_menu_bar.close();
        mouse.deinit();
        font_verdana.deinit();
        txt_botbar.deinit();
        txt_basic.deinit();
        bottom_bar_res.free();
        game_set.deinit();
        bench2d::close(window);
    }
};

void BM_BottomBarFrame(benchmark::State& state) {
    static Bar bar;
    if (frame_share::skip_unready(state, bar.ready)) return;
    mouse.set_position(400, 300, 50);
    double total = 0;
    for (auto _ : state) {
        sys.now += 20;
        auto t0 = std::chrono::steady_clock::now();
        bot_menu_bar.process();
        benchmark::DoNotOptimize(bot_menu_bar.detect(0));
        for (uint8_t layer : {1, 2, 4}) bot_menu_bar.draw(layer);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        view_2d.reset_quads();
        state.ResumeTiming();
    }
    frame_share::report(state, total, 0.3);
}

BENCHMARK(BM_BottomBarFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

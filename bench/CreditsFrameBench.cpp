// A frame of the credits on the kit's data (ZM_SAMPLE_DATA, or the folder
// given as the first argument) in a hidden GL window: the screen's step, its
// first 2D pass, the character window and the later pass, each flushed, on a
// clock that moves 20 ms a frame. "submitted" runs through all six records
// and the falling logo and times the screen's own work up to the device's
// queue; "drawn" also waits for the pixels (Mesa's software rasteriser on
// this machine) over the first records. Both are printed beside the 20 ms
// frame of the main loop as the share of a frame they take (target: under
// 1 ms of screen work, 5 %).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "Gl2DLayer.h"
#include "KitDataCopy.h"
#include "RunTimes.h"
#include "core/data/GameSet.h"
#include "game/Game.h"
#include "platform/system/Clock.h"
#include "screens/frontend/FrontEnd.h"
#include "system/Sys.h"

namespace {

constexpr double frame_ms = 20.0, target_ms = 1.0;
uint32_t fake_now = 100000;
uint32_t fake_clock() {
    return fake_now;
}

void credits_frame(benchmark::State& state, bool wait) {
    plat::set_clock_source(fake_clock);
    credits_screen.show();
    for (auto _ : state) {
        fake_now += 20;
        sys.now = fake_now;
        sys.frame_ms = 20;
        if (!credits_screen.is_shown()) credits_screen.show();
        credits_screen.process();
        for (uint8_t layer : {1, 2, 4}) credits_screen.draw(layer);
        view_2d.render();
        credits_screen.render_view();
        for (uint8_t layer : {1, 2, 4}) credits_screen.draw_top(layer);
        view_2d.render();
        if (wait) bench2d::finish();
    }
    if (credits_screen.is_shown()) credits_screen.hide();
    plat::set_clock_source(nullptr);
}

BENCHMARK_CAPTURE(credits_frame, submitted, false)->Unit(benchmark::kMicrosecond)->Iterations(4700);
BENCHMARK_CAPTURE(credits_frame, drawn, true)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace

int main(int argc, char** argv) {
    KitDataCopy data(argc, argv, "bench_CreditsFrameBench", "credits_bench");
    if (!data.ready) return 1;
    SDL_Window* window = nullptr;
    if (!bench2d::open(&window, 800, 600)) {
        std::fprintf(stderr, "no GL device\n");
        return 1;
    }
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    game.init();
    game.load_resources();
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double submitted = reporter.time("credits_frame/submitted/iterations:4700") / 1000.0;
    const double drawn = reporter.time("credits_frame/drawn/iterations:1000") / 1000.0;
    std::printf(
        "credits frame, screen work submitted: %.4f ms beside the %.0f ms frame = %.2f %% of a frame; "
        "target under %.0f ms (%.0f %%)\n",
        submitted, frame_ms, 100.0 * submitted / frame_ms, target_ms, 100.0 * target_ms / frame_ms);
    std::printf(
        "credits frame, drawn to the last pixel: %.4f ms beside the %.0f ms frame = %.2f %% of a frame\n",
        drawn, frame_ms, 100.0 * drawn / frame_ms);
    game.free_resources();
    game.deinit();
    game_set.deinit();
    bench2d::close(window);
    return 0;
}

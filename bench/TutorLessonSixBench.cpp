// Lesson 6's four routines (input, the arrows under and over the window,
// the per-frame check) of one frame beside the 20 ms a frame may take (the
// ratio is the share of one frame's budget; target: under 0.2 ms, that is
// 1 %), in the real game on a copy of the kit data (ZM_SAMPLE_DATA or the
// first argument) inside the lesson's restaurant with the interior panel
// open on its lists. Timed on the steps that walk the most: 0 (the panel's
// category buttons), 9 (every room's items against the furnishing rule),
// 18 (the food menu's lines) and 25 (the restaurant's people for a guest
// that pauses).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "GameInLoop.h"
#include "KitDataCopy.h"
#include "RunTimes.h"
#include "app/GameHooks.h"
#include "game/Tutorial.h"
#include "interior/placeview/PlaceView.h"
#include "screens/design/Design.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/TutorIn.h"
#include "screens/ingame/TutorLessons.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

constexpr double frame_ms = 20.0;
constexpr double target_ms = 0.2;
constexpr int timed_steps[] = {0, 9, 18, 25};

void silent(const char*, const char*) {}

void lesson_six_frame(benchmark::State& state) {
    const int step = int(state.range(0));
    while (tutorial.get_step_no() < step) tutorial.next_step();
    const tutor_lessons::Routines& r = tutor_lessons::lesson_6;
    TutorIn& w = tutorial_panel;
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(r.input(w));
        for (uint8_t layer : {1, 2, 4}) {
            r.pointer(w, layer);
            r.mark(w, layer);
        }
        r.frame(w);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        view_2d.reset_quads();
        state.ResumeTiming();
    }
    if (tutorial.get_step_no() != step) state.SkipWithError("the lesson moved on while timed");
    state.counters["share_of_20ms_frame_%"] =
        benchmark::Counter(total / frame_ms * 100.0, benchmark::Counter::kAvgIterations);
}

BENCHMARK(lesson_six_frame)->Arg(0)->Arg(9)->Arg(18)->Arg(25)->Unit(benchmark::kMicrosecond);

RunTimesReporter reporter;
bool ran = false, inside = false;

class BenchHooks : public GameHooks {
  public:
    void process() override {
        GameHooks::process();
        if (sys.view_mode != view_modes::city) {
            if (sys.view_mode == view_modes::place)
                place_view.close_place();
            else
                sys.set_view_mode(view_modes::city, true);
            main_menu.hide();
            return;
        }
        if (!city_view.get_city() || ++frames < 5 || ran) return;
        ran = true;
        sys.quit = 1;
        TutorIn::set_voice_player(silent);
        tutorial.start(6);
        tutorial_panel.show();
        inside = city_view.get_firm() && city_view.get_floor();
        if (!inside) return;
        interior_panel.set_edit_mode(InterIn::open_floor);
        interior_panel.show();
        for (uint8_t layer : {1, 2, 4}) interior_panel.draw(layer);
        view_2d.reset_quads();
        benchmark::RunSpecifiedBenchmarks(&reporter);
        interior_panel.hide();
        tutorial_panel.hide();
        tutorial.stop();
        TutorIn::set_voice_player(nullptr);
    }

  private:
    int frames = 0;
};

BenchHooks bench_hooks;

}  // namespace

int main(int argc, char** argv) {
    KitDataCopy kit(argc, argv, "bench_TutorLessonSixBench", "zm_tutor_lesson_six_bench");
    if (!kit.ready) return 2;
    benchmark::Initialize(&argc, argv);
    const int status = run_game_with(bench_hooks);
    if (!inside) {
        std::fprintf(stderr, "lesson 6 found no restaurant floor to run in\n");
        return 1;
    }
    for (const int step : timed_steps) {
        char name[48];
        std::snprintf(name, sizeof name, "lesson_six_frame/%d", step);
        const double us = reporter.time_us(name), ms = us / 1000.0;
        std::printf(
            "lesson 6, step %d: its four routines of one frame with the interior panel's lists: %.2f us "
            "beside "
            "the %.0f ms frame = %.3f %% of a frame (target: under %.1f ms, %.0f %%)\n",
            step, us, frame_ms, 100.0 * ms / frame_ms, target_ms, 100.0 * target_ms / frame_ms);
    }
    return status;
}

// The game options window's load tab with 200 saved games, in the real
// game on a copy of the kit data (ZM_SAMPLE_DATA or the first argument) on
// the GL device: building the list of rows, and one frame of the tab (its
// three layers drawn into the 2D layer, rendered, and the GPU waited for by
// reading one pixel back), and the drawing alone without the render. Each is printed beside the 20 ms frame
// of the main loop; the ratio is the share of one frame's budget (target under 2 ms, a tenth of the frame).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameInLoop.h"
#include "Gl2DLayer.h"
#include "KitDataCopy.h"
#include "RunTimes.h"
#include "app/GameHooks.h"
#include "interior/placeview/PlaceView.h"
#include "platform/system/Path.h"
#include "save/GameFile.h"
#include "save/GameFileArray.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/frontend/GameOpti.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

constexpr int save_count = 200;
constexpr double frame_ms = 20.0;
constexpr double target_ms = 2.0;

// One saved game of the game in play, copied under 199 more names.
bool make_saves() {
    GameFile* g = game_file_array.get(game_file_array.add_file(nullptr));
    g->set_name("SAVE\\ZM0000.SAV");
    if (!g->save("The kit city on its first day")) return false;
    g->save_screenshot(city_view.view);
    const std::filesystem::path sav = plat::resolve_path("SAVE\\ZM0000.SAV");
    const std::filesystem::path sah = plat::resolve_path("SAVE\\ZM0000.SAH");
    for (int i = 1; i < save_count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "ZM%04d", i);
        const std::filesystem::path dir = sav.parent_path();
        std::filesystem::copy_file(sav, dir / (std::string(name) + ".SAV"));
        std::filesystem::copy_file(sah, dir / (std::string(name) + ".SAH"));
    }
    game_file_array.scan(".\\", 1);
    return game_file_array.size() == save_count;
}

void build_list(benchmark::State& state) {
    GameOpti& m = game_option_menu;
    for (auto _ : state) {
        m.build_file_list(0);
        benchmark::DoNotOptimize(m.get_row_count());
    }
    if (m.get_row_count() != save_count) state.SkipWithError("the list does not hold every save");
}

// The three layers into the 2D layer's mesh only, emptied again unrendered.
void load_tab_draw(benchmark::State& state) {
    GameOpti& m = game_option_menu;
    m.build_file_list(int16_t(save_count / 2));
    for (auto _ : state) {
        for (uint8_t layer : {1, 2, 4}) m.draw(layer);
        view_2d.reset_quads();
    }
}

void load_tab_frame(benchmark::State& state) {
    GameOpti& m = game_option_menu;
    m.build_file_list(int16_t(save_count / 2));
    for (auto _ : state) {
        for (uint8_t layer : {1, 2, 4}) m.draw(layer);
        view_2d.render();
        bench2d::finish();
    }
}

BENCHMARK(build_list)->Unit(benchmark::kMillisecond);
BENCHMARK(load_tab_draw)->Unit(benchmark::kMillisecond);
BENCHMARK(load_tab_frame)->Unit(benchmark::kMillisecond);

RunTimesReporter reporter;
bool ran = false;
bool saves_made = false;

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
        saves_made = make_saves();
        if (saves_made) {
            game_option_menu.select_tab(GameOpti::tab_load);
            game_option_menu.show();
            // Drawn once by the view, so that its buttons take input as in play.
            for (uint8_t layer : {1, 2, 4}) game_option_menu.draw(layer);
            view_2d.reset_quads();
            benchmark::RunSpecifiedBenchmarks(&reporter);
            game_option_menu.hide();
        }
        ran = true;
        sys.quit = 1;
    }

  private:
    int frames = 0;
};

BenchHooks bench_hooks;

}  // namespace

int main(int argc, char** argv) {
    KitDataCopy kit(argc, argv, "bench_GameOptiBench", "zm_game_opti_bench");
    if (!kit.ready) return 2;
    benchmark::Initialize(&argc, argv);
    const int status = run_game_with(bench_hooks);
    if (!saves_made) {
        std::fprintf(stderr, "the %d saved games could not be made\n", save_count);
        return 1;
    }
    const double list = reporter.time("build_list");
    const double draw = reporter.time("load_tab_draw");
    const double frame = reporter.time("load_tab_frame");
    std::printf(
        "the load tab's list of %d saved games built: %.3f ms beside the %.0f ms frame = %.1f %% of a frame "
        "(target: under %.0f ms)\n",
        save_count, list, frame_ms, 100.0 * list / frame_ms, target_ms);
    std::printf(
        "the load tab with %d saved games drawn into the 2D layer (3 layers, not rendered): %.3f ms beside "
        "the "
        "%.0f ms frame = %.1f %% of a frame (target: under %.0f ms)\n",
        save_count, draw, frame_ms, 100.0 * draw / frame_ms, target_ms);
    std::printf(
        "one frame of the load tab with %d saved games (3 layers, rendered and finished): %.3f ms beside the "
        "%.0f ms frame = %.1f %% of a frame (target: under %.0f ms)\n",
        save_count, frame, frame_ms, 100.0 * frame / frame_ms, target_ms);
    return status;
}

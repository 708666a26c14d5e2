// One city-view frame of the real game on the sample data (ZM_SAMPLE_DATA,
// or the folder given as the first argument): the program starts a new game
// on the kit's city and, once the city view has drawn a few frames, the
// benchmarks run inside its loop. `city_view_frame` is one iteration of the
// loop without its waits (presents do not wait for a retrace): the drawing
// passes, the input step, the processing step, the scene preparation and
// the present, under the GL device (llvmpipe under the offscreen video
// driver). `hundred_picks` is 100 picks of the city view at screen points
// spread over the view, the scene's visibility that of the last drawn frame.
// Each time is printed beside the 20 ms frame of the main loop; the ratio is
// the share of that frame it takes (targets: the frame under 20 ms, the
// picks under 1 %). `busy_city_frame` is the same frame once the kit city
// holds 20 restaurants (the kit's four and more of its restaurant building
// on free sites) and 200 cars on its ring and cross roads, in the kit's
// 800 x 600 window; printed as frames a second beside the target of 50. The data folder is copied first; the
// game writes into it. ZM_BENCH_SHOW_MS keeps the game running that long afterwards (SDL_VIDEODRIVER=x11
// under xvfb-run shows it in a window).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "GameInLoop.h"
#include "KitDataCopy.h"
#include "RunTimes.h"
#include "app/GameHooks.h"
#include "city/City.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "firm/Firm.h"
#include "game/Game.h"
#include "game/world/BuildingRes.h"
#include "screens/frontend/FrontEnd.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "unit/streets/CarArray.h"
#include "view/city/CityView.h"

namespace {

constexpr double frame_ms = 20.0, target_fps = 50.0;
constexpr int warm_up_frames = 20, picks_per_frame = 100;
constexpr int busy_restaurants = 20, busy_cars = 200;

void city_view_frame(benchmark::State& state) {
    for (auto _ : state) run_loop_iteration();
}

void hundred_picks(benchmark::State& state) {
    const int w = display_mode.width, h = display_mode.height;
    int hits = 0;
    for (auto _ : state) {
        for (int k = 0; k < picks_per_frame; ++k) {
            const int sx = w / 20 + (k % 10) * w / 10, sy = h / 20 + (k / 10) * h / 10;
            Vector3 at;
            if (city_view.pick_actor(sx, sy, &at, ~0u, ~uint64_t(0))) ++hits;
        }
    }
    state.counters["hits_per_frame"] = double(hits) / double(state.iterations());
}

// More restaurants like the city's first, on free sites of its building's
// footprint scanned row by row, until the city holds `busy_restaurants`.
void add_restaurants(City& city) {
    const Firm* model = city.get_firm(1);
    if (!model) return;
    const int16_t type = model->building_type;
    const int8_t sx = building_size_x(type, 0), sy = building_size_y(type, 0);
    for (int16_t y = 0; y + sy <= city.height && city.get_firm_count() < busy_restaurants; ++y)
        for (int16_t x = 0; x + sx <= city.width && city.get_firm_count() < busy_restaurants; ++x)
            if (city.is_area_free(x, y, int16_t(x + sx - 1), int16_t(y + sy - 1)))
                occupier_array.add_firm(city.id, x, y, 0, type, model->storeys, model->get_firm_storeys(),
                                        model->get_group_id(), int8_t(model->get_cuisine()),
                                        int8_t(model->get_price_range()), model->get_restaurant_kind(),
                                        "Bench", 0, model->get_firm_template(), 0);
}

// Cars a gap and a half apart along every segment of the city's roads
// until it holds `busy_cars`; the hour's density keeps them.
void add_cars(City& city) {
    car_array.params.pre_count = busy_cars;
    for (int n = 1; n <= city.get_road_count(); ++n) {
        Road* road = city.get_road(n);
        const RoadPiece* piece = road ? road->get_car_piece() : nullptr;
        for (int s = 1; piece && s <= piece->get_segment_count(); ++s)
            for (float d = 0; d < piece->get_segment(s)->length && city.get_car_count() < busy_cars;
                 d += 1.5f * CarArray::gap)
                if (Car* car = car_array.get(car_array.add_car(road->id, int8_t(s)))) car->distance = d;
    }
    car_array.process(1);
}

void busy_city_frame(benchmark::State& state) {
    City* city = city_view.get_city();
    if (!city) {
        state.SkipWithError("no city shown");
        return;
    }
    add_restaurants(*city);
    add_cars(*city);
    for (auto _ : state) run_loop_iteration();
    state.counters["restaurants"] = city->get_firm_count();
    state.counters["cars"] = city->get_car_count();
    int drawn = 0;
    for (int n = 1; n <= city->get_car_count(); ++n) drawn += city->get_car(n)->actor_id != 0;
    state.counters["car_actors"] = drawn;
    state.counters["width"] = display_mode.width;
    state.counters["height"] = display_mode.height;
}

BENCHMARK(city_view_frame)->Unit(benchmark::kMillisecond);
BENCHMARK(hundred_picks)->Unit(benchmark::kMicrosecond);
BENCHMARK(busy_city_frame)->Unit(benchmark::kMillisecond);

RunTimesReporter reporter;
bool ran = false;

// The game starts in the intro place under the title menu, which cannot be
// shown yet: the city view is entered at once and the menu hidden. The benchmarks run once it has drawn its
// first frames; then the game goes on for `show_ms` (0 by default) so that
// its window can be looked at, and ends.
class BenchHooks : public GameHooks {
  public:
    void process() override {
        GameHooks::process();
        if (sys.view_mode != view_modes::city) {
            sys.set_view_mode(view_modes::city, true);
            // As the title menu's new-game button would: the mouse camera
            // is still under the front-end screens.
            main_menu.hide();
            return;
        }
        switch (stage) {
            case Stage::warming:
                if (city_view.get_city() && ++frames >= warm_up_frames) {
                    // The frames the benchmarks run come through here too.
                    stage = Stage::measuring;
                    benchmark::RunSpecifiedBenchmarks(&reporter);
                    ran = true;
                    // What is shown afterwards starts from the default camera.
                    city_view.set_camera_setting(city_view.default_camera);
                    shown_since = sys.now;
                    stage = Stage::showing;
                }
                break;
            case Stage::measuring:
                break;
            case Stage::showing:
                if (sys.now - shown_since >= show_ms) sys.quit = 1;
                break;
        }
    }
    uint32_t show_ms = 0;

  private:
    enum class Stage { warming, measuring, showing };
    Stage stage = Stage::warming;
    int frames = 0;
    uint32_t shown_since = 0;
};

BenchHooks bench_hooks;

}  // namespace

int main(int argc, char** argv) {
    KitDataCopy kit(argc, argv, "bench_CityViewFrameBench", "zm_city_frame_bench");
    if (!kit.ready) return 2;
    benchmark::Initialize(&argc, argv);
    if (const char* show = std::getenv("ZM_BENCH_SHOW_MS")) bench_hooks.show_ms = uint32_t(std::atoi(show));
    int status = run_game_with(bench_hooks);
    if (ran) {
        const double frame = reporter.time("city_view_frame");
        const double picks = reporter.time("hundred_picks") / 1000.0;
        std::printf(
            "one city-view frame on the kit city (draw, input, processing, scene preparation, present): %.2f "
            "ms beside the %.0f ms frame of the main loop = %.2f of a frame (target: under 1)\n",
            frame, frame_ms, frame / frame_ms);
        std::printf(
            "100 city-view picks on the kit city: %.4f ms beside the %.0f ms frame = %.3f %% of a frame "
            "(target: under 1 %%)\n",
            picks, frame_ms, 100.0 * picks / frame_ms);
        const double busy = reporter.time("busy_city_frame");
        std::printf(
            "one frame of the kit city at %d x %d with %d restaurants and %d cars: %.2f ms = %.1f frames a "
            "second beside the target of %.0f = %.2f of the target (target: at least 1)\n",
            display_mode.width, display_mode.height, busy_restaurants, busy_cars, busy, 1000.0 / busy,
            target_fps, 1000.0 / busy / target_fps);
    } else if (status == 0) {
        std::fprintf(stderr, "the game never showed the city view\n");
        status = 1;
    }
    benchmark::Shutdown();
    return status;
}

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
// on free sites), 200 cars on its ring and cross roads and 2,000 people at
// its emitters, 500 of them walking, in the kit's 800 x 600 window; printed
// as frames a second beside the target of 50. In that city
// `streets_frame` is the visitors' and walkers' step of a 20 ms frame,
// printed as its share of the frame (target under 5 %), and
// `city_model_frame` the game's whole processing step for 100 ms of game
// time with nothing drawn, printed as times real time (target 20). The data folder is copied first; the
// game writes into it. ZM_BENCH_SHOW_MS keeps the game running that long afterwards, the camera above a
// walker (SDL_VIDEODRIVER=x11 under xvfb-run shows it in a window).
#include <benchmark/benchmark.h>

#include <algorithm>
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
#include "firm/FirmBlock.h"
#include "game/Game.h"
#include "game/calendar/GameClock.h"
#include "game/world/BuildingRes.h"
#include "interior/placeview/PlaceView.h"
#include "screens/frontend/FrontEnd.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "unit/streets/CarArray.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerArray.h"
#include "unit/streets/WalkerEmitter.h"
#include "unit/streets/WalkerEmitterArray.h"
#include "view/city/CityView.h"

namespace {

constexpr double frame_ms = 20.0, target_fps = 50.0;
constexpr int warm_up_frames = 20, picks_per_frame = 100;
constexpr int busy_restaurants = 20, busy_cars = 200;
constexpr int street_visitors = 2000, street_walkers = 500;
constexpr double street_share_target = 0.05, model_step_ms = 100, real_time_target = 20;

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

// `street_visitors` people with their looks at the city's emitters in turn, `street_walkers`
// of them sent out walking; the population is set so that the hour's share
// keeps about that many out. The player's restaurants get the demand the
// month step works out.
void add_people(City& city) {
    const int emitters = city.get_walker_emitter_count();
    if (emitters == 0) return;
    for (int k = 0; k < street_visitors; ++k) {
        WalkerEmitter* e = city.get_walker_emitter(k % emitters + 1);
        Visitor* v = visitor_array.get(visitor_array.add_visitor(city.id));
        v->set_age_gender(0, 100);
        v->choose_look(true);
        v->home_emitter = v->current_emitter = e->id;
        e->add_visitor(v->id);
        city.add_visitor(v->id);
    }
    for (int n = 1; n <= visitor_array.size() && city.get_walker_count() < street_walkers; ++n) {
        Visitor* v = visitor_array.get(n);
        const int16_t e = v ? v->current_emitter : int16_t(0);
        if (!e || v->walker) continue;
        v->send_out(false);
        if (!walker_array.start_for_visitor(e, v->id)) {
            v->current_emitter = e;
            walker_emitter_array.get(e)->add_visitor(v->id);
        }
    }
    const int hour = std::clamp(int(game_clock.get_hours()), 0, 23);
    const double w = std::max(1, int(visitor_array.hours.weights[hour]));
    city.population =
        int32_t(street_walkers * 10000.0 / (city.walker_percent * visitor_array.hours.pop_ratio * w));
    for (int n = 1; n <= city.get_firm_count(); ++n)
        if (Firm* f = city.get_firm(n); f && !f->is_ai_firm())
            f->block().set(FirmBlock::demand_value, float(city.get_restaurant_demand(f->id)) / 30.0f);
}

// The busy kit city: its restaurants, cars and people, made once.
City* busy_city(benchmark::State& state) {
    static bool made = false;
    City* city = city_view.get_city();
    if (!city) {
        state.SkipWithError("no city shown");
        return nullptr;
    }
    if (!made) {
        add_restaurants(*city);
        add_cars(*city);
        add_people(*city);
        made = true;
    }
    return city;
}

void busy_city_frame(benchmark::State& state) {
    City* city = busy_city(state);
    if (!city) return;
    for (auto _ : state) run_loop_iteration();
    state.counters["restaurants"] = city->get_firm_count();
    state.counters["cars"] = city->get_car_count();
    state.counters["walkers"] = city->get_walker_count();
    int drawn = 0;
    for (int n = 1; n <= city->get_car_count(); ++n) drawn += city->get_car(n)->actor_id != 0;
    state.counters["car_actors"] = drawn;
    int walkers_drawn = 0;
    for (int n = 1; n <= city->get_walker_count(); ++n) walkers_drawn += city->get_walker(n)->body_actor != 0;
    state.counters["walker_actors"] = walkers_drawn;
    state.counters["width"] = display_mode.width;
    state.counters["height"] = display_mode.height;
}

// The visitors' and walkers' step of one 20 ms frame of game time (the
// walkers reaching an open end of the network go home meanwhile).
void streets_frame(benchmark::State& state) {
    City* city = busy_city(state);
    if (!city) return;
    for (auto _ : state) {
        sys.game_step = int32_t(sys.speed) * int32_t(frame_ms);
        sys.game_time += uint32_t(sys.game_step);
        game_clock.advance();
        visitor_array.process();
        walker_array.process();
    }
    state.counters["visitors"] = visitor_array.size();
    state.counters["walkers"] = city->get_walker_count();
}

// The game's whole processing step, nothing drawn, for `model_step_ms` of
// game time at speed 1.
void city_model_frame(benchmark::State& state) {
    City* city = busy_city(state);
    if (!city) return;
    const int16_t speed = sys.speed;
    sys.speed = 1;
    for (auto _ : state) {
        sys.frame_ms = uint32_t(model_step_ms);
        sys.game_step = int32_t(model_step_ms);
        sys.game_time += uint32_t(model_step_ms);
        sys.process();
    }
    sys.speed = speed;
    state.counters["walkers"] = city->get_walker_count();
}

BENCHMARK(city_view_frame)->Unit(benchmark::kMillisecond);
BENCHMARK(hundred_picks)->Unit(benchmark::kMicrosecond);
BENCHMARK(busy_city_frame)->Unit(benchmark::kMillisecond);
// A minute of game time each, from the walkers first sent out.
BENCHMARK(streets_frame)->Unit(benchmark::kMillisecond)->Iterations(3000);
BENCHMARK(city_model_frame)->Unit(benchmark::kMillisecond)->Iterations(600);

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
            // Leaving the intro's story scene as its script does, so that
            // its letterbox goes with it.
            if (sys.view_mode == view_modes::place)
                place_view.close_place();
            else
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
                    // What is shown afterwards starts from the default
                    // camera, close above the first walker when there is one.
                    CameraSetting c = city_view.default_camera;
                    const City* city = city_view.get_city();
                    if (const Walker* w = city && city->get_walker_count() ? city->get_walker(1) : nullptr) {
                        c.target = Vector3{w->x, w->y, 0};
                        c.distance = 900;
                    }
                    city_view.set_camera_setting(c);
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
            "one frame of the kit city at %d x %d with %d restaurants, %d cars and %d walkers: %.2f ms = "
            "%.1f "
            "frames a second beside the target of %.0f = %.2f of the target (target: at least 1)\n",
            display_mode.width, display_mode.height, busy_restaurants, busy_cars, street_walkers, busy,
            1000.0 / busy, target_fps, 1000.0 / busy / target_fps);
        const double streets = reporter.time("streets_frame/iterations:3000");
        std::printf(
            "the visitors' and walkers' step of a frame with %d visitors and %d walkers: %.3f ms beside the "
            "%.0f ms frame = %.2f %% of a frame (target: under %.0f %%)\n",
            street_visitors, street_walkers, streets, frame_ms, 100.0 * streets / frame_ms,
            100.0 * street_share_target);
        const double model = reporter.time("city_model_frame/iterations:600");
        std::printf(
            "the whole model of that city, headless: %.3f ms for %.0f ms of game time = %.1f times real time "
            "(target: at least %.0f)\n",
            model, model_step_ms, model > 0 ? model_step_ms / model : 0.0, real_time_target);
        // Set by the user, or by the window for its frame size.
        const char* threads = std::getenv("LP_NUM_THREADS");
        std::printf("software GL raster threads (LP_NUM_THREADS): %s\n", threads ? threads : "driver default");
    } else if (status == 0) {
        std::fprintf(stderr, "the game never showed the city view\n");
        status = 1;
    }
    benchmark::Shutdown();
    return status;
}

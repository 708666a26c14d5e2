// A story scene's place script that asks `unit_is_clicked` for 20
// characters every frame, inside the real game on the sample data
// (ZM_SAMPLE_DATA, or the folder given as the first argument): the program
// starts in the kit's "Intro" place, whose own script is stopped; 20 story
// characters of the kit's unique models stand in it, half of them sitting
// (their arrows kept, half of those able to talk). `twenty_asks` is one
// frame's run of that script with no click; `twenty_asks_clicked` the same
// with a left click at the first character's place in that frame, so that
// every call about a sitting one picks along the click's ray through the
// scene's actors (the line after the figures says what the ray meets). Both are printed beside the 20 ms
// frame of the main loop (target: under 1 % of it). The data folder is copied first; the game writes into it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "GameInLoop.h"
#include "KitDataCopy.h"
#include "PlaceViewInLoop.h"
#include "RunTimes.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/view/View3D.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "script/ScriptStatementCompile.h"
#include "shell/input/Mouse.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"

namespace {

constexpr double frame_ms = 20.0;
constexpr int warm_up_frames = 20, unit_count = 20;

std::unique_ptr<ScriptStatementCompile> asks;
Place* shown = nullptr;
int units_placed = 0;

void no_click() {
    mouse.is_mouse_event = 0;
    mouse.event_type = int32_t(InputEventType::KeyRelease);
}

// A left click at the first character's place, as the frame's event.
int16_t first_unit = 0;
void click_on_the_first() {
    int16_t x = int16_t(settings.screen_width / 2), y = int16_t(settings.screen_height / 2);
    const Unit* u = unit_array.get(first_unit);
    int sx = 0, sy = 0;
    if (View3D* v = place_view.get_view(); u && v->world_to_screen({u->pos_x, u->pos_y, 20}, &sx, &sy)) {
        v->screen_from_viewport(sx, sy, &sx, &sy);
        x = int16_t(sx);
        y = int16_t(sy);
    }
    mouse.x = x;
    mouse.y = y;
    mouse.event_type = int32_t(InputEventType::LeftPress);
    mouse.is_mouse_event = 1;
    mouse.tracks[0] = {x, y, 0, 0, 1, 0, 0};
}

void twenty_asks(benchmark::State& state) {
    no_click();
    for (auto _ : state) benchmark::DoNotOptimize(asks->run(3, shown));
}

void twenty_asks_clicked(benchmark::State& state) {
    click_on_the_first();
    for (auto _ : state) benchmark::DoNotOptimize(asks->run(3, shown));
    no_click();
}

BENCHMARK(twenty_asks)->Unit(benchmark::kMicrosecond);
BENCHMARK(twenty_asks_clicked)->Unit(benchmark::kMicrosecond);

RunTimesReporter reporter;

// 20 characters in two rows; every second one sits, every fourth can talk.
// The script asks about each of them by number.
void stage(Place& place) {
    place.set_script_name("");
    place.free_script();
    static constexpr const char* people[][2] = {{"CHEF", "ARMAND"}, {"STAFF_F", "DELIA"}, {"MAN", "GUIDO"}};
    std::string body = "\"Asks\" {\nINT r\n";
    for (int n = 0; n < unit_count; ++n) {
        const auto& who = people[n % 3];
        const int16_t id = place_view.script_add_unit(who[0], who[1], "", 15 + (n % 10) * 2,
                                                      22 + (n / 10) * 4, n % 8, "", "Guest");
        Unit* unit = unit_array.get(id);
        if (!unit) continue;
        ++units_placed;
        if (!first_unit) first_unit = id;
        if (n % 2 == 0) unit->control_flags |= Unit::flag_seated;
        if (n % 4 == 0) unit->action.id = 30;
        body += "r = FUNC(\"unit_is_clicked\", " + std::to_string(id) + ")\n";
    }
    asks = std::make_unique<ScriptStatementCompile>();
    if (!asks->compile((body + "}\n").c_str())) asks.reset();
    shown = &place;
}

// What the clicked frame's picks find: whether the click lies in the view
// and the kind of actor under it.
void report_click() {
    click_on_the_first();
    const View3D* v = place_view.get_view();
    const bool inside = v && mouse.single_click(v->x1, v->y1, v->x2, v->y2, 0);
    const Plane* mesh = place_view.pick_actor(mouse.x, mouse.y, nullptr, ~0u, ~uint64_t(0));
    const Actor* a = mesh ? mesh->get_actor() : nullptr;
    std::printf("the click lies %s the view; under it: %s (owner kind %d)\n", inside ? "in" : "outside",
                a      ? "an actor"
                : mesh ? "a mesh"
                       : "nothing",
                a ? a->get_owner_kind() : 0);
    no_click();
}

PlaceViewInLoop bench_hooks(
    [](Place& place) {
        stage(place);
        return asks != nullptr;
    },
    [] {
        benchmark::RunSpecifiedBenchmarks(&reporter);
        report_click();
    },
    warm_up_frames);

}  // namespace

int main(int argc, char** argv) {
    KitDataCopy kit(argc, argv, "bench_UnitClickBench", "zm_unit_click_bench");
    if (!kit.ready) return 2;
    benchmark::Initialize(&argc, argv);
    int status = run_game_with(bench_hooks);
    if (bench_hooks.ran) {
        std::printf("%d characters asked about each frame\n", units_placed);
        for (const char* name : {"twenty_asks", "twenty_asks_clicked"}) {
            const double ms = reporter.time(name) / 1000.0;
            std::printf(
                "%s: %.4f ms a frame beside the %.0f ms frame of the main loop = %.3f %% of it "
                "(target: under 1 %%)\n",
                name, ms, frame_ms, 100.0 * ms / frame_ms);
        }
    } else if (status == 0) {
        std::fprintf(stderr, "the game never showed the place view, or the script did not compile\n");
        status = 1;
    }
    asks.reset();
    benchmark::Shutdown();
    return status;
}

// The contest registration in the kit's new game (ZM_SAMPLE_DATA, or the
// folder given as the first argument; a copy of it), on the GL device
// (SDL_VIDEODRIVER=offscreen), over the kit's contest hall once it is
// ready. A step-2 frame with 20 chefs on the turntable: the input pass with
// the turntable's camera, the panel's three layers drawn and rendered, the
// turntable rendered with its 20 animated chefs, the overlay with the skill
// panel open, waited for; beside it the same steps with no screen shown
// (the peer: the empty pass and the wait). Then `build_entrant_list` over
// 200 chefs of the player's restaurant, each drawn as a character of its
// own, the turntable's actors built with it (once per showing). Each is
// printed as its share of a 20 ms frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "Gl2DLayer.h"
#include "KitDataCopy.h"
#include "OneGame.h"
#include "RunTimes.h"
#include "firm/CookCont.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/money/GroupArray.h"
#include "game/characters/ModelRes.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "screens/contest/Contest.h"
#include "shell/input/Mouse.h"
#include "system/Sys.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"

namespace {

constexpr double frame_limit_ms = 20.0;
constexpr int listed_chefs = 200, turntable_chefs = 20;

double ms_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

Place* hall = nullptr;
std::vector<int16_t> chefs;

void stop_game_object() {
    if (!one_game::started) return;
    cook_cont_reg_panel.hide();
    one_game::stop();
}

// The kit's hall, ready, and 200 chefs of the player's restaurant drawn as
// the kit's two chef characters with experience of twelve recipes; false
// when the kit lacks what it needs.
bool open_hall() {
    if (hall) return true;
    if (!one_game::start()) return false;
    mouse.flush();
    sys.begin_loop();
    game.stage = 5;  // no lesson 5 over the screen
    hall = Place::find_by_name_record(int16_t(place_name_res.find_name("ContestHall")));
    Firm* mine = nullptr;
    for (int n = 1; n <= firm_array.size() && !mine; ++n)
        if (Firm* f = firm_array.get(n); f && !f->is_ai_firm()) mine = f;
    const int16_t models[] = {int16_t(model_res.find_unique_model("ARMAND", 0)),
                              int16_t(model_res.find_unique_model("CHEF_003", 0))};
    if (!hall || !hall->cook_cont.get_def() || !mine || !models[0] || !models[1]) return false;
    hall->cook_cont.set_state(CookCont::state_ready);
    for (int n = 0; n < listed_chefs; ++n) {
        const int16_t id = unit_array.add_unit(Unit::type_chef);
        Unit* u = unit_array.get(id);
        u->as_chef()->setup_from_record(1 + n % 7, 0);
        u->look.unique_model = models[n % 2];
        for (int16_t r = 1; r <= 12; ++r) u->as_chef()->add_recipe_experience(r, float(r * 7));
        mine->add_staff_id(id);
        chefs.push_back(id);
    }
    return true;
}

// Step 2 shown over the ready hall with the first 20 chefs on the
// turntable, the skill panel open and the camera at rest.
void show_step2() {
    CCRegIn& s = cook_cont_reg_panel;
    s.chef = 0;
    s.show(hall->id);
    s.step = 2;
    s.entrants.clear();
    for (int n = 0; n < turntable_chefs; ++n) s.entrants.push_back({chefs[size_t(n)], 0});
    s.current_entrant = 1;
    s.build_skill_lines(s.entrants[0].unit_id);
    s.build_chef_actors();
    s.skills_shown = 1;
}

void step2_frame(benchmark::State& state) {
    const bool shown = state.range(0) != 0;
    if (!open_hall()) {
        state.SkipWithError("the kit's game lacks the contest hall or its chefs");
        return;
    }
    CCRegIn& s = cook_cont_reg_panel;
    if (shown) show_step2();
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        sys.now += 20;
        if (shown) {
            s.process();
            s.on_detect(0);
            for (uint8_t layer : {1, 2, 4}) s.draw(layer);
        }
        view_2d.render();
        if (shown) {
            s.render_view();
            for (uint8_t layer : {1, 2, 4}) s.draw_step2_skills(layer);
            view_2d.render();
        }
        bench2d::finish();
        const double ms = ms_since(t0);
        state.SetIterationTime(ms / 1000.0);
        total += ms;
    }
    if (shown) {
        int actors = 0;
        for (const CCRegIn::Entrant& e : s.entrants) actors += e.actor != 0;
        state.counters["chefs_drawn"] = actors;
        if (actors != turntable_chefs) state.SkipWithError("not every chef on the turntable");
        if (!s.chef_view.can_render()) state.SkipWithError("the turntable cannot render");
        s.hide();
    }
    state.counters["frame_ms"] = total / double(state.iterations());
}

BENCHMARK(step2_frame)
    ->ArgName("shown")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

void entrant_list(benchmark::State& state) {
    if (!open_hall()) {
        state.SkipWithError("the kit's game lacks the contest hall or its chefs");
        return;
    }
    CCRegIn& s = cook_cont_reg_panel;
    s.chef = 0;
    s.show(hall->id);
    for (auto _ : state) s.build_entrant_list();
    state.counters["entrants"] = s.get_entrant_count();
    if (s.get_entrant_count() < listed_chefs) state.SkipWithError("not every chef listed");
    s.hide();
}

BENCHMARK(entrant_list)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    KitDataCopy data(argc, argv, "bench_CCRegInBench", "zm_ccreg_bench");
    if (!data.ready) return 2;
    RunTimesReporter reporter;
    one_game::run_benchmarks(&argc, argv, reporter, stop_game_object);
    one_game::print_beside_peer(
        reporter, {{"step2_frame/shown:0", "no screen shown (the peer: the empty pass and the wait)"},
                   {"step2_frame/shown:1", "step 2 with 20 chefs on the turntable and the skill panel"}});
    const double list = reporter.time(reporter.name_from("entrant_list"));
    std::printf(
        "build_entrant_list over %d chefs, their turntable actors built: %.3f ms, %.1f%% of a %.0f ms "
        "frame (once per showing)\n",
        listed_chefs, list, 100.0 * list / frame_limit_ms, frame_limit_ms);
    benchmark::Shutdown();
    return 0;
}

// The staff screen's actions and figure on the kit's game (ZM_SAMPLE_DATA,
// or the folder given as the first argument) in a hidden GL window:
// 1. hiring 100 waiters into a restaurant of 200 members and firing them
//    again, each through the screen's yes button as a player's click does
//    (the candidate search, the start spot, the unit, the lists rebuilt);
// 2. one frame of the portrait's figure (a kit chef with body and head,
//    action 4) rendered between the passes, up to the device's queue and
//    drawn to the last pixel.
// Each is printed beside the 20 ms frame of the main loop: one action (a
// click is one frame) and one figure frame as the share of a frame they take.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "Gl2DLayer.h"
#include "KitDataCopy.h"
#include "RunTimes.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GameSet.h"
#include "engine/model/ActorHooks.h"
#include "firm/Firm.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/StaffRes.h"
#include "interior/ByteGrid.h"
#include "interior/Floor.h"
#include "screens/staff/Staff.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitRes.h"
#include "view/city/CityView.h"

namespace {

constexpr double frame_ms = 20.0;
constexpr int members = 200, hires = 100;

struct AnimationHooks : ActorHooks {
    uint32_t real_clock() override { return sys.now; }
    int find_anim_set(const char* name) override { return animation_res.find_set(name); }
    AnimDef* get_first_anim(int set) override {
        return set >= 1 && set <= animation_res.count() ? animation_res.get_set(set)->definition : nullptr;
    }
} animation_hooks;

Firm* restaurant = nullptr;
int first_candidate = 0;

// A player's restaurant on a 64 x 64 open floor with 200 waiters, room for
// 1000 of them, and 100 waiter candidates on offer.
bool build_world() {
    const int player = group_array.add_group(Group::type_player, "You");
    group_array.get(player)->as_player_group()->restore_tables({}, {1});
    while (city_array.size() < 1) city_array.add_city();
    const int id = occupier_array.add_firm(1, 0, 0, 0, 0, 1, 1, int16_t(player), 1, 0, 0, "Bench", 0, 0, 0);
    restaurant = occupier_array.get(id)->as_firm();
    Floor* floor = restaurant ? restaurant->get_floor(1) : nullptr;
    if (!floor || unit_res.count() < Unit::type_server) return false;
    floor->create_grid(64, 64);
    floor->set_cell_kind(0, 0, 63, 63, cell::OPEN);
    UnitKind* waiter = unit_res.get(Unit::type_server);
    waiter->staff_limit1 = waiter->staff_limit2 = waiter->staff_limit3 = 1000;
    for (int n = 0; n < members; ++n)
        floor->add_unit(Unit::type_server, int16_t(2 * (n % 30)), int16_t(2 * (n / 30)), {}, 0, 0);
    city_view.firm_under_selection = restaurant;
    city_view.city_id = 1;
    first_candidate = staff_res.get_record_count() + 1;
    staff_res.set_record_count(first_candidate - 1 + hires);
    for (int i = 0; i < hires; ++i) {
        StaffRecord* r = staff_res.get_staff_info(first_candidate + i);
        r->number = int16_t(first_candidate + i);
        r->kind = Unit::type_server;
        r->offered = 1;
        r->salary = 900;
        r->gender = 'M';
        r->city = 0;
        std::snprintf(r->name, sizeof r->name, "Waiter %d", i + 1);
    }
    return restaurant->get_staff_count() == members;
}

void BM_HireAndFire100(benchmark::State& state) {
    chef_panel.load_images();
    chef_panel.show();
    std::vector<int16_t> hired;
    for (auto _ : state) {
        hired.clear();
        chef_panel.person_kind = ChefIn::kind_staff;
        chef_panel.page = ChefIn::page_hire;
        chef_panel.find_staff_candidate = 1;
        chef_panel.select_first_candidates();
        for (int i = 0; i < hires; ++i) {
            chef_panel.hire_yes_pressed();
            chef_panel.popup_notice.close();
            hired.push_back(chef_panel.selected_staff);
        }
        if (restaurant->get_staff_count() != members + hires) {
            state.SkipWithError("not every candidate was hired");
            break;
        }
        chef_panel.page = ChefIn::page_fire;
        for (int16_t id : hired) {
            chef_panel.selected_staff = id;
            chef_panel.fire_yes_pressed();
            chef_panel.popup_fired.close();
        }
    }
    if (restaurant->get_staff_count() != members)
        state.SkipWithError("the restaurant did not come back to 200");
    chef_panel.hide();
}
BENCHMARK(BM_HireAndFire100)->Unit(benchmark::kMillisecond)->Iterations(5);

void figure_frame(benchmark::State& state, bool wait) {
    int record = 0;
    for (int r = 1; r < first_candidate && !record; ++r) {
        const StaffRecord* rec = staff_res.get_staff_info(r);
        if (rec->kind == 2 && rec->head != 0) record = r;
    }
    chef_panel.load_images();
    chef_panel.show();
    chef_panel.person_kind = ChefIn::kind_chef;
    chef_panel.page = ChefIn::page_hire;
    chef_panel.no_chef_candidate = 0;
    chef_panel.selected_chef_candidate = int16_t(record);
    chef_panel.build_chef_model();
    if (!chef_panel.chef_view.get_body()) {
        state.SkipWithError("no kit chef with a body and a head");
        return;
    }
    for (auto _ : state) {
        sys.now += 20;
        chef_panel.render_view();
        if (wait) bench2d::finish();
    }
    chef_panel.hide();
}
BENCHMARK_CAPTURE(figure_frame, submitted, false)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK_CAPTURE(figure_frame, drawn, true)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace

int main(int argc, char** argv) {
    KitDataCopy data(argc, argv, "bench_StaffActionsBench", "staff_actions_bench");
    if (!data.ready) return 1;
    SDL_Window* window = nullptr;
    if (!bench2d::open(&window, 800, 600)) {
        std::fprintf(stderr, "no GL device\n");
        return 1;
    }
    set_actor_hooks(&animation_hooks);
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    game.init();
    game.load_resources();
    sys.now = 100000;
    if (!build_world()) {
        std::fprintf(stderr, "the bench restaurant could not be built\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double round = reporter.time_us("BM_HireAndFire100/iterations:5") / 1000.0;
    const double action = round / (2 * hires);
    std::printf(
        "hiring and firing %d members in a restaurant of %d: %.3f ms, %.4f ms an action (one click, one "
        "frame) beside the %.0f ms frame = %.2f %% of a frame\n",
        hires, members, round, action, frame_ms, 100.0 * action / frame_ms);
    const double submitted = reporter.time_us("figure_frame/submitted/iterations:2000") / 1000.0;
    const double drawn = reporter.time_us("figure_frame/drawn/iterations:500") / 1000.0;
    std::printf("staff figure a frame, submitted: %.4f ms beside the %.0f ms frame = %.2f %% of a frame\n",
                submitted, frame_ms, 100.0 * submitted / frame_ms);
    std::printf("staff figure a frame, drawn to the last pixel: %.4f ms = %.2f %% of a frame\n", drawn,
                100.0 * drawn / frame_ms);
    city_view.firm_under_selection = nullptr;
    game.free_resources();
    game.deinit();
    game_set.deinit();
    set_actor_hooks(nullptr);
    bench2d::close(window);
    return 0;
}

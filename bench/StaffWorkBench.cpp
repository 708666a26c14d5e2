// One frame of the staff at work in 20 restaurants: the kit map's
// two-storey restaurant ("NOSTRA" on "REST01", with its food lift, pick-up
// counter, wash spots and reception desk) on the kit's sample data
// (ZM_SAMPLE_DATA, or the folder given as the first argument), each with
// three waiters, two kitchen porters and a receptionist working their
// tasks. Every table has a drink order; a served one is made ready again,
// and the dirty dishes are topped up, so that there is always work. Prints
// the frame's time beside the 20 ms frame of the main loop; the ratio is the
// share of one frame the staff take (target: under 3 %).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "KitDataCopy.h"
#include "RunTimes.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/FirmFileArray.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/food/FoodOrder.h"
#include "firm/food/FoodOrderArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/calendar/GameClock.h"
#include "game/tables/StaffConstants.h"
#include "game/tables/UnitConstants.h"
#include "game/world/BuildingRes.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/goods/FoodLift.h"
#include "interior/goods/FoodLiftArray.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "system/Sys.h"
#include "unit/PathFinder.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"

namespace {

constexpr double frame_ms = 20.0, target_percent = 3.0;
constexpr int restaurant_count = 20, waiters = 3, porters = 2, receptionists = 1;
constexpr int16_t counter_type = 14, dirty_dish_floor = 5, dirty_dish_top_up = 10;

struct Restaurant {
    Firm* firm = nullptr;
    std::vector<Unit*> staff;
    std::vector<int16_t> orders;
    int16_t kitchen = 0;
};

std::vector<Restaurant> restaurants;

bool set_up_world() {
    game_play_res.load(game_play_res_path, 0);
    load_unit_constants();
    // The tests' 8 to 12 units a frame, about four times the kit's speeds,
    // so that the work goes on.
    walk_run_mult = 400;
    walk_mult = 600;
    Firm::load_rating_constants();
    Group::load_constants();
    load_staff_constants();
    FoodLift::load_constants();
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    building_res.init();
    room_res.init();
    item_res.init();
    firm_file_array.load();
    group_array.add_group(1, "You");
    city_array.add_city(64, 48, 0);
    const auto building = int16_t(building_res.find_building("REST01"));
    const auto layout = int16_t(firm_file_array.find("NOSTRA"));
    if (!building || !layout) return false;
    sys.frame_ms = uint32_t(frame_ms);
    sys.frame_rate = 50;
    sys.speed = 1;
    sys.now = 10000;
    game_clock.minute = 600;
    for (int r = 0; r < restaurant_count; ++r) {
        const int16_t id = occupier_array.add_firm(1, int16_t(2 + 3 * (r % 10)), int16_t(2 + 3 * (r / 10)), 0,
                                                   building, 2, 2, 1, 3, 1, 4, "Bench", 0, layout, 0);
        Restaurant rest;
        rest.firm = occupier_array.get(id)->as_firm();
        if (!rest.firm || rest.firm->get_floor_count() != 2) return false;
        rest.firm->get_food_menu()->add_drink(1, 2.0f);
        Floor* ground = rest.firm->get_floor(1);
        for (int n = 1; n <= ground->get_item_count(); ++n)
            if (const Item* i = item_array.get(ground->get_item(n)); i && i->item_type == counter_type)
                rest.kitchen = i->room_id;
        if (!rest.kitchen) return false;
        auto hire = [&](int16_t type, int count) {
            for (int k = 0; k < count; ++k) {
                int16_t x = 0, y = 0;
                if (!ground->find_random_free_spot(x, y, -1)) return false;
                rest.staff.push_back(unit_array.get(ground->add_unit(type, x, y, {}, 0, 0)));
            }
            return true;
        };
        if (!hire(Unit::type_server, waiters) || !hire(Unit::type_kitchen_porter, porters) ||
            !hire(Unit::type_receptionist, receptionists))
            return false;
        // A drink for every table of both storeys, from a guest not on the floor.
        for (int s = 1; s <= 2; ++s) {
            const Floor* f = rest.firm->get_floor(s);
            for (int n = 1; n <= f->get_item_count(); ++n) {
                Item* i = item_array.get(f->get_item(n));
                if (!i || !i->as_table_base()) continue;
                const auto guest = int16_t(unit_array.add(Unit::type_customer, false)->unit_number);
                const int16_t o = food_order_array.create_order(
                    rest.firm->id, guest, i->id, nullptr, rest.firm->get_food_menu()->get_drink(1), 1, 2, 0);
                if (o) rest.orders.push_back(o);
            }
        }
        if (rest.orders.empty()) return false;
        restaurants.push_back(std::move(rest));
    }
    return true;
}

void tear_down_world() {
    restaurants.clear();
    unit_array.clear();
    food_order_array.delete_all();
    food_lift_array.delete_all();
    occupier_array.deinit();
    firm_array.clear();
    floor_array.delete_all();
    room_array.delete_all();
    item_array.delete_all();
    food_menu_array.delete_all();
    city_array.deinit();
    group_array.delete_all();
    firm_file_array.clear();
    item_res.deinit();
    room_res.deinit();
    building_res.deinit();
    game_set.deinit();
    FoodLift::free_constants();
    path_finder.free();
    game_play_res.deinit();
}

// Work kept up between frames: orders waiting or served are ready again
// in the kitchen, and the dirty dishes never run out.
void keep_busy() {
    for (Restaurant& r : restaurants) {
        for (const int16_t n : r.orders) {
            FoodOrder* o = food_order_array.get(n);
            if (o->get_state() != FoodOrder::waiting && o->get_state() < FoodOrder::served) continue;
            o->set_state(FoodOrder::ready);
            o->set_served_flag(0);
            o->set_kitchen_room(r.kitchen);
            o->set_ready_minute(game_clock.minute);
        }
        if (r.firm->get_dirty_dish_count() < dirty_dish_floor)
            r.firm->change_dirty_dish_count(dirty_dish_top_up);
    }
}

void frame() {
    for (Restaurant& r : restaurants)
        for (Unit* u : r.staff) u->process_frame();
    sys.now += sys.frame_ms;
    game_clock.minute += 0.1f;
}

// Orders served in the runs, and in every frame including the warm-up ones
// (a run of the least time may be one frame).
int served = 0, served_all = 0;

int count_served() {
    int n = 0;
    for (const Restaurant& r : restaurants)
        for (const int16_t order : r.orders)
            n += food_order_array.get(order)->get_state() == FoodOrder::served;
    return n;
}

void staff_frame(benchmark::State& state) {
    // Past the first searches: everyone at work.
    for (int i = 0; i < 200; ++i) {
        served_all += count_served();
        keep_busy();
        frame();
    }
    int64_t frames = 0;
    served = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int now_served = count_served();
        served += now_served;
        served_all += now_served;
        keep_busy();
        state.ResumeTiming();
        frame();
        ++frames;
    }
    state.counters["staff"] = restaurant_count * (waiters + porters + receptionists);
    state.counters["served_per_1000_frames"] = frames ? 1000.0 * served / double(frames) : 0;
}

BENCHMARK(staff_frame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    KitDataCopy data(argc, argv, "bench_StaffWorkBench", "zm_staff_work_bench");
    if (!data.ready) return 2;
    if (!set_up_world()) {
        std::fprintf(stderr,
                     "the sample data lacks the two-storey restaurant NOSTRA on REST01 as expected\n");
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ms = reporter.time("staff_frame") / 1000.0;
    std::printf(
        "staff frame, %d restaurants x (%d waiters, %d porters, %d receptionist), %d orders served in the "
        "runs: %.3f ms beside a frame of %.0f ms = %.2f %% of the frame (target: under %.0f %%)\n",
        restaurant_count, waiters, porters, receptionists, served, ms, frame_ms, 100.0 * ms / frame_ms,
        target_percent);
    tear_down_world();
    if (served_all == 0) {
        std::fprintf(stderr, "no order was served: the staff are not at work\n");
        return 1;
    }
    return 0;
}

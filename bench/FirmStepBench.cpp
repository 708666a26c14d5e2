// The restaurants' business steps: the state step (closing state, processing
// mode, light, occupancy sample), the day step (ratings, staff and seats)
// and the month step (costs, the month's figures, the books' shift) of 20
// of the player's restaurants with 6 staff and 10 customers each. Prints
// each beside the 20 ms frame of the main loop; the ratio is the share of a
// frame the step takes (target: under 1 %). The city view steps one
// restaurant a frame; here all 20 run in each iteration.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "RunTimes.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GamePlayRes.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/money/GroupArray.h"
#include "game/calendar/GameClock.h"
#include "system/Sys.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitCustomer.h"
#include "unit/people/UnitStaff.h"

namespace {

constexpr double frame_ms = 20.0;
constexpr int restaurant_count = 20, staff_each = 6, customers_each = 10;

const char parameters[] =
    "{PROGAME}\n[PROSPEED]2\n[OPENMAR]30\n[CLOSEMAR]30\n{INITGAME}\n[INITTIME]8\n{EATTIME}\n"
    "[BFBEGIN]7\n[BFEND]10\n[PBFBEGIN]8\n[PBFEND]9\n[LUBEGIN]11\n[LUEND]14\n[PLUBEGIN]12\n[PLUEND]13\n"
    "[ATBEGIN]15\n[ATEND]17\n[PATBEGIN]16\n[PATEND]17\n[DIBEGIN]18\n[DIEND]23\n[PDIBEGIN]19\n[PDIEND]21\n"
    "{RESTATT}\n[EOPEN]6\n[LCLOSE]26\n"
    "{BUILDING}\n[LACOCON1]1\n[LACOCON2]1\n[AVLACORG]2\n[ACLACOCO]1\n"
    "{LIGHT}\n[AMBBRIGO]0.9\n[AMBBRIGC]0.25\n"
    "{FIRMRATI}\n[FOOD]0.4\n[SERVICE]0.3\n[ENVIR]0.3\n[FRANCONS]0.1\n"
    "{ENVIRATI}\n[DECORATE]0.3\n[COMFORT]0.3\n[MUSIC]0.2\n[VIEW]0.2\n"
    "{VIEWRATI}\n[VIEWATTR]0.5\n[UPGRADEI]0.5\n"
    "{DEMAND}\n[RESTCONS]100\n[MARKCONS]100\n[MINDADE]0.5\n"
    "{FIRMMISC}\n[MaxTrSpn]5000\n[MaxAdSpn]10000\n{CUSTSAT}\n[MINSCORE]60\n[POINTS1]20\n";

void set_up_world() {
    game_play_res.parse_text(parameters, sizeof parameters - 1);
    Firm::load_rating_constants();
    game_clock.init(2002, 1, 1);
    sys.speed = 1;
    const int player = group_array.add_group(Group::type_player, "You");
    city_array.add_city();
    for (int i = 0; i < restaurant_count; ++i) {
        const int id = occupier_array.add_firm(1, 0, 0, 0, 0, 1, 1, int16_t(player), 1, 0, 0, "", 0, 0, 0);
        Firm* f = occupier_array.get(id)->as_firm();
        f->set_open_state(1);
        f->set_seat_count(12);
        f->set_training_budget(100);
        f->set_advertising_budget(200);
        for (int n = 0; n < staff_each; ++n) {
            auto* s = static_cast<UnitStaff*>(unit_array.add(std::make_unique<UnitStaff>()));
            s->salary = 1200;
            f->add_staff_id(int16_t(s->unit_number));
        }
        for (int n = 0; n < customers_each; ++n) {
            auto* c = static_cast<UnitCustomer*>(unit_array.add(std::make_unique<UnitCustomer>()));
            c->table_item_id = n % 2;
            f->add_staff_id(int16_t(c->unit_number));
        }
        for (int n = 0; n < 30; ++n) {
            f->add_sale(35, 0);
            f->book_on_all(1, 9);
            f->add_customer_score(70, 65, 80);
        }
    }
}

void state_step(benchmark::State& state) {
    float minute = 0;
    for (auto _ : state) {
        // A new time of day each iteration, so the states and lights move.
        minute = minute >= 1430 ? 0 : minute + 7;
        game_clock.minute = minute;
        for (int n = 1; n <= firm_array.size(); ++n) firm_array.get(n)->process_state();
    }
}

void day_step(benchmark::State& state) {
    for (auto _ : state) firm_array.process_new_day(1);
}

void month_step(benchmark::State& state) {
    for (auto _ : state) firm_array.process_new_month();
}

BENCHMARK(state_step)->Unit(benchmark::kMicrosecond);
BENCHMARK(day_step)->Unit(benchmark::kMicrosecond);
BENCHMARK(month_step)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    set_up_world();
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* name : {"state_step", "day_step", "month_step"}) {
        const double ms = reporter.time(name) / 1000.0;
        std::printf(
            "%s of %d restaurants (%d staff, %d customers each): %.4f ms beside the %.0f ms frame of the "
            "main "
            "loop = %.3f %% of a frame (target: under 1 %%)\n",
            name, restaurant_count, staff_each, customers_each, ms, frame_ms, 100.0 * ms / frame_ms);
    }
    occupier_array.deinit();
    firm_array.clear();
    unit_array.clear();
    city_array.deinit();
    group_array.delete_all();
    return 0;
}

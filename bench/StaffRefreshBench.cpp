// The forced refresh of the hiring candidates that entering the city view
// runs: 20 cities with a restaurant of the player, all five staff kinds
// wanted (15 candidates a city), a third of the candidates due for renewal
// at each refresh. Prints its time beside the 20 ms frame of the main loop;
// the ratio is the share of one frame the refresh takes (target: under 1).
// Every other table and parameter comes from the sample data (ZM_SAMPLE_DATA
// or the first argument).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "KitDataCopy.h"
#include "KitTables.h"
#include "RunTimes.h"
#include "ScratchFolder.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "core/values/Misc.h"
#include "firm/FirmTables.h"
#include "firm/money/GroupArray.h"
#include "game/calendar/GameClock.h"
#include "game/characters/StaffRes.h"
#include "game/tables/StaffConstants.h"
#include "unit/UnitRes.h"
#include "writers/DataWriters.h"
#include "writers/FoodTables.h"
#include "writers/StaffTables.h"

namespace {

constexpr double frame_ms = 20.0;
constexpr int city_count = 20;
constexpr int body_count = 40, head_count = 80, name_count = 400;

// People drawn as the character tables draw them: a body among those of
// the kind, a head among those of the kind and gender, a first and a last
// name among those of the country and gender, each from a scanned list.
class BenchCast : public StaffPeople {
  public:
    bool draw_person(StaffRecord& rec) override {
        std::vector<int> bodies, heads, firsts, lasts;
        for (int b = 1; b <= body_count; ++b)
            if (b % 5 == rec.kind % 5) bodies.push_back(b);
        rec.model = int16_t(bodies[size_t(misc.random(int(bodies.size())))]);
        const int gender = rec.model % 2;
        for (int h = 1; h <= head_count; ++h)
            if (h % 5 == rec.kind % 5 && h % 2 == gender) heads.push_back(h);
        rec.head = heads.empty() ? 0 : int16_t(heads[size_t(misc.random(int(heads.size())))]);
        for (int n = 1; n <= name_count; ++n) (n % 3 == 0 ? lasts : firsts).push_back(n);
        for (int attempt = 0; attempt < 100; ++attempt) {
            rec.first_name = int16_t(firsts[size_t(misc.random(int(firsts.size())))]);
            rec.last_name = int16_t(lasts[size_t(misc.random(int(lasts.size())))]);
            if (staff_res.is_name_free(rec.first_name, rec.last_name)) break;
        }
        std::snprintf(rec.name, sizeof rec.name, "First%d Last%d", rec.first_name, rec.last_name);
        if (rec.kind != StaffRes::chef) rec.gender = gender ? 'M' : 'F';
        return true;
    }
};

BenchCast cast;

const char parameters[] =
    "{CHEF}\n[MINAGE]22\n[MAXAGE]60\n[AGESALAM]40\n[SALARAND]200\n[AGESKILM]1.2\n[SKILRAND]15\n"
    "[AGEINSTM]1.0\n[INSTRAND]10\n[1COURPRO]50\n[2COURPRO]30\n[MCOURPRO]20\n[MCOURNUM]4\n[MINCOURS]3\n"
    "[RECLASMU]1.5\n[DISPSKIL]1.0\n[AGEREPUM]0.5\n"
    "{CAPTAIN}\n[MINAGE]25\n[MAXAGE]55\n[AGESALAM]35\n[SALARAND]150\n[AGESKILM]1.1\n[SKILRAND]10\n"
    "{WAITER}\n[MINAGE]18\n[MAXAGE]45\n[AGESALAM]25\n[SALARAND]100\n[AGESKILM]1.5\n[SKILRAND]10\n"
    "{PORTER}\n[MINAGE]18\n[MAXAGE]50\n[AGESALAM]20\n[SALARAND]80\n[AGESKILM]1.3\n[SKILRAND]10\n"
    "{RECEPT}\n[MINAGE]20\n[MAXAGE]45\n[AGESALAM]28\n[SALARAND]100\n[AGESKILM]1.4\n[SKILRAND]10\n"
    "{STAFFRES}\n[SCENAEFF]10\n"
    "{BUILDING}\n[LACOCON1]1\n[LACOCON2]1\n[AVLACORG]2\n[ACLACOCO]1\n";

// Five recipes of every class and type, the units, and no predefined staff,
// over the kit's data set.
void write_tables(const std::string& kit) {
    std::filesystem::create_directories("RESOURCE");
    writers::DbfWriter unit;
    unit.field("CODE", 'C', 8).field("NAME", 'C', 20).field("NOTE", 'C', 40);
    unit.field("LIMIT1", 'N', 3).field("LIMIT2", 'N', 3).field("LIMIT3", 'N', 3);
    for (const char* code : {"CUSTOMER", "CHEF", "HELPER", "CLEANER", "CAPTAIN", "BARMAN", "WAITER", "DJ",
                             "PORTER", "GUARD", "RECEPT"})
        unit.row({code, code, "", "1", "1", "1"});
    const char* const classes[] = {"AM", "FR", "IT"};
    const char* const types[] = {"T1", "T2", "T3", "T4", "T5"};
    std::vector<writers::RecipeRow> recipes;
    for (const char* c : classes)
        for (const char* t : types)
            for (int k = 1; k <= 5; ++k)
                recipes.push_back({std::string(c) + t + std::to_string(k), "Recipe", t, {c}});
    writers::save(
        "RESOURCE/STD.SET",
        kit_tables::data_set(
            kit, "STD",
            {{"UNIT", unit.bytes()},
             {"RECIPTYP",
              writers::code_name_table({{"T1", ""}, {"T2", ""}, {"T3", ""}, {"T4", ""}, {"T5", ""}}).bytes()},
             {"RECIPCLS", writers::code_name_table({{"AM", ""}, {"FR", ""}, {"IT", ""}}).bytes()},
             {"RECIPE", writers::recipe_table(recipes).bytes()},
             {"RECIPING", writers::recipe_ingredient_table().bytes()},
             {"STAFF", writers::staff_table({}).bytes()}}));
}

void set_up_world(const std::string& kit) {
    kit_tables::load_parameters(kit, parameters);
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    unit_res.init();
    recipe_res.init();
    staff_res.set_people(&cast);
    staff_res.init();
    candidates_chef = 4;
    candidates_captain = 2;
    candidates_waiter = 4;
    candidates_porter = 3;
    candidates_receptionist = 2;
    candidate_listed_minutes = 2880;
    chef_skill_count_weight = 0.6f;
    chef_skill_level_weight = 0.4f;
    const int player = group_array.add_group(Group::type_player, "You");
    for (int c = 1; c <= city_count; ++c) {
        city_array.add_city();
        city_array.get(c)->city_res_id = int16_t(c);
        occupier_array.add_firm(int16_t(c), 0, 0, 0, 0, 1, 1, int16_t(player), 1, 0, 0, "", 0, 0, 0);
    }
    misc.set_seed(7);
    game_clock.minute = 3000;
    staff_res.refresh(true);
}

void forced_refresh(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        for (int32_t n = staff_res.get_table_count() + 1; n <= staff_res.get_record_count(); n += 3)
            staff_res.get_staff_info(n)->listing_time = 0;
        state.ResumeTiming();
        staff_res.refresh(true);
    }
    state.counters["candidates"] = staff_res.get_record_count() - staff_res.get_table_count();
}

BENCHMARK(forced_refresh)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    const std::string kit = kit_data_folder(argc, argv, argv[0]);
    if (kit.empty()) return 2;
    ScratchFolder folder("zm_staff_refresh_bench", true);
    if (!folder.entered()) return 2;
    write_tables(kit);
    set_up_world(kit);
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ms = reporter.time("forced_refresh") / 1000.0;
    std::printf(
        "forced candidate refresh, %d cities x 15 candidates, a third renewed: %.3f ms beside the %.0f ms "
        "frame "
        "of the main loop = %.3f of a frame (target: under 1)\n",
        city_count, ms, frame_ms, ms / frame_ms);
    staff_res.deinit();
    staff_res.set_people(nullptr);
    recipe_res.deinit();
    unit_res.deinit();
    occupier_array.deinit();
    return 0;
}

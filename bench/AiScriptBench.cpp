// Loading and applying the scripts of 100 computer restaurants of one AI
// company, as the new game does for its map's AI sites: each reads its
// SCRIPT\FIRM\ file (the kit's three scripts in turn), puts up its
// upgrades (the script-applied flag is cleared each round, so every
// application is a first one), copies its values and books them, then
// recomputes its franchise's (half of them are in franchises of two) and
// its company's totals. Prints the time per script beside the 20 ms frame
// of the main loop; the ratio is the share of a frame one script takes
// (target: under 1 %).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

#include "RunTimes.h"
#include "ScratchFolder.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GamePlayRes.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/FirmTables.h"
#include "firm/FirmUpgradeArray.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/GroupArray.h"
#include "game/world/BuildingRes.h"
#include "platform/system/Path.h"
#include "writers/AiScripts.h"
#include "writers/GameTables.h"

namespace {

constexpr double frame_ms = 20.0;
constexpr int script_count = 100;

const char parameters[] =
    "{RESTATT}\n[EOPEN]6\n[LCLOSE]26\n{LIGHT}\n[AMBBRIGO]0.9\n[AMBBRIGC]0.25\n"
    "{BUILDING}\n[LACOCON1]1\n[LACOCON2]1\n[AVLACORG]2\n[ACLACOCO]1\n";

std::string script_name(int n) {
    const std::string digits = std::to_string(n);
    return "AiBench" + std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

void set_up_world() {
    game_play_res.parse_text(parameters, sizeof parameters - 1);
    Firm::load_rating_constants();
    const writers::Bytes buildings =
        writers::building_table().row({"REST01", "2", "16", "16", "2", "2"}).bytes();
    write_file("RESOURCE/BUILDING.DBF", std::string(buildings.begin(), buildings.end()));
    const auto& kit = writers::kit_ai_scripts();
    for (int n = 1; n <= script_count; ++n)
        write_file("SCRIPT/FIRM/" + script_name(n) + ".TXT", kit[size_t(n) % kit.size()].text);
    plat::forget_path_cache();
    building_res.init();
    // The kit's AI upgrades of the 2 x 2 restaurants and one of another kind.
    for (const auto& [code, kind, stars] :
         {std::tuple{"AI2_AWN22", 7, 1}, {"AI2_LAMP22", 7, 2}, {"AI1_AWN22", 6, 1}, {"ST_AWNING32", 0, 1}}) {
        FirmUpgradeRecord* r = firm_upgrade_item_res.add_record();
        std::strcpy(r->code, code);
        r->kind = int16_t(kind);
        r->stars = int16_t(stars);
        r->size_x = 2;
        r->size_y = 2;
    }
    group_array.add_group(Group::type_player, "You");
    const int rival = group_array.add_group(Group::type_ai, "Rival");
    city_array.add_city();
    int16_t founder = 0;
    for (int n = 1; n <= script_count; ++n) {
        const int16_t id = occupier_array.add_firm(1, 0, 0, 0, 1, 2, 2, int16_t(rival), 3, 1, 4, "", 0, 0, 0);
        if (n > script_count / 2) continue;
        if (n % 2) {
            founder = id;
        } else {
            const int16_t chain = franchise_array.create_franchise(founder, int16_t(rival));
            occupier_array.get(id)->as_firm()->set_franchise(chain);
            franchise_array.get(chain)->add_firm_id(id);
        }
    }
}

void load_and_apply(benchmark::State& state) {
    for (auto _ : state) {
        for (int n = 1; n <= firm_array.size(); ++n) {
            Firm* f = firm_array.get(n);
            f->set_script_applied(false);
            f->load_script(script_name(n).c_str(), 1);
        }
    }
}

BENCHMARK(load_and_apply)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    ScratchFolder folder("zm_ai_script_bench", true);
    if (!folder.entered()) return 2;
    set_up_world();
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double per_script_ms = reporter.time("load_and_apply") / script_count;
    std::printf(
        "loading and applying one of %d AI scripts (company totals over %d restaurants): %.4f ms beside the "
        "%.0f ms frame of the main loop = %.3f %% of a frame (target: under 1 %%)\n",
        script_count, script_count, per_script_ms, frame_ms, 100.0 * per_script_ms / frame_ms);
    occupier_array.deinit();
    firm_array.clear();
    franchise_array.delete_all();
    firm_upgrade_array.delete_all();
    firm_upgrade_item_res.clear();
    city_array.deinit();
    group_array.delete_all();
    building_res.deinit();
    game_play_res.deinit();
    return 0;
}

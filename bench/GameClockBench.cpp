// One processed frame of the game clock and the message scheduler: 20 of
// the player's restaurants holding 50 messages each, 100 message definitions
// of which half post hourly, and a new hour in every frame (the scheduler's
// busiest case). Prints the frame's cost beside the 20 ms frame of the main
// loop; the ratio is the share of a frame it takes (target: under 1 %).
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
#include "core/text/TxtRes.h"
#include "firm/Firm.h"
#include "firm/money/GroupArray.h"
#include "game/calendar/GameClock.h"
#include "game/calendar/MessageArray.h"
#include "game/calendar/MessageRes.h"
#include "game/calendar/MessageSys.h"
#include "system/Sys.h"
#include "unit/UnitRes.h"
#include "unit/opinions/OpinionArray.h"
#include "writers/DataWriters.h"
#include "writers/TxrWriter.h"

namespace {

constexpr double frame_ms = 20.0;
constexpr int restaurant_count = 20;
constexpr int messages_each = 50;
constexpr int definition_count = 100;

const char clock_parameters[] =
    "{PROGAME}\n[PROSPEED]2\n[OPENMAR]30\n[CLOSEMAR]30\n{INITGAME}\n[INITTIME]8\n{EATTIME}\n"
    "[BFBEGIN]7\n[BFEND]10\n[PBFBEGIN]8\n[PBFEND]9\n[LUBEGIN]11\n[LUEND]14\n[PLUBEGIN]12\n[PLUEND]13\n"
    "[ATBEGIN]15\n[ATEND]17\n[PATBEGIN]16\n[PATEND]17\n[DIBEGIN]18\n[DIEND]23\n[PDIBEGIN]19\n[PDIEND]21\n"
    "{RESTATT}\n[EOPEN]6\n[LCLOSE]26\n"
    "{BUILDING}\n[LACOCON1]1\n[LACOCON2]1\n[AVLACORG]2\n[ACLACOCO]1\n";

// The definitions and their texts, written into the current folder over the
// kit's data set.
void write_tables(const std::string& kit) {
    std::filesystem::create_directories("RESOURCE");
    writers::DbfWriter unit;
    unit.field("CODE", 'C', 8).field("NAME", 'C', 20).field("NOTE", 'C', 40);
    unit.field("LIMIT1", 'N', 3).field("LIMIT2", 'N', 3).field("LIMIT3", 'N', 3);
    unit.row({"CUSTOMER", "Customer", "", "1", "1", "1"});
    writers::DbfWriter w;
    w.field("SCOPE", 'C', 8).field("PRIORITY", 'C', 8).field("PERIOD", 'C', 8).field("EXPIRY", 'C', 8);
    w.field("UNIT", 'C', 8).field("CODE", 'C', 16).field("TITLE", 'C', 64).field("NOTE", 'C', 128);
    w.field("FIRST", 'C', 1).field("UNIQUE", 'C', 1).field("VALUE1", 'N', 6).field("VALUE2", 'N', 8);
    std::vector<std::string> texts;
    std::vector<TxrLine> lines;
    for (int n = 1; n <= definition_count; ++n) {
        const bool hourly = n % 2 == 1;
        w.row({"FIRM", "NORMAL", hourly ? "HOUR" : "MONTH", "SKIP", "", "M" + std::to_string(n), "Title", "",
               "N", "Y", "1", "0"});
        texts.push_back("%1s: news number " + std::to_string(n) + " of the day");
    }
    for (int n = 1; n <= definition_count; ++n) lines.push_back({n, "MESS", n, texts[size_t(n) - 1].c_str()});
    writers::save("RESOURCE/STD.SET",
                  kit_tables::data_set(kit, "STD", {{"UNIT", unit.bytes()}, {"MESSAGE", w.bytes()}}));
    const std::string txr = make_txr_text("MESS", lines.data(), lines.size());
    writers::save("RESOURCE/T_MESS.TXR", writers::Bytes(txr.begin(), txr.end()));
}

void set_up_world(const std::string& kit) {
    kit_tables::load_parameters(kit, clock_parameters);
    Firm::load_rating_constants();
    txt_mess.load("RESOURCE\\T_MESS.TXR");
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    unit_res.init();
    message_res.init();
    const int player = group_array.add_group(Group::type_player, "You");
    city_array.add_city();
    city_array.add_city();
    for (int i = 0; i < restaurant_count; ++i) {
        const int id = occupier_array.add_firm(int16_t(1 + i % 2), 0, 0, 0, 0, 1, 1, int16_t(player), 1, 0, 0,
                                               "", 0, 0, 0);
        Firm* f = occupier_array.get(id)->as_firm();
        f->set_name(("Restaurant " + std::to_string(id)).c_str());
        for (int n = 0; n < 10; ++n) opinion_array.add(1, 0, int16_t(id));
        for (int m = 0; m < messages_each; ++m)
            f->add_message(2 + m % 40, ("Old news " + std::to_string(m)).c_str());
    }
    game_clock.init(2002, 1, 1);
    sys.speed = 1;
    sys.view_mode = 3;
    sys.game_step = int32_t(frame_ms);
}

void clock_and_scheduler_frame(benchmark::State& state) {
    for (auto _ : state) {
        game_clock.advance();
        message_sys.mark_period(1);
        message_sys.process();
    }
    int held = 0;
    for (int i = 1; i <= restaurant_count; ++i) held += occupier_array.get(i)->as_firm()->get_message_count();
    state.counters["messages_held"] = held;
}

BENCHMARK(clock_and_scheduler_frame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    const std::string kit = kit_data_folder(argc, argv, argv[0]);
    if (kit.empty()) return 2;
    ScratchFolder folder("zm_game_clock_bench", true);
    if (!folder.entered()) return 2;
    write_tables(kit);
    set_up_world(kit);
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ms = reporter.time("clock_and_scheduler_frame") / 1000.0;
    std::printf(
        "clock and scheduler, %d restaurants x %d messages, %d definitions: %.4f ms a frame beside the %.0f "
        "ms "
        "frame of the main loop = %.3f %% of a frame (target: under 1 %%)\n",
        restaurant_count, messages_each, definition_count, ms, frame_ms, 100.0 * ms / frame_ms);
    occupier_array.deinit();
    message_array.deinit();
    return 0;
}

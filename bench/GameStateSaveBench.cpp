// The game's own state in a saved game: 10,000 messages with texts, 300
// staff rows and 500 tips, with the message scheduler, events, the game
// object, awards and rankings, written to a file and read back into the
// emptied lists. Each figure is printed beside the 50 ms that saving or
// loading these sections may take; the ratio is the share of that limit used.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "RunTimes.h"
#include "SectionFiles.h"
#include "core/memory/File.h"
#include "game/Game.h"
#include "game/PopRank.h"
#include "game/calendar/AwardArray.h"
#include "game/calendar/GameEventSys.h"
#include "game/calendar/MessageArray.h"
#include "game/calendar/TipsArray.h"
#include "game/characters/StaffRes.h"
#include "save/SaveSections.h"

namespace fs = std::filesystem;
namespace ss = save_sections;

namespace {

constexpr double limit_ms = 50.0;
constexpr int message_count = 10000, staff_rows = 300, tip_count = 500;

void fill_state() {
    char text[96];
    for (int i = 1; i <= message_count; ++i) {
        std::snprintf(text, sizeof text, "Restaurant %d had %d customers today and earned $%d.", i % 7, i,
                      3 * i);
        message_array.add_message(1 + i % 40, text, 1 + i % 7);
    }
    staff_res.set_record_count(staff_rows);
    for (int r = 1; r <= staff_rows; ++r) {
        StaffRecord& rec = *staff_res.get_staff_info(r);
        rec.number = int16_t(r);
        rec.kind = int16_t(2 + r % 5);
        std::snprintf(rec.name, sizeof rec.name, "Person %d", r);
        rec.gender = r % 2 ? 'M' : 'F';
        rec.salary = 1000 + r;
    }
    for (int i = 1; i <= tip_count; ++i)
        tips_array.add_loaded({int16_t(i), int16_t(1 + i % 50), 0, uint32_t(i)});
    for (int i = 1; i <= 100; ++i) game_event_sys.add_event(i, GameEvent::kind_message);
    award_array.add_award(1);
    award_array.add_award(2);
}

void empty_state() {
    message_array.deinit();
    tips_array.deinit();
    award_array.deinit();
    game_event_sys.restore(0, {});
    game.free_goals_and_script();
    pop_rank.deinit();
}

int save_all(const char* name) {
    return save_sections_to(name, ss::game_state, ss::game_state_count);
}

int load_all(const char* name) {
    return load_sections_from(name, ss::game_state, ss::game_state_count);
}

void save_state(benchmark::State& state) {
    for (auto _ : state)
        if (!save_all("STATE.BIN")) state.SkipWithError("not saved");
}
BENCHMARK(save_state)->Unit(benchmark::kMillisecond);

void load_state(benchmark::State& state) {
    if (!save_all("STATE.BIN")) std::abort();
    for (auto _ : state) {
        state.PauseTiming();
        empty_state();
        state.ResumeTiming();
        if (!load_all("STATE.BIN")) state.SkipWithError("not loaded");
    }
    if (message_array.size() != message_count || tips_array.size() != tip_count ||
        staff_res.get_record_count() != staff_rows)
        state.SkipWithError("the lists did not come back");
}
BENCHMARK(load_state)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return run_section_benchmarks(
        argc, argv, "zm_game_state_bench", limit_ms,
        {
            {"save_state", "saving 10,000 messages, 300 staff rows and 500 tips"},
            {"load_state", "loading them into the emptied lists"},
        },
        [] { fill_state(); },
        [] {
            empty_state();
            staff_res.deinit();
        });
}

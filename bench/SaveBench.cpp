// Saved games on disk: listing 200 saves through their header copies, the
// same 200 without copies (each packed file expanded in memory to read its
// header), and packing and expanding a 5 MB saved game. Each figure is
// printed beside the 500 ms that a whole save or load of a game may take;
// the ratio is the share of that limit the step uses alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "RunTimes.h"
#include "ScratchFolder.h"
#include "core/memory/File.h"
#include "core/values/Date.h"
#include "core/values/Misc.h"
#include "game/calendar/GameClock.h"
#include "platform/system/Path.h"
#include "save/GameFile.h"
#include "save/GameFileArray.h"
#include "writers/DataWriters.h"

namespace fs = std::filesystem;

namespace {

constexpr double limit_ms = 500.0;
constexpr int save_count = 200;
constexpr size_t body_bytes = 5u << 20;

// 200 saved games in WITH\ (with header copies); WITHOUT\ holds the same
// packed files alone.
void write_saves() {
    game_clock.today = Date::julian_date(2002, 3, 4);
    game_clock.day = 4;
    game_clock.month = 3;
    game_clock.year = 2002;
    game_clock.minute = 600;
    fs::create_directories("WITH");
    fs::create_directories("WITHOUT");
    char name[32];
    for (int i = 0; i < save_count; ++i) {
        std::snprintf(name, sizeof name, "WITH\\ZM%04d.SAV", i);
        GameFile g(name);
        if (!g.save("A saved game")) std::abort();
        std::snprintf(name, sizeof name, "ZM%04d.SAV", i);
        fs::copy_file(fs::path("WITH") / name, fs::path("WITHOUT") / name);
    }
    plat::forget_path_cache();
}

// A saved game's body as the game writes it: records of small numbers and
// names, with some noise.
writers::Bytes body() {
    writers::Bytes b;
    b.reserve(body_bytes);
    Misc noise;
    noise.set_seed(7);
    while (b.size() < body_bytes) {
        const char record[] = "Restaurant\0\0\0\0Chef\0\0";
        b.insert(b.end(), record, record + sizeof record);
        for (int i = 0; i < 24; ++i) b.push_back(uint8_t(noise.random(i % 3 == 0 ? 256 : 8)));
    }
    b.resize(body_bytes);
    return b;
}

void list_with_header_copies(benchmark::State& state) {
    for (auto _ : state) {
        game_file_array.scan("WITH\\", 0);
        if (game_file_array.size() != save_count) state.SkipWithError("not every save listed");
    }
}
BENCHMARK(list_with_header_copies)->Unit(benchmark::kMillisecond);

void list_without_header_copies(benchmark::State& state) {
    std::vector<writers::Bytes> packed;
    char name[32];
    for (int i = 0; i < save_count; ++i) {
        std::snprintf(name, sizeof name, "WITHOUT/ZM%04d.SAV", i);
        packed.push_back(File::read_whole(name));
    }
    for (auto _ : state) {
        // Every run lists the same packed files, freshly written.
        state.PauseTiming();
        for (int i = 0; i < save_count; ++i) {
            std::snprintf(name, sizeof name, "WITHOUT/ZM%04d.SAV", i);
            writers::save(name, packed[size_t(i)]);
        }
        state.ResumeTiming();
        game_file_array.scan("WITHOUT\\", 0);
        if (game_file_array.size() != save_count) state.SkipWithError("not every save listed");
    }
}
BENCHMARK(list_without_header_copies)->Unit(benchmark::kMillisecond);

void pack_5mb(benchmark::State& state) {
    const writers::Bytes plain = body();
    GameFile g("BIG.SAV");
    for (auto _ : state) {
        state.PauseTiming();
        writers::save("BIG.SAV", plain);
        state.ResumeTiming();
        if (!g.pack()) state.SkipWithError("not packed");
    }
}
BENCHMARK(pack_5mb)->Unit(benchmark::kMillisecond);

void expand_5mb(benchmark::State& state) {
    writers::save("BIG.SAV", body());
    GameFile g("BIG.SAV");
    if (!g.pack()) std::abort();
    std::vector<uint8_t> plain;
    for (auto _ : state)
        if (!g.unpack(plain)) state.SkipWithError("not expanded");
}
BENCHMARK(expand_5mb)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    ScratchFolder folder("zm_save_bench", true);
    if (!folder.entered()) return 2;
    write_saves();
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const struct {
        const char* name;
        const char* what;
    } figures[] = {
        {"list_with_header_copies", "listing 200 saves with .SAH"},
        {"list_without_header_copies", "listing 200 saves without .SAH (each expanded in memory)"},
        {"pack_5mb", "packing a 5 MB saved game"},
        {"expand_5mb", "expanding a 5 MB saved game in memory"},
    };
    for (const auto& f : figures) {
        const double ms = reporter.time(f.name);
        std::printf("%s: %.2f ms beside the whole-game limit of %.0f ms = %.1f %% of the limit\n", f.what, ms,
                    limit_ms, 100.0 * ms / limit_ms);
    }
    game_file_array.deinit();
    return 0;
}

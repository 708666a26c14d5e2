// The cost of a headless game day: zmsim plays a new game on a copy of the
// kit's sample data (ZM_SAMPLE_DATA, or the folder given as the first
// argument) for a few game days at the bottom bar's fastest step (about
// 6,900 frames a day), as a process of its own; the day's cost is the
// process's user CPU less that of a run of no days (the start), divided by
// the days; the least of the runs is printed. Three cities: the kit's
// (Paris, 900 people), the same with 16 times the people of every city, and
// with none.
//
// Printed beside the figures of the code before the street look-ups were
// made fast: 54 ms a kit day (the figure; this benchmark gave 46 to
// 53 ms on that code), 245 ms at 16 times the people, 50 ms for a city of
// no people, 14.5 ms for each 1,000 people (this benchmark on that code).
// The kit ratio is the day's cost as a share of the old one (target: at
// most a third, 18 ms); the fixed base is the day of a city of no people,
// and what 1,000 people add is worked out from the kit and the 16-times
// days. ZM_DAY_COST_ZMSIM names another zmsim to measure (the older code's).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "KitDataCopy.h"
#include "core/data/ResourceIdx.h"

namespace {

constexpr int days = 3;
constexpr int people_factor = 16;
constexpr int kit_people = 900;
constexpr double old_kit_ms = 54, old_many_ms = 245, old_base_ms = 50, old_per_thousand_ms = 14.5;
constexpr double target_ratio = 1.0 / 3;

std::string zmsim_program() {
    const char* other = std::getenv("ZM_DAY_COST_ZMSIM");
    return other && *other ? other : ZMSIM_PROGRAM;
}

// User CPU seconds of one zmsim run, negative when it failed.
double run_zmsim(const std::string& data, int day_count) {
    const std::string program = zmsim_program(), days_text = std::to_string(day_count);
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, 1), dup2(null, 2);
        execl(program.c_str(), program.c_str(), "--data", data.c_str(), "--days", days_text.c_str(),
              "--speed", "4", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return double(usage.ru_utime.tv_sec) + double(usage.ru_utime.tv_usec) / 1e6;
}

// The population column of every record of the CITY table in the data
// folder's STD.SET multiplied in place (the six-character text stays six
// characters wide). False when the table or the column is not there.
bool scale_people(const std::filesystem::path& folder, int factor) {
    const std::filesystem::path set = folder / "RESOURCE" / "STD.SET";
    int32_t at = -1;
    {
        ResourceIdx archive(set.c_str(), 0, 0);
        const int n = archive.is_loaded() ? archive.find("CITY") : 0;
        if (n == 0) return false;
        at = archive.get_entry(n)->offset;
    }
    std::fstream file(set, std::ios::in | std::ios::out | std::ios::binary);
    std::vector<uint8_t> head(32);
    if (!file.seekg(at) || !file.read(reinterpret_cast<char*>(head.data()), 32)) return false;
    const auto u16 = [](const uint8_t* p) { return int(p[0] | p[1] << 8); };
    const int32_t records = int32_t(head[4] | head[5] << 8 | head[6] << 16 | uint32_t(head[7]) << 24);
    const int header_length = u16(&head[8]), record_length = u16(&head[10]);
    head.resize(size_t(header_length));
    if (!file.seekg(at) || !file.read(reinterpret_cast<char*>(head.data()), header_length)) return false;
    // After the deletion byte, the fields in the order of their descriptors.
    int offset = 1, width = 0;
    for (int d = 32; d + 32 <= header_length && head[size_t(d)] != 0x0D; d += 32) {
        if (std::strncmp(reinterpret_cast<const char*>(&head[size_t(d)]), "PEOPLE", 11) == 0) {
            width = head[size_t(d) + 16];
            break;
        }
        offset += head[size_t(d) + 16];
    }
    if (width != 6) return false;
    for (int32_t r = 0; r < records; ++r) {
        const std::streamoff field = at + header_length + std::streamoff(r) * record_length + offset;
        char text[24] = {};
        if (!file.seekg(field) || !file.read(text, 6)) return false;
        const long people = std::strtol(text, nullptr, 10) * factor;
        if (std::snprintf(text, sizeof text, "%6ld", people) != 6) return false;
        if (!file.seekp(field) || !file.write(text, 6)) return false;
    }
    return bool(file.flush());
}

struct City {
    const char* name;
    int factor;
    std::filesystem::path data;
    double ms_per_day = 0;
};

City cities[] = {{"kit", 1, {}}, {"many", people_factor, {}}, {"none", 0, {}}};

void game_day(benchmark::State& state) {
    City& city = cities[state.range(0)];
    state.SetLabel(city.name);
    const double start = run_zmsim(city.data, 0);
    if (start < 0) {
        state.SkipWithError("zmsim did not run");
        return;
    }
    // The least of the runs: the machine's other work only ever adds.
    double least = 0;
    for (auto _ : state) {
        const double seconds = run_zmsim(city.data, days);
        if (seconds < 0) {
            state.SkipWithError("zmsim did not run");
            return;
        }
        const double ms = std::max(0.0, seconds - start) * 1000 / days;
        state.SetIterationTime(ms / 1000);
        if (least == 0 || ms < least) least = ms;
    }
    city.ms_per_day = least;
    state.counters["ms_per_day"] = city.ms_per_day;
}

BENCHMARK(game_day)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    KitDataCopy data(argc, argv, "bench_DayCostBench", "zm_day_cost_bench");
    if (!data.ready) return 2;
    const std::filesystem::path kit = std::filesystem::current_path();
    for (City& c : cities) {
        c.data = kit / "cities" / c.name;
        std::filesystem::create_directories(c.data);
        for (const auto& entry : std::filesystem::directory_iterator(kit))
            if (entry.path().filename() != "cities")
                std::filesystem::copy(entry.path(), c.data / entry.path().filename(),
                                      std::filesystem::copy_options::recursive);
        if (c.factor != 1 && !scale_people(c.data, c.factor)) {
            std::fprintf(stderr, "the sample data's CITY table has no six-character PEOPLE column\n");
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const double kit_ms = cities[0].ms_per_day, many_ms = cities[1].ms_per_day,
                 none_ms = cities[2].ms_per_day;
    const double added_people = double(kit_people) * (people_factor - 1) / 1000;
    const double per_thousand = (many_ms - kit_ms) / added_people;
    std::printf(
        "kit day (900 people): %.1f ms of user CPU beside %.0f ms before = %.2f of it (target: at most "
        "%.2f, %.0f ms)\n",
        kit_ms, old_kit_ms, kit_ms / old_kit_ms, target_ratio, old_kit_ms * target_ratio);
    std::printf("day at %d times the people: %.1f ms beside %.0f ms before = %.2f of it\n", people_factor,
                many_ms, old_many_ms, many_ms / old_many_ms);
    std::printf(
        "fixed base (a city of no people): %.1f ms a day beside %.0f ms before; the kit day is %.2f "
        "times it, the %d-times day %.1f times\n",
        none_ms, old_base_ms, none_ms > 0 ? kit_ms / none_ms : 0.0, people_factor,
        none_ms > 0 ? many_ms / none_ms : 0.0);
    std::printf("1,000 people add %.1f ms to a day (before: %.1f ms)\n", per_thousand, old_per_thousand_ms);
    if (none_ms >= kit_ms) std::printf("a city of no people costs more a day than the kit's\n");
    return 0;
}

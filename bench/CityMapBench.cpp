// City map files: load and save of a generated 128 x 128 newest-version map
// (2,000 roads, 500 decorations, 100 dummy buildings and firms, 50 lamps,
// 20 water surfaces; loading-screen steps counted, not drawn), each beside a
// plain read or write of the same file's bytes in the same process. The
// ratio is how many plain transfers of the file one load or save costs; the
// limits are 200 ms a load and 100 ms a save.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "RunTimes.h"
#include "ScratchFolder.h"
#include "city/City.h"
#include "city/CityArray.h"
#include "city/CityBoxArray.h"
#include "city/OccupierArray.h"
#include "city/decor/DecorArray.h"
#include "city/decor/DecorRes.h"
#include "city/mapfile/CityFile.h"
#include "city/roads/RoadRes.h"
#include "city/scenery/StreetLightArray.h"
#include "city/scenery/WaterArray.h"
#include "core/memory/File.h"
#include "screens/frontend/FrontEnd.h"
#include "writers/BdmWriter.h"

namespace {

using namespace citymap;

constexpr int side = 128;
constexpr double load_limit_ms = 200, save_limit_ms = 100;
int steps = 0;

void count_step(const char*) {
    ++steps;
}

CityMap generated() {
    CityMap m;
    m.width = m.height = side;
    std::memcpy(m.layouts, version_layouts[newest_version], sizeof m.layouts);
    for (int i = 0; i < (side + 1) * (side + 1); ++i) {
        m.heights.push_back(float(i % 7));
        m.land_indexed.push_back({1, 1, uint8_t(i)});
    }
    LandTexRef grass;
    std::strcpy(grass.name, "GRASS");
    m.palette.push_back(grass);
    for (int i = 0; i < 2000; ++i) {
        RoadRecord r;
        r.code = 0x25;
        r.x = int16_t(2 * (i % 64));
        r.y = int16_t(2 * (i / 64));
        r.bridge_flag = i % 50 == 0;
        m.roads.push_back(r);
    }
    for (int i = 0; i < 500; ++i) {
        DecorRecord d;
        std::strcpy(d.folder, "MODEL\\EXTERIOR\\DECOR\\");
        std::snprintf(d.name, sizeof d.name, "D%d", i % 20);
        d.position[0] = float(i * 60);
        d.scale = 1;
        m.decors.push_back(d);
    }
    for (int i = 0; i < 20; ++i) m.water.push_back({{0, 0, -5, 512, 512, -5}, 4, 4});
    for (int i = 0; i < 50; ++i) m.street_lights.push_back({{float(i * 100), 0, 0}, 0, "LAMP"});
    for (int i = 0; i < 100; ++i) {
        DummyBuildingRecord b;
        b.x = int16_t(i);
        std::strcpy(b.model, "HOUSE1");
        m.dummy_buildings.push_back(b);
        DummyFirmRecord f;
        f.y = int16_t(i);
        std::strcpy(f.model, "REST1");
        m.dummy_firms.push_back(f);
    }
    return m;
}

void clear_city() {
    decor_array.deinit();
    occupier_array.deinit();
    city_box_array.deinit();
    street_light_array.deinit();
    water_array.deinit();
    city_array.deinit();
}

void load_map(benchmark::State& state) {
    CityFile file;
    std::strcpy(file.file_name, "CITY\\BENCH.MAP");
    for (auto _ : state) {
        state.PauseTiming();
        clear_city();
        const int16_t id = city_array.add_city(side, side, 1);
        steps = 0;
        state.ResumeTiming();
        file.load(city_array.get(id), -1);
    }
    state.counters["steps"] = steps;
    state.counters["roads"] = city_array.get(1)->get_road_count();
    state.counters["decors"] = city_array.get(1)->get_decor_count();
}

void plain_read(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(File::read_whole("CITY\\BENCH.MAP"));
}

void save_map(benchmark::State& state) {
    CityFile file;
    std::strcpy(file.file_name, "CITY\\SAVED.MAP");
    City* city = city_array.get(1);
    for (auto _ : state) file.save(city);
}

void plain_write(benchmark::State& state) {
    const std::vector<uint8_t> bytes = File::read_whole("CITY\\SAVED.MAP");
    for (auto _ : state) {
        File f;
        f.create("CITY\\PLAIN.MAP", 1, 0);
        f.write(bytes.data(), uint32_t(bytes.size()));
        f.close();
    }
}

BENCHMARK(load_map)->Unit(benchmark::kMillisecond);
BENCHMARK(plain_read)->Unit(benchmark::kMillisecond);
BENCHMARK(save_map)->Unit(benchmark::kMillisecond);
BENCHMARK(plain_write)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    ScratchFolder folder("zm_city_map_bench", true);
    if (!folder.entered()) return 2;
    std::filesystem::create_directories(folder / "MODEL/EXTERIOR/DECOR");
    std::filesystem::create_directories(folder / "CITY");
    // Models without faces: each decoration gets its actor, no texture loads.
    const std::vector<uint8_t> model = writers::make_bdm(3, {});
    for (int i = 0; i < 20; ++i)
        if (std::FILE* f = std::fopen(("MODEL/EXTERIOR/DECOR/D" + std::to_string(i) + ".BDM").c_str(), "wb")) {
            std::fwrite(model.data(), 1, model.size(), f);
            std::fclose(f);
        }
    road_res.init();
    Progress::set_watcher(count_step);
    const std::vector<uint8_t> bytes = CityFile::write_map(generated());
    if (std::FILE* f = std::fopen("CITY/BENCH.MAP", "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // In ms: load, plain read, save, plain write.
    const double times[4] = {reporter.time("load_map"), reporter.time("plain_read"), reporter.time("save_map"),
                             reporter.time("plain_write")};
    std::printf("map file %zu bytes, %d loading-screen steps a load\n", bytes.size(), steps);
    std::printf("load %.2f ms beside a plain read %.3f ms = %.1f plain reads; %.1f %% of the %.0f ms limit\n",
                times[0], times[1], times[0] / times[1], 100 * times[0] / load_limit_ms, load_limit_ms);
    std::printf(
        "save %.2f ms beside a plain write %.3f ms = %.1f plain writes; %.1f %% of the %.0f ms limit\n",
        times[2], times[3], times[2] / times[3], 100 * times[2] / save_limit_ms, save_limit_ms);
    clear_city();
    decor_info_array.deinit();
    road_res.deinit();
    return 0;
}

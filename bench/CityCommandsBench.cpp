// Two city editor commands, each in one process beside its peers:
// `terrain_from_bitmap_1025` reads a 1025 x 1025 8-bit grey bitmap from
// disk, checks it and sets the heights of a 1024 x 1024 city from it (the
// work of load_terrain_from_bitmap after its dialog); `plain_read_1025` only
// reads the same file's bytes, so the ratio between them is what checking
// and applying the picture adds to reading it. `check_roads_128` runs the
// road check command over a 128 x 128 city covered by 4,096 sound 2 x 2
// pieces (a sound network is checked twice: from the last start, then
// from 0). Each is printed beside the 20 ms frame; the targets are under
// 100 ms for the terrain and under one frame for the check.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "RunTimes.h"
#include "ScratchFolder.h"
#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/TerrainBitmap.h"
#include "city/roads/RoadRes.h"
#include "core/memory/File.h"
#include "view/city/CityView.h"
#include "view/editor/CityCommands.h"
#include "view/editor/CityEditMenu.h"
#include "writers/ImageWriters.h"

namespace {

constexpr double frame_ms = 20.0, terrain_limit_ms = 100.0;
constexpr int side = 1025, road_city = 128;

// A scratch folder holding the bitmap, the current folder while it lives.
struct Folder {
    ScratchFolder scratch{"zm_city_commands"};
    std::string path = scratch.string(), previous;
    Folder() {
        char here[4096];
        previous = getcwd(here, sizeof here) ? here : "/";
        std::vector<uint8_t> values(size_t(side) * side);
        for (size_t i = 0; i < values.size(); ++i) values[i] = uint8_t((i % side + i / side) & 0xFF);
        const std::vector<uint8_t> bmp = plat::make_bmp8_grey(side, side, values);
        if (FILE* f = std::fopen((path + "/HILL.BMP").c_str(), "wb")) {
            std::fwrite(bmp.data(), 1, bmp.size(), f);
            std::fclose(f);
        }
        [[maybe_unused]] const int moved = chdir(path.c_str());
    }
    ~Folder() { [[maybe_unused]] const int back = chdir(previous.c_str()); }
};

void terrain_from_bitmap_1025(benchmark::State& state) {
    Folder folder;
    const int16_t id = city_array.add_city(side - 1, side - 1, 0);
    City* city = city_array.get(id);
    float sink = 0;
    for (auto _ : state) {
        const std::vector<uint8_t> bytes = File::read_whole("HILL.BMP");
        TerrainBitmap bitmap;
        if (bitmap.parse(bytes.data(), bytes.size()) != TerrainBitmap::ok) {
            state.SkipWithError("the bitmap was refused");
            break;
        }
        bitmap.apply(*city, -100, 900);
        sink += city->get_vertex(512, 512)->height;
    }
    benchmark::DoNotOptimize(sink);
    city_array.deinit();
}

void plain_read_1025(benchmark::State& state) {
    Folder folder;
    std::vector<uint8_t> bytes;
    size_t sink = 0;
    for (auto _ : state) {
        FILE* f = std::fopen("HILL.BMP", "rb");
        if (!f) {
            state.SkipWithError("no bitmap");
            break;
        }
        std::fseek(f, 0, SEEK_END);
        bytes.resize(size_t(std::ftell(f)));
        std::fseek(f, 0, SEEK_SET);
        sink += std::fread(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    benchmark::DoNotOptimize(sink);
}

void check_roads_128(benchmark::State& state) {
    road_res.init();
    const int16_t id = city_array.add_city(road_city, road_city, 1);
    const int pieces = road_city / 2;
    for (int j = 0; j < pieces; ++j)
        for (int i = 0; i < pieces; ++i) {
            int sides = 0;
            if (j > 0) sides |= 1;
            if (i < pieces - 1) sides |= 2;
            if (j < pieces - 1) sides |= 4;
            if (i > 0) sides |= 8;
            occupier_array.add_road(id, int16_t(2 * i), int16_t(2 * j), 0x20 | sides);
        }
    city_view.city_id = id;
    EditMenuItem item("", "", "", 0, "", nullptr, nullptr);
    for (auto _ : state) check_roads(&item);
    city_view.city_id = 0;
    occupier_array.deinit();
    city_array.deinit();
    road_res.deinit();
}

BENCHMARK(terrain_from_bitmap_1025)->Unit(benchmark::kMillisecond);
BENCHMARK(plain_read_1025)->Unit(benchmark::kMillisecond);
BENCHMARK(check_roads_128)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double terrain = reporter.time("terrain_from_bitmap_1025"), read = reporter.time("plain_read_1025"),
                 check = reporter.time("check_roads_128");
    std::printf(
        "\nterrain from a 1025 x 1025 bitmap: %.2f ms (target under %.0f ms), %.2f frames of %.0f ms\n",
        terrain, terrain_limit_ms, terrain / frame_ms, frame_ms);
    std::printf("  plain read of its bytes:         %.2f ms; terrain / plain read = %.1f\n", read,
                read > 0 ? terrain / read : 0.0);
    std::printf(
        "check_roads over 128 x 128 cells:  %.3f ms, %.1f %% of a %.0f ms frame (target under one frame)\n",
        check, check / frame_ms * 100.0, frame_ms);
    benchmark::Shutdown();
    return 0;
}

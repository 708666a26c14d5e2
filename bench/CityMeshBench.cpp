// The city ground's build: `build_city_meshes` of a 128 x 128 city whose
// corners carry 8 land textures as base and overlay (about two quads a
// cell), with a road along every eighth row, into its 100 grid-block
// meshes; printed beside the 100 ms the build may take (the ratio is the
// share of that limit used).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "RunTimes.h"
#include "ScratchFolder.h"
#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/roads/RoadRes.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/SceneSector.h"
#include "game/world/LandTexRes.h"
#include "view/city/CityView.h"
#include "writers/DataWriters.h"
#include "writers/GameTables.h"

namespace {

constexpr double limit_ms = 100.0;
constexpr int16_t side = 128;
constexpr int textures = 8;

City* city = nullptr;

void set_up_city() {
    writers::DbfWriter table = writers::land_texture_table();
    for (int i = 0; i < textures; ++i)
        table.row(writers::land_texture_row("LAND" + std::to_string(i), 0, 0, 63, 63));
    std::filesystem::create_directories("RESOURCE");
    writers::save("RESOURCE/LAND_T.DBF", table.bytes());
    land_tex_res.init();
    road_res.init();
    city = city_array.get(city_array.add_city(side, side, 0));
    for (int y = 0; y <= side; ++y)
        for (int x = 0; x <= side; ++x) {
            CityVertex* v = city->get_vertex(int16_t(x), int16_t(y));
            v->height = float((x * 7 + y * 3) % 5) * 4;
            v->land_texture = uint8_t(1 + (x / 3 + y / 2) % textures);
            v->overlay_texture = uint8_t(1 + (x / 2 + y / 3 + 4) % textures);
            v->overlay_alpha = uint8_t((x + y) % 3 == 0 ? 0 : 128);
        }
    for (int16_t y = 4; y < side; y += 8)
        for (int16_t x = 0; x < side; ++x) occupier_array.add_road(city->id, x, y, 0x140010);
    city_view.build_city_sector_grid(*city);
}

void build_city_meshes_128(benchmark::State& state) {
    int vertices = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CityView::drop_city_meshes(*city);
        state.ResumeTiming();
        city_view.build_city_meshes(*city);
        benchmark::ClobberMemory();
    }
    for (int i = 0; i < city->terrain_sector_count; ++i)
        vertices += static_cast<SceneSector*>(city->terrain_sectors[i])->get_plane()->get_vertex_count();
    state.counters["sectors"] = city->terrain_sector_count;
    state.counters["vertices"] = vertices;
}

BENCHMARK(build_city_meshes_128)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    ScratchFolder folder("zm_city_mesh_bench", true);
    if (!folder.entered()) return 2;
    set_up_city();
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ms = reporter.time("build_city_meshes_128");
    std::printf(
        "build_city_meshes of a %d x %d city with %d land textures: %.2f ms beside the %.0f ms limit = %.1f "
        "%% "
        "of the limit (target: under 100 %%)\n",
        side, side, textures, ms, limit_ms, 100.0 * ms / limit_ms);
    city_array.deinit();
    occupier_array.deinit();
    road_res.deinit();
    land_tex_res.deinit();
    return 0;
}

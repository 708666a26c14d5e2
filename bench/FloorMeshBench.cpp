// The shown storey's meshes and the tool marks, in one process: building
// every mesh of a 60 x 60 storey with 20 rooms (ground, room floors, walls,
// lintels-free solid walls and wall tops) after the view data dropped them,
// and 500 cell marks drawn into the temporary plane in one frame (the marks
// of a room tool over a furnished storey), the plane freed as each frame
// ends. Each time is printed beside its target (under 10 ms and under 2 ms);
// the ratio is the share of the target the work takes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "RunTimes.h"
#include "ScratchFolder.h"
#include "city/City.h"
#include "city/CityArray.h"
#include "core/data/GameSet.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "game/world/TextureRes.h"
#include "interior/FloorArray.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "platform/system/Path.h"
#include "view/city/CityView.h"
#include "writers/GameTables.h"

namespace {

constexpr int side = 60, room_count = 20, mark_count = 500;
constexpr double mesh_target_ms = 10.0, marks_target_ms = 2.0;

// Two texture records (no pictures: the meshes name them all the same).
writers::Bytes surfaces(const char* a, const char* b) {
    return writers::texture_table()
        .row(writers::texture_row(a, "", 2, 2, {"ANY"}))
        .row(writers::texture_row(b, "", 4, 2, {"ANY"}))
        .bytes();
}

struct Storey {
    ScratchFolder scratch{"zm_bench_floor_mesh"};
    const std::filesystem::path& root = scratch.path();
    CityView view;
    Floor* floor = nullptr;
    Scene* scene = nullptr;

    Storey() {
        std::filesystem::create_directories(root / "RESOURCE");
        std::filesystem::current_path(root);
        plat::forget_path_cache();
        writers::save(
            (root / "RESOURCE/STD.SET").string(),
            writers::make_data_set(
                "STD", "bench",
                {{"ROOM", writers::room_table().row({"DINING", "Dining", "300", "0", "0", "0"}).bytes()},
                 {"FLOOR_T", surfaces("WOOD", "TILE")},
                 {"WALL_T", surfaces("PAINT", "BRICK")}}));
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        room_res.init();
        floor_texture_res.init("FLOOR_T", nullptr);
        wall_texture_res.init("WALL_T", nullptr);
        view.city_id = city_array.add_city(8, 8, 0);
        scene = view.get_scene();
        floor = floor_array.get(floor_array.create_floor(0, 1, side, side));
        floor->set_cell_kind(0, 0, side - 1, side - 1, cell::WALL_CAN_SHARE);
        floor->set_cell_kind(1, 1, side - 2, side - 2, cell::OPEN);
        floor->sector = scene->add_sector();
        view.floor_id = floor->id;
        // Five rows of four rooms of 12 x 10 cells, each sharing its walls
        // with its neighbours.
        for (int r = 0; r < room_count; ++r) {
            const int x1 = 1 + (r % 4) * 11, y1 = 1 + (r / 4) * 9;
            Room* room = room_array.get(floor->add_room(1, x1, y1, x1 + 11, y1 + 9, 0));
            if (!room) continue;
            room->sector = scene->add_sector();
            room->floor_texture = int16_t(1 + r % 2);
            room->wall_texture = int16_t(1 + r % 2);
        }
        std::printf("storey: %d x %d cells, %d rooms\n", side, side, floor->get_room_count());
    }
    ~Storey() {
        view.drop_floor_meshes();
        view.floor_id = 0;
        view.city_id = 0;
        city_array.deinit();
        floor_array.delete_all();
        room_array.delete_all();
        room_res.deinit();
        floor_texture_res.deinit();
        wall_texture_res.deinit();
        game_set.deinit();
    }
};

Storey* storey = nullptr;

void build_floor_meshes(benchmark::State& state) {
    for (auto _ : state) {
        storey->view.refresh_view_data(1);
        storey->view.build_floor_meshes();
        benchmark::DoNotOptimize(static_cast<SceneSector*>(storey->floor->sector)->get_plane());
    }
    if (!static_cast<SceneSector*>(storey->floor->sector)->get_plane()) state.SkipWithError("no mesh built");
}

void cell_marks_a_frame(benchmark::State& state) {
    Color c;
    c.set(0, 240, 0, 128);
    for (auto _ : state) {
        for (int i = 0; i < mark_count; ++i) {
            const int16_t x = int16_t(1 + i % 58), y = int16_t(1 + (i / 58) % 58);
            storey->view.draw_cell_mark(x, y, int16_t(x + 1), int16_t(y + 1), c, storey->floor, 0);
        }
        storey->scene->free_temp_plane();
    }
}

BENCHMARK(build_floor_meshes)->Unit(benchmark::kMillisecond);
BENCHMARK(cell_marks_a_frame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Storey s;
    storey = &s;
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double mesh_ms = reporter.time("build_floor_meshes");
    const double marks_ms = reporter.time("cell_marks_a_frame");
    std::printf(
        "build_floor_meshes, %d x %d storey with %d rooms: %.3f ms beside the target of %.0f ms = %.1f %% "
        "of the target (target: under 100 %%)\n",
        side, side, room_count, mesh_ms, mesh_target_ms, 100.0 * mesh_ms / mesh_target_ms);
    std::printf(
        "%d cell marks in one frame: %.3f ms beside the target of %.0f ms = %.1f %% of the target "
        "(target: under 100 %%)\n",
        mark_count, marks_ms, marks_target_ms, 100.0 * marks_ms / marks_target_ms);
    storey = nullptr;
    return 0;
}

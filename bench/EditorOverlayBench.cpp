// One frame of two editor overlays, each beside the 20 ms frame of the main
// loop (the ratio is the share of that frame it takes; target under 2 %):
// `road_preview_frame` is the road tool's frame with the mouse over the
// city (the piece's preview quad made and handed to the scene, then
// dropped as the render drops it); `floor_grid_150` is the cell-kind grid
// of a 150 x 150 floor with walls, rooms, doors and stairs, built into a
// mesh and cleared. Both without a device: the CPU work of the frame.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "RunTimes.h"
#include "city/City.h"
#include "city/CityArray.h"
#include "city/roads/RoadRes.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/Scene.h"
#include "engine/view/View3D.h"
#include "interior/Floor.h"
#include "shell/input/Mouse.h"
#include "view/city/CityView.h"

namespace {

constexpr double frame_ms = 20.0;

struct Bench {
    Bench() {
        road_res.init();
        view.city_id = city_array.add_city(64, 64, 0);
        camera.init();
        camera.width = 800, camera.height = 600, camera.x2 = 799, camera.y2 = 599;
        camera.set_near_far(10, 30000, 30000);
        CameraSetting c;
        c.target = Vector3{32 * 256, 32 * 256, 0};
        c.pitch = 1.0f;
        c.distance = 6000;
        camera.set_camera(c);
        camera.update_matrices();
        view.view = &camera;
        view.reset_editor_settings();
        view.edit_road_piece = 42;
        mouse.x = 400, mouse.y = 300;
        mouse.is_mouse_event = 0;

        // Walls round the floor and four rooms, their doors, a staircase.
        floor.create_grid(150, 150);
        floor.set_cell_kind(0, 0, 149, 0, cell::WALL_NOT_SHARE);
        floor.set_cell_kind(0, 149, 149, 149, cell::WALL_NOT_SHARE);
        floor.set_cell_kind(0, 0, 0, 149, cell::WALL_NOT_SHARE);
        floor.set_cell_kind(149, 0, 149, 149, cell::WALL_NOT_SHARE);
        floor.set_cell_kind(75, 1, 75, 148, cell::WALL_CAN_SHARE);
        floor.set_cell_kind(1, 75, 148, 75, cell::WALL_CAN_SHARE);
        for (int k : {30, 110}) {
            floor.set_cell_kind(75, k, 75, k + 2, cell::DOOR);
            floor.set_cell_kind(k, 75, k + 2, 75, cell::DOOR_FRAME);
        }
        floor.set_cell_kind(10, 10, 17, 18, cell::STAIR);
        floor.set_cell_kind(40, 90, 60, 120, cell::BLOCKED_ITEM);
        floor.set_cell_kind(90, 20, 100, 27, cell::WINDOW_RECT);
    }
    ~Bench() {
        view.view = nullptr;
        view.city_id = 0;
        city_array.deinit();
        camera.deinit();
        road_res.deinit();
    }
    View3D camera;
    CityView view;
    Floor floor;
};

Bench* bench = nullptr;

void road_preview_frame(benchmark::State& state) {
    Scene* scene = bench->view.get_scene();
    for (auto _ : state) {
        bench->view.detect_place_road();
        benchmark::DoNotOptimize(scene->get_temp_plane());
        scene->free_temp_plane();
    }
}

void floor_grid_150(benchmark::State& state) {
    int quads = 0;
    for (auto _ : state) {
        Plane plane(4, 1);
        plane.create(0, 0, 0, 1);
        bench->view.set_grid_texture(bench->floor, plane);
        quads = plane.get_vertex_count() / 4;
        benchmark::DoNotOptimize(plane.get_vertices());
    }
    state.counters["quads"] = quads;
}

BENCHMARK(road_preview_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(floor_grid_150)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Bench b;
    bench = &b;
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nbeside the 20 ms frame (share of the frame, target under 2 %%):\n");
    for (const char* name : {"road_preview_frame", "floor_grid_150"}) {
        const double us = reporter.time(name);
        std::printf("  %-20s %9.1f us  %6.3f %%\n", name, us, us / (frame_ms * 1000.0) * 100.0);
    }
    benchmark::Shutdown();
    return 0;
}

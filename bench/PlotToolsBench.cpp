// The plot tools' frame on a 128 x 128 city whose every 2 x 2 block of
// cells is an empty plot (4,096 plots), beside its target of 2 ms of the
// main loop's 20 ms frame (the ratio is the share of that target it takes):
// `mark_empty_space_frame` marks every plot with its footprint and front
// edge and describes the one under the mouse; `edit_empty_space_frame`
// adds the footprint preview of the plot to place. Without a device: the
// CPU work of the frame, the frame's marks dropped as the render drops them.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "RunTimes.h"
#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/roads/RoadRes.h"
#include "engine/device/VertexCopy.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/view/View3D.h"
#include "shell/input/Mouse.h"
#include "view/city/CityView.h"

namespace {

constexpr int side = 128;
constexpr double target_ms = 2.0;

struct Bench {
    Bench() {
        road_res.init();
        view.city_id = city_array.add_city(side, side, 0);
        City* city = city_array.get(view.city_id);
        camera.init();
        camera.width = 800, camera.height = 600, camera.x2 = 799, camera.y2 = 599;
        camera.set_near_far(10, 60000, 60000);
        CameraSetting c;
        c.target = Vector3{side * 128.0f, side * 128.0f, 0};
        c.pitch = 1.5707964f;
        c.distance = 40000;
        camera.set_camera(c);
        camera.update_matrices();
        view.view = &camera;
        view.reset_editor_settings();
        view.edit_plot_w = view.edit_plot_h = 2;
        mouse.x = 400, mouse.y = 300;
        mouse.is_mouse_event = 0;
        add_ground(*city);
        for (int y = 0; y < side; y += 2)
            for (int x = 0; x < side; x += 2)
                occupier_array.add_empty_space(view.city_id, int16_t(x), int16_t(y), 2, 2, 0, 0);
        plots = city->get_empty_space_count();
    }
    ~Bench() {
        view.set_mode(0);
        view.view = nullptr;
        view.city_id = 0;
        occupier_array.deinit();
        city_array.deinit();
        camera.deinit();
        road_res.deinit();
    }
    // The city's ground: one quad the picks find.
    static void add_ground(City& city) {
        auto* mesh = new Plane(1, 0);
        mesh->create(0, 0, 0, 1);
        mesh->render_category = Plane::road;
        mesh->add_materials(1);
        const int v = mesh->add_vertices(4);
        auto* p = static_cast<Vertex36*>(mesh->get_vertices());
        const float s = side * 256.0f;
        const float corners[4][2] = {{0, 0}, {s, 0}, {0, s}, {s, s}};
        for (int i = 0; i < 4; ++i) {
            p[v + i] = Vertex36{};
            p[v + i].position = Vector3{corners[i][0], corners[i][1], 0};
            p[v + i].normal = Vector3{0, 0, 1};
        }
        // Both windings: the picks are one-sided.
        const int t = mesh->add_triangles(4);
        mesh->set_triangle(t, 0, 0, 1, 2);
        mesh->set_triangle(t + 1, 0, 2, 1, 3);
        mesh->set_triangle(t + 2, 0, 0, 2, 1);
        mesh->set_triangle(t + 3, 0, 2, 3, 1);
        BoundBox box;
        box.min = Vector3{-1, -1, -1000};
        box.max = Vector3{s + 1, s + 1, 1000};
        SceneSector* sector = city.scene->add_sector();
        sector->init(box);
        sector->set_plane(mesh);
    }
    View3D camera;
    CityView view;
    int plots = 0;
};

Bench* bench = nullptr;

void run_mode(benchmark::State& state, int mode) {
    bench->view.set_mode(mode);
    Scene* scene = bench->view.get_scene();
    int quads = 0;
    for (auto _ : state) {
        CityView::tool_handlers[mode](bench->view);
        Plane* marks = scene->get_temp_plane();
        quads = marks ? marks->get_vertex_count() / 4 : 0;
        benchmark::DoNotOptimize(marks);
        scene->free_temp_plane();
    }
    state.counters["plots"] = bench->plots;
    state.counters["quads"] = quads;
}

void mark_empty_space_frame(benchmark::State& state) {
    run_mode(state, 38);
}

void edit_empty_space_frame(benchmark::State& state) {
    run_mode(state, 37);
}

BENCHMARK(mark_empty_space_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(edit_empty_space_frame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Bench b;
    bench = &b;
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%d plots of a %d x %d city, beside the target of %.0f ms of a 20 ms frame:\n", b.plots,
                side, side, target_ms);
    for (const char* name : {"mark_empty_space_frame", "edit_empty_space_frame"}) {
        const double us = reporter.time(name);
        std::printf("  %-24s %9.1f us  %6.1f %% of the target\n", name, us,
                    us / (target_ms * 1000.0) * 100.0);
    }
    benchmark::Shutdown();
    return 0;
}

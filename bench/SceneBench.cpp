// Scene visibility and shadow volumes: the tree walk and nearest-first sort
// over 1000 sectors, and one shadow volume of a 5000-triangle mesh, each
// printed as a share of the 20 ms a frame of the main loop may take
// (share = measured ms / 20 ms; below 1 fits the frame).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/device/Light.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/view/View3D.h"

namespace {

constexpr double frame_budget_ms = 20.0;
constexpr int sector_count = 1000;
constexpr int triangles_wanted = 5000;

double visibility_ms = -1, shadow_ms = -1;
int visible_found = 0, shadow_triangles = 0, mesh_triangles = 0;

template <class F>
double time_ms(benchmark::State& state, F&& f) {
    auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) f();
    auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - begin).count() / double(state.iterations());
}

void BM_Visibility1000Sectors(benchmark::State& state) {
    Scene scene;
    scene.init();
    View3D view;
    view.init();
    view.width = 640;
    view.height = 480;
    CameraSetting cam;
    cam.target = Vector3{0, 0, 0};
    view.set_camera(cam);
    view.update_matrices();
    // A 10 x 10 x 10 block of sectors ahead of the camera (it looks along +x),
    // some outside the view.
    for (int i = 0; i < sector_count; ++i) {
        float y = float(i % 10) * 40 - 200, z = float(i / 10 % 10) * 40 - 200, x = float(i / 100) * 40 + 20;
        BoundBox b;
        b.min = Vector3{x, y, z};
        b.max = Vector3{x + 40, y + 40, z + 40};
        scene.add_sector()->init(b);
    }
    scene.build_sector_tree();
    visibility_ms = time_ms(state, [&] {
        scene.find_visible_sectors(&view);
        benchmark::DoNotOptimize(scene.get_visible_count());
    });
    visible_found = scene.get_visible_count();
    state.counters["visible"] = visible_found;
}

void BM_ShadowVolume5000Triangles(benchmark::State& state) {
    View3D view;
    view.init();
    view.width = 640;
    view.height = 480;
    view.update_matrices();
    // A bumpy sheet: a grid of at least 5000 triangles.
    int side = int(std::ceil(std::sqrt(triangles_wanted / 2.0))) + 1;
    Plane mesh(1, 0);
    mesh.create(side * side, 2 * (side - 1) * (side - 1), 1, 1);
    auto* v = static_cast<float*>(mesh.get_vertices());
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c) {
            float* p = v + (r * side + c) * 9;
            p[0] = float(c);
            p[1] = float(r);
            p[2] = std::sin(float(c) * 0.7f) * std::cos(float(r) * 0.5f) * 3;
        }
    int t = 0;
    for (int r = 0; r + 1 < side; ++r)
        for (int c = 0; c + 1 < side; ++c) {
            int a = r * side + c;
            mesh.set_triangle(t++, 0, a, a + side, a + 1);
            mesh.set_triangle(t++, 0, a + 1, a + side, a + side + 1);
        }
    mesh_triangles = t;
    Light light;
    light.create(Light::DIRECTIONAL);
    light.settings.angle2 = 0.6f;
    uint8_t* vertices;
    uint16_t* indices;
    int vertex_count, triangles;
    uint8_t inside;
    Matrix transform;
    shadow_ms = time_ms(state, [&] {
        mesh.build_shadow_volume(&view, light, &vertices, &vertex_count, &indices, &triangles, &inside, &transform);
        benchmark::DoNotOptimize(triangles);
    });
    shadow_triangles = triangles;
    state.counters["wall_triangles"] = triangles;
}

BENCHMARK(BM_Visibility1000Sectors)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShadowVolume5000Triangles)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nvisibility (tree walk and sort), %d sectors, %d visible: %.4f ms = %.4f of a %.0f ms frame\n",
                sector_count, visible_found, visibility_ms, visibility_ms / frame_budget_ms, frame_budget_ms);
    std::printf("shadow volume, %d-triangle mesh, %d wall triangles: %.4f ms = %.4f of a %.0f ms frame\n",
                mesh_triangles, shadow_triangles, shadow_ms, shadow_ms / frame_budget_ms, frame_budget_ms);
    std::printf("(share = measured time / frame budget; below 1 fits the frame)\n");
    return 0;
}

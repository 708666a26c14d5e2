// The base view's picking as the tools run it under the mouse: 100 picks in
// one frame at screen points spread over an 800 x 600 view of a restaurant
// storey, four room sectors of 75 item actors each (300 items, 40 x 40 unit
// squares of 4 triangles on a 1024 x 1024 unit floor), seen from 600 units
// at 50 degrees. The actors' visibility is that of the last drawn frame, as
// in the game. The time of 100 picks is printed beside the 20 ms frame of the
// main loop; the ratio is the share of a frame the picks take (target:
// under 1 %).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "../tests/view/ViewFixture.h"
#include "RunTimes.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/view/View3D.h"
#include "view/BaseView.h"

namespace {

constexpr double frame_ms = 20.0;
constexpr int width = 800, height = 600, picks_per_frame = 100;
constexpr int rooms = 4, items_per_room = 75;

class StoreyView : public BaseView {
  public:
    StoreyView() {
        view3d.init();
        view3d.width = width;
        view3d.height = height;
        view3d.x2 = width - 1;
        view3d.y2 = height - 1;
        CameraSetting c;
        c.target = Vector3{512, 512, 0};
        c.heading = 0.3f;
        c.pitch = 0.87f;
        c.distance = 600;
        view3d.set_camera(c);
        view3d.update_matrices();
        view = &view3d;
        scene.init();
        model = viewtest::ground_square(20);
        for (int r = 0; r < rooms; ++r) {
            SceneSector* s = scene.add_sector();
            BoundBox box;
            box.min = Vector3{float(r % 2) * 512, float(r / 2) * 512, -10};
            box.max = Vector3{box.min.x + 512, box.min.y + 512, 200};
            s->init(box);
            sectors.push_back(s);
        }
        for (int r = 0; r < rooms; ++r) {
            for (int i = 0; i < items_per_room; ++i) {
                Actor* a = add_tagged_actor(model, kind_item, this);
                scene.remove_actor(a);
                sectors[size_t(r)]->add_actor(a);
                const float x = float(r % 2) * 512 + 30 + float(i % 9) * 55;
                const float y = float(r / 2) * 512 + 30 + float(i / 9) * 55;
                a->set_position_xyz(x, y, 0);
                a->update_visibility(&view3d, 1);
            }
        }
    }
    ~StoreyView() override {
        for (SceneSector* s : sectors) s->remove_all_actors();
        free_actor_tags();
        scene.deinit();
        delete model;
        view3d.deinit();
    }
    Scene* get_scene() override { return &scene; }
    Floor* get_floor() const override { return nullptr; }
    SceneSector* get_room_sector(int16_t) override { return sectors.front(); }

    View3D view3d;
    Scene scene;
    std::vector<SceneSector*> sectors;
    ActorDef* model = nullptr;
};

void hundred_picks(benchmark::State& state) {
    StoreyView storey;
    int hits = 0;
    for (auto _ : state) {
        for (int k = 0; k < picks_per_frame; ++k) {
            const int sx = 40 + (k % 10) * 72, sy = 30 + (k / 10) * 54;
            Vector3 at;
            if (storey.pick_actor(sx, sy, &at, ~0u, ~uint64_t(0))) ++hits;
        }
    }
    state.counters["hits_per_frame"] = double(hits) / double(state.iterations());
}

}  // namespace

BENCHMARK(hundred_picks)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ms = reporter.time("hundred_picks") / 1000.0;
    std::printf(
        "100 picks over a storey of 300 item actors in 4 room sectors: %.4f ms beside the %.0f ms frame of "
        "the "
        "main loop = %.3f %% of a frame (target: under 1 %%)\n",
        ms, frame_ms, 100.0 * ms / frame_ms);
    return 0;
}

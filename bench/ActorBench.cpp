// Actors per frame: 100 skinned actors of 1000 vertices and 30 bones, each
// posed, skinned and queued into a render order (Actor::queue_render, as the
// scene sectors call it) on the recording device, as a share of a 20 ms
// frame, for the x87 build beside the SSE (and 3DNow!) build of the math
// library, each run in a process of its own (see PerBuild.h).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "PerBuild.h"
#include "ScratchFolder.h"
#include "core/memory/File.h"
#include "engine/device/DeviceManager.h"
#include "engine/mesh/Plane.h"
#include "engine/mesh/RenderOrder.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/ActorHooks.h"
#include "engine/model/ActorList.h"
#include "engine/model/AnimDef.h"
#include "engine/view/View3D.h"
#include "platform/gfx/RecordingDevice.h"
#include "platform/system/Path.h"
#include "writers/ModelWriters.h"

namespace {

constexpr int actor_count = 100;
constexpr int bone_count = 30;
constexpr int vertex_count = 1000;

class BenchHooks : public ActorHooks {
  public:
    uint32_t game_clock() override { return clock; }
    int find_anim_set(const char*) override { return 1; }
    AnimDef* get_first_anim(int) override { return anim; }
    uint32_t clock = 0;
    AnimDef* anim = nullptr;
};

// A walk of 30 bones, each turning and moving a little every 50 ms.
std::vector<uint8_t> walk() {
    std::vector<std::vector<writers::Am2Key>> tracks(bone_count);
    for (int b = 0; b < bone_count; ++b)
        for (int k = 0; k <= 20; ++k) {
            float t = 50.0f * float(k);
            tracks[size_t(b)].push_back(
                writers::am2_key(t, 0.04f * float(k + b), 0.5f * float(b), 0.3f * float(k), 0));
        }
    return writers::make_am2({{"walk1", 0, 0, 1000}}, tracks);
}

// 1000 skinned vertices of one to three bones in triangles of one material.
std::vector<uint8_t> body() {
    writers::StreamMaterial m;
    for (int i = 0; i < vertex_count; ++i) {
        writers::StreamVertex v;
        v.u = float(i % 7) / 7;
        for (int k = 0; k <= i % 3; ++k) {
            writers::StreamInfluence in;
            in.bone = (i + 11 * k) % bone_count;
            in.weight = 1.0f / float(1 + k);
            in.offset[0] = 0.01f * float(i);
            in.offset[1] = 0.5f * float(k);
            in.offset[2] = 1;
            v.influences.push_back(in);
        }
        m.vertices.push_back(v);
    }
    for (int t = 0; t + 2 < vertex_count; t += 3)
        m.triangles.push_back({uint16_t(t), uint16_t(t + 1), uint16_t(t + 2), 0, 0, 0});
    writers::MeshStream s;
    s.version = 50;
    s.frames = bone_count;
    s.materials = {m};
    return writers::make_skinned_stream(s);
}

void queue_actors(benchmark::State& state) {
    namespace fs = std::filesystem;
    ScratchFolder dir("zm_actor_bench");
    fs::create_directories(dir / "MODEL");
    fs::path previous = fs::current_path();
    fs::current_path(dir.path());
    plat::forget_path_cache();
    {
        File f;
        std::vector<uint8_t> bytes = body();
        f.create("MODEL\\BENCH.AM1");
        f.write(bytes.data(), uint32_t(bytes.size()));
    }
    device_manager.set_direct3d_factory([]() -> gfx::Direct3D* { return new gfx::RecordingDirect3D(); });
    device_manager.init();
    {
        AnimDef anim;
        std::vector<uint8_t> bytes = walk();
        anim.read_bytes(bytes.data(), bytes.size(), false);
        BenchHooks hooks;
        hooks.anim = &anim;
        set_actor_hooks(&hooks);
        ActorDef def;
        def.load("MODEL\\", "BENCH", "walk");
        View3D view;
        view.init();
        view.width = 640;
        view.height = 480;
        ActorList list;
        std::vector<Actor*> actors;
        for (int i = 0; i < actor_count; ++i) {
            Actor* a = list.get(list.add(&def, false));
            a->set_owner(6, nullptr);
            a->set_action(10, uint32_t(i * 13));  // "walk1", each at its own phase
            a->set_position_xyz(float(i % 10) * 20, 100, float(i / 10) * 20);
            actors.push_back(a);
        }
        RenderOrder order;
        order.use_pools();
        if (!def.is_loaded() || def.get_main_mesh()->get_vertex_count() != vertex_count) {
            state.SkipWithError("the model did not load");
            return;
        }
        for (auto _ : state) {
            hooks.clock += 20;
            order.begin_frame();
            for (Actor* a : actors) a->queue_render(&order, &view, 1);
            order.end_frame();
            benchmark::ClobberMemory();
        }
        int queued = 0;
        for (Actor* a : actors) queued += a->get_drawn_mesh() ? a->get_drawn_mesh()->get_vertex_count() : 0;
        state.counters["vertices_a_frame"] = queued;
        list.deinit();
        view.deinit();
        set_actor_hooks(nullptr);
    }
    device_manager.deinit();
    fs::current_path(previous);
    plat::forget_path_cache();
}

}  // namespace

int main(int argc, char** argv) {
    return per_build::main(argc, argv, "zm_actor_bench", "queue_100_actors",
                           "100 actors posed, skinned and queued", queue_actors);
}

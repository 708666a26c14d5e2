// Posing animated models: AnimDef::apply_clip then Skin::deform for 100
// models of 30 bones and 1000 vertices, as a share of a 20 ms frame, for each
// build of the math library. The program runs itself once per build with
// that build in place of MVX_87.DLL (a folder of its own first on the
// library path), so Skin::deform goes through the engine's own call.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "PerBuild.h"
#include "engine/mesh/Plane.h"
#include "engine/model/AnimDef.h"
#include "engine/model/Skin.h"
#include "writers/ModelWriters.h"

namespace {

constexpr int model_count = 100;
constexpr int bone_count = 30;
constexpr int vertex_count = 1000;

std::vector<uint8_t> walk_am2() {
    std::vector<std::vector<writers::Am2Key>> tracks(bone_count);
    for (int b = 0; b < bone_count; ++b)
        for (int k = 0; k <= 20; ++k)
            tracks[size_t(b)].push_back(
                writers::am2_key(k * 50.0f, 0.05f * k + 0.1f * b, b * 1.0f, k * 0.5f, 0));
    return writers::make_am2({{"walk1", 0, 0, 1000}}, tracks);
}

struct Model {
    Plane mesh{1, 0};
    Skin skin;
    Model() {
        mesh.create(0, 0, 0, bone_count);
        mesh.add_vertices(vertex_count);
        skin.add_vertices(vertex_count);
        for (int i = 0; i < vertex_count; ++i) {
            int bones = 1 + i % 3;
            for (int k = 0; k < bones; ++k)
                skin.add_bone(i, (i + 7 * k) % bone_count, {i * 0.01f, k * 0.5f, 1}, {0, 0, 1}, 1.0f);
            skin.normalize(i);
        }
    }
};

void pose_models(benchmark::State& state) {
    AnimDef def;
    std::vector<uint8_t> bytes = walk_am2();
    def.read_bytes(bytes.data(), bytes.size(), false);
    std::vector<Model> models(model_count);
    float t = 0;
    for (auto _ : state) {
        for (Model& m : models) {
            def.apply_clip(&m.mesh, 1, 0, t, true, nullptr);
            m.skin.deform(&m.mesh);
        }
        t += 16.7f;
        benchmark::ClobberMemory();
    }
}

}  // namespace

int main(int argc, char** argv) {
    return per_build::main(argc, argv, "zm_pose_bench", "pose_100_models", "100 models posed", pose_models);
}

// Posing animated models: AnimDef::apply_clip then Skin::deform for 100
// models of 30 bones and 1000 vertices, as a share of a 20 ms frame, for each
// build of the math library. The program runs itself once per build with
// that build in place of MVX_87.DLL (a folder of its own first on the
// library path), so Skin::deform goes through the engine's own call.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/mesh/Plane.h"
#include "engine/model/AnimDef.h"
#include "engine/model/Skin.h"
#include "writers/ModelWriters.h"

namespace {

constexpr int model_count = 100;
constexpr int bone_count = 30;
constexpr int vertex_count = 1000;
constexpr double frame_ms = 20.0;
constexpr const char* builds[] = {"MVX_X87.DLL", "MVX_SSE.DLL", "MVX_K3D.DLL"};

std::vector<uint8_t> walk_am2() {
    std::vector<std::vector<writers::Am2Key>> tracks(bone_count);
    for (int b = 0; b < bone_count; ++b)
        for (int k = 0; k <= 20; ++k)
            tracks[size_t(b)].push_back(writers::am2_key(k * 50.0f, 0.05f * k + 0.1f * b, b * 1.0f, k * 0.5f, 0));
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

class ShareReporter : public benchmark::ConsoleReporter {
  public:
    explicit ShareReporter(const char* build) : build(build) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            double ms = run.GetAdjustedRealTime();  // the benchmark's unit is ms
            std::printf("%s: %d models posed in %.3f ms = %.1f%% of a %.0f ms frame (share = time / frame)\n", build,
                        model_count, ms, 100.0 * ms / frame_ms, frame_ms);
        }
    }

  private:
    const char* build;
};

std::string program_folder() {
    char buffer[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    std::string self = n > 0 ? std::string(buffer, size_t(n)) : "";
    std::string build = self.substr(0, self.rfind('/'));
    return build.substr(0, build.rfind('/')) + "/bin";
}

// Runs this program once per build; the exit status of the last failure.
int run_per_build(int argc, char** argv) {
    namespace fs = std::filesystem;
    int status = 0;
    for (const char* file : builds) {
        fs::path dir = fs::temp_directory_path() / ("zm_pose_bench_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        std::error_code ec;
        fs::copy_file(program_folder() + "/" + file, dir / "MVX_87.DLL", fs::copy_options::overwrite_existing, ec);
        if (ec) {
            std::printf("%s: cannot copy the build (%s)\n", file, ec.message().c_str());
            status = 1;
            continue;
        }
        std::string command = "ZM_POSE_BUILD=" + std::string(file) + " LD_LIBRARY_PATH=" + dir.string() + " '" +
                              fs::canonical("/proc/self/exe").string() + "'";
        for (int i = 1; i < argc; ++i) command += std::string(" '") + argv[i] + "'";
        std::fflush(stdout);
        if (std::system(command.c_str()) != 0) status = 1;
        fs::remove_all(dir, ec);
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const char* build = std::getenv("ZM_POSE_BUILD");
    if (!build) return run_per_build(argc, argv);
    benchmark::RegisterBenchmark((std::string("pose_100_models/") + build).c_str(), pose_models)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    ShareReporter reporter(build);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

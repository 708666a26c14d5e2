// Skin deformation speed of each math library build, loaded side by side.
// Goal: the SSE build at least 1.5 times the x87 build's vertices per second.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "RunTimes.h"
#include "vecmath/SkinVertex.h"

namespace {

using SkinDeform = void (*)(int, D3DVECTOR*, unsigned, D3DVECTOR*, unsigned, SkinVertex*, unsigned,
                            D3DMATRIX*, unsigned);

constexpr const char* builds[] = {"MVX_X87.DLL", "MVX_SSE.DLL", "MVX_K3D.DLL"};
constexpr int vertex_count = 4096;
constexpr int bone_count = 24;

std::string program_folder() {
    char buffer[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    std::string self = n > 0 ? std::string(buffer, size_t(n)) : "";
    // bench/bench_SkinDeformBench -> bin/
    std::string build = self.substr(0, self.rfind('/'));
    return build.substr(0, build.rfind('/')) + "/bin";
}

SkinDeform load(const char* file) {
    std::string path = program_folder() + "/" + file;
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    return reinterpret_cast<SkinDeform>(
        ::dlsym(handle, "_Z11skin_deformiP9D3DVECTORjS0_jP10SkinVertexjP9D3DMATRIXj"));
}

// A mesh as the engine deforms it: vertices of 32 bytes (position, normal,
// texture coordinates), three in four with one bone, the rest with two to
// four; bone matrices inside 80-byte transform nodes.
struct Mesh {
    struct Vertex {
        D3DVECTOR position, normal;
        float u, v;
    };
    struct Node {
        D3DMATRIX matrix;
        float extra[4];
    };
    std::vector<Vertex> out = std::vector<Vertex>(vertex_count);
    std::vector<SkinVertex> skin = std::vector<SkinVertex>(vertex_count);
    std::vector<Node> nodes = std::vector<Node>(bone_count);

    Mesh() {
        for (int b = 0; b < bone_count; ++b) {
            D3DMATRIX& m = nodes[b].matrix;
            m = {};
            float a = b * 0.3f, c = std::cos(a), s = std::sin(a);
            m._11 = c, m._12 = s, m._21 = -s, m._22 = c, m._33 = 1, m._44 = 1;
            m._41 = b * 0.5f, m._42 = -b * 0.25f, m._43 = b * 0.1f;
        }
        for (int i = 0; i < vertex_count; ++i) {
            SkinVertex& sv = skin[i];
            sv.count = i % 4 == 0 ? 1 + (i / 4) % 4 : 1;
            if (sv.count == 1 && i % 4 == 0) sv.count = 2;
            for (int k = 0; k < sv.count; ++k)
                sv.influence[k] = {
                    (i + k * 7) % bone_count, {i * 0.01f, k * 0.5f, 1.0f}, {0, 0, 1}, 1.0f / sv.count};
        }
    }
};

void skin_deform_build(benchmark::State& state, const char* file) {
    SkinDeform deform = load(file);
    if (!deform) {
        state.SkipWithError("cannot load the build");
        return;
    }
    Mesh mesh;
    for (auto _ : state) {
        deform(vertex_count, &mesh.out[0].position, sizeof(Mesh::Vertex), &mesh.out[0].normal,
               sizeof(Mesh::Vertex), mesh.skin.data(), sizeof(SkinVertex), &mesh.nodes[0].matrix,
               sizeof(Mesh::Node));
        benchmark::DoNotOptimize(mesh.out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * vertex_count);
    state.counters["vertices/s"] =
        benchmark::Counter(double(state.iterations()) * vertex_count, benchmark::Counter::kIsRate);
}

// Prints each build's rate and the SSE build's ratio to the x87 build.
class RatioReporter : public RunTimesReporter {
  public:
    RatioReporter() : RunTimesReporter(::isatty(1) ? OO_Defaults : OO_Tabular) {}
    void Finalize() override {
        RunTimesReporter::Finalize();
        double x87 = rate("MVX_X87.DLL"), sse = rate("MVX_SSE.DLL"), k3d = rate("MVX_K3D.DLL");
        std::printf("skin_deform vertices/s: x87 %.3g, SSE %.3g, 3DNow! %.3g%s\n", x87, sse, k3d,
                    runs_note(std::string("skin_deform/") + builds[0]).c_str());
        if (x87 > 0)
            std::printf("SSE / x87 = %.2f (goal >= 1.50: %s); 3DNow! / x87 = %.2f\n", sse / x87,
                        sse / x87 >= 1.5 ? "met" : "NOT met", k3d / x87);
    }

  private:
    double rate(const char* build) const {
        return counter(std::string("skin_deform/") + build, "vertices/s");
    }
};

}  // namespace

int main(int argc, char** argv) {
    for (const char* file : builds)
        benchmark::RegisterBenchmark((std::string("skin_deform/") + file).c_str(), skin_deform_build, file);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

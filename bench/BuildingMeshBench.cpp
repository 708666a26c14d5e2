// Two costs of the decoration models. (1) One building mesh model load's
// build: a 500-face facade (167 stacks of bottom, middle and top faces of 4
// columns, with one face left over) cut, merged and put into a fresh mesh;
// printed beside the 5 ms a model load may take (the ratio is the share of
// that limit used). (2) The unloading step's scanning tick over 2,000 loaded
// models none of which is idle long enough (every info is looked at): one
// batch of 201 ticks, of which one scans, beside the 0.1 ms a tick may take.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "RunTimes.h"
#include "ScratchFolder.h"
#include "city/buildings/BuildingMesh.h"
#include "city/decor/DecorRes.h"
#include "core/memory/File.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "system/Sys.h"
#include "writers/BdmWriter.h"

namespace {

constexpr double build_limit_ms = 5.0;
constexpr double tick_limit_ms = 0.1;
constexpr int face_count = 500;
constexpr int info_count = 2000;

std::vector<writers::BdmFace> facade() {
    std::vector<writers::BdmFace> faces;
    for (int stack = 0; int(faces.size()) < face_count; ++stack)
        for (const writers::BdmFace& f : writers::bdm_facade(4, uint8_t(stack % 8), 400))
            if (int(faces.size()) < face_count) {
                writers::BdmFace moved = f;
                for (auto& c : moved.corner) c[1] = 10.0f * float(stack);
                faces.push_back(moved);
            }
    return faces;
}

void build_500_faces(benchmark::State& state) {
    BuildingMesh mesh;
    {
        File file;
        file.open("FACADE.BDM", 1, 0);
        mesh.read(file);
    }
    int triangles = 0;
    for (auto _ : state) {
        Plane plane(1, 0);
        plane.create(0, 0, 0, 1);
        mesh.build(plane);
        triangles = plane.get_primitive_count();
    }
    state.counters["faces"] = mesh.get_used_count();
    state.counters["triangles"] = triangles;
}

void unloading_scan_2000(benchmark::State& state) {
    sys.frame_rate = 60;
    for (auto _ : state) {
        state.PauseTiming();
        sys.now += 1000;
        // Every model was used just now: the scan looks at all of them and frees none.
        for (int n = 1; n <= decor_info_array.get_count(); ++n) decor_info_array.get(n)->last_use = sys.now;
        state.ResumeTiming();
        for (int tick = 0; tick < 201; ++tick) decor_info_array.process();
    }
}

BENCHMARK(build_500_faces)->Unit(benchmark::kMillisecond);
BENCHMARK(unloading_scan_2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    ScratchFolder folder("zm_building_mesh_bench", true);
    std::filesystem::create_directories(folder / "MODEL/EXTERIOR/DECOR");
    if (!folder.entered()) return 2;
    {
        const auto bytes = writers::make_bdm(3, facade());
        FILE* f = std::fopen("FACADE.BDM", "wb");
        if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) return 2;
        std::fclose(f);
    }
    for (int i = 0; i < info_count; ++i) {
        const std::string name = "D" + std::to_string(i);
        std::FILE* f = std::fopen(("MODEL/EXTERIOR/DECOR/" + name + ".BDM").c_str(), "wb");
        if (f) std::fclose(f);
        // Stands in for a loaded model: the scan only asks whether there is one.
        if (DecorInfo* info = decor_info_array.get_info(name.c_str(), "", 0)) info->model = new ActorDef();
    }
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double build_us = reporter.time_us("build_500_faces"),
                 scan_us = reporter.time_us("unloading_scan_2000");
    std::printf(
        "building mesh build, %d faces: %.3f ms beside the %.0f ms limit of one model load = %.1f %% of it\n",
        face_count, build_us / 1000.0, build_limit_ms, 100.0 * build_us / 1000.0 / build_limit_ms);
    std::printf(
        "unloading step, %d infos: %.4f ms for 201 ticks (one scanning) beside the %.1f ms limit of one tick "
        "= "
        "%.1f %% of it\n",
        info_count, scan_us / 1000.0, tick_limit_ms, 100.0 * scan_us / 1000.0 / tick_limit_ms);
    decor_info_array.deinit();
    return 0;
}

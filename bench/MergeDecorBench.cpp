// `save_decor_as_model` merging 100 selected box decorations (12 triangles
// each) of a city into one model file under its automatic name, placing the
// merged decoration and its actor: `merge_100_decor` times the whole
// command; `plain_write_same_bytes` only writes the bytes of the file it
// made through the same complete write (temporary file, rename) into the
// same state (no file of that name yet, the same pause each time), so the
// ratio between them is what collecting, transforming, sharing materials and
// the decoration bookkeeping add to the file write. Both are printed beside
// the 20 ms frame; the command runs on a key press, so the target is under
// one frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "RunTimes.h"
#include "ScratchFolder.h"
#include "city/City.h"
#include "city/CityArray.h"
#include "city/decor/DecorArray.h"
#include "city/decor/DecorRes.h"
#include "core/memory/File.h"
#include "core/memory/WholeFile.h"
#include "engine/device/VertexCopy.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "platform/system/Path.h"
#include "view/city/CityView.h"
#include "view/editor/CityCommands.h"
#include "view/editor/CityEditMenu.h"

namespace {

constexpr double frame_ms = 20.0;
constexpr int decor_count = 100;
constexpr const char* merged_name = "MODEL\\EXTERIOR\\DECOR\\0000000s.SMO";

// A scratch game folder with an empty model file, current while it lives.
struct Folder {
    ScratchFolder scratch{"zm_merge_decor"};
    std::string path = scratch.string(), previous;
    Folder() {
        char here[4096];
        previous = getcwd(here, sizeof here) ? here : "/";
        std::filesystem::create_directories(path + "/MODEL/EXTERIOR/DECOR");
        if (FILE* f = std::fopen((path + "/MODEL/EXTERIOR/DECOR/BOX.SMO").c_str(), "wb")) std::fclose(f);
        [[maybe_unused]] const int moved = chdir(path.c_str());
        plat::forget_path_cache();
    }
    ~Folder() {
        [[maybe_unused]] const int back = chdir(previous.c_str());
        plat::forget_path_cache();
    }
};

ActorDef* box_model(float size) {
    auto* mesh = new Plane(1, 0);
    mesh->create(0, 0, 0, 1);
    mesh->add_materials(1);
    mesh->add_vertices(8);
    auto* v = static_cast<Vertex36*>(mesh->get_vertices());
    for (int i = 0; i < 8; ++i) {
        v[i] = Vertex36{};
        v[i].position = Vector3{i & 1 ? size : 0, i & 2 ? size : 0, i & 4 ? size : 0};
        v[i].normal = Vector3{0, 0, 1};
    }
    const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                              {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    mesh->add_triangles(12);
    for (int i = 0; i < 12; ++i) mesh->set_triangle(i, 0, faces[i][0], faces[i][1], faces[i][2]);
    auto* def = new ActorDef();
    const float bounds[4] = {size / 2, size / 2, size / 2, size};
    def->create_from_plane(mesh, bounds);
    return def;
}

// A city of 100 selected boxes with their actors, shown by the city view.
struct World {
    Folder folder;
    DecorInfo* box = nullptr;
    City* city = nullptr;
    World() {
        city_view.city_id = city_array.add_city(64, 64, 0);
        city = city_array.get(city_view.city_id);
        box = decor_info_array.look_up("BOX", "");
        if (box) {
            box->model = box_model(100);
            decor_info_array.add_ref(box);
        }
    }
    ~World() {
        for (int n = CityView::actor_list.size(); n >= 1; --n) city_view.clear_actor_link(n);
        CityView::actor_list.deinit();
        decor_array.deinit();
        decor_info_array.deinit();
        city_view.city_id = 0;
        city_array.deinit();
    }
    // Only the 100 boxes stand in the city, the merged file gone.
    void reset() {
        for (int n = city->get_decor_count(); n >= 1; --n)
            if (Decor* d = city->get_decor(n)) {
                if (d->actor_id && CityView::actor_list.get(d->actor_id))
                    city_view.clear_actor_link(d->actor_id);
                decor_array.remove_decor(d->id);
            }
        std::remove(plat::resolve_path(merged_name).c_str());
        plat::forget_path_cache();
        for (int i = 0; i < decor_count; ++i) {
            Decor* d = decor_array.get(decor_array.add_decor(city->id, 0, box));
            d->position[0] = float(i % 10) * 300, d->position[1] = float(i / 10) * 300;
            d->angle = float(i) * 0.1f;
            d->selected = 1;
            city_view.setup_decor_actor(d);
        }
    }
};

void merge_100_decor(benchmark::State& state) {
    World world;
    if (!world.box || !world.city) {
        state.SkipWithError("no model or city");
        return;
    }
    EditMenuItem item("", "", "", 0, "", nullptr, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
        save_decor_as_model(&item);
    }
    if (world.city->get_decor_count() != 1) state.SkipWithError("the decorations were not merged");
}

void plain_write_same_bytes(benchmark::State& state) {
    World world;
    if (!world.box || !world.city) {
        state.SkipWithError("no model or city");
        return;
    }
    world.reset();
    EditMenuItem item("", "", "", 0, "", nullptr, nullptr);
    save_decor_as_model(&item);
    const std::vector<uint8_t> bytes = File::read_whole(merged_name);
    if (bytes.empty()) {
        state.SkipWithError("nothing was written");
        return;
    }
    // As the command finds it: no file of that name yet (the pause as on its side).
    for (auto _ : state) {
        state.PauseTiming();
        std::remove(plat::resolve_path(merged_name).c_str());
        plat::forget_path_cache();
        state.ResumeTiming();
        benchmark::DoNotOptimize(write_whole_file(merged_name, bytes));
    }
    state.counters["bytes"] = double(bytes.size());
}

BENCHMARK(merge_100_decor)->Unit(benchmark::kMillisecond);
BENCHMARK(plain_write_same_bytes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double merge = reporter.time("merge_100_decor"), write = reporter.time("plain_write_same_bytes");
    std::printf(
        "\nsave_decor_as_model of %d decorations: %.3f ms, %.1f %% of a %.0f ms frame (target under one "
        "frame)\n",
        decor_count, merge, merge / frame_ms * 100.0, frame_ms);
    std::printf("  plain write of the same bytes:      %.3f ms; merge / plain write = %.1f\n", write,
                write > 0 ? merge / write : 0.0);
    benchmark::Shutdown();
    return 0;
}

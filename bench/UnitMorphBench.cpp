// People's faces each frame: 300 units each playing a looping four-key
// morph script on its body actor's face morph (process_morphs, then
// apply_morphs: the previous key at once and a timed blend to the active
// one). Prints the frame's time beside the 20 ms frame of the main loop;
// the ratio is the share of one frame the morph entries take (target: a
// part of the 2 % that posing 300 people may take).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RunTimes.h"
#include "ScratchFolder.h"
#include "engine/model/Actor.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "writers/MorphWriter.h"

namespace {

constexpr double frame_ms = 20.0;
constexpr int unit_count = 300;

struct Person {
    Unit unit;
    Actor body;
};

std::vector<std::unique_ptr<Person>> people;

void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

bool set_up_people() {
    write_file("SCRIPT/UNIT/Face.txt",
               "0s,smile[20]\r\n1.5s,smile\r\n3s,smile[40]|frown[30]\r\n4.5s,frown[10]\r\n");
    const std::vector<uint8_t> mda = writers::character_mda();
    write_file("ANIM/FACE.MDA", std::string(mda.begin(), mda.end()));
    sys.game_time = 1000;
    for (int i = 0; i < unit_count; ++i) {
        auto p = std::make_unique<Person>();
        if (!p->unit.load_morph_script("Face")) return false;
        p->unit.restart_morphs(true);
        people.push_back(std::move(p));
        sys.game_time += 7;  // each starts at another moment
    }
    return true;
}

void morph_frame(benchmark::State& state) {
    for (auto _ : state) {
        sys.game_time += 20;
        for (auto& p : people) {
            p->unit.process_morphs();
            p->unit.apply_morphs(p->body);
        }
    }
    if (!people.front()->body.find_morph("Face")) state.SkipWithError("the face morph was not played");
}

BENCHMARK(morph_frame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    ScratchFolder folder("zm_unit_morph_bench", true);
    if (!folder.entered()) return 2;
    if (!set_up_people()) return 3;
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ms = reporter.time("morph_frame") / 1000.0;
    std::printf(
        "morph entries of %d people, one frame: %.4f ms beside the %.0f ms frame of the main loop = %.3f %% "
        "of "
        "a frame (target: under 2 %% for the whole pose)\n",
        unit_count, ms, frame_ms, 100.0 * ms / frame_ms);
    people.clear();
    return 0;
}

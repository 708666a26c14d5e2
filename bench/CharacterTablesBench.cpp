// The character tables' per-frame costs as shares of a 20 ms frame: one
// `ModelRes::process` step over 2,000 unique and 2,000 body records, one
// `AnimationRes::process` step over 2,000 animation sets (every model and
// definition loaded and in use, so the steps examine and keep), and
// `AnimationRes::find_animation` over 200 sets of 25 linked definitions for
// the first name, the last one and a name that is not there. The tables are
// loaded through their own `init` from a data set written into a scratch
// folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "RunTimes.h"
#include "ScratchFolder.h"
#include "core/data/GameSet.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "engine/model/AnimDef.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/ModelRes.h"
#include "system/Sys.h"
#include "unit/UnitRes.h"
#include "view/city/CityView.h"
#include "writers/DataWriters.h"
#include "writers/ModelWriters.h"

namespace {

constexpr int record_count = 2000;
constexpr int find_sets = 200;
constexpr double frame_ms = 20.0;

class EmptyModels : public ModelLoader {
  public:
    ActorDef* load_animated(const char*, const char*, int) override { return new ActorDef; }
    ActorDef* load_static(const char*, const char*) override { return new ActorDef; }
};
EmptyModels loader;

writers::Bytes text_table(const std::vector<int>& widths, const std::vector<std::vector<std::string>>& rows) {
    writers::DbfWriter w;
    for (size_t i = 0; i < widths.size(); ++i) w.field("F" + std::to_string(i), 'C', widths[i]);
    for (const auto& r : rows) w.row(r);
    return w.bytes();
}

std::vector<int> animate_widths() {
    std::vector<int> widths = {8, 20, 1, 1, 20};
    for (int i = 0; i < 25; ++i) widths.push_back(20);
    return widths;
}

// Sets S1..S<n>; with `linked`, each with 25 linked definitions L<set>_<i>.
writers::Bytes animate(int n, bool linked, const std::string& dir) {
    const auto am2 = writers::character_am2();
    std::vector<std::vector<std::string>> rows;
    for (int s = 1; s <= n; ++s) {
        std::vector<std::string> r = {"UNIT", "S" + std::to_string(s), "N", "N", ""};
        writers::save(dir + "/ANIM/" + r[1] + ".AM2", am2);
        for (int i = 1; i <= 25; ++i) {
            std::string name = linked ? "L" + std::to_string(s) + "_" + std::to_string(i) : "";
            if (linked) writers::save(dir + "/ANIM/" + name + ".AM2", am2);
            r.push_back(name);
        }
        rows.push_back(r);
    }
    return text_table(animate_widths(), rows);
}

struct Folder {
    ScratchFolder scratch{"zm_chartables_bench", true};
    std::string dir = scratch.string();
    Folder() {
        if (!scratch.entered()) std::abort();
    }
    void open_set(const std::vector<writers::ArchiveEntry>& tables) const {
        writers::save(dir + "/RESOURCE/STD.SET", writers::make_data_set("STD", "bench", tables));
        game_set.deinit();
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
    }
};

Folder& folder() {
    static Folder f;
    return f;
}

void load_models() {
    static bool done = false;
    if (done) return;
    done = true;
    const std::string unit = folder().dir + "/MODEL/INTERIOR/UNIT/";
    std::vector<std::vector<std::string>> uniques, bodies;
    for (int i = 1; i <= record_count; ++i) {
        std::string u = "U" + std::to_string(i), b = "B" + std::to_string(i);
        writers::save(unit + u + ".AM1", {1});
        writers::save(unit + b + ".AM1", {1});
        uniques.push_back({"CHEF", "CHEF", u, "A"});
        bodies.push_back({"CHEF", "CHEF", b, "HIGH", "N"});
    }
    folder().open_set({{"UNIT", text_table({8, 20, 40, 3, 3, 3}, {{"CUSTOMER"}, {"CHEF"}})},
                       {"ANIMATE", animate(1, false, folder().dir)},
                       {"M_CLASS", text_table({20, 1, 1, 1, 20, 20}, {{"CHEF", "M", "", "", "S1", ""}})},
                       {"M_TEX", text_table({20, 8, 20, 3}, {})},
                       {"M_UNIQ", text_table({20, 8, 20, 1, 1, 20, 20, 4, 20}, uniques)},
                       {"M_BODY", text_table({20, 8, 20, 8, 1, 20, 20, 20}, bodies)},
                       {"M_HEAD", text_table({20, 8, 20, 20, 1, 20}, {})}});
    unit_res.init();
    animation_res.init();
    model_res.set_loader(&loader);
    model_res.init();
    sys.now = 1000;
    for (int n = 1; n <= record_count; ++n) {
        model_res.get_unique_model(n)->get_model();
        model_res.get_body(n)->get_model();
    }
}

void load_sets(int n, bool linked) {
    animation_res.deinit();
    folder().open_set({{"ANIMATE", animate(n, linked, folder().dir)}});
    animation_res.init();
}

void model_res_process(benchmark::State& state) {
    load_models();
    uint32_t now = 2000;
    for (auto _ : state) {
        sys.now = now;
        model_res.process();
        now += 20;
        if (now > 1000 + ModelRes::body_hold - 100) now = 2000;  // stay inside the hold
    }
    benchmark::DoNotOptimize(model_res.get_body(1)->cache.model);
}
BENCHMARK(model_res_process)->Unit(benchmark::kMicrosecond);

void animation_res_process(benchmark::State& state) {
    load_sets(record_count, false);
    sys.view_mode = view_modes::city;
    city_view.firm_under_selection = nullptr;
    sys.now = 1000;
    for (int n = 1; n <= animation_res.count(); ++n) animation_res.get_set(n)->touch(0);
    uint32_t now = 2000;
    for (auto _ : state) {
        sys.now = now;
        animation_res.process();
        now += 20;
        if (now > 1000 + AnimationRes::hold_time - 100) now = 2000;
    }
}
BENCHMARK(animation_res_process)->Unit(benchmark::kMicrosecond);

void find_animation(benchmark::State& state) {
    static bool loaded = false;
    if (!loaded) load_sets(find_sets, true);
    loaded = true;
    static const char* const names[] = {"S1", "L200_25", "NOWHERE"};
    const char* name = names[state.range(0)];
    int set = 0, entry = 0;
    for (auto _ : state) benchmark::DoNotOptimize(animation_res.find_animation(name, &set, &entry));
    state.SetLabel(name);
}
BENCHMARK(find_animation)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

class ShareReporter : public RunTimesReporter {
  public:
    void Finalize() override {
        RunTimesReporter::Finalize();
        for (const std::string& name : names()) {
            const double us = time_us(name);
            std::printf("%s %s: %.3f us = %.4f%% of a %.0f ms frame (share = time of one call / frame)%s\n",
                        name.c_str(), label(name).c_str(), us, 100.0 * us / (frame_ms * 1000.0), frame_ms,
                        runs_note(name).c_str());
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    ShareReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    model_res.deinit();
    animation_res.deinit();
    unit_res.deinit();
    game_set.deinit();
    benchmark::Shutdown();
    return 0;
}

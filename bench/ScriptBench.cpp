// Event scripts: 100 scripts, each in a WAIT loop, stepped once a frame as
// their owners do, against the 20 ms frame of a 50 Hz game (target: under
// 2 % of it); and compile throughput of the sample kit's scripts in KB/s
// (set ZM_SAMPLE_DATA to the kit's output folder).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "script/ScriptCalls.h"
#include "script/ScriptHooks.h"
#include "script/ScriptStatementCompile.h"

namespace {

// Built-ins that take a few frames: a call is done on every third poll.
class FrameHooks : public ScriptHooks {
  public:
    void execute(ScriptFunctionCall& call, uint8_t, void*) override { call.get_value().set_int(1); }
    bool is_done(ScriptFunctionCall&, void*) override { return ++polls % 3 == 0; }
    int32_t find_unit_kind(const char*) override { return 1; }
    int32_t find_item(const char*) override { return 1; }

  private:
    unsigned polls = 0;
};

const char* const loop_script =
    "\"Loop\" {\n"
    "INIT { FUNC(\"set_player_unit\", 1) }\n"
    "ID 1 {\n"
    "  INT n\n"
    "  WAIT { DIALOG(\"add_dialog\", 1, \"Good evening.\") n = ACTION(\"walk_to\", 3, XYZ(1, 0, 2)) }\n"
    "  IF( n + 1 > 1 && n < 10 ) { FUNC(\"add_money\", ( n * 2 + 1 )) }\n"
    "  GOTO: 1\n"
    "}\n"
    "}\n";

void step_100_scripts_a_frame(benchmark::State& state) {
    FrameHooks hooks;
    set_script_hooks(&hooks);
    std::vector<std::unique_ptr<ScriptStatementCompile>> scripts;
    for (int i = 0; i < 100; ++i) {
        scripts.push_back(std::make_unique<ScriptStatementCompile>());
        scripts.back()->compile(loop_script);
    }
    for (auto _ : state)
        for (auto& s : scripts) benchmark::DoNotOptimize(s->run(3, nullptr));
    set_script_hooks(nullptr);
    state.counters["frame_ns"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
    state.counters["budget_ns"] = 20e6;
    state.SetLabel("frame_ns / budget_ns = share of a 20 ms frame; target under 0.02");
}
BENCHMARK(step_100_scripts_a_frame);

std::vector<std::string> kit_scripts(std::string& folder) {
    std::vector<std::string> texts;
    const char* sample = std::getenv("ZM_SAMPLE_DATA");
    if (!sample) return texts;
    folder = sample;
    const std::filesystem::path rpg = std::filesystem::path(sample) / "SCRIPT" / "RPG";
    if (!std::filesystem::exists(rpg)) return texts;
    for (const auto& e : std::filesystem::directory_iterator(rpg)) {
        if (e.path().extension() != ".txt") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        texts.push_back(ss.str());
    }
    return texts;
}

void compile_kit_scripts(benchmark::State& state) {
    std::string folder;
    const std::vector<std::string> texts = kit_scripts(folder);
    if (texts.empty()) {
        state.SkipWithError("set ZM_SAMPLE_DATA to the sample kit's folder");
        return;
    }
    // Includes are found from the data folder. The script that fails is left
    // out after one try, so that its warning box is shown once.
    setenv("ZM_MSGBOX", "stderr", 0);
    const std::string old = std::filesystem::current_path().string();
    std::filesystem::current_path(folder);
    std::vector<std::string> good;
    for (const std::string& t : texts) {
        ScriptStatementCompile s;
        if (s.compile(t.c_str())) good.push_back(t);
    }
    size_t bytes = 0;
    for (auto _ : state)
        for (const std::string& t : good) {
            ScriptStatementCompile s;
            benchmark::DoNotOptimize(s.compile(t.c_str()));
            bytes += t.size();
        }
    std::filesystem::current_path(old);
    state.SetBytesProcessed(int64_t(bytes));
    state.SetLabel("bytes_per_second of script text compiled (includes compiled with them)");
}
BENCHMARK(compile_kit_scripts);

}  // namespace

BENCHMARK_MAIN();

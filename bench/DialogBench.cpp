// The dialogue box and the FUNC dispatch.
// 1. A box of 400 characters with four answers, laid out again and drawn in
//    the three passes each frame on the GL device (SDL_VIDEODRIVER=offscreen,
//    over the kit's output in ZM_SAMPLE_DATA); the figure is its share of the
//    20 ms a frame may take.
// 2. Finding the 151st built-in name: the index's case-blind comparison
//    chain beside a hash map of the lower-cased names, both in this process
//    on the same mixed-case name; the ratio is how many times slower the
//    chain is per call.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "FrameShare.h"
#include "Gl2DLayer.h"
#include "builtins/BuiltinIndex.h"
#include "core/data/GameSet.h"
#include "engine/device/DeviceManager.h"
#include "engine/display/Vga.h"
#include "engine/display/VgaBuf.h"
#include "engine/texture/TextureArray.h"
#include "platform/gfx/GlDevice.h"
#include "script/DialogSystem.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "ui/Font.h"
#include "ui/View2D.h"

namespace {

constexpr int width = 800, height = 600;
struct Box {
    SDL_Window* window = nullptr;
    bool ready = false;

    Box() {
        const char* data = std::getenv("ZM_SAMPLE_DATA");
        if (!data || chdir(data) != 0) return;
        if (!bench2d::open(&window, width, height)) return;
        game_set.init();
        dialog_system_res.load("DLGSYS");
        font_verdana.init("font_verdana_10", 12, 12, 39, 33, 255, 1, 1, 0);
        mouse.init();
        mouse.set_position(60, 520, 50);
        dialog_system.init();
        std::string text;
        while (text.size() < 400) text += "The soup of the day is ready, chef. ";
        text.resize(400);
        const int d = dialog_system.add_dialog(0, text.c_str());
        for (const char* a : {"Serve it now.", "Taste it first.", "Add more salt.", "Throw it away."})
            dialog_system.add_choice(d, a);
        ready = view_2d.can_render() && dialog_system_res.is_loaded() && font_verdana.is_loaded();
    }
    ~Box() {
        dialog_system.deinit();
        mouse.deinit();
        font_verdana.deinit();
        dialog_system_res.free();
        game_set.deinit();
        bench2d::close(window);
    }
};

void BM_DialogBoxFrame(benchmark::State& state) {
    static Box box;
    if (frame_share::skip_unready(state, box.ready)) return;
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        dialog_system.layout();
        for (int pass : {1, 2, 4}) dialog_system.draw(pass);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        view_2d.reset_quads();
        state.ResumeTiming();
    }
    frame_share::report(state, total);
}
BENCHMARK(BM_DialogBoxFrame)->Unit(benchmark::kMicrosecond);

// Both sides take the called name as it is written and give the entry.
const char* const called = "Is_Sound_Playing";

struct HashIndex {
    std::unordered_map<std::string, int> map;
    HashIndex() {
        for (int n = 1; n <= builtin_index::name_count; ++n) map[builtin_index::get_name(n)] = n;
    }
    int find(const char* name) const {
        std::string key = name;
        std::transform(key.begin(), key.end(), key.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        auto it = map.find(key);
        return it == map.end() ? 0 : it->second;
    }
};

void BM_FindChain(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(builtin_index::find(called));
}
BENCHMARK(BM_FindChain);

void BM_FindHashMap(benchmark::State& state) {
    const HashIndex index;
    for (auto _ : state) benchmark::DoNotOptimize(index.find(called));
}
BENCHMARK(BM_FindHashMap);

template <class F>
double ns_per_call(F&& f) {
    const int n = 200000;
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) f();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() / n;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const HashIndex index;
    const double chain = ns_per_call([] { benchmark::DoNotOptimize(builtin_index::find(called)); });
    const double hashed = ns_per_call([&] { benchmark::DoNotOptimize(index.find(called)); });
    std::printf("151st name: chain %.1f ns/call, hash map %.1f ns/call; chain / hash map = %.1f\n", chain,
                hashed, chain / hashed);
    return 0;
}

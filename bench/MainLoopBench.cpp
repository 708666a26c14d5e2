// The game's real main loop on the sample data (ZM_SAMPLE_DATA, or the folder
// given as the first argument) for 5 s under the offscreen video driver:
// loop iterations and presents a second beside the 50 a second that the loop
// is set to, the buffer swaps among those presents (a present of the picture
// already on the screen swaps nothing), and the process's CPU time (every
// thread, the GL driver's too) per iteration beside the 2 ms an idle frame
// may cost. With "moving-cursor" after the folder, the game's cursor moves a
// pixel to and fro every iteration, so that every frame is drawn: the cost of
// the idle view under a moving mouse. The data folder is copied first; the game
// writes into it.
// SDL_VIDEODRIVER=x11 under xvfb-run measures a real X window instead, which
// the device draws into directly (the offscreen driver's window gets the
// off-screen frame and its blit).
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameHooks.h"
#include "engine/device/DeviceManager.h"
#include "game/Game.h"
#include "platform/gfx/GlDevice.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"

struct SDL_Window;

namespace {

constexpr double loop_rate = 50.0;  // iterations a second the loop is set to
constexpr double run_seconds = 5.0;
constexpr double cpu_limit_ms = 2.0;  // CPU an idle frame may cost

long swaps = 0;

long presents() {
    return long(gfx::gl_present_counts(device_manager.get_device()).presents);
}

double cpu_seconds() {
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Every iteration processes the game once; the measuring starts with the
// first one, after the start-up.
class CountingHooks : public GameHooks {
  public:
    void process() override {
        const auto now = std::chrono::steady_clock::now();
        if (iterations == 0) {
            start = now;
            start_cpu = cpu_seconds();
            start_presents = presents();
            start_swaps = swaps;
        }
        ++iterations;
        if (moving_cursor) mouse.set_position(mouse.x + (iterations & 1 ? 1 : -1), mouse.y, mouse.z);
        seconds = std::chrono::duration<double>(now - start).count();
        if (seconds >= run_seconds) {
            cpu = cpu_seconds() - start_cpu;
            counted_presents = presents() - start_presents;
            counted_swaps = swaps - start_swaps;
            sys.quit = 1;
        }
        GameHooks::process();
    }
    bool moving_cursor = false;
    long iterations = 0;
    long counted_presents = 0, counted_swaps = 0;
    double seconds = 0, cpu = 0;

  private:
    std::chrono::steady_clock::time_point start;
    double start_cpu = 0;
    long start_presents = 0, start_swaps = 0;
};

CountingHooks counting;

void main_loop_idle_view(benchmark::State& state) {
    for (auto _ : state) {
        if (!display_options.read(option_file_name)) display_options.set_defaults();
        if (!settings.read(config_file_name)) settings.set_defaults();
        sys.set_hooks(&counting);
        if (!sys.init(nullptr)) {
            state.SkipWithError("the system object did not start");
            break;
        }
        game.run();
        sys.deinit();
        state.SetIterationTime(counting.seconds);
    }
    const double iterations = double(counting.iterations - 1);  // the last one only stops the clock
    state.counters["iterations_per_s"] = iterations / counting.seconds;
    state.counters["presents_per_s"] = double(counting.counted_presents) / counting.seconds;
    state.counters["swaps_per_s"] = double(counting.counted_swaps) / counting.seconds;
    state.counters["loop_rate_per_s"] = loop_rate;
    state.counters["cpu_ms_per_iteration"] = iterations > 0 ? counting.cpu * 1000.0 / iterations : 0;
    state.counters["cpu_limit_ms"] = cpu_limit_ms;
}

BENCHMARK(main_loop_idle_view)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

// Each buffer swap of the game's window, counted here and passed on to SDL.
extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    ++swaps;
    real(window);
}

int main(int argc, char** argv) {
    const char* data = argc > 1 && argv[1][0] != '-' ? argv[1] : std::getenv("ZM_SAMPLE_DATA");
    if (!data || !std::filesystem::is_directory(data)) {
        std::fprintf(stderr, "usage: bench_MainLoopBench [SAMPLE_DATA_DIR (or set ZM_SAMPLE_DATA)] [moving-cursor]\n");
        return 2;
    }
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "moving-cursor") {
            counting.moving_cursor = true;
            for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
            --argc;
            break;
        }
    const std::filesystem::path copy =
        std::filesystem::temp_directory_path() / ("zm_main_loop_bench_" + std::to_string(getpid()));
    std::filesystem::remove_all(copy);
    std::filesystem::copy(data, copy, std::filesystem::copy_options::recursive);
    if (chdir(copy.c_str()) != 0) return 2;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("ZM_MSGBOX", "stderr", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const double n = double(counting.iterations - 1);
    const double cpu_ms = n > 0 ? counting.cpu * 1000.0 / n : 0.0;
    std::printf(
        "main loop, idle view%s, %.1f s: %.1f iterations/s and %.1f presents/s (the loop's rate: %.0f/s; "
        "ratio iterations to rate %.2f), %.1f buffer swaps/s, %.2f ms CPU per iteration (the limit: %.0f ms; "
        "ratio CPU to limit %.2f)\n",
        counting.moving_cursor ? " with a moving cursor" : "", counting.seconds, n / counting.seconds,
        double(counting.counted_presents) / counting.seconds, loop_rate, n / counting.seconds / loop_rate,
        double(counting.counted_swaps) / counting.seconds, cpu_ms,
        cpu_limit_ms, cpu_ms / cpu_limit_ms);
    benchmark::Shutdown();
    std::filesystem::remove_all(copy);
    return 0;
}

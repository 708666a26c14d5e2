// The game's real main loop on the sample data (ZM_SAMPLE_DATA, or the folder
// given as the first argument) in one run of two phases of 5 s each: first the
// still idle view, whose frames repeat and are neither drawn nor swapped, then
// the same view with the game's cursor moving a pixel to and fro every
// iteration, so that every frame is drawn and presented. For each phase:
// iterations and presents a second beside the 50 a second the loop is set
// to, the buffer swaps among those presents, the main thread's wake-ups (its
// voluntary context switches) a second, and the process's CPU time (every
// thread, the GL driver's too) per iteration beside the limit a frame may
// cost: 2 ms in an X window, 4 ms under the offscreen video driver (the
// default here). SDL_VIDEODRIVER=x11 under xvfb-run measures a real X window,
// which the device draws into directly. The data folder is copied first; the
// game writes into it.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "KitDataCopy.h"
#include "app/GameHooks.h"
#include "engine/device/DeviceManager.h"
#include "game/Game.h"
#include "platform/gfx/GlDevice.h"
#include "platform/window/Window.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"

struct SDL_Window;

namespace {

constexpr double loop_rate = 50.0;  // iterations a second the loop is set to
constexpr double phase_seconds = 5.0;
constexpr double window_limit_ms = 2.0;     // CPU a frame may cost in an X window
constexpr double offscreen_limit_ms = 4.0;  // and under the offscreen driver

long swap_count = 0;

long presents() {
    return long(gfx::gl_present_counts(device_manager.get_device()).presents);
}

double cpu_seconds() {
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

long main_thread_wake_ups() {
    rusage ru{};
    getrusage(RUSAGE_THREAD, &ru);
    return ru.ru_nvcsw;
}

// What one phase counted, from its first iteration to its last.
struct Phase {
    long iterations = 0, presents = 0, swaps = 0, wake_ups = 0;
    double seconds = 0, cpu = 0;
};

// The counters at one moment. The process's CPU time sums every thread's, a
// cost of its own: it is read only where a phase starts or ends.
struct Reading {
    double cpu;
    long presents, swaps, wake_ups;
    static Reading now() { return {cpu_seconds(), ::presents(), swap_count, main_thread_wake_ups()}; }
};

// Every iteration processes the game once. The still phase starts with the
// first iteration, after the start-up; the moving phase follows it.
class CountingHooks : public GameHooks {
  public:
    void process() override {
        const auto now = std::chrono::steady_clock::now();
        if (iterations == 0) {
            start_time = now;
            start = Reading::now();
        }
        ++iterations;
        const double seconds = std::chrono::duration<double>(now - start_time).count();
        if (seconds >= phase_seconds) {
            const Reading r = Reading::now();
            Phase& p = phase[current];
            p.iterations = iterations - 1;  // the last one only stops the clock
            p.seconds = seconds;
            p.cpu = r.cpu - start.cpu;
            p.presents = r.presents - start.presents;
            p.swaps = r.swaps - start.swaps;
            p.wake_ups = r.wake_ups - start.wake_ups;
            start = r;
            start_time = now;
            iterations = 1;
            if (++current == 2) sys.quit = 1;
        }
        if (current == 1) mouse.set_position(mouse.x + (iterations & 1 ? 1 : -1), mouse.y, mouse.z);
        GameHooks::process();
    }
    Phase phase[2];  // still, moving

  private:
    int current = 0;
    long iterations = 0;
    std::chrono::steady_clock::time_point start_time;
    Reading start{};
};

CountingHooks counting;

void set_counters(benchmark::State& state, const char* name, const Phase& p, double limit) {
    const std::string n = name;
    const double its = double(p.iterations);
    state.counters[n + "_iterations_per_s"] = its / p.seconds;
    state.counters[n + "_swaps_per_s"] = double(p.swaps) / p.seconds;
    state.counters[n + "_wake_ups_per_s"] = double(p.wake_ups) / p.seconds;
    state.counters[n + "_cpu_ms_per_iteration"] = its > 0 ? p.cpu * 1000.0 / its : 0;
    state.counters["cpu_limit_ms"] = limit;
}

// Read while the video runs: the driver of the game's window.
bool offscreen = true;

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
        state.SetIterationTime(counting.phase[0].seconds + counting.phase[1].seconds);
        offscreen = plat::video_shows_nothing();
        const double limit = offscreen ? offscreen_limit_ms : window_limit_ms;
        set_counters(state, "still", counting.phase[0], limit);
        set_counters(state, "moving", counting.phase[1], limit);
        sys.deinit();
    }
}

BENCHMARK(main_loop_idle_view)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void print_phase(const char* name, const Phase& p, const char* where, double limit) {
    const double n = double(p.iterations), s = p.seconds > 0 ? p.seconds : 1;
    const double cpu_ms = n > 0 ? p.cpu * 1000.0 / n : 0.0;
    std::printf(
        "main loop, %s, %s, %.1f s: %.1f iterations/s and %.1f presents/s (the loop's rate: %.0f/s; "
        "ratio iterations to rate %.2f), %.1f buffer swaps/s, %.0f main-thread wake-ups/s, %.2f ms CPU per "
        "iteration (the limit: %.0f ms; ratio CPU to limit %.2f)\n",
        name, where, p.seconds, n / s, double(p.presents) / s, loop_rate, n / s / loop_rate,
        double(p.swaps) / s, double(p.wake_ups) / s, cpu_ms, limit, cpu_ms / limit);
}

}  // namespace

// Each buffer swap of the game's window, counted here and passed on to SDL.
extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    ++swap_count;
    real(window);
}

int main(int argc, char** argv) {
    KitDataCopy kit(argc, argv, "bench_MainLoopBench", "zm_main_loop_bench");
    if (!kit.ready) return 2;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const char* where = offscreen ? "offscreen driver" : "X window";
    const double limit = offscreen ? offscreen_limit_ms : window_limit_ms;
    print_phase("still idle view", counting.phase[0], where, limit);
    print_phase("idle view with a moving cursor (every frame drawn)", counting.phase[1], where, limit);
    // Set by the user, or by the window for its frame size.
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("software GL raster threads (LP_NUM_THREADS): %s\n", threads ? threads : "driver default");
    benchmark::Shutdown();
    return 0;
}

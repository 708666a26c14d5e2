// The game's real main loop on the sample data (ZM_SAMPLE_DATA, or the folder
// given as the first argument) in one run of three phases: first the still
// idle view (5 s), whose frames repeat and are neither drawn nor swapped,
// then the same view with the game's cursor moving a pixel to and fro every
// iteration (5 s), so that every frame is drawn and presented, then the
// title menu over the turning city (5 s, once the intro's scene has made
// way for it). For each phase:
// iterations and presents a second beside the 50 a second the loop is set
// to, the buffer swaps among those presents (the frames a second shown),
// the main thread's wake-ups a second beside their limit (10 for the still
// view, 60 on the title), and the process's CPU time (every thread, the GL
// driver's too) per iteration beside the limit a frame may cost: 2 ms in an
// X window, 4 ms under the offscreen video driver (the default here). After
// the title, the resident memory beside the figures of two earlier builds
// on the same data: 168 MB, then 210 MB (the heap set up as ZM sets it).
//
// Wake-ups are counted by the kernel, not by the game: the main thread's
// voluntary context switches (/proc/thread-self/status), each a sleep that
// a wake ends, whatever slept (the loop's wait, the GL driver's waits for
// its raster threads and the X server). The loop's own share is the main
// thread's calls of ppoll and nanosleep, counted where they enter the C
// library. Its involuntary switches (the thread taken off a core while it
// could run) are printed beside them.
//
// SDL_VIDEODRIVER=x11 under xvfb-run measures a real X window, which the
// device draws into directly. The data folder is copied first; the game
// writes into it. With --benchmark_min_time below 1 s (a quick run) each
// phase takes 1 s.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "KitDataCopy.h"
#include "app/GameHooks.h"
#include "engine/device/DeviceManager.h"
#include "game/Game.h"
#include "interior/placeview/PlaceView.h"
#include "platform/gfx/GlDevice.h"
#include "platform/system/Heap.h"
#include "platform/window/Window.h"
#include "screens/frontend/MainMenu.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"

struct SDL_Window;

namespace {

constexpr double loop_rate = 50.0;          // iterations a second the loop is set to
constexpr double window_limit_ms = 2.0;     // CPU a frame may cost in an X window
constexpr double offscreen_limit_ms = 4.0;  // and under the offscreen driver
constexpr double still_wake_up_limit = 10.0;
constexpr double title_wake_up_limit = 60.0;
constexpr double memory_before_mb = 168.0, memory_today_mb = 210.0;
constexpr double title_wait_seconds = 30.0;
constexpr int warm_up_frames = 50;

double phase_seconds = 5.0;

long swap_count = 0;
// The main thread's sleeps in the loop's own waits (see the wrappers below).
long loop_sleeps = 0;

long presents() {
    return long(gfx::gl_present_counts(device_manager.get_device()).presents);
}

double cpu_seconds() {
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// A number of kB or a count from a /proc status file ("Name:   123 kB").
long status_field(const char* file, const char* name) {
    std::ifstream in(file);
    std::string line;
    const size_t n = std::strlen(name);
    while (std::getline(in, line))
        if (line.compare(0, n, name) == 0 && line.size() > n && line[n] == ':')
            return std::atol(line.c_str() + n + 1);
    return 0;
}

// What one phase counted, from its first iteration to its last.
struct Phase {
    long iterations = 0, presents = 0, swaps = 0, wake_ups = 0, preempted = 0, sleeps = 0;
    double seconds = 0, cpu = 0;
};

// The counters at one moment. The process's CPU time sums every thread's, a
// cost of its own: it is read only where a phase starts or ends.
struct Reading {
    double cpu;
    long presents, swaps, wake_ups, preempted, sleeps;
    static Reading now() {
        return {cpu_seconds(),
                ::presents(),
                swap_count,
                status_field("/proc/thread-self/status", "voluntary_ctxt_switches"),
                status_field("/proc/thread-self/status", "nonvoluntary_ctxt_switches"),
                loop_sleeps};
    }
};

struct Memory {
    long rss_kb = 0, anon_kb = 0, file_kb = 0;
    static Memory now() {
        return {status_field("/proc/self/status", "VmRSS"), status_field("/proc/self/status", "RssAnon"),
                status_field("/proc/self/status", "RssFile")};
    }
};

enum { still, moving, title, phase_count };

// Every iteration processes the game once. The still phase starts with the
// first iteration, after the start-up; the moving phase follows it; the
// title phase starts once the title menu is up in the city view.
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
        if (current == title && !title_up) {
            // The intro's story scene ends as its script ends it; the title
            // menu then comes up over the city.
            if (sys.view_mode == view_modes::place) place_view.close_place();
            // Its first frames link the city's programs: they are let pass.
            if (sys.view_mode == view_modes::city && main_menu.is_shown() &&
                ++title_frames > warm_up_frames) {
                title_up = true;
                start_time = now;
                start = Reading::now();
                iterations = 1;
            } else if (seconds >= title_wait_seconds) {
                sys.quit = 1;
            }
        } else if (seconds >= phase_seconds) {
            end_phase(now, seconds);
        }
        if (current == moving) mouse.set_position(mouse.x + (iterations & 1 ? 1 : -1), mouse.y, mouse.z);
        GameHooks::process();
    }
    // Each run of the game starts its phases anew.
    void reset() {
        for (Phase& p : phase) p = Phase{};
        title_up = false;
        title_memory = Memory{};
        current = still;
        iterations = 0;
        title_frames = 0;
    }
    Phase phase[phase_count];
    bool title_up = false;
    Memory title_memory;

  private:
    void end_phase(std::chrono::steady_clock::time_point now, double seconds) {
        const Reading r = Reading::now();
        Phase& p = phase[current];
        p.iterations = iterations - 1;  // the last one only stops the clock
        p.seconds = seconds;
        p.cpu = r.cpu - start.cpu;
        p.presents = r.presents - start.presents;
        p.swaps = r.swaps - start.swaps;
        p.wake_ups = r.wake_ups - start.wake_ups;
        p.preempted = r.preempted - start.preempted;
        p.sleeps = r.sleeps - start.sleeps;
        if (current == title) title_memory = Memory::now();
        start = r;
        start_time = now;
        iterations = 1;
        ++current;
        if (current == phase_count) sys.quit = 1;
    }

    int current = still;
    long iterations = 0;
    int title_frames = 0;
    std::chrono::steady_clock::time_point start_time;
    Reading start{};
};

CountingHooks counting;

void set_counters(benchmark::State& state, const char* name, const Phase& p, double limit) {
    const std::string n = name;
    const double its = double(p.iterations), s = p.seconds > 0 ? p.seconds : 1;
    state.counters[n + "_iterations_per_s"] = its / s;
    state.counters[n + "_swaps_per_s"] = double(p.swaps) / s;
    state.counters[n + "_wake_ups_per_s"] = double(p.wake_ups) / s;
    state.counters[n + "_cpu_ms_per_iteration"] = its > 0 ? p.cpu * 1000.0 / its : 0;
    state.counters["cpu_limit_ms"] = limit;
}

// Read while the video runs: the driver of the game's window.
bool offscreen = true;

void main_loop_idle_view(benchmark::State& state) {
    for (auto _ : state) {
        if (!display_options.read(option_file_name)) display_options.set_defaults();
        if (!settings.read(config_file_name)) settings.set_defaults();
        counting.reset();
        sys.set_hooks(&counting);
        if (!sys.init(nullptr)) {
            state.SkipWithError("the system object did not start");
            break;
        }
        game.run();
        double seconds = 0;
        for (const Phase& p : counting.phase) seconds += p.seconds;
        state.SetIterationTime(seconds);
        offscreen = plat::video_shows_nothing();
        const double limit = offscreen ? offscreen_limit_ms : window_limit_ms;
        set_counters(state, "still", counting.phase[still], limit);
        set_counters(state, "moving", counting.phase[moving], limit);
        if (counting.title_up) {
            set_counters(state, "title", counting.phase[title], limit);
            state.counters["title_rss_mb"] = double(counting.title_memory.rss_kb) / 1024.0;
        }
        sys.deinit();
    }
}

BENCHMARK(main_loop_idle_view)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void print_phase(const char* name, const Phase& p, const char* where, double limit, double wake_up_limit) {
    const double n = double(p.iterations), s = p.seconds > 0 ? p.seconds : 1;
    const double cpu_ms = n > 0 ? p.cpu * 1000.0 / n : 0.0;
    const double wake_ups = double(p.wake_ups) / s;
    std::printf(
        "main loop, %s, %s, %.1f s: %.1f iterations/s and %.1f presents/s (the loop's rate: %.0f/s; "
        "ratio iterations to rate %.2f), %.1f buffer swaps/s (frames shown), %.0f main-thread wake-ups/s",
        name, where, p.seconds, n / s, double(p.presents) / s, loop_rate, n / s / loop_rate,
        double(p.swaps) / s, wake_ups);
    if (wake_up_limit > 0)
        std::printf(" (the limit: %.0f/s; ratio wake-ups to limit %.2f)", wake_up_limit,
                    wake_ups / wake_up_limit);
    std::printf(
        ", of them %.0f/s in the loop's own waits and %.0f/s in the GL driver's and the window system's; "
        "%.0f preemptions/s, %.2f ms CPU per iteration (the limit: %.0f ms; ratio CPU to limit %.2f)\n",
        double(p.sleeps) / s, double(p.wake_ups - p.sleeps) / s, double(p.preempted) / s, cpu_ms, limit,
        cpu_ms / limit);
}

// A quick run (as a smoke test makes) asks for little time.
void read_quick_run(int argc, char** argv) {
    const char* flag = "--benchmark_min_time=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0 &&
            std::atof(argv[i] + std::strlen(flag)) < 1.0)
            phase_seconds = 1.0;
}

}  // namespace

// Each buffer swap of the game's window, counted here and passed on to SDL.
extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    ++swap_count;
    real(window);
}

// The loop's waits sleep in these two (on the display connection, or on the
// clock where the driver shows nothing); the GL driver and Xlib wait in
// poll and on futexes instead. Counted on the main thread only.
extern "C" int ppoll(pollfd* fds, nfds_t n, const timespec* timeout, const sigset_t* mask) {
    using Ppoll = int (*)(pollfd*, nfds_t, const timespec*, const sigset_t*);
    static Ppoll real = reinterpret_cast<Ppoll>(dlsym(RTLD_NEXT, "ppoll"));
    if (gettid() == getpid()) ++loop_sleeps;
    return real(fds, n, timeout, mask);
}

extern "C" int nanosleep(const timespec* duration, timespec* rest) {
    using Nanosleep = int (*)(const timespec*, timespec*);
    static Nanosleep real = reinterpret_cast<Nanosleep>(dlsym(RTLD_NEXT, "nanosleep"));
    if (gettid() == getpid()) ++loop_sleeps;
    return real(duration, rest);
}

int main(int argc, char** argv) {
    // The heap as the program sets it up, so that the memory figure is ZM's.
    plat::map_large_blocks_apart();
    KitDataCopy kit(argc, argv, "bench_MainLoopBench", "zm_main_loop_bench");
    if (!kit.ready) return 2;
    read_quick_run(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const char* where = offscreen ? "offscreen driver" : "X window";
    const double limit = offscreen ? offscreen_limit_ms : window_limit_ms;
    print_phase("still idle view", counting.phase[still], where, limit, still_wake_up_limit);
    print_phase("idle view with a moving cursor (every frame drawn)", counting.phase[moving], where, limit,
                0);
    if (counting.title_up) {
        print_phase("title menu over the turning city", counting.phase[title], where, limit,
                    title_wake_up_limit);
        const Memory& m = counting.title_memory;
        std::printf(
            "resident memory on the title: %.0f MB (%.0f MB anonymous, %.0f MB mapped files such as the GL "
            "driver's libraries); earlier builds %.0f MB and %.0f MB: ratio %.2f to the first, %.2f to the "
            "second\n",
            double(m.rss_kb) / 1024.0, double(m.anon_kb) / 1024.0, double(m.file_kb) / 1024.0,
            memory_before_mb, memory_today_mb, double(m.rss_kb) / 1024.0 / memory_before_mb,
            double(m.rss_kb) / 1024.0 / memory_today_mb);
    } else {
        std::printf("title menu: not up within %.0f s\n", title_wait_seconds);
    }
    // Set by the user, or by the window for its frame size.
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("software GL raster threads (LP_NUM_THREADS): %s\n", threads ? threads : "driver default");
    benchmark::Shutdown();
    return 0;
}

// Benchmarks that time the engine's own calls once per build of the math
// library: the program runs itself once per build, with that build copied in
// place of MVX_87.DLL into a folder of its own first on the library path,
// and each run prints its time as a share of a 20 ms frame.
#pragma once
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "RunTimes.h"
#include "ScratchFolder.h"

namespace per_build {

constexpr double frame_ms = 20.0;
constexpr const char* builds[] = {"MVX_X87.DLL", "MVX_SSE.DLL", "MVX_K3D.DLL"};
// Set in the runs of one build: the build's file name.
constexpr const char* build_variable = "ZM_POSE_BUILD";

class ShareReporter : public RunTimesReporter {
  public:
    ShareReporter(const char* build, const char* what) : build(build), what(what) {}
    void Finalize() override {
        RunTimesReporter::Finalize();
        for (const std::string& name : names()) {
            const double ms = time_us(name) / 1000.0;
            std::printf("%s: %s in %.3f ms = %.1f%% of a %.0f ms frame (share = time / frame)%s\n", build,
                        what, ms, 100.0 * ms / frame_ms, frame_ms, runs_note(name).c_str());
        }
    }

  private:
    const char* build;
    const char* what;
};

inline std::string program_folder() {
    char buffer[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    std::string self = n > 0 ? std::string(buffer, size_t(n)) : "";
    std::string build = self.substr(0, self.rfind('/'));
    return build.substr(0, build.rfind('/')) + "/bin";
}

// Runs this program once per build; the exit status of the last failure.
inline int run_per_build(int argc, char** argv, const char* tag) {
    namespace fs = std::filesystem;
    int status = 0;
    for (const char* file : builds) {
        const ScratchFolder dir(tag);
        std::error_code ec;
        fs::copy_file(program_folder() + "/" + file, dir / "MVX_87.DLL", fs::copy_options::overwrite_existing,
                      ec);
        if (ec) {
            std::printf("%s: cannot copy the build (%s)\n", file, ec.message().c_str());
            status = 1;
            continue;
        }
        std::string command = std::string(build_variable) + "=" + file + " LD_LIBRARY_PATH=" + dir.string() +
                              " '" + fs::canonical("/proc/self/exe").string() + "'";
        for (int i = 1; i < argc; ++i) command += std::string(" '") + argv[i] + "'";
        std::fflush(stdout);
        if (std::system(command.c_str()) != 0) status = 1;
    }
    return status;
}

// The benchmark's main: the parent runs the builds, each child one build.
inline int main(int argc, char** argv, const char* tag, const char* name, const char* what,
                void (*run)(benchmark::State&)) {
    const char* build = std::getenv(build_variable);
    if (!build) return run_per_build(argc, argv, tag);
    benchmark::RegisterBenchmark((std::string(name) + "/" + build).c_str(), run)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    ShareReporter reporter(build, what);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace per_build

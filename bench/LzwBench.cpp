// The LZW file API beside the `compress` command of ncompress, measured the
// same way: each side is a whole process that reads a file and writes one, on
// the same 3 MB of mixed text and binary. Ours is bench_lzw_file_tool
// (LzwFile::compress_file and expand_file, core library only); the peer is
// `compress -b15` (the same 15-bit code limit), the default `compress`
// (16 bits) and `uncompress` of each. Times are wall and CPU (user + system)
// of the child process.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ScratchFolder.h"

extern char** environ;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes mixed_data() {
    const size_t size = 3 << 20;
    Bytes b;
    b.reserve(size);
    const char* words[] = {"restaurant ", "kitchen ", "tomato ", "the ",  "guests ", "order ", "soup ", "of ",
                           "chef ",       "table ",   "and ",    "menu ", "price ",  "a ",     "wine "};
    uint32_t s = 2463534242u;
    auto next = [&] {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    };
    while (b.size() < size) {
        for (int i = 0; i < 2000 && b.size() < size; ++i) {  // text
            const char* w = words[next() % 15];
            while (*w && b.size() < size) b.push_back(uint8_t(*w++));
        }
        for (int i = 0; i < 1000 && b.size() < size; ++i) {  // records of small numbers
            uint32_t r = next();
            for (int k = 0; k < 8 && b.size() < size; ++k)
                b.push_back(k < 4 ? uint8_t(i >> (k * 2)) : uint8_t(r % 7));
        }
        for (int i = 0; i < 4000 && b.size() < size; ++i) b.push_back(uint8_t(next()));  // noise
    }
    return b;
}

const Bytes& data() {
    static const Bytes d = mixed_data();
    return d;
}

// Host files of one run, in the temporary folder.
struct Files {
    ScratchFolder scratch{"zm-lzwbench"};
    const std::filesystem::path& dir = scratch.path();
    std::string in = (dir / "mixed.dat").string();   // the input
    std::string packed = in + ".lzw";                 // written by the file API
    std::string z15 = (dir / "mixed15.Z").string();   // by compress -b15
    std::string z16 = (dir / "mixed16.Z").string();   // by compress
    std::string out = (dir / "out.dat").string();     // uncompress output
    Files() {
        std::ofstream(in, std::ios::binary)
            .write(reinterpret_cast<const char*>(data().data()), std::streamsize(data().size()));
    }
};

const Files& files() {
    static const Files f;
    return f;
}

struct Run {
    double wall = -1;  // seconds; negative when the program failed
    double cpu = -1;
};

// Runs a program (searched in PATH) with stdin and stdout optionally
// redirected to files.
Run run(const std::vector<std::string>& args, const std::string& in = "", const std::string& out = "") {
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    if (!in.empty()) posix_spawn_file_actions_addopen(&fa, 0, in.c_str(), O_RDONLY, 0);
    if (!out.empty()) posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    Run r;
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawnp(&pid, args[0].c_str(), &fa, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        struct rusage ru {};
        wait4(pid, &status, 0, &ru);
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            r.wall = wall;
            r.cpu = double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
                    double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
        }
    }
    posix_spawn_file_actions_destroy(&fa);
    return r;
}

// The six programs measured, each as a whole process on the same files.
Run pack_ours() {
    std::filesystem::remove(files().packed);
    return run({LZW_FILE_TOOL, "pack", files().in});
}
Run expand_ours() {
    // Expanding "mixed.dat.lzw" writes "mixed.dat": the input, byte for byte.
    return run({LZW_FILE_TOOL, "expand", files().packed});
}
Run pack_b15() { return run({"compress", "-b15", "-c"}, files().in, files().z15); }
Run pack_b16() { return run({"compress", "-c"}, files().in, files().z16); }
Run expand_b15() { return run({"uncompress", "-c"}, files().z15, files().out); }
Run expand_b16() { return run({"uncompress", "-c"}, files().z16, files().out); }

void measure(benchmark::State& state, Run (*program)(), Run (*prepare)() = nullptr) {
    if (prepare && prepare().wall < 0) {
        state.SkipWithError("could not make the packed input (is ncompress installed?)");
        return;
    }
    double cpu = 0;
    for (auto _ : state) {
        Run r = program();
        if (r.wall < 0) {
            state.SkipWithError("the program failed (the compress command is Debian's ncompress)");
            break;
        }
        state.SetIterationTime(r.wall);
        cpu += r.cpu;
    }
    state.counters["child_cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data().size()));
}

void BM_FileApiPack(benchmark::State& s) { measure(s, pack_ours); }
void BM_CompressB15(benchmark::State& s) { measure(s, pack_b15); }
void BM_CompressDefault(benchmark::State& s) { measure(s, pack_b16); }
void BM_FileApiExpand(benchmark::State& s) { measure(s, expand_ours, pack_ours); }
void BM_UncompressB15(benchmark::State& s) { measure(s, expand_b15, pack_b15); }
void BM_UncompressDefault(benchmark::State& s) { measure(s, expand_b16, pack_b16); }

BENCHMARK(BM_FileApiPack)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);
BENCHMARK(BM_CompressB15)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);
BENCHMARK(BM_CompressDefault)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);
BENCHMARK(BM_FileApiExpand)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);
BENCHMARK(BM_UncompressB15)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);
BENCHMARK(BM_UncompressDefault)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);

// Best wall and best CPU time of eleven runs, taken in turn so that both
// sides see the same load.
struct Best {
    double wall = 1e9, cpu = 1e9;
    bool failed = false;
};

void print_comparison() {
    Run (*programs[])() = {pack_ours, pack_b15, pack_b16, expand_ours, expand_b15, expand_b16};
    Best best[6];
    for (int round = 0; round < 11; ++round)
        for (int i = 0; i < 6; ++i) {
            Run r = programs[i]();
            if (r.wall < 0) best[i].failed = true;
            best[i].wall = std::min(best[i].wall, r.wall);
            best[i].cpu = std::min(best[i].cpu, r.cpu);
        }
    auto size_of = [](const std::string& f) {
        std::error_code ec;
        auto n = std::filesystem::file_size(f, ec);
        return ec ? 0.0 : double(n);
    };
    const double n = double(data().size());
    std::ifstream back(files().in, std::ios::binary);
    Bytes expanded((std::istreambuf_iterator<char>(back)), std::istreambuf_iterator<char>());
    if (expanded != data()) std::printf("\nthe file API did not give the input back\n");
    std::printf("\n%.2f MB of mixed text and binary, each side a whole process reading and writing files,\n"
                "best of 11 (wall ms / CPU ms):\n",
                n / 1e6);
    if (best[0].failed || best[3].failed) {
        std::printf("the file API program failed\n");
        return;
    }
    if (best[1].failed || best[2].failed || best[4].failed || best[5].failed) {
        std::printf("the compress command is missing (Debian package ncompress): file API pack %.1f / %.1f, "
                    "expand %.1f / %.1f\n",
                    best[0].wall * 1e3, best[0].cpu * 1e3, best[3].wall * 1e3, best[3].cpu * 1e3);
        return;
    }
    std::printf("packed size / input size: file API %.3f, compress -b15 %.3f, compress (16 bits) %.3f\n",
                size_of(files().packed) / n, size_of(files().z15) / n, size_of(files().z16) / n);
    auto line = [&](const char* what, const Best& ours, const char* peer_name, const Best& peer) {
        std::printf("%-7s file API %6.1f / %6.1f   %-20s %6.1f / %6.1f   speed ratio (peer time / file API "
                    "time, >= 1: file API as fast or faster): wall %.2f, CPU %.2f\n",
                    what, ours.wall * 1e3, ours.cpu * 1e3, peer_name, peer.wall * 1e3, peer.cpu * 1e3,
                    peer.wall / ours.wall, peer.cpu / ours.cpu);
    };
    line("pack", best[0], "compress -b15", best[1]);
    line("pack", best[0], "compress", best[2]);
    line("expand", best[3], "uncompress (-b15 .Z)", best[4]);
    line("expand", best[3], "uncompress (.Z)", best[5]);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    print_comparison();
    return 0;
}

// Lzw::compress and Lzw::expand on 4 MB of mixed text and binary, beside the
// `compress` command of ncompress (16-bit codes, one pass, run as a process
// on the same bytes through files). Prints MB/s of both and their ratio.
#include "core/data/Lzw.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes mixed_data() {
    const size_t size = 4 << 20;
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

const Bytes& packed() {
    static const Bytes p = [] {
        Lzw lzw;
        int32_t bits = lzw.get_compressed_size(data().data(), int32_t(data().size()));
        Bytes out(size_t((bits + 7) / 8) + 7);
        lzw.compress(data().data(), int32_t(data().size()), out.data());
        out.resize(size_t((bits + 7) / 8));
        return out;
    }();
    return p;
}

std::string temp(const char* name) {
    return (std::filesystem::temp_directory_path() /
            (std::string("zm-lzwbench-") + std::to_string(getpid()) + name))
        .string();
}

void write_file(const std::string& path, const Bytes& b) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

// Runs `compress` with stdin and stdout redirected; seconds of wall time.
double run_compress(const std::vector<std::string>& args, const std::string& in, const std::string& out) {
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawnp(&pid, "compress", &fa, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&fa);
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    posix_spawn_file_actions_destroy(&fa);
    return WIFEXITED(status) && WEXITSTATUS(status) <= 2 ? s : -1;
}

void BM_LzwCompress(benchmark::State& state) {
    Lzw lzw;
    Bytes out(packed().size() + 7);
    for (auto _ : state) {
        int32_t bits = lzw.compress(data().data(), int32_t(data().size()), out.data());
        benchmark::DoNotOptimize(bits);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data().size()));
    state.counters["ratio"] = double(packed().size()) / double(data().size());
}

void BM_LzwExpand(benchmark::State& state) {
    Lzw lzw;
    Bytes out(data().size() + 5);
    for (auto _ : state) {
        int32_t n = lzw.expand(packed().data(), int32_t(packed().size()), out.data(), int32_t(data().size()));
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data().size()));
}

void BM_NcompressCompress(benchmark::State& state) {
    std::string in = temp("in"), out = temp("out");
    write_file(in, data());
    for (auto _ : state) {
        double s = run_compress({"compress", "-b16", "-c"}, in, out);
        if (s < 0) {
            state.SkipWithError("the compress command did not run (Debian package ncompress)");
            break;
        }
        state.SetIterationTime(s);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data().size()));
    state.counters["ratio"] =
        double(std::filesystem::exists(out) ? std::filesystem::file_size(out) : 0) / double(data().size());
    std::filesystem::remove(in);
    std::filesystem::remove(out);
}

void BM_NcompressExpand(benchmark::State& state) {
    std::string in = temp("in"), z = temp("z"), out = temp("out");
    write_file(in, data());
    if (run_compress({"compress", "-b16", "-c"}, in, z) < 0) {
        state.SkipWithError("the compress command did not run (Debian package ncompress)");
        return;
    }
    for (auto _ : state) {
        double s = run_compress({"compress", "-d", "-c"}, z, out);
        if (s < 0) {
            state.SkipWithError("compress -d failed");
            break;
        }
        state.SetIterationTime(s);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data().size()));
    for (const auto& f : {in, z, out}) std::filesystem::remove(f);
}

BENCHMARK(BM_LzwCompress)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_NcompressCompress)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);
BENCHMARK(BM_LzwExpand)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_NcompressExpand)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);

// Best of five, for the one comparison line.
template <class F>
double best_seconds(F run) {
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        double manual = run();
        double s = manual >= 0 ? manual
                               : std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (manual < -0.5) return -1;
        best = std::min(best, s);
    }
    return best;
}

void print_comparison() {
    const double mb = double(data().size()) / 1e6;
    Lzw lzw;
    Bytes out(packed().size() + 7), back(data().size() + 5);
    double ours_c = best_seconds([&] {
        lzw.compress(data().data(), int32_t(data().size()), out.data());
        return -0.25;
    });
    double ours_e = best_seconds([&] {
        lzw.expand(packed().data(), int32_t(packed().size()), back.data(), int32_t(data().size()));
        return -0.25;
    });
    std::string in = temp("cin"), z = temp("cz"), o = temp("cout");
    write_file(in, data());
    double ref_c = best_seconds([&] { return run_compress({"compress", "-b16", "-c"}, in, z); });
    double ref_e = best_seconds([&] { return run_compress({"compress", "-d", "-c"}, z, o); });
    double ref_ratio =
        std::filesystem::exists(z) ? double(std::filesystem::file_size(z)) / double(data().size()) : 0;
    for (const auto& f : {in, z, o}) std::filesystem::remove(f);
    std::printf("\n4 MB mixed: packed to %.3f of its size (compress -b16: %.3f)\n",
                double(packed().size()) / double(data().size()), ref_ratio);
    if (ref_c <= 0 || ref_e <= 0) {
        std::printf("compress command not available: Lzw::compress %.1f MB/s, Lzw::expand %.1f MB/s\n",
                    mb / ours_c, mb / ours_e);
        return;
    }
    std::printf("Lzw::compress %7.1f MB/s   compress -b16 %7.1f MB/s   ratio %.2f (goal >= 1)\n", mb / ours_c,
                mb / ref_c, ref_c / ours_c);
    std::printf("Lzw::expand   %7.1f MB/s   compress -d   %7.1f MB/s   ratio %.2f (goal >= 1)\n", mb / ours_e,
                mb / ref_e, ref_e / ours_e);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    print_comparison();
    return 0;
}

// Reading the kit's two models, the table (".SMO", plain version 50 with an
// embedded picture) and the character (".AM1", skinned version 500), with
// the stream readers, beside a plain read of the same file's bytes through
// File. Both sides open, read and close the same file in this process; the
// ratio is stream MB/s / plain MB/s (1.0 would mean parsing costs nothing).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RunTimes.h"
#include "ScratchFolder.h"
#include "core/memory/File.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Skin.h"
#include "engine/texture/TextureArray.h"
#include "writers/ModelWriters.h"

namespace {

std::string folder() {
    static ScratchFolder scratch("zm_stream_bench");
    static std::string dir = [] {
        const std::filesystem::path& d = scratch.path();
        auto put = [&](const char* name, const std::vector<uint8_t>& b) {
            std::ofstream(d / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(b.data()), long(b.size()));
        };
        put("TABLE-026.SMO", writers::table_smo());
        put("COOK.AM1", writers::character_am1());
        return d.string();
    }();
    return dir;
}

std::string path_of(const char* name) {
    return folder() + "/" + name;
}

void read_stream(benchmark::State& state, const char* name, bool skinned) {
    std::string path = path_of(name);
    int64_t bytes = int64_t(std::filesystem::file_size(path));
    Plane mesh(1, 1);
    Skin skin;
    for (auto _ : state) {
        File f;
        f.open(path.c_str());
        int ok = skinned ? mesh.read(&f, &skin) : mesh.read_plain(&f);
        if (!ok) state.SkipWithError("the stream was refused");
        benchmark::DoNotOptimize(mesh.get_vertices());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

void read_plain_bytes(benchmark::State& state, const char* name) {
    std::string path = path_of(name);
    int64_t bytes = int64_t(std::filesystem::file_size(path));
    std::vector<uint8_t> buffer;
    for (auto _ : state) {
        File f;
        f.open(path.c_str());
        buffer.resize(size_t(f.size() - f.tell()));
        f.read(buffer.data(), uint32_t(buffer.size()));
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

class RatioReporter : public RunTimesReporter {
  public:
    void Finalize() override {
        RunTimesReporter::Finalize();
        for (const char* name : {"TABLE-026.SMO", "COOK.AM1"}) {
            const std::string stream_run = std::string("stream/") + name,
                              plain_run = std::string("plain_read/") + name;
            const double stream = counter(stream_run, "bytes_per_second") / 1e6,
                         plain = counter(plain_run, "bytes_per_second") / 1e6;
            if (plain > 0)
                std::printf(
                    "%s: stream read %.1f MB/s, plain read %.1f MB/s, ratio %.3f (stream / plain)%s\n", name,
                    stream, plain, stream / plain, runs_note(stream_run).c_str());
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    texture_array.init();
    benchmark::RegisterBenchmark("stream/TABLE-026.SMO", read_stream, "TABLE-026.SMO", false);
    benchmark::RegisterBenchmark("plain_read/TABLE-026.SMO", read_plain_bytes, "TABLE-026.SMO");
    benchmark::RegisterBenchmark("stream/COOK.AM1", read_stream, "COOK.AM1", true);
    benchmark::RegisterBenchmark("plain_read/COOK.AM1", read_plain_bytes, "COOK.AM1");
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    texture_array.deinit();
    return 0;
}

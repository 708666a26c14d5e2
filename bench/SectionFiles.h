// Sections of a saved game written and read as GameFile does: built in
// memory and written at once; the file read at once and parsed in memory.
// And the frame of the section benchmarks' programs.
#pragma once
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "RunTimes.h"
#include "ScratchFolder.h"
#include "core/memory/File.h"
#include "save/SaveSections.h"

inline int save_sections_to(const char* name, const save_sections::Section* sections, int count) {
    File f;
    f.create_memory(1);
    for (int i = 0; i < count; ++i)
        if (!sections[i].save(f)) return 0;
    const std::vector<uint8_t> bytes = f.take_memory();
    File out;
    out.create(name, 0, 0);
    return out.write(bytes.data(), uint32_t(bytes.size()));
}

inline int load_sections_from(const char* name, const save_sections::Section* sections, int count) {
    File f;
    f.open_memory(File::read_whole(name), 1);
    for (int i = 0; i < count; ++i)
        if (!sections[i].load(f)) return 0;
    return 1;
}

// What one benchmark of a section program measures, printed beside the limit.
struct SectionFigure {
    const char* name;  // the benchmark's
    const char* what;
};

// Runs the program's benchmarks in a scratch folder of its own (named from
// `stem` and the process), made ready by `fill` and cleaned by `empty`, and
// prints each figure beside `limit_ms`. 2 when the folder cannot be used.
template <class Fill, class Empty>
int run_section_benchmarks(int argc, char** argv, const char* stem, double limit_ms,
                           std::initializer_list<SectionFigure> figures, Fill fill, Empty empty) {
    ScratchFolder folder(stem, true);
    if (!folder.entered()) return 2;
    fill();
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const SectionFigure& f : figures) {
        const double ms = reporter.time(f.name);
        std::printf("%s: %.2f ms beside the limit of %.0f ms = %.1f %% of the limit\n", f.what, ms, limit_ms,
                    100.0 * ms / limit_ms);
    }
    empty();
    return 0;
}

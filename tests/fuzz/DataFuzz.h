// Shared by the data-file fuzz targets: fatal reports become exceptions, and
// inputs that a reader takes from disk are written to a scratch file.
#pragma once
#include "core/memory/Err.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

[[noreturn]] inline void throw_report(const char* text) {
    throw FatalReport{text};
}

inline void refuse_by_exception() {
    static bool once = [] {
        setenv("ZM_MSGBOX", "stderr", 0);
        return true;
    }();
    (void)once;
    err.set_exit_hook(throw_report);
}

// The input as a file of its own; the same path for every run of a process.
inline const char* scratch_file(const char* name, const uint8_t* data, size_t size) {
    static std::string path;
    path = (access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : std::string("/tmp")) + "/zm_fuzz_" +
           name + "_" + std::to_string(getpid());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
    return path.c_str();
}

inline uint32_t touch(const uint8_t* p, int32_t n) {
    uint32_t sum = 0;
    for (int32_t i = 0; p && i < n; ++i) sum += p[i];
    return sum;
}

}  // namespace fuzz

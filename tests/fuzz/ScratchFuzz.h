// Shared by the fuzz targets whose readers take game paths below the current
// folder: a scratch folder of the process, made the current folder once, and
// the input written as a file below it.
#pragma once
#include "DataFuzz.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/system/Path.h"

namespace fuzz {

// The scratch folder (`tag` names the target); the current folder is
// `inner` below it when given. Removed at exit.
inline const std::filesystem::path& enter_scratch(const char* tag, const char* inner = nullptr) {
    static std::filesystem::path root;
    if (root.empty()) {
        std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        root = base + "/zm_fuzz_" + tag + "_" + std::to_string(getpid());
        std::filesystem::remove_all(root);
        std::filesystem::path cwd = inner ? root / inner : root;
        std::filesystem::create_directories(cwd);
        std::filesystem::current_path(cwd);
        plat::forget_path_cache();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(root, ec);
        });
    }
    return root;
}

// A host path relative to the current folder ('/' separated).
inline void put_file(const std::string& path, const uint8_t* data, size_t size) {
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    if (size) f.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    if (!f) std::abort();
    plat::forget_path_cache();
}

}  // namespace fuzz

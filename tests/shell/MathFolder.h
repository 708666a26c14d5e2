// A temporary program folder holding math library files, for the selection
// and the launcher tests.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/ScratchFolder.h"

// Fixture library files (built by tests/shell) and the real builds.
inline std::string check_library_file(const std::string& kind) {
    if (kind == "pass_a") return CHECK_PASS_A;
    if (kind == "pass_b") return CHECK_PASS_B;
    if (kind == "fail") return CHECK_FAIL;
    if (kind == "none") return CHECK_NONE;
    return std::string(ZM_PROGRAM_DIR) + "/" + kind;  // a real build, "MVX_SSE.DLL"
}

inline std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MathFolder {
  public:
    std::string file(const std::string& name) const { return path + "/" + name; }
    // Puts a fixture ("pass_a", "fail", ...) or a real build under `name`.
    void put(const std::string& name, const std::string& kind) const {
        std::filesystem::copy_file(check_library_file(kind), file(name),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    bool has(const std::string& name) const { return std::filesystem::exists(file(name)); }
    std::string bytes(const std::string& name) const { return file_bytes(file(name)); }
    bool holds(const std::string& name, const std::string& kind) const {
        return has(name) && bytes(name) == file_bytes(check_library_file(kind));
    }
    ino_t inode(const std::string& name) const {
        struct stat st = {};
        ::stat(file(name).c_str(), &st);
        return st.st_ino;
    }
    // A leftover "MVX_OLD.DLL" that cannot be deleted: a folder with a file.
    void put_undeletable(const std::string& name) const {
        std::filesystem::create_directory(file(name));
        std::ofstream(file(name) + "/keep") << "x";
    }

    test_support::ScratchFolder folder;
    std::string path = folder.root().string();
};

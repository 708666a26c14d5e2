// The sample data (ZM_SAMPLE_DATA, or the folder given as the first
// argument) copied into a scratch folder of its own that becomes the current
// folder, since the game writes into it; the copy goes again with the object
// or at exit(). The game runs headless unless the environment says otherwise.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "ScratchFolder.h"

// The kit's folder from the arguments or the environment as an absolute
// path; "" after a usage line on stderr when there is none.
inline std::string kit_data_folder(int argc, char** argv, const char* program) {
    const char* data = argc > 1 && argv[1][0] != '-' ? argv[1] : std::getenv("ZM_SAMPLE_DATA");
    std::error_code ec;
    if (data && std::filesystem::is_directory(data, ec)) return std::filesystem::absolute(data, ec).string();
    std::fprintf(stderr, "usage: %s [SAMPLE_DATA_DIR (or set ZM_SAMPLE_DATA)]\n", program);
    return "";
}

class KitDataCopy {
  public:
    KitDataCopy(int argc, char** argv, const char* program, const char* tag) {
        const std::string data = kit_data_folder(argc, argv, program);
        if (data.empty()) return;
        copy = std::make_unique<ScratchFolder>(tag);
        std::error_code ec;
        std::filesystem::copy(data, copy->path(), std::filesystem::copy_options::recursive, ec);
        if (ec || chdir(copy->path().c_str()) != 0) return;
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("ALSOFT_DRIVERS", "null", 0);
        setenv("ZM_MSGBOX", "stderr", 0);
        ready = true;
    }
    KitDataCopy(const KitDataCopy&) = delete;
    KitDataCopy& operator=(const KitDataCopy&) = delete;

    bool ready = false;

  private:
    std::unique_ptr<ScratchFolder> copy;
};

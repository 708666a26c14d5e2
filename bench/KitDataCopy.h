// The sample data (ZM_SAMPLE_DATA, or the folder given as the first
// argument) copied into a folder of its own that becomes the current folder,
// since the game writes into it; the copy goes again with the object. The
// game runs headless unless the environment says otherwise.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

class KitDataCopy {
  public:
    KitDataCopy(int argc, char** argv, const char* program, const char* tag) {
        const char* data = argc > 1 && argv[1][0] != '-' ? argv[1] : std::getenv("ZM_SAMPLE_DATA");
        if (!data || !std::filesystem::is_directory(data)) {
            std::fprintf(stderr, "usage: %s [SAMPLE_DATA_DIR (or set ZM_SAMPLE_DATA)]\n", program);
            return;
        }
        copy = std::filesystem::temp_directory_path() / (std::string(tag) + "_" + std::to_string(getpid()));
        std::filesystem::remove_all(copy);
        std::filesystem::copy(data, copy, std::filesystem::copy_options::recursive);
        if (chdir(copy.c_str()) != 0) return;
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("ALSOFT_DRIVERS", "null", 0);
        setenv("ZM_MSGBOX", "stderr", 0);
        ready = true;
    }
    ~KitDataCopy() {
        if (!copy.empty()) std::filesystem::remove_all(copy);
    }
    KitDataCopy(const KitDataCopy&) = delete;
    KitDataCopy& operator=(const KitDataCopy&) = delete;

    bool ready = false;

  private:
    std::filesystem::path copy;
};

// A scratch folder made current for the test, with files written into it,
// and the device manager on the recording back end.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RecordingManager.h"
#include "platform/system/Path.h"

namespace enginetest {

class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& tag) {
        root = std::filesystem::temp_directory_path() / ("zm-" + tag + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        previous = std::filesystem::current_path();
        std::filesystem::current_path(root);
        plat::forget_path_cache();
    }
    ~ScratchFolder() {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(root);
        plat::forget_path_cache();
    }
    // A host path below the folder ('/' separated, exactly as spelt on disk).
    void write(const std::string& path, const std::vector<uint8_t>& bytes) const {
        std::filesystem::path p = root / path;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        plat::forget_path_cache();
    }
    // Copies a folder tree into the scratch folder.
    void copy_from(const std::string& dir) const {
        std::filesystem::copy(dir, root, std::filesystem::copy_options::recursive);
        plat::forget_path_cache();
    }
    std::filesystem::path root;

  private:
    std::filesystem::path previous;
};

}  // namespace enginetest

// A benchmark's scratch folder in TMPDIR, named after the benchmark and the
// process. It goes with the object, and also when the program ends early
// through exit(): a fatal report of the game ends the process that way, past
// every destructor on the stack.
#pragma once
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

class ScratchFolder {
  public:
    // `enter` makes it the current folder; entered() says whether that worked.
    explicit ScratchFolder(const std::string& tag, bool enter = false)
        : folder(std::filesystem::temp_directory_path() / (tag + "_" + std::to_string(::getpid()))) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        std::filesystem::create_directories(folder, ec);
        live().push_back(folder);
        static const bool hooked = std::atexit(remove_live) == 0;
        (void)hooked;
        if (enter) in = ::chdir(folder.c_str()) == 0;
    }
    ~ScratchFolder() {
        std::vector<std::filesystem::path>& folders = live();
        for (auto it = folders.begin(); it != folders.end(); ++it)
            if (*it == folder) {
                folders.erase(it);
                break;
            }
        remove(folder);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }
    std::filesystem::path operator/(const std::string& name) const { return folder / name; }
    std::string string() const { return folder.string(); }
    bool entered() const { return in; }

  private:
    // The folders not yet removed. Made before the exit hook is registered,
    // so the hook runs before the list is destroyed.
    static std::vector<std::filesystem::path>& live() {
        static std::vector<std::filesystem::path> folders;
        return folders;
    }
    static void remove(const std::filesystem::path& folder) {
        std::error_code ec;
        const std::filesystem::path here = std::filesystem::current_path(ec);
        if (!ec &&
            std::mismatch(folder.begin(), folder.end(), here.begin(), here.end()).first == folder.end())
            std::filesystem::current_path(folder.parent_path(), ec);
        std::filesystem::remove_all(folder, ec);
    }
    static void remove_live() {
        for (const std::filesystem::path& folder : live()) remove(folder);
        live().clear();
    }

    std::filesystem::path folder;
    bool in = false;
};

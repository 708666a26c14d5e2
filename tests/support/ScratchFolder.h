// A fresh folder for a test's files, removed with all it holds afterwards.
// Entered, it is also the current folder while it lives.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

using Bytes = std::vector<uint8_t>;

class ScratchFolder {
  public:
    enum Mode { beside, entered };

    explicit ScratchFolder(Mode mode = beside);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& root() const { return folder; }
    // A host path below the folder ('/' separated, exactly as spelt on disk).
    std::string path(const std::string& name) const;
    // Writes a file below the folder, making the folders on its way.
    void write(const std::string& name, const Bytes& bytes) const;
    void write_text(const std::string& name, const std::string& text) const;
    // A file's bytes, empty when it is missing.
    Bytes read(const std::string& name) const;
    bool exists(const std::string& name) const;
    // Copies a folder tree into the scratch folder.
    void copy_from(const std::filesystem::path& dir) const;

  private:
    std::filesystem::path folder;
    std::filesystem::path previous;  // the current folder before, when entered
};

// Writes and reads whole files wherever they are.
void write_file(const std::filesystem::path& path, const Bytes& bytes);
Bytes read_file(const std::filesystem::path& path);

}  // namespace test_support

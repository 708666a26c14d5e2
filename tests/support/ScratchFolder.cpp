#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/system/Path.h"

namespace test_support {

ScratchFolder::ScratchFolder(Mode mode) {
    std::string pattern = ::testing::TempDir() + "zm-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder in " + pattern);
    folder = pattern;
    if (mode == entered) {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
    }
    plat::forget_path_cache();
}

ScratchFolder::~ScratchFolder() {
    if (!previous.empty()) std::filesystem::current_path(previous);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    plat::forget_path_cache();
}

std::string ScratchFolder::path(const std::string& name) const {
    return (folder / name).string();
}

void ScratchFolder::write(const std::string& name, const Bytes& bytes) const {
    write_file(folder / name, bytes);
}

void ScratchFolder::write_text(const std::string& name, const std::string& text) const {
    write(name, Bytes(text.begin(), text.end()));
}

Bytes ScratchFolder::read(const std::string& name) const {
    return read_file(folder / name);
}

bool ScratchFolder::exists(const std::string& name) const {
    return std::filesystem::exists(folder / name);
}

void ScratchFolder::copy_from(const std::filesystem::path& dir) const {
    std::filesystem::copy(
        dir, folder,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    plat::forget_path_cache();
}

void write_file(const std::filesystem::path& path, const Bytes& bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!f) throw std::runtime_error("cannot write " + path.string());
    f.close();
    plat::forget_path_cache();
}

Bytes read_file(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

}  // namespace test_support

#include "core/memory/Dir.h"

#include <sys/stat.h>

#include <cstring>
#include <string>

#include "platform/system/Path.h"

namespace {

constexpr uint64_t unix_epoch_in_file_time = 116444736000000000ull;

// The host folder of a game pattern, ending in '/' unless it is empty.
std::string host_folder(const char* pattern) {
    std::string p(pattern);
    size_t cut = p.find_last_of("\\/");
    if (cut == std::string::npos) return "";
    std::string folder = plat::resolve_path(p.substr(0, cut + 1));
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

void fill_entry(DirEntry& e, const std::string& folder, const std::string& name) {
    std::memset(&e, 0, sizeof e);
    size_t n = name.size() < sizeof e.name - 1 ? name.size() : sizeof e.name - 1;
    std::memcpy(e.name, name.data(), n);
    struct stat st;
    if (::stat((folder + name).c_str(), &st) != 0) return;
    e.size = uint32_t(uint64_t(st.st_size));
    uint64_t t = unix_epoch_in_file_time + uint64_t(st.st_mtim.tv_sec) * 10000000ull +
                 uint64_t(st.st_mtim.tv_nsec) / 100u;
    e.write_time_low = uint32_t(t);
    e.write_time_high = uint32_t(t >> 32);
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}

}  // namespace

int Dir::read(const char* pattern, bool sort) {
    if (pattern && *pattern) {
        const std::string folder = host_folder(pattern);
        for (const std::string& name : plat::list_matching(pattern, true)) {
            DirEntry e;
            fill_entry(e, folder, name);
            add(&e);
        }
    }
    if (sort) DynArray::sort(compare_names);
    return size();
}

int Dir::compare_names(const void* a, const void* b) {
    const char* p = static_cast<const DirEntry*>(a)->name;
    const char* q = static_cast<const DirEntry*>(b)->name;
    for (;; ++p, ++q) {
        int d = int(uint8_t(lower(*p))) - int(uint8_t(lower(*q)));
        if (d || !*p) return d;
    }
}

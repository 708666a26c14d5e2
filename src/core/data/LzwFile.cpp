#include "core/data/Lzw.h"

#include "core/memory/File.h"
#include "core/memory/Mem.h"
#include "core/values/Misc.h"
#include "platform/system/Path.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// The source name of this file's blocks in the allocator's reports.
namespace {
constexpr const char* source_tag = "lzw";
}  // namespace

namespace {

// The file-name part of a game path.
const char* name_part(const char* path) {
    const char* p = path;
    for (const char* s = path; *s; ++s)
        if (*s == '\\' || *s == '/') p = s + 1;
    return p;
}

bool equals_no_case(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        char x = (*a >= 'A' && *a <= 'Z') ? char(*a + 32) : *a;
        char y = (*b >= 'A' && *b <= 'Z') ? char(*b + 32) : *b;
        if (x != y) return false;
    }
    return *a == *b;
}

// 1: a file, 2: a folder, 0: nothing.
int stat_kind(const char* name) {
    struct stat st;
    if (::stat(plat::resolve_path(name).c_str(), &st) != 0) return 0;
    return S_ISDIR(st.st_mode) ? 2 : 1;
}

// Reads a whole file into a new block with `pad` spare bytes; null when empty.
uint8_t* read_whole(const char* name, int32_t& size, uint32_t pad) {
    File f;
    f.open(name);
    size = f.size();
    if (size <= 0) return nullptr;
    auto* data = static_cast<uint8_t*>(mem.add(uint32_t(size) + pad, source_tag, __LINE__));
    std::memset(data + size, 0, pad);
    if (!f.read(data, uint32_t(size))) {
        mem.del(data, source_tag, __LINE__);
        return nullptr;
    }
    return data;
}

int write_whole(const char* name, const uint8_t* data, int32_t size) {
    File f;
    f.create(name);
    int ok = size == 0 || f.write(data, uint32_t(size));
    f.close();
    return ok ? 1 : 0;
}

}  // namespace

int LzwFile::compress_file(const char* file_name) {
    if (!file_name || !*file_name || stat_kind(file_name) != 1) return 0;
    const char* base = name_part(file_name);
    const char* dot = std::strrchr(base, '.');
    if ((dot && std::strcmp(dot, ".lzw") == 0) || equals_no_case(base, "compress.exe")) return 0;
    // One pass: read, packed and written chunk by chunk. The packed copy is
    // removed again when the file cannot be read to its end.
    File in;
    in.open(file_name);
    int32_t size = in.size();
    if (size <= 0) return 0;
    const std::string packed_name = std::string(file_name) + ".lzw";
    struct FileStreams final : Lzw::Streams {
        File& in;
        File out;
        int32_t left;
        FileStreams(File& in, int32_t size) : in(in), left(size) {}
        int32_t read(uint8_t* buffer, int32_t n) override {
            n = std::min(n, left);
            if (n > 0 && !in.read(buffer, uint32_t(n))) return -1;
            left -= n;
            return n;
        }
        bool write(const uint8_t* data, int32_t n) override { return out.write(data, uint32_t(n)) != 0; }
    } io(in, size);
    io.out.create(packed_name.c_str());
    bool ok = lzw.compress_stream(io) >= 0;
    io.out.close();
    if (!ok) File::remove(packed_name.c_str());
    return ok ? 1 : 0;
}

int LzwFile::expand_file(const char* file_name) {
    if (!file_name || !*file_name || stat_kind(file_name) != 1) return 0;
    std::string target = file_name;
    const char* base = name_part(file_name);
    const char* last_dot = std::strrchr(base, '.');
    if (!last_dot) return 0;
    // With one extension the result replaces the packed file itself.
    if (std::strchr(base, '.') != last_dot) target.resize(size_t(last_dot - file_name));
    int32_t size = 0;
    uint8_t* packed = read_whole(file_name, size, 5);
    if (!packed) return 0;
    uint8_t* data = nullptr;
    int32_t n = lzw.expand_to_block(packed, size, &data);
    mem.del(packed, source_tag, __LINE__);
    int ok = n >= 0 ? write_whole(target.c_str(), data, n) : 0;
    mem.del(data, source_tag, __LINE__);
    return ok;
}

LzwFile::~LzwFile() {
    set_entries(0);
}

void LzwFile::set_entries(int32_t n) {
    if (entries) mem.del(entries, source_tag, __LINE__);
    entries = nullptr;
    entry_count = n;
    if (n > 0)
        entries =
            static_cast<TreeEntry*>(mem.add_zeroed(uint32_t(n) * sizeof(TreeEntry), source_tag, __LINE__));
}

namespace {

struct TreeFile {
    std::string folder;
    std::string name;
};

bool is_packable(const std::string& folder, const std::string& name, bool exe_no_case) {
    size_t dot = name.rfind('.');
    if (dot != std::string::npos && name.compare(dot, std::string::npos, ".lzw") == 0) return false;
    if (exe_no_case ? equals_no_case(name.c_str(), "compress.exe") : name == "compress.exe") return false;
    struct stat st;
    if (::stat(plat::resolve_path(folder + name).c_str(), &st) != 0 || st.st_size == 0) return false;
    // The entry fields hold them with their terminators.
    return folder.size() < sizeof(LzwFile::TreeEntry::folder) &&
           name.size() < sizeof(LzwFile::TreeEntry::name);
}

// The files of the tree below `folder` (a prefix ending in '\\'), subfolders
// after the files of their parent, names in order without case.
void collect(const std::string& folder, bool exe_no_case, const std::string& skip,
             std::vector<TreeFile>& out) {
    std::vector<std::string> names = plat::list_matching(folder + "*.*", true);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return uint8_t(Misc::lower_char(x)) < uint8_t(Misc::lower_char(y));
        });
    });
    std::vector<std::string> folders;
    for (const auto& n : names) {
        if (stat_kind((folder + n).c_str()) == 2) {
            if (n != "." && n != "..") folders.push_back(n);
        } else if (folder + n != skip && is_packable(folder, n, exe_no_case)) {
            out.push_back({folder, n});
        }
    }
    for (const auto& f : folders) collect(folder + f + "\\", exe_no_case, skip, out);
}

void print_done(const TreeFile& f) {
    if (f.folder.empty())
        std::printf("%s compressed\n", f.name.c_str());
    else
        std::printf("%s%s compressed\n", f.folder.c_str(), f.name.c_str());
}

void fill(LzwFile::TreeEntry& e, const TreeFile& f, int32_t offset, int32_t size) {
    std::snprintf(e.folder, sizeof e.folder, "%s", f.folder.c_str());
    std::snprintf(e.name, sizeof e.name, "%s", f.name.c_str());
    e.offset = offset;
    e.size = size;
}

bool write_entries(File& out, const LzwFile::TreeEntry* entries, int32_t n) {
    static_assert(sizeof(LzwFile::TreeEntry::folder) + sizeof(LzwFile::TreeEntry::name) + 8 ==
                  LzwFile::tree_entry_size);
    bool ok = out.put_long(n);
    for (int32_t i = 0; ok && i < n; ++i) {
        const LzwFile::TreeEntry& e = entries[i];
        ok = out.write(e.folder, sizeof e.folder) && out.write(e.name, sizeof e.name) &&
             out.put_long(e.offset) && out.put_long(e.size);
    }
    return ok;
}

// Makes each missing folder of a relative folder path ("A\\B\\").
bool make_folders(const std::string& folder) {
    for (size_t at = folder.find('\\'); at != std::string::npos; at = folder.find('\\', at + 1)) {
        std::string part = folder.substr(0, at);
        if (stat_kind(part.c_str()) == 2) continue;
        if (::mkdir(plat::resolve_path(part).c_str(), 0755) != 0) return false;
        plat::forget_path_cache();
    }
    return true;
}

}  // namespace

int LzwFile::count_files(const char* folder_prefix) {
    plat::forget_path_cache();
    std::vector<TreeFile> files;
    collect(folder_prefix ? folder_prefix : "", false, "", files);
    return int(files.size());
}

// The archive being written lies in the tree itself and is left out.
int LzwFile::pack_tree(const char* archive_name) {
    plat::forget_path_cache();
    std::vector<TreeFile> files;
    collect("", false, archive_name, files);
    set_entries(int32_t(files.size()));
    File out;
    out.create(archive_name);
    if (!write_entries(out, entries, entry_count)) return -1;
    for (int32_t i = 0; i < entry_count; ++i) {
        const TreeFile& f = files[size_t(i)];
        int32_t size = 0;
        uint8_t* data = read_whole((f.folder + f.name).c_str(), size, 0);
        if (!data) return -1;
        auto* packed = static_cast<uint8_t*>(mem.add(Lzw::max_compressed_bytes(size), source_tag, __LINE__));
        int32_t bytes = (lzw.compress(data, size, packed) + 7) / 8;
        fill(entries[i], f, out.tell(), bytes);
        bool ok = out.write(packed, uint32_t(bytes));
        mem.del(packed, source_tag, __LINE__);
        mem.del(data, source_tag, __LINE__);
        if (!ok) return -1;
        print_done(f);
    }
    out.seek(0, -1);
    if (!write_entries(out, entries, entry_count)) return -1;
    return entry_count;
}

int LzwFile::index_tree(const char* index_name) {
    plat::forget_path_cache();
    std::vector<TreeFile> files;
    collect("", true, index_name, files);
    set_entries(int32_t(files.size()));
    int32_t offset = 4 + tree_entry_size * entry_count;
    for (int32_t i = 0; i < entry_count; ++i) {
        const TreeFile& f = files[size_t(i)];
        struct stat st;
        ::stat(plat::resolve_path(f.folder + f.name).c_str(), &st);
        if (!compress_file((f.folder + f.name).c_str())) return -1;
        fill(entries[i], f, offset, int32_t(st.st_size));
        offset += int32_t(st.st_size);
        print_done(f);
    }
    File out;
    out.create(index_name);
    if (!write_entries(out, entries, entry_count)) return -1;
    out.close();
    return entry_count;
}

// Entry names come from the archive: each file must stay below the current
// folder, or it is skipped.
int LzwFile::unpack_tree(const char* archive_name) {
    if (!archive_name || stat_kind(archive_name) != 1) return 0;
    File in;
    in.open(archive_name);
    int32_t file_size = in.size();
    if (file_size < 4) return -1;
    int32_t n = in.get_long();
    if (n < 0 || 4 + int64_t(tree_entry_size) * n > file_size) return -1;
    set_entries(n);
    for (int32_t i = 0; i < n; ++i) {
        TreeEntry& e = entries[i];
        in.read(e.folder, sizeof e.folder);
        in.read(e.name, sizeof e.name);
        e.folder[sizeof e.folder - 1] = e.name[sizeof e.name - 1] = 0;
        e.offset = in.get_long();
        e.size = in.get_long();
    }
    int64_t at = 4 + int64_t(tree_entry_size) * n;
    for (int32_t i = 0; i < n; ++i) {
        const TreeEntry& e = entries[i];
        if (e.size < 0 || at + e.size > file_size) return -1;
        auto* packed = static_cast<uint8_t*>(mem.add_zeroed(uint32_t(e.size) + 5, source_tag, __LINE__));
        if (e.size) in.read(packed, uint32_t(e.size));
        at += e.size;
        uint8_t* data = nullptr;
        int32_t bytes = lzw.expand_to_block(packed, e.size, &data);
        mem.del(packed, source_tag, __LINE__);
        if (bytes < 0) {
            mem.del(data, source_tag, __LINE__);
            return -1;
        }
        std::string folder = e.folder, path = folder + e.name;
        bool confined = plat::is_confined_path(path) && e.name[0] && !std::strpbrk(e.name, "\\/") &&
                        (folder.empty() || folder.back() == '\\');
        int result = 1;
        if (!confined)
            std::printf("%s skipped\n", path.c_str());
        else if (!make_folders(folder))
            result = 0;
        else
            write_whole(path.c_str(), data, bytes);
        mem.del(data, source_tag, __LINE__);
        if (!result) return 0;
    }
    return 1;
}

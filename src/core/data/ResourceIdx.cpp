#include "core/data/ResourceIdx.h"

#include "core/memory/Err.h"
#include "core/memory/Mem.h"
#include "core/memory/SharedBuffer.h"
#include "platform/system/ByteOrder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

ResourceIndexed::~ResourceIndexed() {
    close();
}

void ResourceIndexed::fail(const char* reason) const {
    err.run("Damaged resource file %s (%s)", label, reason);
}

void ResourceIndexed::open(const char* name, int read_whole, int shared_mode) {
    close();
    std::snprintf(label, sizeof label, "%s", name);
    File::open(name);
    data = nullptr;
    capacity = 0;
    read_index(size());
    build_sorted();
    whole = read_whole ? 1 : 0;
    shared = shared_mode && !read_whole ? 1 : 0;
    if (whole) {
        int32_t bytes = index[count].offset - index[0].offset;
        data = static_cast<uint8_t*>(mem.add_zeroed(uint32_t(bytes) + 1, tag(), __LINE__));
        seek(index[0].offset, -1);
        if (bytes > 0 && !File::read(data, uint32_t(bytes))) fail("unreadable");
        File::close();
    } else if (shared) {
        if (!SharedBuffer::get()) err.run("No shared read buffer for %s", label);
        data = SharedBuffer::get();
    }
    last_read = -1;
    target = nullptr;
    target_size = 0;
    skip = 0;
    opened = 1;
}

// Count and index, checked against the file: offsets never go back and the
// last one is within the file, so every entry can be read whole.
void ResourceIndexed::read_index(int32_t file_size) {
    const int entry_bytes = name_bytes + 4;
    if (file_size < count_bytes) fail("no entry count");
    uint8_t head[4] = {};
    File::read(head, uint32_t(count_bytes));
    count = count_bytes == 2 ? le::get_i16(head) : le::get_i32(head);
    int64_t index_end = count_bytes + int64_t(entry_bytes) * (int64_t(count) + 1);
    if (count < 0 || index_end > file_size) fail("index past the end");
    uint32_t raw_size = uint32_t(index_end - count_bytes);
    auto* raw = static_cast<uint8_t*>(mem.add(raw_size, tag(), __LINE__));
    bool read_ok = File::read(raw, raw_size);
    index =
        static_cast<Entry*>(mem.add_zeroed(uint32_t(sizeof(Entry)) * uint32_t(count + 1), tag(), __LINE__));
    for (int32_t i = 0; i <= count; ++i) {
        const uint8_t* r = raw + int64_t(i) * entry_bytes;
        std::memcpy(index[i].name, r, size_t(name_bytes));
        index[i].name[name_bytes] = 0;
        index[i].offset = le::get_i32(r + name_bytes);
    }
    mem.del(raw, tag(), __LINE__);
    if (!read_ok) fail("index unreadable");
    if (index[0].offset < index_end) fail("data inside the index");
    for (int32_t i = 0; i < count; ++i)
        if (index[i + 1].offset < index[i].offset) fail("entry offsets out of order");
    if (index[count].offset > file_size) fail("entry past the end");
}

void ResourceIndexed::build_sorted() {
    sorted = static_cast<Entry*>(mem.add(uint32_t(sizeof(Entry)) * uint32_t(count + 1), tag(), __LINE__));
    for (int32_t i = 0; i < count; ++i) {
        sorted[i] = index[i];
        sorted[i].offset = i;
    }
    std::sort(sorted, sorted + count,
              [](const Entry& a, const Entry& b) { return std::strcmp(a.name, b.name) < 0; });
}

void ResourceIndexed::close() {
    if (sorted) mem.del(sorted, tag(), __LINE__);
    if (index) mem.del(index, tag(), __LINE__);
    if (data && !shared) mem.del(data, tag(), __LINE__);
    sorted = index = nullptr;
    data = nullptr;
    capacity = 0;
    shared = 0;
    whole = 0;
    File::close();
    opened = 0;
}

int ResourceIndexed::find(const char* name) const {
    if (!opened || count == 0 || !name) return 0;
    int lo = 0, hi = count - 1;
    while (hi - lo > 1) {
        int mid = (lo + hi) / 2;
        if (std::strcmp(sorted[mid].name, name) > 0)
            hi = mid;
        else
            lo = mid;
    }
    if (std::strcmp(sorted[lo].name, name) == 0) return sorted[lo].offset + 1;
    if (std::strcmp(sorted[hi].name, name) == 0) return sorted[hi].offset + 1;
    return 0;
}

const uint8_t* ResourceIndexed::read_by_number(int n) {
    if (!opened || n < 1 || n > count) return nullptr;
    int32_t offset = index[n - 1].offset;
    int32_t bytes = index[n].offset - offset;
    if (whole) {
        const uint8_t* entry = data + (offset - index[0].offset);
        if (!target) return entry;
        if (skip > bytes || uint32_t(bytes - skip) > target_size) return nullptr;
        std::memcpy(target, entry + skip, size_t(bytes - skip));
        return static_cast<uint8_t*>(target);
    }
    if (!target && !shared && last_read == n - 1) return data;
    seek(offset, -1);
    if (target) {
        if (skip > bytes) return nullptr;
        if (skip > 0) {
            seek(skip, 1);
            bytes -= skip;
        }
        if (target_size < uint32_t(bytes)) return nullptr;
        if (bytes > 0 && !File::read(target, uint32_t(bytes))) return nullptr;
        return static_cast<uint8_t*>(target);
    }
    if (shared) {
        if (uint32_t(bytes) > SharedBuffer::size) fail("entry larger than the shared read buffer");
        if (bytes > 0 && !File::read(data, uint32_t(bytes))) return nullptr;
        return data;
    }
    if (capacity < bytes || !data) {
        int32_t grown = std::max(bytes, int32_t(1));
        data = static_cast<uint8_t*>(data ? mem.resize(data, uint32_t(grown), tag(), __LINE__)
                                          : mem.add(uint32_t(grown), tag(), __LINE__));
        capacity = grown;
    }
    last_read = -1;
    if (bytes > 0 && !File::read(data, uint32_t(bytes))) return nullptr;
    last_read = n - 1;
    return data;
}

const uint8_t* ResourceIndexed::read_by_name(const char* name) {
    int n = find(name);
    return n ? read_by_number(n) : nullptr;
}

int ResourceIndexed::read_into(const char* name, void* buffer, uint32_t size, int32_t skip_bytes) {
    skip = std::max(skip_bytes, int32_t(0));
    int n = find(name);
    if (!n) return 0;
    target = buffer;
    target_size = size;
    const uint8_t* r = read_by_number(n);
    target = nullptr;
    target_size = 0;
    return r ? 1 : 0;
}

int32_t ResourceIndexed::get_size(int n) const {
    if (!opened || n < 1 || n > count) return 0;
    return index[n].offset - index[n - 1].offset;
}

int32_t ResourceIndexed::get_size_by_name(const char* name) const {
    return get_size(find(name));
}

File* ResourceIndexed::seek_by_number(int n, int32_t* size_out) {
    if (!opened || whole || n < 1 || n > count) return nullptr;
    seek(index[n - 1].offset, -1);
    if (size_out) *size_out = get_size(n);
    return this;
}

File* ResourceIndexed::seek_by_name(const char* name, int32_t* size_out) {
    int n = find(name);
    return n ? seek_by_number(n, size_out) : nullptr;
}

const ResourceIndexed::Entry* ResourceIndexed::get_entry(int n) const {
    if (!opened || n < 1 || n > count) return nullptr;
    return &index[n - 1];
}

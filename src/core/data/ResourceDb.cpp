#include "core/data/ResourceDb.h"

#include "core/data/Database.h"
#include "core/memory/Err.h"
#include "core/memory/Mem.h"
#include "core/memory/SharedBuffer.h"
#include "platform/system/ByteOrder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// The source name of this file's blocks in the allocator's reports.
constexpr const char* source_tag = "resdb";

ResourceDb::~ResourceDb() {
    close();
}

void ResourceDb::fail(const char* reason) const {
    err.run("Damaged resource file %s (%s)", label, reason);
}

void ResourceDb::open(const char* name, int read_whole, int shared_mode) {
    close();
    std::snprintf(label, sizeof label, "%s", name);
    index_table = nullptr;
    offset_position = 0;
    File::open(name);
    file_size = size();
    if (read_whole) {
        whole = 1;
        shared = 0;
        data = static_cast<uint8_t*>(mem.add_zeroed(uint32_t(file_size) + 1, source_tag, __LINE__));
        if (file_size > 0 && !File::read(data, uint32_t(file_size))) fail("unreadable");
        item_size = file_size;
        File::close();
    } else {
        shared = shared_mode ? 1 : 0;
        if (shared && !SharedBuffer::get()) err.run("No shared read buffer for %s", label);
        data = shared ? SharedBuffer::get() : nullptr;
    }
    opened = 1;
}

void ResourceDb::open_indexed(const char* name, Database* table, int32_t position, int shared_mode) {
    open(name, 0, shared_mode);
    index_table = table;
    offset_position = position;
}

void ResourceDb::close() {
    if (data && !shared) mem.del(data, source_tag, __LINE__);
    data = nullptr;
    capacity = 0;
    shared = 0;
    whole = 0;
    File::close();
    opened = 0;
}

// An item lies wholly inside the file, its size word included.
const uint8_t* ResourceDb::read_by_offset(int32_t offset) {
    if (!opened) return nullptr;
    if (offset < 0 || int64_t(offset) + 4 > file_size) fail("item offset past the end");
    if (!whole) return read_item(offset);
    int32_t bytes = le::get_i32(data + offset);
    if (bytes < 0 || int64_t(offset) + 4 + bytes > file_size) fail("item past the end");
    return data + offset + 4;
}

const uint8_t* ResourceDb::read_item(int32_t offset) {
    seek(offset, -1);
    uint8_t word[4];
    if (!File::read(word, 4)) return nullptr;
    int32_t bytes = le::get_i32(word);
    if (bytes < 0 || int64_t(offset) + 4 + bytes > file_size) fail("item past the end");
    if (shared && uint32_t(bytes) > SharedBuffer::size) fail("item larger than the shared read buffer");
    if (!shared && (bytes > capacity || !data)) {
        int32_t grown = bytes > 0 ? bytes : 1;
        data = static_cast<uint8_t*>(data ? mem.resize(data, uint32_t(grown), source_tag, __LINE__)
                                          : mem.add(uint32_t(grown), source_tag, __LINE__));
        capacity = grown;
    }
    item_size = bytes;
    if (bytes > 0 && !File::read(data, uint32_t(bytes))) return nullptr;
    return data;
}

// No item when the first `blank_bytes` bytes at the offset position (as far
// as the record holds them, at least the 4 offset bytes) are blanks.
bool ResourceDb::get_record_offset(const uint8_t* record, int32_t& offset, int blank_bytes) const {
    const int32_t length = index_table->get_rec_length();
    if (!record || offset_position < 0 || offset_position + 4 > length) return false;
    const uint8_t* p = record + offset_position;
    const int32_t tested = std::min<int32_t>(blank_bytes, length - offset_position);
    if (std::all_of(p, p + tested, [](uint8_t b) { return b == ' '; })) return false;
    offset = le::get_i32(p);
    return true;
}

const uint8_t* ResourceDb::read_by_record(int32_t n) {
    if (!opened || whole || !index_table) return nullptr;
    int32_t offset;
    if (!get_record_offset(index_table->read(n), offset, 4)) return nullptr;
    return read_by_offset(offset);
}

File* ResourceDb::seek_current_item() {
    if (!opened || whole || !index_table) return nullptr;
    int32_t offset;
    if (!get_record_offset(index_table->read(0), offset, 8)) return nullptr;
    if (offset < 0 || int64_t(offset) + 4 > file_size) fail("item offset past the end");
    seek(offset + 4, -1);
    return this;
}

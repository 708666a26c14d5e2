#include "core/memory/DynArrayB.h"

#include <cstring>
#include <vector>

#include "core/memory/File.h"
#include "core/memory/Mem.h"
#include "platform/system/ByteOrder.h"

DynArrayB::DynArrayB(int record_size_, int step_, int number_, int initial_capacity)
    : DynArray(record_size_, step_, initial_capacity), number(number_) {
    (void)flag;
}

DynArrayB::~DynArrayB() {
    if (free_list) mem.del(free_list, __FILE__, __LINE__);
}

int DynArrayB::get_free(int i) const {
    if (i < 1 || i > free_count) return 0;
    int32_t n;
    std::memcpy(&n, free_slot(i - 1), sizeof n);
    return n;
}

bool DynArrayB::record_is_empty(int n) const {
    const uint8_t* rec = slot(n);
    for (int i = 0; i < record_size; ++i)
        if (rec[i]) return false;
    return true;
}

void DynArrayB::add(const void* record) {
    if (free_count >= 1) {
        current = get_free(free_count);
        --free_count;
    } else {
        ++count;
        current = count;
    }
    grow_to_fit();
    store(current, record);
}

void DynArrayB::remove(int n) {
    if (n < 0) n = current;
    if (n < 1 || n > count) return;
    if (free_count + 1 > free_capacity) {
        free_list = static_cast<uint8_t*>(
            mem.resize(free_list, static_cast<uint32_t>(free_capacity + step) * free_entry_bytes, __FILE__,
                       __LINE__, Mem::type_array));
        free_capacity += step;
    }
    uint8_t* entry = reinterpret_cast<uint8_t*>(free_slot(free_count));
    le::put_u32(entry, n);
    le::put_u32(entry + 4, 0);
    ++free_count;
    std::memset(slot(n), 0, static_cast<size_t>(record_size));
}

void DynArrayB::clear() {
    DynArray::clear(true);
    free_count = 0;
}

int DynArrayB::get_live_index(int n) const {
    int below = 0;
    for (int i = 1; i <= free_count; ++i)
        if (get_free(i) < n) ++below;
    return n - below;
}

int DynArrayB::write_free_list(File* file) const {
    if (!file->put_long(free_count)) return 0;
    if (free_count <= 0) return 1;
    std::vector<uint8_t> bytes(static_cast<size_t>(free_count) * free_entry_bytes);
    for (int i = 0; i < free_count; ++i) {
        le::put_u32(&bytes[i * free_entry_bytes], get_free(i + 1));
        le::put_u32(&bytes[i * free_entry_bytes + 4], 0);
    }
    return file->write(bytes.data(), static_cast<uint32_t>(bytes.size())) ? 1 : 0;
}

int DynArrayB::read_free_list(File* file) {
    int32_t stored = file->get_long();
    int64_t left = int64_t{file->size()} - file->tell();
    if (stored < 0 || stored > count || int64_t{stored} * free_entry_bytes > left) return 0;
    if (stored == 0) {
        if (free_list) mem.del(free_list, __FILE__, __LINE__);
        free_list = nullptr;
        free_capacity = free_count = 0;
        return 1;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(stored) * free_entry_bytes);
    if (!file->read(bytes.data(), static_cast<uint32_t>(bytes.size()))) return 0;
    // Each number names a distinct, empty record of this array.
    std::vector<bool> seen(static_cast<size_t>(count) + 1);
    for (int i = 0; i < stored; ++i) {
        int32_t n = le::get_i32(&bytes[i * free_entry_bytes]);
        if (n < 1 || n > count || seen[n] || !record_is_empty(n)) return 0;
        seen[n] = true;
    }
    free_list = static_cast<uint8_t*>(
        mem.resize(free_list, static_cast<uint32_t>(bytes.size()), __FILE__, __LINE__, Mem::type_array));
    std::memcpy(free_list, bytes.data(), bytes.size());
    free_capacity = free_count = stored;
    return 1;
}

int DynArrayB::write(File* file) const {
    return DynArray::write(file) && write_free_list(file) ? 1 : 0;
}

int DynArrayB::read(File* file) {
    // A refused or broken free list must not name records of another array.
    if (!DynArray::read(file) || !read_free_list(file)) {
        free_count = 0;
        return 0;
    }
    go_first();
    return 1;
}

int DynArrayB::write_objects(File* file, int object_size) const {
    if (!file->put_long(count)) return 0;
    for (int n = 1; n <= count; ++n) {
        const void* object = get_ptr(n);
        if (!object) {
            if (!file->put_short(0)) return 0;
            continue;
        }
        if (!file->put_short(1) || !file->write(object, static_cast<uint32_t>(object_size))) return 0;
    }
    return write_free_list(file);
}

int DynArrayB::read_objects(File* file, int object_size, Create create) {
    int32_t stored = file->get_long();
    int64_t left = int64_t{file->size()} - file->tell();
    if (stored < 0 || int64_t{stored} * 2 > left) return 0;
    for (int32_t i = 0; i < stored; ++i) {
        if (file->get_short()) {
            void* object = create();
            if (!object || !file->read(object, static_cast<uint32_t>(object_size))) return 0;
        } else {
            add_zeroed(1);
        }
    }
    for (int n = count; n >= 1; --n)
        if (!get_ptr(n)) remove(n);
    return read_free_list(file);
}

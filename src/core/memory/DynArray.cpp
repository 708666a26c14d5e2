#include "core/memory/DynArray.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/memory/Mem.h"
#include "platform/system/ByteOrder.h"

namespace {

// Room beyond the stored records, and growth step, that a header from a file
// may ask for.
constexpr int64_t max_spare_bytes = 16 << 20;

const void* load_pointer(const uint8_t* p) {
    const void* v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// A text key matches a field that starts with it and ends there or goes on
// with a blank (fields padded with blanks). `room` bounds the field.
bool text_matches(const char* key, const char* field, size_t room) {
    if (key == field) return true;
    if (!key || !field) return false;
    size_t n = std::strlen(key);
    if (n > room) return false;
    if (std::memcmp(key, field, n) != 0) return false;
    return n == room || field[n] == 0 || field[n] == ' ';
}

}  // namespace

DynArray::DynArray(int record_size_, int step_, int initial_capacity)
    : capacity(initial_capacity > 0 ? initial_capacity : step_),
      step(step_ > 0 ? step_ : 1),
      record_size(record_size_) {
    if (capacity < 1) capacity = step;
    data = static_cast<uint8_t*>(mem.add(static_cast<uint32_t>(capacity) * static_cast<uint32_t>(record_size),
                                         __FILE__, __LINE__, Mem::type_array));
}

DynArray::~DynArray() {
    if (data) mem.del(data, __FILE__, __LINE__);
    data = nullptr;
}

void DynArray::clear(bool shrink) {
    count = 0;
    current = 0;
    if (shrink && capacity != step) resize_buffer(step);
}

void DynArray::resize_buffer(int records) {
    // A buffer the allocator's 32-bit sizes cannot hold is out of memory,
    // never a wrapped, smaller block.
    const uint64_t bytes = uint64_t(uint32_t(records)) * uint64_t(uint32_t(record_size));
    if (records < 0 || bytes > UINT32_MAX) err.mem();
    data = static_cast<uint8_t*>(
        mem.resize(data, static_cast<uint32_t>(bytes), __FILE__, __LINE__, Mem::type_array));
    capacity = records;
}

void DynArray::read_current(void* out) const {
    if (out && current >= 1 && current <= count) std::memcpy(out, slot(current), record_size);
}

void DynArray::go_to(int n) {
    if (n >= 1 && n <= count) current = n;
}

int DynArray::next() {
    if (current >= count) return 0;
    ++current;
    return 1;
}

void DynArray::store(int n, const void* record) {
    if (record)
        std::memcpy(slot(n), record, record_size);
    else if (record_size > 0)
        slot(n)[0] = 0;
}

void DynArray::grow_to_fit() {
    if (count > capacity) resize_buffer(capacity + step);
}

void DynArray::add(const void* record) {
    ++count;
    current = count;
    grow_to_fit();
    store(count, record);
}

void DynArray::add_zeroed(int records) {
    if (records < 1) return;
    current = count + 1;
    count += records;
    if (count > capacity) resize_buffer(count + step);
    std::memset(slot(current), 0, static_cast<size_t>(records) * record_size);
}

void DynArray::add_unique(const void* record) {
    if (!find(record)) add(record);
}

void DynArray::insert(const void* record) {
    if (current < 1 || current > count) {
        add(record);
        return;
    }
    insert_at(current, record);
}

void DynArray::insert_at(int n, const void* record) {
    if (count == 0 || n > count) {
        add(record);
        return;
    }
    if (n < 1) n = 1;
    ++count;
    grow_to_fit();
    std::memmove(slot(n + 1), slot(n), static_cast<size_t>(count - n) * record_size);
    store(n, record);
}

void DynArray::update(const void* record, int n) {
    if (n < 0) n = current;
    if (n < 1 || n > count) return;
    store(n, record);
}

void DynArray::remove(int n) {
    if (n < 0) n = current;
    if (n < 1 || n > count) return;
    std::memmove(slot(n), slot(n + 1), static_cast<size_t>(count - n) * record_size);
    --count;
    if (current > count) current = count;
    if (count < capacity - 2 * step) resize_buffer(capacity - step);
}

void DynArray::free_record_pointers(void* record, const int32_t* offsets) {
    uint8_t* rec = static_cast<uint8_t*>(record);
    for (int32_t i = 1; i <= offsets[0]; ++i) {
        void* p = const_cast<void*>(load_pointer(rec + offsets[i]));
        if (p) mem.del(p, __FILE__, __LINE__);
    }
}

void DynArray::clear_free(const int32_t* offsets) {
    for (int n = 1; n <= count; ++n) free_record_pointers(slot(n), offsets);
    count = 0;
    current = 0;
    resize_buffer(step);
}

int DynArray::find(const void* record) {
    if (!record) return current = 0;
    for (int n = 1; n <= count; ++n)
        if (std::memcmp(slot(n), record, record_size) == 0) return current = n;
    return current = 0;
}

bool DynArray::key_matches(const uint8_t* rec, const void* key, int offset, char type) const {
    if (offset < 0 || offset >= record_size) return false;
    const uint8_t* field = rec + offset;
    size_t room = static_cast<size_t>(record_size - offset);
    switch (type) {
        case 'C':
            return text_matches(static_cast<const char*>(key), reinterpret_cast<const char*>(field), room);
        case 'P': {
            if (room < sizeof(void*)) return false;
            const char* text = static_cast<const char*>(load_pointer(field));
            return text_matches(static_cast<const char*>(key), text, text ? std::strlen(text) + 1 : 0);
        }
        case 'c':
            return *static_cast<const char*>(key) == static_cast<char>(*field);
        case 'd': {
            if (room < sizeof(double)) return false;
            double v;
            std::memcpy(&v, field, sizeof v);
            return v == *static_cast<const double*>(key);
        }
        case 'i': {
            if (room < 4) return false;
            int32_t v;
            std::memcpy(&v, field, sizeof v);
            return v == *static_cast<const int32_t*>(key);
        }
        default:
            return false;
    }
}

int DynArray::find_key(const void* key, int offset, char type, bool keep_position) {
    for (int n = 1; n <= count; ++n) {
        if (key_matches(slot(n), key, offset, type)) {
            if (!keep_position) current = n;
            return n;
        }
    }
    current = 0;
    return 0;
}

bool DynArray::match_key(const void* key, int offset, char type) const {
    return current >= 1 && current <= count && key_matches(slot(current), key, offset, type);
}

void DynArray::set_sort_key(int offset, int type) {
    sort_offset = offset;
    sort_type = static_cast<uint8_t>(type);
}

// Three-way compare of the sort keys of two records.
int DynArray::compare_sort_key(const void* a, const void* b) const {
    const uint8_t* ka = static_cast<const uint8_t*>(a) + sort_offset;
    const uint8_t* kb = static_cast<const uint8_t*>(b) + sort_offset;
    size_t room = static_cast<size_t>(record_size - sort_offset);
    auto three_way = [](auto x, auto y) { return x < y ? -1 : x > y ? 1 : 0; };
    switch (sort_type) {
        case 1:
            return three_way(le::get_i32(ka), le::get_i32(kb));
        case 2:
            return three_way(le::get_i16(ka), le::get_i16(kb));
        case 3:
            return three_way(static_cast<int8_t>(ka[0]), static_cast<int8_t>(kb[0]));
        case 4: {
            const char* ta = static_cast<const char*>(load_pointer(ka));
            const char* tb = static_cast<const char*>(load_pointer(kb));
            return std::strcmp(ta ? ta : "", tb ? tb : "");
        }
        case 5:
            return std::strncmp(reinterpret_cast<const char*>(ka), reinterpret_cast<const char*>(kb), room);
        default:
            return 0;
    }
}

int DynArray::add_sorted(const void* record) {
    static const int key_width[] = {0, 4, 2, 1, sizeof(void*), 1};
    bool usable = sort_type >= 1 && sort_type <= 5 && sort_offset >= 0 &&
                  sort_offset + key_width[sort_type] <= record_size && record;
    if (!usable) {
        add(record);
        return count;
    }
    for (int n = count; n >= 1; --n) {
        if (compare_sort_key(slot(n), record) <= 0) {
            insert_at(n + 1, record);
            return n + 1;
        }
    }
    insert_at(1, record);
    return 1;
}

int DynArray::add_sorted_by(const void* record, Compare compare) {
    if (count == 0) {
        add(record);
        return current;
    }
    go_first();
    int c = compare(record, slot(1));
    if (c == 0) return 0;
    if (c < 0) {
        insert(record);
        return 1;
    }
    go_last();
    c = compare(record, slot(count));
    if (c == 0) return 0;
    if (c > 0) {
        add(record);
        return count;
    }
    int low = 1, high = count;
    while (high - low > 1) {
        int middle = (low + high) / 2;
        go_to(middle);
        c = compare(record, slot(middle));
        if (c == 0) return 0;
        if (c < 0)
            high = middle;
        else
            low = middle;
    }
    go_to(high);
    insert(record);
    return high;
}

void DynArray::sort(Compare compare) {
    if (count > 1) std::qsort(data, static_cast<size_t>(count), static_cast<size_t>(record_size), compare);
}

int DynArray::write(File* file) const {
    uint8_t header[header_bytes];
    le::put_u32(header + 0, capacity);
    le::put_u32(header + 4, step);
    le::put_u32(header + 8, current);
    le::put_u32(header + 12, count);
    le::put_u32(header + 16, record_size);
    le::put_u32(header + 20, sort_offset);
    header[24] = sort_type;
    le::put_u32(header + 25, 0);  // the data pointer slot; never read back
    if (!file->write(header, header_bytes)) return 0;
    if (count > 0 && !file->write(data, static_cast<uint32_t>(count) * static_cast<uint32_t>(record_size)))
        return 0;
    return 1;
}

int DynArray::write_ids(File& file, const std::vector<int16_t>& ids, int step) {
    DynArray list(int(sizeof(int16_t)), step);
    for (const int16_t id : ids) list.add(&id);
    return list.write(file);
}

int DynArray::read_ids(File& file, std::vector<int16_t>& ids, int step) {
    DynArray list(int(sizeof(int16_t)), step);
    if (!list.read_keeping_position(&file)) return 0;
    std::vector<int16_t> read(static_cast<size_t>(list.size()));
    for (int n = 1; n <= list.size(); ++n) std::memcpy(&read[size_t(n) - 1], list.get(n), sizeof(int16_t));
    ids = std::move(read);
    return 1;
}

int DynArray::read_keeping_position(File* file) {
    const int32_t at = file->tell();
    uint8_t header[header_bytes];
    if (!file->read_strict(header, header_bytes)) return 0;
    file->seek(at, -1);
    if (!read(file)) return 0;
    go_to(le::get_i32(header + 8));
    return 1;
}

int DynArray::read(File* file) {
    uint8_t header[header_bytes];
    if (!file->read_strict(header, header_bytes)) return 0;
    int32_t new_capacity = le::get_i32(header + 0);
    int32_t new_step = le::get_i32(header + 4);
    int32_t new_count = le::get_i32(header + 12);
    int32_t new_record_size = le::get_i32(header + 16);
    int32_t new_sort_offset = le::get_i32(header + 20);

    int64_t left = int64_t{file->size()} - file->tell();
    int64_t stored = int64_t{new_count} * record_size;
    int64_t buffer = int64_t{new_capacity} * record_size;
    if (new_record_size != record_size || new_step <= 0 || new_count < 0 || new_capacity < new_count ||
        new_sort_offset < -1 || new_sort_offset >= record_size || stored > left || buffer > INT32_MAX ||
        buffer > stored + max_spare_bytes || int64_t{new_step} * record_size > max_spare_bytes)
        return 0;
    // Pointers in records from a file point nowhere: a file may not make an
    // array follow them as sort keys unless its owner already does.
    if (header[24] == 4 && sort_type != 4) return 0;

    capacity = new_capacity;
    step = new_step;
    count = new_count;
    sort_offset = new_sort_offset;
    sort_type = header[24];
    resize_buffer(capacity);
    if (count > 0 && !file->read(data, static_cast<uint32_t>(stored))) {
        count = 0;
        current = 0;
        return 0;
    }
    go_first();
    return 1;
}

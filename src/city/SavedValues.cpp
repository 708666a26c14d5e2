#include "city/SavedValues.h"

#include <vector>

#include "core/memory/File.h"
#include "core/memory/Mem.h"
#include "platform/system/ByteOrder.h"

namespace saved_values {

namespace {

bool fits(File& file, int64_t bytes) {
    // The chunk's length word comes first.
    return bytes >= 0 && bytes + 2 <= int64_t{file.size()} - file.tell();
}

}  // namespace

int write_shorts(File& file, const int16_t* values, int count) {
    std::vector<uint8_t> bytes(size_t(count) * 2);
    for (int i = 0; i < count; ++i) le::put_u16(&bytes[size_t(i) * 2], uint16_t(values[i]));
    return file.write(bytes.data(), uint32_t(bytes.size())) ? 1 : 0;
}

int16_t* read_shorts(File& file, int32_t count, const char* source) {
    if (count < 0 || !fits(file, int64_t{count} * 2)) return nullptr;
    std::vector<uint8_t> bytes(size_t(count) * 2 + 1);
    if (!file.read_strict(bytes.data(), uint32_t(count) * 2)) return nullptr;
    auto* values = static_cast<int16_t*>(mem.add_zeroed(uint32_t(count) * 2 + 2, source, __LINE__));
    for (int i = 0; i < count; ++i) values[i] = le::get_i16(&bytes[size_t(i) * 2]);
    return values;
}

int write_longs(File& file, const int32_t* values, int count) {
    std::vector<uint8_t> bytes(size_t(count) * 4);
    for (int i = 0; i < count; ++i) le::put_u32(&bytes[size_t(i) * 4], uint32_t(values[i]));
    return file.write(bytes.data(), uint32_t(bytes.size())) ? 1 : 0;
}

int32_t* read_longs(File& file, int32_t count, int32_t capacity, const char* source) {
    if (count < 0 || capacity < count || !fits(file, int64_t{count} * 4)) return nullptr;
    // A capacity no bigger than the cars a tile could ever hold.
    if (capacity > 65536) return nullptr;
    std::vector<uint8_t> bytes(size_t(count) * 4 + 1);
    if (count > 0 && !file.read_strict(bytes.data(), uint32_t(count) * 4)) return nullptr;
    auto* values = static_cast<int32_t*>(mem.add_zeroed(uint32_t(capacity) * 4 + 4, source, __LINE__));
    for (int i = 0; i < count; ++i) values[i] = le::get_i32(&bytes[size_t(i) * 4]);
    return values;
}

}  // namespace saved_values

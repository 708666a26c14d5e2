#include "save/SaveCodec.h"

#include <cstring>
#include <utility>
#include <vector>

#include "platform/system/ByteOrder.h"

int64_t SaveCodec::bytes_left(File& f) {
    const int64_t size = f.size(), at = f.tell();
    return size >= 0 && at >= 0 && size > at ? size - at : 0;
}

int SaveCodec::read_chunk(File& f, void* place, uint32_t n) {
    return f.read_strict(place, n);
}

int SaveCodec::read_long(File& f, int32_t& v) {
    if (bytes_left(f) < 4) return 0;
    v = f.get_long();
    return 1;
}

int SaveCodec::read_short(File& f, int16_t& v) {
    if (bytes_left(f) < 2) return 0;
    v = f.get_short();
    return 1;
}

int SaveCodec::write_marker(File& f) {
    return write_value(f, marker);
}

int SaveCodec::read_marker(File& f) {
    int32_t v = 0;
    return read_value(f, v) && v == marker ? 1 : 0;
}

int SaveCodec::write_text(File& f, const char* text) {
    const std::string s = text ? text : "";
    return f.put_long(int32_t(s.size() + 1)) && f.write(s.c_str(), uint32_t(s.size() + 1)) ? 1 : 0;
}

int SaveCodec::read_text(File& f, std::string& out) {
    int32_t length = 0;
    if (!read_long(f, length) || length < 1 || length > max_text + 1) return 0;
    std::vector<char> bytes(static_cast<size_t>(length));
    if (!read_chunk(f, bytes.data(), uint32_t(length))) return 0;
    bytes.back() = 0;
    out = bytes.data();
    return 1;
}

int SaveCodec::read_text(File& f, char* out, uint32_t size) {
    std::string s;
    if (size == 0 || !read_text(f, s)) return 0;
    const size_t n = s.size() < size - 1 ? s.size() : size - 1;
    s.copy(out, n);
    out[n] = 0;
    return 1;
}

int SaveCodec::read_dump(File& f, DynArray& array) {
    // The stored current position is kept, as the rest of the header is.
    return array.read_keeping_position(&f);
}

int SaveCodec::write_id_dump(File& f, const std::vector<int16_t>& ids, int growth) {
    return DynArray::write_ids(f, ids, growth);
}

int SaveCodec::read_id_dump(File& f, std::vector<int16_t>& ids, int growth) {
    return DynArray::read_ids(f, ids, growth);
}

#include "core/Lzw.h"

#include "core/File.h"
#include "core/Mem.h"
#include "platform/Path.h"

#include <sys/stat.h>

#include <cstring>
#include <string>

namespace {

uint32_t load_le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void store_le32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

}  // namespace

uint32_t BitBuffer::read_bits(int n) {
    uint32_t byte = position >> 3;
    uint32_t word;
    if (byte + 4 <= size) {
        word = load_le32(data + byte);
    } else {
        uint8_t tail[4] = {};
        for (uint32_t i = 0; i < 4 && byte + i < size; ++i) tail[i] = data[byte + i];
        word = load_le32(tail);
    }
    if (uint64_t(position) + n > uint64_t(size) * 8) overrun = true;
    uint32_t value = (word >> (position & 7)) & ((1u << n) - 1);
    position += n;
    return value;
}

void BitBuffer::write_bits(uint32_t value, int n) {
    uint8_t* p = data + (position >> 3);
    uint32_t shift = position & 7;
    uint32_t word = load_le32(p) & ((1u << shift) - 1);
    store_le32(p, word | (value & 0xFFFF) << shift);
    position += n;
}

Lzw::~Lzw() {
    if (table) mem_del(table);
    if (stack) mem_del(stack);
}

void Lzw::alloc_tables() {
    if (!table) table = static_cast<Slot*>(mem_add(table_size * sizeof(Slot)));
    if (!stack) stack = static_cast<uint8_t*>(mem_add(table_size));
}

void Lzw::reset() {
    next_code = code_first;
    code_width = min_width;
    width_limit = 511;
}

int Lzw::find_slot(int prefix, int character) const {
    int index = ((character << 7) ^ prefix) & 0xFFFF;
    int step = index == 0 ? 1 : table_size - index;
    for (;;) {
        const Slot& s = table[index];
        if (s.code == -1 || (s.prefix == prefix && s.character == character)) return index;
        index = index >= step ? index - step : index + table_size - step;
    }
}

template <class Stream>
int32_t Lzw::encode(const uint8_t* source, int32_t length, Stream& out) {
    alloc_tables();
    auto restart = [&] {
        for (int i = 0; i < table_size; ++i) table[i].code = -1;
        reset();
    };
    restart();
    int current = length > 0 ? int(source[0]) : int(code_end);
    for (int32_t i = 1; i < length; ++i) {
        int c = source[i];
        int index = find_slot(current, c);
        if (table[index].code != -1) {
            current = table[index].code;
            continue;
        }
        table[index] = {int16_t(next_code), uint16_t(current), uint8_t(c)};
        ++next_code;
        out.write_bits(current, code_width);
        current = c;
        if (next_code > 32767) {
            out.write_bits(code_reset, code_width);
            restart();
        } else if (next_code > width_limit) {
            out.write_bits(code_widen, code_width);
            ++code_width;
            width_limit = width_limit * 2 + 1;
        }
    }
    out.write_bits(current, code_width);
    out.write_bits(code_end, code_width);
    return int32_t(out.get_position());
}

int32_t Lzw::get_compressed_size(const void* source, int32_t length) {
    BitCounter counter;
    return encode(static_cast<const uint8_t*>(source), length, counter);
}

int32_t Lzw::compress(const void* source, int32_t length, void* destination) {
    // The writer touches whole words; the caller's buffer has the spare bytes.
    BitBuffer out(static_cast<uint8_t*>(destination), UINT32_MAX);
    return encode(static_cast<const uint8_t*>(source), length, out);
}

int32_t Lzw::expand(const void* source, int32_t length, void* destination, int32_t destination_size) {
    if (length < 0) return -1;
    alloc_tables();
    BitBuffer in(static_cast<uint8_t*>(const_cast<void*>(source)), uint32_t(length));
    uint8_t* out = static_cast<uint8_t*>(destination);
    const int64_t limit = out ? destination_size : INT32_MAX;
    int64_t produced = 0;

    for (;;) {  // one pass per table reset
        reset();
        int code = int(in.read_bits(code_width));
        if (in.has_overrun() || code > code_end) return -1;
        if (code == code_end) return int32_t(produced);
        if (produced + 1 > limit) return -1;
        if (out) out[produced] = uint8_t(code);
        ++produced;
        int previous = code;
        int first = code;
        for (;;) {
            code = int(in.read_bits(code_width));
            if (in.has_overrun()) return -1;
            if (code == code_end) return int32_t(produced);
            if (code == code_reset) break;
            if (code == code_widen) {
                if (++code_width > max_width) return -1;
                continue;
            }
            if (code > next_code || next_code >= table_size) return -1;
            uint8_t* sp = stack;
            int c = code;
            if (code == next_code) {
                *sp++ = uint8_t(first);
                c = previous;
            }
            while (c > 255) {
                *sp++ = table[c].character;
                c = table[c].prefix;
            }
            *sp++ = uint8_t(c);
            first = c;
            int64_t n = sp - stack;
            if (produced + n > limit) return -1;
            if (out) {
                uint8_t* o = out + produced;
                while (sp > stack) *o++ = *--sp;
            }
            produced += n;
            table[next_code].prefix = uint16_t(previous);
            table[next_code].character = uint8_t(first);
            ++next_code;
            previous = code;
        }
    }
}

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
    auto* data = static_cast<uint8_t*>(mem_add(uint32_t(size) + pad));
    std::memset(data, 0, uint32_t(size) + pad);
    if (!f.read(data, uint32_t(size))) {
        mem_del(data);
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
    int32_t size = 0;
    uint8_t* data = read_whole(file_name, size, 0);
    if (!data) return 0;
    int32_t bits = lzw.get_compressed_size(data, size);
    int32_t bytes = (bits + 7) / 8;
    auto* packed = static_cast<uint8_t*>(mem_add_zeroed(uint32_t(bytes) + 7));
    lzw.compress(data, size, packed);
    int ok = write_whole((std::string(file_name) + ".lzw").c_str(), packed, bytes);
    mem_del(packed);
    mem_del(data);
    return ok;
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
    int32_t n = lzw.expand(packed, size, nullptr);
    int ok = 0;
    if (n >= 0) {
        auto* data = static_cast<uint8_t*>(mem_add(uint32_t(n) + 5));
        if (lzw.expand(packed, size, data, n) == n) ok = write_whole(target.c_str(), data, n);
        mem_del(data);
    }
    mem_del(packed);
    return ok;
}

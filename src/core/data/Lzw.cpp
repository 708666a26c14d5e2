#include "core/data/Lzw.h"

#include "core/memory/Mem.h"
#include "platform/system/ByteOrder.h"

#include <cstring>
#include <string>

// The source name of this file's blocks in the allocator's reports.
namespace {
constexpr const char* source_tag = "lzw";
}  // namespace

namespace {

// The packing writer: bits gather in a 64-bit word that is stored 32 bits
// at a time. The bytes are those the word-wise `BitBuffer` writes.
class PackWriter {
  public:
    explicit PackWriter(uint8_t* out) : out(out) {}
    void write_bits(uint32_t value, int n) {
        bits |= uint64_t(value) << count;
        count += n;
        if (count >= 32) {
            le::put_u32(out, uint32_t(bits));
            out += 4;
            bits >>= 32;
            count -= 32;
            position += 32;
        }
    }
    uint32_t get_position() const { return position + uint32_t(count); }
    void flush() {
        for (int i = 0; i < count; i += 8) *out++ = uint8_t(bits >> i);
    }

  private:
    uint8_t* out;
    uint64_t bits = 0;
    int count = 0;
    uint32_t position = 0;
};

}  // namespace

uint32_t BitBuffer::read_bits(int n) {
    uint32_t byte = position >> 3;
    uint32_t word;
    if (byte + 4 <= size) {
        word = le::get_u32(data + byte);
    } else {
        uint8_t tail[4] = {};
        for (uint32_t i = 0; i < 4 && byte + i < size; ++i) tail[i] = data[byte + i];
        word = le::get_u32(tail);
    }
    if (uint64_t(position) + n > uint64_t(size) * 8) overrun = true;
    uint32_t value = (word >> (position & 7)) & ((1u << n) - 1);
    position += n;
    return value;
}

void BitBuffer::write_bits(uint32_t value, int n) {
    uint8_t* p = data + (position >> 3);
    uint32_t shift = position & 7;
    uint32_t word = le::get_u32(p) & ((1u << shift) - 1);
    le::put_u32(p, word | (value & 0xFFFF) << shift);
    position += n;
}

Lzw::~Lzw() {
    if (table) mem.del(table, source_tag, __LINE__);
    if (stack) mem.del(stack, source_tag, __LINE__);
    if (hash_keys) mem.del(hash_keys, source_tag, __LINE__);
    if (hash_codes) mem.del(hash_codes, source_tag, __LINE__);
}

void Lzw::alloc_encoder() {
    if (!hash_keys)
        hash_keys = static_cast<uint32_t*>(mem.add(hash_size * sizeof(uint32_t), source_tag, __LINE__));
    if (!hash_codes)
        hash_codes = static_cast<uint16_t*>(mem.add(hash_size * sizeof(uint16_t), source_tag, __LINE__));
}

void Lzw::alloc_tables() {
    if (!table) table = static_cast<Slot*>(mem.add(table_size * sizeof(Slot), source_tag, __LINE__));
    if (!stack) stack = static_cast<uint8_t*>(mem.add(table_size, source_tag, __LINE__));
}

void Lzw::reset() {
    next_code = code_first;
    code_width = min_width;
    width_limit = 511;
}

template <class Stream>
int32_t Lzw::encode(const uint8_t* source, int32_t length, Stream& out) {
    alloc_encoder();
    uint32_t* keys = hash_keys;
    uint16_t* codes = hash_codes;
    auto restart = [&] {
        std::memset(keys, 0, hash_size * sizeof(uint32_t));
        reset();
    };
    restart();
    uint32_t current = length > 0 ? source[0] : uint32_t(code_end);
    for (int32_t i = 1; i < length; ++i) {
        uint32_t c = source[i];
        uint32_t key = (current << 8 | c) + 1;  // 0 marks an empty slot
        uint32_t h = (key * 0x9E3779B1u) >> 16;
        uint32_t k;
        while ((k = keys[h]) != key && k != 0) h = (h + 1) & (hash_size - 1);
        if (k == key) {
            current = codes[h];
            continue;
        }
        keys[h] = key;
        codes[h] = next_code;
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
    PackWriter out(static_cast<uint8_t*>(destination));
    int32_t bits = encode(static_cast<const uint8_t*>(source), length, out);
    out.flush();
    return bits;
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

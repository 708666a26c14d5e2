#include "core/data/Lzw.h"

#include "core/memory/Mem.h"
#include "platform/system/ByteOrder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

// The source name of this file's blocks in the allocator's reports.
namespace {
constexpr const char* source_tag = "lzw";
}  // namespace

namespace {

// The packing writer: bits gather in a 64-bit word that is stored 32 bits
// at a time. The bytes are those the word-wise `BitBuffer` writes. Streamed,
// it hands each full buffer to `Lzw::Streams::write`.
template <bool streamed>
class PackWriter {
  public:
    static constexpr int32_t buffer_size = 1 << 16;

    explicit PackWriter(uint8_t* out) : out(out) {}
    explicit PackWriter(Lzw::Streams* io) : out(buffer), limit(buffer + buffer_size - 8), io(io) {}
    void write_bits(uint32_t value, int n) {
        bits |= uint64_t(value) << count;
        count += n;
        if (count >= 32) {
            le::put_u32(out, uint32_t(bits));
            out += 4;
            bits >>= 32;
            count -= 32;
            position += 32;
            if constexpr (streamed)
                if (out >= limit) drain();
        }
    }
    uint32_t get_position() const { return position + uint32_t(count); }
    // The last bits; false when a streamed write failed.
    bool flush() {
        for (int i = 0; i < count; i += 8) *out++ = uint8_t(bits >> i);
        if constexpr (streamed) drain();
        return !failed;
    }

  private:
    void drain() {
        if (!failed && out > buffer && !io->write(buffer, int32_t(out - buffer))) failed = true;
        out = buffer;
    }

    uint8_t* out;
    uint64_t bits = 0;
    int count = 0;
    uint32_t position = 0;
    uint8_t buffer[streamed ? buffer_size : 1];
    uint8_t* limit = nullptr;
    Lzw::Streams* io = nullptr;
    bool failed = false;
};

// Source bytes for the encoder: a buffer, or chunks read in turn.
struct MemorySource {
    const uint8_t* p;
    const uint8_t* end;
    bool refill() { return false; }
};

struct StreamSource {
    static constexpr int32_t buffer_size = 1 << 16;
    explicit StreamSource(Lzw::Streams* io) : io(io) {}
    bool refill() {
        int32_t n = io->read(buffer, buffer_size);
        if (n < 0) failed = true;
        if (n <= 0) return false;
        p = buffer;
        end = buffer + n;
        return true;
    }
    const uint8_t* p = nullptr;
    const uint8_t* end = nullptr;
    Lzw::Streams* io;
    bool failed = false;
    uint8_t buffer[buffer_size];
};

// The unpacking reader: the same bits as `BitBuffer::read_bits`, read as
// 64-bit words where the source holds them.
class UnpackReader {
  public:
    UnpackReader(const uint8_t* data, uint32_t size) : data(data), size(size) {}
    uint32_t read_bits(int n) {
        uint64_t byte = position >> 3;
        uint64_t word;
        if (byte + 8 <= size) {
            std::memcpy(&word, data + byte, 8);
            word = le64(word);
        } else {
            word = 0;
            for (uint64_t i = 0; i < 8 && byte + i < size; ++i) word |= uint64_t(data[byte + i]) << (8 * i);
        }
        if (position + uint64_t(n) > uint64_t(size) * 8) overrun = true;
        uint32_t value = uint32_t(word >> (position & 7)) & ((1u << n) - 1);
        position += uint64_t(n);
        return value;
    }
    bool has_overrun() const { return overrun; }

  private:
    static uint64_t le64(uint64_t v) {
        if constexpr (std::endian::native == std::endian::little) return v;
        return __builtin_bswap64(v);
    }
    const uint8_t* data;
    uint32_t size;
    uint64_t position = 0;
    bool overrun = false;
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
    if (hash_slots) mem.del(hash_slots, source_tag, __LINE__);
    if (code_keys) mem.del(code_keys, source_tag, __LINE__);
}

void Lzw::alloc_encoder() {
    if (!hash_slots)
        hash_slots = static_cast<uint16_t*>(mem.add(hash_size * sizeof(uint16_t), source_tag, __LINE__));
    if (!code_keys)
        code_keys = static_cast<uint32_t*>(mem.add(32768 * sizeof(uint32_t), source_tag, __LINE__));
}

void Lzw::alloc_tables() {
    if (!table) table = static_cast<Slot*>(mem.add(table_size * sizeof(Slot), source_tag, __LINE__));
}

void Lzw::reset() {
    next_code = code_first;
    code_width = min_width;
    width_limit = 511;
}

template <class Source, class Stream>
int32_t Lzw::encode(Source& in, Stream& out) {
    alloc_encoder();
    uint16_t* slots = hash_slots;
    uint32_t* keys = code_keys;
    auto restart = [&] {
        std::memset(slots, 0, hash_size * sizeof(uint16_t));
        reset();
    };
    restart();
    const uint8_t* p = in.p;
    const uint8_t* end = in.end;
    uint32_t current = code_end;
    if (p != end || (in.refill() && (p = in.p, end = in.end, true))) current = *p++;
    for (;;) {
        if (p == end) {
            if (!in.refill()) break;
            p = in.p;
            end = in.end;
        }
        uint32_t c = *p++;
        uint32_t key = current << 8 | c;
        uint32_t h = ((key + 1) * 0x9E3779B1u) >> 16;
        uint32_t code;
        while ((code = slots[h]) != 0 && keys[code] != key) h = (h + 1) & (hash_size - 1);
        if (code != 0) {
            current = code;
            continue;
        }
        slots[h] = next_code;
        keys[next_code] = key;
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
    const auto* bytes = static_cast<const uint8_t*>(source);
    MemorySource in{bytes, bytes + (length > 0 ? length : 0)};
    BitCounter counter;
    return encode(in, counter);
}

int32_t Lzw::compress(const void* source, int32_t length, void* destination) {
    const auto* bytes = static_cast<const uint8_t*>(source);
    MemorySource in{bytes, bytes + (length > 0 ? length : 0)};
    PackWriter<false> out(static_cast<uint8_t*>(destination));
    int32_t bits = encode(in, out);
    out.flush();
    return bits;
}

int32_t Lzw::compress_stream(Streams& io) {
    // Both buffers are large: kept off the stack.
    auto* in = new (mem.add(sizeof(StreamSource), source_tag, __LINE__)) StreamSource(&io);
    auto* out = new (mem.add(sizeof(PackWriter<true>), source_tag, __LINE__)) PackWriter<true>(&io);
    int32_t bits = encode(*in, *out);
    bool ok = out->flush() && !in->failed;
    out->~PackWriter<true>();
    in->~StreamSource();
    mem.del(out, source_tag, __LINE__);
    mem.del(in, source_tag, __LINE__);
    return ok ? bits : -1;
}

uint32_t Lzw::max_compressed_bytes(int32_t length) {
    // At most one code per source byte, plus the widen and reset codes (7
    // per 32,508 codes) and the end: under 16 bits a byte.
    return uint32_t(length > 0 ? length : 0) * 2 + 64;
}

int32_t Lzw::expand(const void* source, int32_t length, void* destination, int32_t destination_size) {
    auto* out = static_cast<uint8_t*>(destination);
    return decode(source, length, out, out ? destination_size : INT32_MAX,
                  [](int64_t, uint8_t*&, int64_t&) { return false; });
}

int32_t Lzw::expand_to_block(const void* source, int32_t length, uint8_t** block) {
    // Most files pack to a third to a half of their size: room for four
    // times the packed bytes first, then doubled while needed.
    const int64_t most = INT32_MAX - 5;
    int64_t first = std::min<int64_t>(int64_t(length > 0 ? length : 0) * 4 + 4096, most);
    *block = static_cast<uint8_t*>(mem.add(uint32_t(first) + 5, source_tag, __LINE__));
    return decode(source, length, *block, first, [block, most](int64_t need, uint8_t*& out, int64_t& limit) {
        if (need > most) return false;
        int64_t size = std::min(std::max(limit * 2, need), most);
        *block = static_cast<uint8_t*>(
            mem.resize_keep(*block, uint32_t(limit), uint32_t(size) + 5, source_tag, __LINE__));
        out = *block;
        limit = size;
        return true;
    });
}

// `out` null only counts. `grow` may give room for `need` bytes in all.
template <class Grow>
int32_t Lzw::decode(const void* source, int32_t length, uint8_t* out, int64_t limit, Grow grow) {
    if (length < 0) return -1;
    alloc_tables();
    UnpackReader in(static_cast<const uint8_t*>(source), uint32_t(length));
    Slot* const t = table;
    int64_t produced = 0;

    for (;;) {  // one pass per table reset
        reset();
        int code = int(in.read_bits(code_width));
        if (in.has_overrun() || code > code_end) return -1;
        if (code == code_end) return int32_t(produced);
        if (produced + 1 > limit && !grow(produced + 1, out, limit)) return -1;
        if (out) out[produced] = uint8_t(code);
        ++produced;
        int previous = code;
        uint32_t previous_length = 1;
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
            // The string of a code not yet defined is the previous one and
            // its own first character.
            uint32_t n = code == next_code ? previous_length + 1 : code > 255 ? t[code].length : 1;
            if (produced + n > limit && !grow(produced + n, out, limit)) return -1;
            if (out) {
                // Written from its last character back to its first.
                uint8_t* o = out + produced + n;
                int c = code;
                if (code == next_code) {
                    *--o = uint8_t(first);
                    c = previous;
                }
                while (c > 255) {
                    *--o = t[c].character;
                    c = t[c].prefix;
                }
                *--o = uint8_t(c);
                first = c;
            } else {
                int c = code == next_code ? previous : code;
                while (c > 255) c = t[c].prefix;
                first = c;
            }
            produced += n;
            t[next_code].prefix = uint16_t(previous);
            t[next_code].length = uint16_t(previous_length + 1);
            t[next_code].character = uint8_t(first);
            ++next_code;
            previous = code;
            previous_length = n;
        }
    }
}

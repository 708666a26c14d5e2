// Little-endian fields of a city map in memory: `MapIn` reads from a byte
// range and remembers a read that would pass its end (the field then reads
// as zero and every later read fails too); `MapOut` appends.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/system/ByteOrder.h"

namespace citymap {

class MapIn {
  public:
    MapIn(const uint8_t* data, size_t size) : at(data), end(data + size) {}

    bool ok() const { return good; }
    size_t left() const { return size_t(end - at); }
    // At least n bytes remain (n may be the product of a count read from the file).
    bool has(uint64_t n) const { return good && n <= left(); }

    uint8_t u8() { return take(1) ? at[-1] : 0; }
    int16_t i16() { return take(2) ? le::get_i16(at - 2) : 0; }
    int32_t i32() { return take(4) ? le::get_i32(at - 4) : 0; }
    float f32() {
        const uint32_t bits = take(4) ? le::get_u32(at - 4) : 0;
        float v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    // A text field of n bytes into a buffer of n, always terminated.
    void text(char* out, int n) {
        if (take(size_t(n))) {
            std::memcpy(out, at - n, size_t(n));
        } else {
            std::memset(out, 0, size_t(n));
        }
        out[n - 1] = 0;
    }
    void skip(size_t n) { take(n); }

  private:
    bool take(size_t n) {
        if (!good || n > left()) {
            good = false;
            return false;
        }
        at += n;
        return true;
    }

    const uint8_t* at;
    const uint8_t* end;
    bool good = true;
};

class MapOut {
  public:
    void u8(uint8_t v) { bytes.push_back(v); }
    void i16(int16_t v) { le::append_u16(bytes, uint16_t(v)); }
    void i32(int32_t v) { le::append_u32(bytes, uint32_t(v)); }
    void f32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        le::append_u32(bytes, bits);
    }
    // The whole field as held, bytes after the terminator included.
    void text(const char* field, int n) { bytes.insert(bytes.end(), field, field + n); }
    void zeros(int n) { bytes.insert(bytes.end(), size_t(n), 0); }

    std::vector<uint8_t> bytes;
};

}  // namespace citymap

// CRC-8 with generator x^8 + x^6 + x^3 + x + 1 (0x14B), initial value 0, most
// significant bit first, no reflection, no final XOR. Appending the checksum
// to the data gives a checksum of 0. Inline, so that a caller with a fixed
// length (the allocator's block headers) gets the loops unrolled.
#pragma once
#include <array>
#include <cstdint>

namespace crc8_tables {

using Table = std::array<uint8_t, 256>;

// slice[0][v] is the remainder of byte v times x^8 (the eight conditional
// XORs of the bitwise division done once for all); slice[k] is slice[0]
// applied k + 1 times, the same byte followed by k zero bytes. Eight bytes
// then take eight independent lookups.
constexpr std::array<Table, 8> make_slices() {
    std::array<Table, 8> slice{};
    for (uint32_t v = 0; v < 256; ++v) {
        uint32_t r = v;
        for (int bit = 0; bit < 8; ++bit) r = (r & 0x80) ? ((r << 1) ^ 0x4B) & 0xFF : (r << 1) & 0xFF;
        slice[0][v] = static_cast<uint8_t>(r);
    }
    for (int k = 1; k < 8; ++k)
        for (uint32_t v = 0; v < 256; ++v) slice[k][v] = slice[0][slice[k - 1][v]];
    return slice;
}

inline constexpr std::array<Table, 8> slice = make_slices();

// The remainder r followed by eight bytes, byte(0) first. Only the first
// lookup waits for the remainder before; the barrier keeps the compiler from
// chaining the other seven behind it.
template <class Byte>
inline uint8_t feed_eight(uint8_t r, Byte byte) {
    uint8_t rest = (slice[6][byte(1)] ^ slice[5][byte(2)]) ^ (slice[4][byte(3)] ^ slice[3][byte(4)]) ^
                   (slice[2][byte(5)] ^ slice[1][byte(6)]) ^ slice[0][byte(7)];
    asm("" : "+r"(rest));
    return slice[7][r ^ byte(0)] ^ rest;
}

// The remainder r followed by n zero bytes.
inline uint8_t shift(uint8_t r, uint32_t n) {
    for (; n >= 8; n -= 8) r = slice[7][r];
    return n ? slice[n - 1][r] : r;
}

}  // namespace crc8_tables

inline uint32_t crc8(const void* data, uint32_t length) {
    using namespace crc8_tables;
    const uint8_t* b = static_cast<const uint8_t*>(data);
    uint8_t r = 0;
    uint32_t i = 0;
    for (; i + 8 <= length; i += 8) r = feed_eight(r, [&](uint32_t k) { return b[i + k]; });
    for (; i < length; ++i) r = slice[0][r ^ b[i]];
    return r;
}

// The CRC-8 of a message whose `n` bytes `was` became `now`, followed by
// `bytes_after` more bytes, from its CRC-8 `crc` before. The code is linear:
// the change alone, at its place, moves the checksum, and the unchanged
// bytes need not be read again.
inline uint32_t crc8_change(uint32_t crc, const void* was, const void* now, uint32_t n,
                            uint32_t bytes_after) {
    using namespace crc8_tables;
    const uint8_t* a = static_cast<const uint8_t*>(was);
    const uint8_t* b = static_cast<const uint8_t*>(now);
    uint8_t d = 0;
    uint32_t i = 0;
    for (; i + 8 <= n; i += 8) d = feed_eight(d, [&](uint32_t k) { return uint8_t(a[i + k] ^ b[i + k]); });
    for (; i < n; ++i) d = slice[0][d ^ a[i] ^ b[i]];
    return (crc & 0xFF) ^ shift(d, bytes_after);
}

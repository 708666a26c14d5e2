// CRC-8 with generator x^8 + x^6 + x^3 + x + 1 (0x14B), initial value 0, most
// significant bit first, no reflection, no final XOR. Appending the checksum
// to the data gives a checksum of 0. Inline, so that a caller with a fixed
// length (the allocator's block headers) gets the work done at compile time.
//
// The generator divides x^21 + 1, so x^21 = 1 (and x^63 = 1) modulo it: bits
// 21 places apart count alike. Eight message bytes taken as a 64-bit number
// (first byte highest) then fold into a 64-bit sum with shifts and XORs, and
// only the last 21 bits of that sum need dividing, with one 256-entry table.
#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace crc8_tables {

using Table = std::array<uint8_t, 256>;

// table[v] is the CRC-8 of byte v: the remainder of v times x^8, the eight
// conditional XORs of the bitwise division done once for all.
constexpr Table make_table() {
    Table t{};
    for (uint32_t v = 0; v < 256; ++v) {
        uint32_t r = v;
        for (int bit = 0; bit < 8; ++bit) r = (r & 0x80) ? ((r << 1) ^ 0x4B) & 0xFF : (r << 1) & 0xFF;
        t[v] = static_cast<uint8_t>(r);
    }
    return t;
}

alignas(64) inline constexpr Table table = make_table();

// a times x^m, kept in 64 bits: bit 64 + i stands for bit 1 + i (x^63 = 1).
template <uint32_t m>
inline uint64_t times_x(uint64_t a) {
    static_assert(m < 63);
    if constexpr (m == 0)
        return a;
    else
        return (a << m) ^ ((a >> (64 - m)) << 1);
}

// The remainder of a 64-bit sum: its 21-bit pieces added (x^21 = 1; the
// first shift adds the third piece and bit 63 to the first and second, the
// second shift adds those two), the top 7 of those 21 bits brought down
// (x^14 = x^7 + 1), the top 6 of the remaining 14 by the table.
inline uint8_t remainder(uint64_t a) {
    const uint64_t t = a ^ (a >> 42);
    const uint32_t r21 = uint32_t(t ^ (t >> 21)) & ((uint32_t{1} << 21) - 1);
    const uint32_t top = r21 >> 14;
    const uint32_t r14 = (r21 & 0x3FFF) ^ top ^ (top << 7);
    return uint8_t(r14) ^ table[r14 >> 8];
}

// The `count` bytes at b (at most 8) as a little-endian number.
template <uint32_t count>
inline uint64_t load(const uint8_t* b) {
    uint64_t w = 0;
    std::memcpy(&w, b, count);
    return w;
}

// The bytes of an n-byte message from `offset` on, at most 8.
template <uint32_t n, uint32_t offset>
inline constexpr uint32_t run_length = n - offset < 8 ? n - offset : 8;

// The XOR of count numbers, added in pairs so that no addition waits for
// more than a few others.
template <size_t count>
inline uint64_t sum_of(const uint64_t* a) {
    if constexpr (count == 0)
        return 0;
    else if constexpr (count == 1)
        return a[0];
    else
        return sum_of<count / 2>(a) ^ sum_of<count - count / 2>(a + count / 2);
}

// The sum for an n-byte message followed by `after` more bytes and by the
// eight zero bits of the division. word(offset) gives the message bytes from
// offset on as a little-endian number (offset a std::integral_constant;
// bytes past the message are not used); each run of eight is taken as a
// number with its first byte highest and moved to its place on its own.
template <uint32_t n, uint32_t after, class Word>
inline uint64_t fold(Word word) {
    const auto runs = [&]<uint32_t... k>(std::integer_sequence<uint32_t, k...>) {
        return std::array<uint64_t, sizeof...(k)>{[&] {
            constexpr uint32_t used = run_length<n, 8 * k>;
            constexpr int32_t places = (8 * (int32_t(n + after) - int32_t(8 * k) - 8) + 8) % 21;
            const uint64_t run = __builtin_bswap64(word(std::integral_constant<uint32_t, 8 * k>{})) &
                                 (~uint64_t{0} << (64 - 8 * used));
            return times_x < places < 0 ? places + 21 : places > (run);
        }()...};
    }
    (std::make_integer_sequence<uint32_t, (n + 7) / 8>{});
    return sum_of<runs.size()>(runs.data());
}

}  // namespace crc8_tables

inline uint32_t crc8(const void* data, uint32_t length) {
    using namespace crc8_tables;
    const uint8_t* b = static_cast<const uint8_t*>(data);
    uint64_t sum = 0;
    uint32_t i = 0;
    for (; i + 8 <= length; i += 8) sum = times_x<64 % 21>(sum) ^ __builtin_bswap64(load<8>(b + i));
    for (; i < length; ++i) sum = times_x<8>(sum) ^ b[i];
    return remainder(times_x<8>(sum));
}

// The CRC-8 of an n-byte message given as words: word(offset) as in
// crc8_tables::fold, for a length known at compile time (the same value as
// crc8 gives). A caller holding the fields in registers need not store them
// first.
template <uint32_t n, class Word>
inline uint32_t crc8_words(Word word) {
    return crc8_tables::remainder(crc8_tables::fold<n, 0>(word));
}

// The CRC-8 of the n bytes at data, n known at compile time.
template <uint32_t n>
inline uint32_t crc8_fixed(const void* data) {
    using namespace crc8_tables;
    const uint8_t* b = static_cast<const uint8_t*>(data);
    return crc8_words<n>([&](auto at) { return load<run_length<n, at>>(b + at); });
}

// The CRC-8 of a message whose `n` bytes `was` became `now`, followed by
// `bytes_after` more bytes, from its CRC-8 `crc` before. The code is linear:
// the change alone, at its place, moves the checksum, and the unchanged
// bytes need not be read again.
template <uint32_t n, uint32_t bytes_after>
inline uint32_t crc8_change(uint32_t crc, const void* was, const void* now) {
    using namespace crc8_tables;
    const uint8_t* a = static_cast<const uint8_t*>(was);
    const uint8_t* b = static_cast<const uint8_t*>(now);
    const uint64_t sum = fold<n, bytes_after>(
        [&](auto at) { return load<run_length<n, at>>(a + at) ^ load<run_length<n, at>>(b + at); });
    return (crc & 0xFF) ^ remainder(sum);
}

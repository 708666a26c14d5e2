// The CRC-8 of the block headers computed the slow way, as a long division
// over a 16-bit window, for tests that compare the table-driven routine and
// the stored header checksums against it.
#pragma once
#include <cstdint>

namespace test_support {

inline uint8_t crc8_by_division(const uint8_t* bytes, uint32_t n) {
    if (n == 0) return 0;
    uint32_t r = bytes[0];
    for (uint32_t i = 1; i <= n; ++i) {
        uint32_t w = (r << 8) | (i < n ? bytes[i] : 0u);
        for (int bit = 15; bit >= 8; --bit)
            if (w & (1u << bit)) w ^= 0x14Bu << (bit - 8);
        r = w & 0xFF;
    }
    return uint8_t(r);
}

}  // namespace test_support

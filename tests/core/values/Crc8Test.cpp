#include "core/values/Crc8.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "support/Crc8Reference.h"

TEST(Crc8, KnownValues) {
    struct Case {
        std::vector<uint8_t> bytes;
        uint32_t crc;
    } cases[] = {
        {{}, 0x00},    {{0x00}, 0x00}, {{0x01}, 0x4B}, {{'1', '2', '3', '4', '5', '6', '7', '8', '9'}, 0x91},
        {{'a'}, 0x2F},
    };
    for (const auto& c : cases) EXPECT_EQ(crc8(c.bytes.data(), uint32_t(c.bytes.size())), c.crc);
}

TEST(Crc8, AppendingTheChecksumGivesZero) {
    std::vector<uint8_t> data;
    for (int n = 1; n < 64; ++n) {
        data.push_back(uint8_t(n * 37 + 11));
        std::vector<uint8_t> with = data;
        with.push_back(uint8_t(crc8(data.data(), uint32_t(data.size()))));
        EXPECT_EQ(crc8(with.data(), uint32_t(with.size())), 0u) << "length " << n;
    }
}

TEST(Crc8, MatchesTheLongDivision) {
    // Every pair of bytes reaches every table entry from every remainder.
    for (uint32_t a = 0; a < 256; ++a)
        for (uint32_t b = 0; b < 256; ++b) {
            const uint8_t pair[2] = {uint8_t(a), uint8_t(b)};
            ASSERT_EQ(crc8(pair, 2), test_support::crc8_by_division(pair, 2)) << a << " " << b;
            ASSERT_EQ(crc8(pair, 1), test_support::crc8_by_division(pair, 1)) << a;
        }
    std::mt19937 random(42);
    std::vector<uint8_t> data(4096);
    for (uint8_t& b : data) b = uint8_t(random());
    for (uint32_t n : {3u, 25u, 41u, 255u, 4096u})
        EXPECT_EQ(crc8(data.data(), n), test_support::crc8_by_division(data.data(), n)) << "length " << n;
}

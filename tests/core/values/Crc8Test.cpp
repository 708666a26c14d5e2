#include "core/values/Crc8.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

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

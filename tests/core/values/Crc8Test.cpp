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

namespace {

std::vector<uint8_t> random_bytes(size_t n, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> data(n);
    for (uint8_t& b : data) b = uint8_t(random());
    return data;
}

// Every length up to a few runs of eight and a few periods of the folding,
// through the routine for any length, the one for a fixed length, and the
// one given words whose bytes past the message are not zero.
template <uint32_t n>
void expect_fixed_length(const std::vector<uint8_t>& data) {
    const uint8_t* b = data.data();
    const uint8_t expected = test_support::crc8_by_division(b, n);
    EXPECT_EQ(crc8(b, n), expected) << "length " << n;
    EXPECT_EQ(crc8_fixed<n>(b), expected) << "length " << n;
    EXPECT_EQ(crc8_words<n>([&](auto at) {
                  uint64_t w;
                  std::memcpy(&w, b + at, sizeof w);
                  return w;
              }),
              expected)
        << "length " << n;
}

}  // namespace

TEST(Crc8, EveryLengthMatchesTheLongDivision) {
    const std::vector<uint8_t> data = random_bytes(96 + 8, 7);
    [&]<uint32_t... n>(std::integer_sequence<uint32_t, n...>) {
        (expect_fixed_length<n>(data), ...);
    }
    (std::make_integer_sequence<uint32_t, 97>{});
    // All ones reach every bit of the folded sum.
    const std::vector<uint8_t> ones(64, 0xFF);
    for (uint32_t n = 0; n <= 64; ++n)
        EXPECT_EQ(crc8(ones.data(), n), test_support::crc8_by_division(ones.data(), n)) << "length " << n;
    expect_fixed_length<41>(std::vector<uint8_t>(48, 0xFF));
}

namespace {

// A message of before + n + after bytes whose n bytes at `before` change.
template <uint32_t before, uint32_t n, uint32_t after>
void expect_change() {
    std::vector<uint8_t> was = random_bytes(before + n + after, before * 131 + n * 17 + after);
    std::vector<uint8_t> now = was;
    for (uint32_t i = 0; i < n; ++i) now[before + i] ^= uint8_t(0x5A + 29 * i);
    const uint32_t length = uint32_t(was.size());
    const uint32_t moved =
        crc8_change<n, after>(crc8(was.data(), length), was.data() + before, now.data() + before);
    EXPECT_EQ(moved, test_support::crc8_by_division(now.data(), length))
        << before << " + " << n << " + " << after;
}

}  // namespace

TEST(Crc8, AChangeMovesTheChecksumAlone) {
    expect_change<8, 8, 25>();   // a header's next link
    expect_change<16, 8, 17>();  // its previous link
    expect_change<0, 8, 0>();
    expect_change<3, 1, 0>();
    expect_change<0, 5, 20>();
    expect_change<7, 13, 21>();
    expect_change<1, 20, 63>();
}

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "core/memory/Mem.h"
#include "support/Crc8Reference.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

// Reads bytes of a block that has been returned to the system allocator; under
// AddressSanitizer the quarantined bytes must be unpoisoned first.
bool all_bytes(const void* p, uint32_t n, uint8_t value) {
#if defined(__SANITIZE_ADDRESS__)
    __asan_unpoison_memory_region(p, n);
#endif
    const volatile uint8_t* b = static_cast<const volatile uint8_t*>(p);
    for (uint32_t i = 0; i < n; ++i)
        if (b[i] != value) return false;
    return true;
}

TEST(Mem, FillsNewAndFreedData) {
    auto* a = static_cast<uint8_t*>(mem.add(40, "a.cpp", 1));
    auto* z = static_cast<uint8_t*>(mem.add_zeroed(40, "a.cpp", 2));
    EXPECT_TRUE(all_bytes(a, 40, 0xEE));
    EXPECT_TRUE(all_bytes(z, 40, 0x00));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % 16, 0u);
    EXPECT_EQ(mem.get_mem_size(a), 40u);
    mem.del(a, "a.cpp", 3);
    EXPECT_TRUE(all_bytes(a, 40, 0xFF));

    // A block that moves on resize leaves its old data filled the same way.
    std::memset(z, 7, 40);
    auto* moved = static_cast<uint8_t*>(mem.resize(z, 100000, "a.cpp", 4));
    ASSERT_NE(moved, z);
    EXPECT_TRUE(all_bytes(moved, 40, 7));
    EXPECT_TRUE(all_bytes(z, 40, 0xFF));
    mem.del(moved, "a.cpp", 5);
}

TEST(Mem, FillsEveryDataSize) {
    // Around each step of the short fills: 16-byte stores from 16 to 128
    // bytes, the last ones overlapping; the freed piece is data + 52 bytes.
    for (const uint32_t size :
         {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 63u, 64u, 65u, 76u, 77u, 128u, 129u, 300u}) {
        auto* a = static_cast<uint8_t*>(mem.add(size, "a.cpp", 1));
        auto* z = static_cast<uint8_t*>(mem.add_zeroed(size, "a.cpp", 2));
        EXPECT_TRUE(all_bytes(a, size, 0xEE)) << size;
        EXPECT_TRUE(all_bytes(z, size, 0x00)) << size;
        EXPECT_EQ(mem.get_mem_size(a), size);  // the tail guard is whole
        EXPECT_EQ(mem.get_mem_size(z), size);
        mem.del(a, "a.cpp", 3);
        mem.del(z, "a.cpp", 4);
        // The data and the tail guard; the allocator may reuse the header.
        EXPECT_TRUE(all_bytes(a, size + Mem::tail_size, 0xFF)) << size;
        EXPECT_TRUE(all_bytes(z, size + Mem::tail_size, 0xFF)) << size;
    }
}

// The header's checksum and its complement follow the 41 bytes it covers
// (guard, line, links, file, size, reserved word, address byte).
constexpr uint32_t covered_bytes = 41;

void expect_sealed(const void* p, const char* when) {
    const uint8_t* h = static_cast<const uint8_t*>(p) - Mem::header_size;
    const uint8_t expected = test_support::crc8_by_division(h, covered_bytes);
    EXPECT_EQ(h[covered_bytes], expected) << when;
    EXPECT_EQ(h[covered_bytes + 1], expected ^ 0xFF) << when;
}

TEST(Mem, SealsEveryHeaderItsCallChanges) {
    void* a = mem.add(8, "a.cpp", 1);
    void* b = mem.add_zeroed(100, "b.cpp", 2, Mem::type_text);
    void* c = mem.add(8, "c.cpp", 3);
    for (const void* p : {a, b, c}) expect_sealed(p, "after the adds");

    b = mem.resize(b, 70000, "b.cpp", 4);
    for (const void* p : {a, b, c}) expect_sealed(p, "after moving the middle block");

    mem.del(b, "b.cpp", 5);
    for (const void* p : {a, c}) expect_sealed(p, "after freeing the middle block");
    mem.del(c, "c.cpp", 6);
    expect_sealed(a, "after freeing the newest block");
    mem.del(a, "a.cpp", 7);
}

TEST(Mem, KeepsAllocationOrderAndCount) {
    int32_t before = mem.get_count();
    const void* newest_before = mem.get_newest();
    void* a = mem.add(8, "a.cpp", 1);
    void* b = mem.add(8, "a.cpp", 2);
    void* c = mem.add(8, "a.cpp", 3);
    EXPECT_EQ(mem.get_count(), before + 3);
    std::memcpy(b, "abcdefgh", 8);

    void* b2 = mem.resize(b, 5000, "grow.cpp", 44);
    EXPECT_EQ(mem.get_count(), before + 3);
    EXPECT_EQ(std::memcmp(b2, "abcdefgh", 8), 0);
    EXPECT_EQ(Mem::get_next(a), b2);
    EXPECT_EQ(Mem::get_next(b2), c);
    EXPECT_EQ(mem.get_newest(), c);
    EXPECT_STREQ(Mem::get_file(b2), "grow.cpp");
    EXPECT_EQ(Mem::get_line(b2), 44);

    mem.del(a, "a.cpp", 4);
    mem.del(c, "a.cpp", 5);
    EXPECT_EQ(mem.get_newest(), b2);
    mem.del(b2, "a.cpp", 6);
    EXPECT_EQ(mem.get_count(), before);
    EXPECT_EQ(mem.get_newest(), newest_before);
    if (before == 0) {
        EXPECT_EQ(mem.get_oldest(), nullptr);
    }
}

TEST(Mem, ResizeEdgeCases) {
    int32_t before = mem.get_count();
    EXPECT_EQ(mem.resize(nullptr, 0, "a.cpp", 1), nullptr);
    EXPECT_EQ(mem.get_count(), before);

    void* p = mem.resize(nullptr, 12, "first.cpp", 10, Mem::type_array);
    EXPECT_EQ(mem.get_count(), before + 1);
    EXPECT_TRUE(all_bytes(p, 12, 0xEE));

    // Same size: nothing moves and the first call's position stays recorded.
    EXPECT_EQ(mem.resize(p, 12, "second.cpp", 20), p);
    EXPECT_STREQ(Mem::get_file(p), "first.cpp");
    EXPECT_EQ(Mem::get_line(p), 10);

    EXPECT_EQ(mem.resize(p, 0, "a.cpp", 2), nullptr);
    EXPECT_EQ(mem.get_count(), before);
}

TEST(Mem, ResizeKeepCarriesTheKeptBytes) {
    auto* p = static_cast<uint8_t*>(mem.add(16, "a.cpp", 1));
    std::memset(p, 0x42, 16);
    auto* q = static_cast<uint8_t*>(mem.resize_keep(p, 4, 200000, "a.cpp", 2));
    EXPECT_TRUE(all_bytes(q, 4, 0x42));
    EXPECT_EQ(mem.get_mem_size(q), 200000u);
    q = static_cast<uint8_t*>(mem.resize_keep(q, 300000, 8, "a.cpp", 3));
    EXPECT_EQ(mem.get_mem_size(q), 8u);
    EXPECT_EQ(mem.resize_keep(q, 0, 0, "a.cpp", 4), nullptr);
}

enum class Damage { none, tail, back_guard, front_guard, link };

struct DamageCase {
    const char* name;
    Damage damage;
    bool use_resize;
    const char* message;
};

void damage_block(uint8_t* p, uint32_t size, Damage d) {
    switch (d) {
        case Damage::tail:
            p[size] ^= 0x01;
            break;
        case Damage::back_guard:
            p[-1] ^= 0x01;
            break;
        case Damage::front_guard:
            p[-static_cast<int>(Mem::header_size)] ^= 0x01;
            break;
        default:
            break;
    }
}

class MemDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(MemDamage, StopsWithTheCallersPosition) {
    const DamageCase& c = GetParam();
    EXPECT_EXIT(
        {
            auto* older = static_cast<uint8_t*>(mem.add(24, "owner.cpp", 5));
            auto* p = static_cast<uint8_t*>(mem.add(24, "owner.cpp", 6));
            if (c.damage == Damage::link) {
                // A neighbour whose header is damaged no longer points back.
                damage_block(older, 24, Damage::back_guard);
            } else {
                damage_block(p, 24, c.damage);
            }
            if (c.use_resize)
                mem.resize(p, 48, "caller.cpp", 77);
            else
                mem.del(p, "caller.cpp", 77);
        },
        ::testing::ExitedWithCode(254), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    All, MemDamage,
    ::testing::Values(
        DamageCase{"DelTail", Damage::tail, false,
                   "Mem::del - Memory Overwritten, File name:caller\\.cpp, line no\\.:77"},
        DamageCase{"DelBackGuard", Damage::back_guard, false,
                   "Mem::del - Memory Underwritten, File name:caller\\.cpp, line no\\.:77"},
        DamageCase{"DelFrontGuard", Damage::front_guard, false,
                   "Mem::del - Memory Underwritten, File name:caller\\.cpp, line no\\.:77"},
        DamageCase{"DelNeighbour", Damage::link, false,
                   "Mem::del - Free value not found, File name:caller\\.cpp, line no\\.:77"},
        DamageCase{"ResizeTail", Damage::tail, true,
                   "Mem::resize - Memory Overwritten, File name:caller\\.cpp, line no\\.:77"},
        DamageCase{"ResizeBackGuard", Damage::back_guard, true,
                   "Mem::resize - Memory Underwritten, File name:caller\\.cpp, line no\\.:77"},
        DamageCase{
            "ResizeNeighbour", Damage::link, true,
            "Mem::resize - Original memory pointer not found\\.\nFile name : caller\\.cpp, line no\\. : 77"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MemDeath, ChecksumCoversTheHeader) {
    // A changed size field keeps both guards intact; only the checksum sees it.
    EXPECT_EXIT(
        {
            auto* p = static_cast<uint8_t*>(mem.add(24, "owner.cpp", 5));
            uint32_t size;
            std::memcpy(&size, p - 16, 4);
            ASSERT_EQ(size, 24u);
            size = 20;
            std::memcpy(p - 16, &size, 4);
            mem.del(p, "caller.cpp", 9);
        },
        ::testing::ExitedWithCode(254),
        "Mem::del - Memory Underwritten, File name:caller\\.cpp, line no\\.:9");
}

TEST(MemDeath, RelinkingADamagedHeaderKeepsTheDamageVisible) {
    // Adding a block relinks the newest one; its changed size must still be
    // found when it is freed, not sealed into a fresh checksum.
    EXPECT_EXIT(
        {
            auto* p = static_cast<uint8_t*>(mem.add(24, "owner.cpp", 5));
            const uint32_t size = 20;
            std::memcpy(p - 16, &size, 4);
            mem.add(8, "owner.cpp", 6);
            mem.del(p, "caller.cpp", 11);
        },
        ::testing::ExitedWithCode(254),
        "Mem::del - Memory Underwritten, File name:caller\\.cpp, line no\\.:11");
}

TEST(MemDeath, NullAndDamagedQueries) {
    EXPECT_EXIT(mem.del(nullptr, "caller.cpp", 3), ::testing::ExitedWithCode(254),
                "Mem::del - Free value not found, File name:caller\\.cpp, line no\\.:3");
    EXPECT_EXIT(mem.get_mem_size(nullptr), ::testing::ExitedWithCode(254),
                "Error: Mem::get_mem_size\\(\\)\\.");
    EXPECT_EXIT(
        {
            auto* p = static_cast<uint8_t*>(mem.add(3, "owner.cpp", 5));
            p[3] = 0;
            mem.get_mem_size(p);
        },
        ::testing::ExitedWithCode(254), "Error: Mem::get_mem_size\\(\\)\\.");
}

}  // namespace

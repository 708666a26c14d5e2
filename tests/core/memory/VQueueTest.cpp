#include "core/memory/VQueue.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(VQueueTest, CapacityGrowsToTheNextMultipleAbove) {
    struct Case {
        int first, second, capacity_after_first, capacity_after_second;
    };
    const Case cases[] = {
        {10, 0, 4096, 4096}, {4096, 0, 8192, 8192}, {5000, 0, 8192, 8192}, {3000, 3000, 4096, 8192}};
    for (const auto& c : cases) {
        VQueue q;
        q.clear();
        uint8_t* first = q.reserve(c.first);
        EXPECT_EQ(first, q.get_data());
        EXPECT_EQ(q.get_capacity(), c.capacity_after_first);
        std::memset(first, 0x5A, size_t(c.first));
        q.reserve(c.second);
        EXPECT_EQ(q.get_capacity(), c.capacity_after_second);
        EXPECT_EQ(q.get_size(), c.first + c.second);
        EXPECT_EQ(q.get_data()[0], 0x5A);
        EXPECT_EQ(q.get_data()[c.first - 1], 0x5A);
    }
}

TEST(VQueueTest, ConsumeDropsFromTheFront) {
    VQueue q;
    std::memcpy(q.reserve(12), "abcdefghijkl", 12);
    q.position = q.get_data() + 8;
    EXPECT_EQ(q.consume(0), 0);
    EXPECT_EQ(q.consume(5), 5);
    EXPECT_EQ(std::memcmp(q.get_data(), "fghijkl", 7), 0);
    EXPECT_EQ(q.position, q.get_data() + 3);
    EXPECT_EQ(q.consume(20), 7);
    EXPECT_EQ(q.get_size(), 0);
}

TEST(VQueueTest, CopiesAppendsAndSwaps) {
    VQueue a;
    std::memcpy(a.reserve(3), "xyz", 3);
    a.position = a.get_data() + 1;
    VQueue b(a);
    EXPECT_NE(b.get_data(), a.get_data());
    EXPECT_EQ(b.position, b.get_data() + 1);
    b.append(a);
    b.append(b);
    EXPECT_EQ(b.get_size(), 12);
    EXPECT_EQ(std::memcmp(b.get_data(), "xyzxyzxyzxyz", 12), 0);
    VQueue c;
    c = b;
    EXPECT_EQ(c.get_size(), 12);
    c.swap(a);
    EXPECT_EQ(a.get_size(), 12);
    EXPECT_EQ(c.get_size(), 3);
    c.rewind();
    EXPECT_EQ(c.get_size(), 0);
    EXPECT_EQ(c.position, c.get_data());
    c.free();
    c.free();  // a second free does nothing
}

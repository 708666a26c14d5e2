#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/memory/DynArrayB.h"
#include "core/memory/File.h"
#include "core/memory/Mem.h"
#include "support/ScratchFolder.h"

namespace {

int32_t value_at(const DynArrayB& a, int n) {
    int32_t v;
    std::memcpy(&v, a.get(n), 4);
    return v;
}

void add_value(DynArrayB& a, int32_t v) {
    a.add(&v);
}

std::vector<int> free_numbers(const DynArrayB& a) {
    std::vector<int> out;
    for (int i = 1; i <= a.get_free_count(); ++i) out.push_back(a.get_free(i));
    return out;
}

TEST(DynArrayB, ReusesTheLastFreedNumberFirst) {
    DynArrayB a(4, 2, 99);
    EXPECT_EQ(a.get_number(), 99);
    add_value(a, 'A');
    add_value(a, 'B');
    add_value(a, 'C');
    a.remove(2);
    EXPECT_EQ(value_at(a, 2), 0);
    EXPECT_EQ(a.get_ptr(2), nullptr);
    EXPECT_EQ(a.get_used_count(), 2);
    add_value(a, 'D');
    EXPECT_EQ(a.get_cur_pos(), 2);
    EXPECT_EQ(a.size(), 3);
    EXPECT_EQ(a.get_used_count(), 3);
    EXPECT_EQ(value_at(a, 2), 'D');

    a.remove(1);
    a.remove(3);
    a.remove(0);
    a.remove(4);
    EXPECT_EQ(free_numbers(a), (std::vector<int>{1, 3}));
    add_value(a, 'E');
    EXPECT_EQ(a.get_cur_pos(), 3);
    add_value(a, 'F');
    EXPECT_EQ(a.get_cur_pos(), 1);
    add_value(a, 'G');
    EXPECT_EQ(a.get_cur_pos(), 4);

    a.go_to(2);
    a.remove();
    EXPECT_EQ(free_numbers(a), (std::vector<int>{2}));
    a.clear();
    EXPECT_EQ(a.size(), 0);
    EXPECT_EQ(a.get_free_count(), 0);
    EXPECT_EQ(a.get_capacity(), 2);
}

TEST(DynArrayB, FreeListGrowsByTheStep) {
    DynArrayB a(4, 3, 0);
    for (int i = 1; i <= 20; ++i) add_value(a, i);
    for (int n = 1; n <= 20; n += 2) a.remove(n);
    EXPECT_EQ(a.get_free_count(), 10);
    EXPECT_EQ(a.get_used_count(), 10);
    for (int n = 2; n <= 20; n += 2) EXPECT_EQ(value_at(a, n), n);
}

TEST(DynArrayB, LiveIndexSkipsFreeRecords) {
    DynArrayB a(4, 4, 0);
    for (int i = 1; i <= 8; ++i) add_value(a, i);
    a.remove(7);
    a.remove(2);
    EXPECT_EQ(a.get_live_index(5), 4);
    EXPECT_EQ(a.get_live_index(1), 1);
    EXPECT_EQ(a.get_live_index(8), 6);
}

TEST(DynArrayB, CurrentPointer) {
    DynArrayB a(sizeof(void*), 4, 0);
    EXPECT_EQ(a.get_current_ptr(), nullptr);
    int object = 0;
    void* p = &object;
    a.add(&p);
    EXPECT_EQ(a.get_current_ptr(), &object);
}

class DynArrayBFile : public ::testing::Test {
  protected:
    test_support::ScratchFolder scratch;
    std::string name = scratch.path("arrayb.bin");
};

TEST_F(DynArrayBFile, RoundTripKeepsFreeOrder) {
    for (int prefixes : {0, 1}) {
        SCOPED_TRACE(prefixes);
        DynArrayB a(4, 5, 0);
        for (int i = 1; i <= 9; ++i) add_value(a, i * 10);
        a.remove(6);
        a.remove(2);
        a.remove(9);
        File f;
        f.create(name.c_str(), 1, prefixes);
        ASSERT_TRUE(a.write(f));
        f.close();

        DynArrayB b(4, 1, 0);
        f.open(name.c_str(), 1, prefixes);
        ASSERT_TRUE(b.read(f));
        EXPECT_EQ(f.tell(), f.size());
        EXPECT_EQ(b.size(), 9);
        EXPECT_EQ(b.get_cur_pos(), 1);
        EXPECT_EQ(free_numbers(b), (std::vector<int>{6, 2, 9}));
        EXPECT_EQ(value_at(b, 3), 30);
        add_value(b, 1);
        EXPECT_EQ(b.get_cur_pos(), 9);
    }
}

TEST_F(DynArrayBFile, EmptyFreeListLeavesNoMemory) {
    DynArrayB a(4, 5, 0);
    add_value(a, 1);
    File f;
    f.create(name.c_str());
    a.write(f);
    f.close();

    DynArrayB b(4, 5, 0);
    add_value(b, 1);
    b.remove(1);
    int32_t before = mem.get_count();
    f.open(name.c_str());
    ASSERT_TRUE(b.read(f));
    EXPECT_EQ(b.get_free_count(), 0);
    EXPECT_EQ(mem.get_count(), before - 1);
}

// A free list whose count or numbers do not fit the array is refused; the
// array then has no free numbers left to hand out.
TEST_F(DynArrayBFile, DamagedFreeListIsRefused) {
    struct Case {
        const char* what;
        std::vector<int32_t> list;  // count, then the numbers
    };
    const Case cases[] = {{"negative count", {-1}},         {"count above size", {4, 1, 2, 1, 2}},
                          {"count past the end", {2, 1}},   {"number 0", {1, 0}},
                          {"number above size", {2, 1, 4}}, {"number twice", {2, 2, 2}},
                          {"record in use", {1, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DynArrayB a(4, 5, 0);
        for (int i = 1; i <= 3; ++i) add_value(a, i);
        a.remove(1);
        a.remove(2);
        File f;
        f.create(name.c_str());
        static_cast<DynArray&>(a).write(f);
        f.put_long(c.list[0]);
        for (size_t i = 1; i < c.list.size(); ++i) {
            f.put_long(c.list[i]);
            f.put_long(0);
        }
        f.close();

        DynArrayB b(4, 5, 0);
        f.open(name.c_str());
        EXPECT_EQ(b.read(f), 0);
        EXPECT_EQ(b.get_free_count(), 0);
        add_value(b, 7);
        EXPECT_EQ(b.get_cur_pos(), b.size());
    }
}

DynArrayB* target = nullptr;

struct Thing {
    int32_t a;
    int32_t b;
};

void* create_thing() {
    auto* t = static_cast<Thing*>(mem.add(sizeof(Thing), "t.cpp", 1));
    target->add(&t);
    return t;
}

TEST_F(DynArrayBFile, ObjectsRoundTrip) {
    DynArrayB a(sizeof(void*), 4, 0);
    Thing things[4] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    for (Thing& t : things) {
        Thing* p = &t;
        a.add(&p);
    }
    a.remove(2);
    a.remove(4);
    File f;
    f.create(name.c_str(), 0, 1);
    ASSERT_TRUE(a.write_objects(&f, sizeof(Thing)));
    f.close();

    DynArrayB b(sizeof(void*), 4, 0);
    target = &b;
    f.open(name.c_str(), 0, 1);
    ASSERT_TRUE(b.read_objects(&f, sizeof(Thing), create_thing));
    EXPECT_EQ(b.size(), 4);
    EXPECT_EQ(free_numbers(b), (std::vector<int>{2, 4}));
    auto* t1 = static_cast<Thing*>(b.get_ptr(1));
    auto* t3 = static_cast<Thing*>(b.get_ptr(3));
    ASSERT_TRUE(t1 && t3);
    EXPECT_EQ(t1->b, 2);
    EXPECT_EQ(t3->a, 5);
    EXPECT_EQ(b.get_ptr(2), nullptr);
    mem.del(t1, "t.cpp", 2);
    mem.del(t3, "t.cpp", 3);
}

}  // namespace

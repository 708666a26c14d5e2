#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/memory/DynArray.h"
#include "core/memory/File.h"
#include "core/memory/Mem.h"
#include "support/ScratchFolder.h"

namespace {

struct Rec {
    int32_t key;
    int32_t tag;
};

std::vector<int32_t> keys(const DynArray& a) {
    std::vector<int32_t> out;
    for (int n = 1; n <= a.size(); ++n) out.push_back(static_cast<Rec*>(a.get(n))->key);
    return out;
}

void add_keys(DynArray& a, std::initializer_list<int32_t> ks) {
    for (int32_t k : ks) {
        Rec r{k, 0};
        a.add(&r);
    }
}

TEST(DynArray, OneBasedAccessAndPosition) {
    DynArray a(sizeof(Rec), 4);
    EXPECT_EQ(a.get(1), nullptr);
    a.go_first();
    EXPECT_EQ(a.get_cur_pos(), 0);
    add_keys(a, {10, 20, 30});
    EXPECT_EQ(a.get_cur_pos(), 3);
    EXPECT_EQ(a.get(0), nullptr);
    EXPECT_EQ(a.get(4), nullptr);
    EXPECT_EQ(a.get_ptr(0), nullptr);
    EXPECT_EQ(a.get_ptr(4), nullptr);
    EXPECT_EQ(static_cast<Rec*>(a.get(3))->key, 30);
    EXPECT_EQ(static_cast<uint8_t*>(a.get(2)) - static_cast<uint8_t*>(a.get(1)), 8);

    a.go_first();
    EXPECT_EQ(a.get_cur_pos(), 1);
    EXPECT_EQ(a.next(), 1);
    EXPECT_EQ(a.next(), 1);
    EXPECT_TRUE(a.is_at_end());
    EXPECT_EQ(a.next(), 0);
    EXPECT_EQ(a.get_cur_pos(), 3);
    a.go_to(9);
    EXPECT_EQ(a.get_cur_pos(), 3);
    a.go_to(2);
    Rec out{};
    a.read_current(&out);
    EXPECT_EQ(out.key, 20);
    EXPECT_EQ(static_cast<Rec*>(a.get_current())->key, 20);
}

TEST(DynArray, GrowsByStepAndShrinksOnlyWellBelowCapacity) {
    DynArray big(4, 10);
    for (int i = 0; i < 10; ++i) big.add(&i);
    EXPECT_EQ(big.get_capacity(), 10);
    big.add(&big);
    EXPECT_EQ(big.get_capacity(), 20);
    big.remove(1);
    big.remove(1);
    EXPECT_EQ(big.size(), 9);
    EXPECT_EQ(big.get_capacity(), 20);

    DynArray a(4, 2);
    for (int i = 0; i < 9; ++i) a.add(&i);
    ASSERT_EQ(a.get_capacity(), 10);
    const int expected[] = {10, 10, 10, 8, 8, 6, 6, 4, 4};  // after sizes 8 down to 0
    for (int size = 8; size >= 0; --size) {
        a.remove(1);
        EXPECT_EQ(a.get_capacity(), expected[8 - size]) << "size " << size;
    }
}

TEST(DynArray, EmptyAndZeroedRecords) {
    DynArray a(4, 4);
    a.add(nullptr);
    const uint8_t* r = static_cast<uint8_t*>(a.get(1));
    EXPECT_EQ(r[0], 0);
    EXPECT_EQ(r[1], 0xEE);
    EXPECT_EQ(r[3], 0xEE);

    DynArray b(sizeof(Rec), 2);
    add_keys(b, {1, 2});
    b.add_zeroed(3);
    EXPECT_EQ(b.size(), 5);
    EXPECT_EQ(b.get_cur_pos(), 3);
    EXPECT_EQ(b.get_capacity(), 7);  // size + step
    for (int n = 3; n <= 5; ++n)
        EXPECT_EQ(static_cast<Rec*>(b.get(n))->key | static_cast<Rec*>(b.get(n))->tag, 0);
    EXPECT_EQ(keys(b)[1], 2);
}

TEST(DynArray, RemoveKeepsOrMovesTheCurrentRecord) {
    DynArray a(sizeof(Rec), 4);
    add_keys(a, {1, 2, 3, 4});
    a.remove();  // the current, last record
    EXPECT_EQ(keys(a), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(a.get_cur_pos(), 3);
    a.go_to(2);
    a.remove(1);  // an earlier record: the position number stays
    EXPECT_EQ(keys(a), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(a.get_cur_pos(), 2);
    a.remove(0);
    a.remove(3);
    EXPECT_EQ(a.size(), 2);

    DynArray one(sizeof(Rec), 4);
    add_keys(one, {7});
    one.remove(1);
    EXPECT_EQ(one.size(), 0);
    EXPECT_EQ(one.get_cur_pos(), 0);
}

TEST(DynArray, InsertUpdateAndUnique) {
    DynArray a(sizeof(Rec), 2);
    Rec r{5, 0};
    a.insert(&r);  // empty: adds
    add_keys(a, {7, 9});
    a.go_to(2);
    r.key = 6;
    a.insert(&r);
    EXPECT_EQ(keys(a), (std::vector<int32_t>{5, 6, 7, 9}));
    EXPECT_EQ(a.get_cur_pos(), 2);

    r.key = 4;
    a.insert_at(1, &r);
    EXPECT_EQ(a.get_cur_pos(), 2);
    r.key = 10;
    a.insert_at(6, &r);
    EXPECT_EQ(a.get_cur_pos(), 6);
    EXPECT_EQ(keys(a), (std::vector<int32_t>{4, 5, 6, 7, 9, 10}));

    r.key = 8;
    a.update(&r, 5);
    a.go_to(1);
    r.key = 3;
    a.update(&r);
    EXPECT_EQ(keys(a), (std::vector<int32_t>{3, 5, 6, 7, 8, 10}));

    Rec seven{7, 0};
    a.add_unique(&seven);
    EXPECT_EQ(a.size(), 6);
    EXPECT_EQ(a.get_cur_pos(), 4);
    Rec other{7, 1};
    a.add_unique(&other);
    EXPECT_EQ(a.size(), 7);
}

struct Tagged {
    int32_t i32;
    int16_t i16;
    int8_t i8;
    char text[9];
    const char* ptr;
    int32_t tag;
};

TEST(DynArray, AddSortedByEveryKeyType) {
    struct Case {
        int type;
        int offset;
    };
    const Case cases[] = {{1, offsetof(Tagged, i32)},
                          {2, offsetof(Tagged, i16)},
                          {3, offsetof(Tagged, i8)},
                          {4, offsetof(Tagged, ptr)},
                          {5, offsetof(Tagged, text)}};
    const int values[] = {5, -3, 5, 0, -100, 7};
    const char* texts[] = {"m", "b", "m", "c", "a", "z"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        DynArray a(sizeof(Tagged), 3);
        a.set_sort_key(c.offset, c.type);
        for (int i = 0; i < 6; ++i) {
            Tagged t{};
            t.i32 = values[i];
            t.i16 = static_cast<int16_t>(values[i]);
            t.i8 = static_cast<int8_t>(values[i]);
            std::strcpy(t.text, texts[i]);
            t.ptr = texts[i];
            t.tag = i;
            a.add_sorted(&t);
        }
        std::vector<int32_t> order;
        for (int n = 1; n <= a.size(); ++n) order.push_back(static_cast<Tagged*>(a.get(n))->tag);
        // Ascending, equal keys in insertion order (tags 0 before 2).
        EXPECT_EQ(order, (std::vector<int32_t>{4, 1, 3, 0, 2, 5}));
    }
}

int compare_keys(const void* a, const void* b) {
    int32_t x = static_cast<const Rec*>(a)->key, y = static_cast<const Rec*>(b)->key;
    return x < y ? -1 : x > y;
}

TEST(DynArray, AddSortedByComparison) {
    DynArray a(sizeof(Rec), 4);
    const int32_t order[] = {11, 3, 17, 0, 19, 8, 5, 14, 1, 9, 2, 16, 6, 12, 4, 18, 10, 7, 15, 13};
    for (int32_t k : order) {
        Rec r{k, 0};
        int pos = a.add_sorted_by(&r, compare_keys);
        ASSERT_GT(pos, 0);
        EXPECT_EQ(static_cast<Rec*>(a.get(pos))->key, k);
    }
    for (int n = 1; n <= 20; ++n) EXPECT_EQ(static_cast<Rec*>(a.get(n))->key, n - 1);

    Rec dup{9, 77};
    for (int32_t k : {0, 9, 19}) {
        dup.key = k;
        EXPECT_EQ(a.add_sorted_by(&dup, compare_keys), 0);
    }
    EXPECT_EQ(a.size(), 20);
}

TEST(DynArray, SortWithQsort) {
    DynArray a(sizeof(Rec), 4);
    add_keys(a, {4, -2, 9, 0});
    a.sort(compare_keys);
    EXPECT_EQ(keys(a), (std::vector<int32_t>{-2, 0, 4, 9}));
}

struct Keyed {
    char name[8];
    const char* label;
    char letter;
    double value;
    int32_t number;
};

TEST(DynArray, FindAndFindKey) {
    DynArray a(sizeof(Keyed), 4);
    Keyed k1{"BEEF   ", "salad", 'x', 1.5, 42};
    Keyed k2{"BEEFY", "soup", 'y', 2.5, 7};
    a.add(&k1);
    a.add(&k2);

    struct Case {
        const void* key;
        int offset;
        char type;
        int found;
    };
    char x = 'y';
    double d = 1.5;
    int32_t i = 7, missing = 8;
    const Case cases[] = {
        {"BEEF", offsetof(Keyed, name), 'C', 1},  {"BEEFY", offsetof(Keyed, name), 'C', 2},
        {"BEE", offsetof(Keyed, name), 'C', 0},   {"beef", offsetof(Keyed, name), 'C', 0},
        {"soup", offsetof(Keyed, label), 'P', 2}, {"sal", offsetof(Keyed, label), 'P', 0},
        {&x, offsetof(Keyed, letter), 'c', 2},    {&d, offsetof(Keyed, value), 'd', 1},
        {&i, offsetof(Keyed, number), 'i', 2},    {&missing, offsetof(Keyed, number), 'i', 0},
        {&i, offsetof(Keyed, number), 'q', 0},    {&i, 1000, 'i', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " at " << c.offset);
        a.go_to(1);
        EXPECT_EQ(a.find_key(c.key, c.offset, c.type), c.found);
        EXPECT_EQ(a.get_cur_pos(), c.found);
    }
    a.go_to(1);
    EXPECT_EQ(a.find_key(&i, offsetof(Keyed, number), 'i', true), 2);
    EXPECT_EQ(a.get_cur_pos(), 1);
    EXPECT_TRUE(a.match_key("BEEF", offsetof(Keyed, name), 'C'));

    EXPECT_EQ(a.find(&k2), 2);
    Keyed none{};
    EXPECT_EQ(a.find(&none), 0);
    EXPECT_EQ(a.get_cur_pos(), 0);
}

TEST(DynArray, ClearFreeReleasesHeldBlocks) {
    struct Owner {
        void* a;
        int32_t n;
        void* b;
    };
    int32_t before = mem.get_count();
    DynArray arr(sizeof(Owner), 2);
    for (int i = 0; i < 5; ++i) {
        Owner o{mem.add(10, "t.cpp", 1), i, i % 2 ? mem.add(10, "t.cpp", 2) : nullptr};
        arr.add(&o);
    }
    const int32_t offsets[] = {2, offsetof(Owner, a), offsetof(Owner, b)};
    arr.clear_free(offsets);
    EXPECT_EQ(mem.get_count(), before + 1);  // the array's own buffer
    EXPECT_EQ(arr.size(), 0);
    EXPECT_EQ(arr.get_capacity(), 2);
}

// A buffer whose byte size passes 32 bits is out of memory, never a
// wrapped, smaller block that the next records would overrun.
TEST(DynArrayDeath, BufferPastThirtyTwoBitsIsOutOfMemory) {
    EXPECT_EXIT(
        {
            DynArray arr(1 << 16, 30);
            arr.resize_buffer(1 << 16);
            std::exit(0);
        },
        ::testing::ExitedWithCode(254), "Insufficient Memory, execution interrupt\\.");
}

class DynArrayFile : public ::testing::Test {
  protected:
    test_support::ScratchFolder scratch;
    std::string name = scratch.path("array.bin");
};

TEST_F(DynArrayFile, RoundTrip) {
    for (int prefixes : {0, 1}) {
        for (int records : {0, 3, 25}) {
            SCOPED_TRACE(::testing::Message() << "prefixes " << prefixes << ", records " << records);
            DynArray a(sizeof(Rec), 7);
            for (int i = 0; i < records; ++i) {
                Rec r{i * 3, -i};
                a.add(&r);
            }
            a.set_sort_key(0, 1);
            a.go_to(2);
            File f;
            f.create(name.c_str(), 1, prefixes);
            ASSERT_TRUE(a.write(f));
            f.close();

            f.open(name.c_str(), 1, prefixes);
            int expected_size = DynArray::header_bytes + records * 8 + (prefixes ? (records ? 4 : 2) : 0);
            EXPECT_EQ(f.size(), expected_size);
            DynArray b(sizeof(Rec), 1);
            ASSERT_TRUE(b.read(f));
            EXPECT_EQ(b.get_capacity(), a.get_capacity());
            EXPECT_EQ(b.get_step(), 7);
            EXPECT_EQ(b.size(), records);
            EXPECT_EQ(b.get_cur_pos(), records ? 1 : 0);
            EXPECT_EQ(keys(b), keys(a));
            Rec r{-5, 0};
            EXPECT_EQ(b.add_sorted(&r), 1);  // the sort key came along
        }
    }
}

TEST_F(DynArrayFile, HeaderFieldsAreLittleEndian) {
    DynArray a(8, 5, 12);
    add_keys(a, {0x01020304});
    File f;
    f.create(name.c_str());
    a.write(f);
    f.close();
    f.open(name.c_str());
    EXPECT_EQ(f.get_long(), 12);  // capacity
    EXPECT_EQ(f.get_long(), 5);   // step
    EXPECT_EQ(f.get_long(), 1);   // current
    EXPECT_EQ(f.get_long(), 1);   // size
    EXPECT_EQ(f.get_long(), 8);   // record size
    EXPECT_EQ(f.get_long(), -1);  // sort offset
    f.seek(DynArray::header_bytes, -1);
    EXPECT_EQ(f.get_long(), 0x01020304);
}

// Header fields of a damaged file: each case changes one and must be refused.
struct BadHeader {
    const char* what;
    int32_t capacity, step, size, record_size, sort_offset;
    uint8_t sort_type = 0;
};

class DynArrayBadHeader : public DynArrayFile, public ::testing::WithParamInterface<BadHeader> {};

TEST_P(DynArrayBadHeader, IsRefusedAndChangesNothing) {
    const BadHeader& h = GetParam();
    File f;
    f.create(name.c_str());
    for (int32_t v : {h.capacity, h.step, 1, h.size, h.record_size, h.sort_offset}) f.put_long(v);
    uint8_t tail[5] = {h.sort_type};
    f.write(tail, 5);
    std::vector<uint8_t> records(64, 0xAB);
    f.write(records.data(), 64);
    f.close();

    DynArray a(sizeof(Rec), 3);
    add_keys(a, {1, 2});
    f.open(name.c_str());
    EXPECT_EQ(a.read(f), 0);
    EXPECT_EQ(keys(a), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(a.get_capacity(), 3);
    EXPECT_EQ(a.get_step(), 3);
}

INSTANTIATE_TEST_SUITE_P(Damaged, DynArrayBadHeader,
                         ::testing::Values(BadHeader{"record_size", 10, 5, 2, 4, -1},
                                           BadHeader{"size_above_capacity", 4, 5, 5, 8, -1},
                                           BadHeader{"negative_size", 10, 5, -1, 8, -1},
                                           BadHeader{"negative_capacity", -2, 5, 0, 8, -1},
                                           BadHeader{"zero_step", 10, 0, 2, 8, -1},
                                           BadHeader{"huge_step", 10, 0x5b000000, 2, 8, -1},
                                           BadHeader{"records_past_end", 20, 5, 9, 8, -1},
                                           BadHeader{"overflowing_capacity", 0x20000000, 5, 2, 8, -1},
                                           BadHeader{"huge_capacity", 0x0FFFFFFF, 5, 2, 8, -1},
                                           BadHeader{"sort_offset", 10, 5, 2, 8, 8},
                                           BadHeader{"pointer_sort_key", 10, 5, 2, 8, 0, 4}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(DynArrayFile, TruncatedHeaderIsRefused) {
    File f;
    f.create(name.c_str(), 0, 1);
    f.put_word(29);
    f.put_long(10);
    f.close();
    DynArray a(8, 3);
    f.open(name.c_str(), 0, 1);
    EXPECT_EQ(a.read(f), 0);
    EXPECT_EQ(a.get_capacity(), 3);
}

}  // namespace

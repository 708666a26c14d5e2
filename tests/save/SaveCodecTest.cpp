#include "save/SaveCodec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/memory/DynArrayB.h"
#include "core/memory/File.h"
#include "support/TempFolder.h"

namespace {

class SaveCodecTest : public TempFolder {
  protected:
    // Writes through `fill`, then opens the same file for reading.
    template <class Fill>
    void write_then_open(Fill fill) {
        File out;
        out.create("T.BIN", 0, 1);
        fill(out);
        out.close();
        in.open("T.BIN", 0, 1);
    }
    File in;
};

TEST_F(SaveCodecTest, ChunkReadIntoLargerAndSmallerPlaces) {
    struct Case {
        uint32_t place;
        int zero_from;    // first zero-filled byte of the place
        int32_t next_at;  // where the following value starts
    };
    for (const Case& c : {Case{20, 17, 19}, Case{12, 12, 19}, Case{17, 17, 19}}) {
        SCOPED_TRACE(c.place);
        uint8_t bytes[17];
        for (int i = 0; i < 17; ++i) bytes[i] = uint8_t(i + 1);
        write_then_open([&](File& f) {
            f.write(bytes, 17);
            SaveCodec::write_value(f, int16_t(0x1234));
        });
        std::vector<uint8_t> place(c.place, 0xEE);
        ASSERT_EQ(SaveCodec::read_chunk(in, place.data(), c.place), 1);
        for (int i = 0; i < int(c.place); ++i) EXPECT_EQ(place[i], i < c.zero_from ? i + 1 : 0) << i;
        EXPECT_EQ(in.tell(), c.next_at) << "the surplus is skipped";
        int16_t after = 0;
        ASSERT_EQ(SaveCodec::read_value(in, after), 1);
        EXPECT_EQ(after, 0x1234);
        in.close();
    }
}

TEST_F(SaveCodecTest, ChunkOf65536BytesHasLengthZero) {
    std::vector<uint8_t> big(65536);
    for (size_t i = 0; i < big.size(); ++i) big[i] = uint8_t(i * 7);
    write_then_open([&](File& f) { f.write(big.data(), uint32_t(big.size())); });
    EXPECT_EQ(in.size(), 65538);
    EXPECT_EQ(in.get_word(), 0);
    in.seek(0, -1);
    std::vector<uint8_t> back(65536);
    ASSERT_EQ(SaveCodec::read_chunk(in, back.data(), uint32_t(back.size())), 1);
    EXPECT_EQ(back, big);
}

TEST_F(SaveCodecTest, MarkerBytesAndWrongMarker) {
    write_then_open([](File& f) {
        SaveCodec::write_marker(f);
        SaveCodec::write_value(f, int32_t(0x2FACEBEF));
    });
    uint8_t raw[6];
    in.close();
    in.open("T.BIN", 0, 0);
    in.read(raw, 6);
    EXPECT_EQ(std::vector<uint8_t>(raw, raw + 6), (std::vector<uint8_t>{0x04, 0x00, 0xEE, 0xEB, 0xAC, 0x2F}));
    in.close();
    in.open("T.BIN", 0, 1);
    EXPECT_EQ(SaveCodec::read_marker(in), 1);
    EXPECT_EQ(SaveCodec::read_marker(in), 0) << "another value";
    EXPECT_EQ(SaveCodec::read_marker(in), 0) << "at the end of the file";
}

// The file layer reads zeros past the end; the codec refuses instead.
TEST_F(SaveCodecTest, ReadsPastTheEndFail) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"no length word", {}},
        {"half a length word", {4}},
        {"length beyond the file", {4, 0, 1, 2, 3}},
        {"length 0 but fewer bytes than the place", {0, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put("T.BIN", c.bytes);
        in.open("T.BIN", 0, 1);
        uint8_t place[4];
        EXPECT_EQ(SaveCodec::read_chunk(in, place, 4), 0);
        in.close();
    }
    put("T.BIN", test_support::Bytes{1, 2, 3});
    in.open("T.BIN", 0, 1);
    int32_t v = 0;
    EXPECT_EQ(SaveCodec::read_long(in, v), 0);
}

TEST_F(SaveCodecTest, CountedTextIsBoundAndTerminated) {
    write_then_open([](File& f) {
        SaveCodec::write_text(f, "Pasta house");
        // A stored text without its terminator.
        f.put_long(3);
        f.write("abc", 3);
        f.put_long(-5);
    });
    char small[6];
    ASSERT_EQ(SaveCodec::read_text(in, small, sizeof small), 1);
    EXPECT_STREQ(small, "Pasta");
    std::string s;
    ASSERT_EQ(SaveCodec::read_text(in, s), 1);
    EXPECT_EQ(s, "ab");
    EXPECT_EQ(SaveCodec::read_text(in, s), 0) << "a negative length";
}

// Records are int32 values; 0 stands for an empty record number.
struct Values {
    DynArrayB array{4, 10, 0};
    bool is_deleted(int n) const { return *static_cast<int32_t*>(array.get(n)) == 0; }
};

TEST_F(SaveCodecTest, RecordArrayKeepsHolesAndFreeList) {
    Values a;
    for (int32_t v = 1; v <= 6; ++v) a.array.add(&v);
    a.array.remove(5);
    a.array.remove(2);
    write_then_open([&](File& f) {
        SaveCodec::write_records<int16_t>(
            f, a.array, [&](int n) { return a.is_deleted(n); },
            [&](int n) { return SaveCodec::write_value(f, *static_cast<int32_t*>(a.array.get(n))); });
    });
    Values b;
    ASSERT_EQ(SaveCodec::read_records<int16_t>(in, b.array,
                                               [&](int) {
                                                   int32_t v = 0;
                                                   if (!SaveCodec::read_value(in, v)) return 0;
                                                   b.array.add(&v);
                                                   return 1;
                                               }),
              1);
    ASSERT_EQ(b.array.size(), 6);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(*static_cast<int32_t*>(b.array.get(n)), n == 2 || n == 5 ? 0 : n) << n;
    ASSERT_EQ(b.array.get_free_count(), 2);
    EXPECT_EQ(b.array.get_free(1), 5);
    EXPECT_EQ(b.array.get_free(2), 2);
    int32_t seven = 7;
    b.array.add(&seven);
    EXPECT_EQ(b.array.get_cur_pos(), 2) << "the last freed number comes back first";
    b.array.add(&seven);
    EXPECT_EQ(b.array.get_cur_pos(), 5);
}

TEST_F(SaveCodecTest, RecordArrayRefusesBadInput) {
    struct Case {
        const char* what;
        test_support::Bytes bytes;
        bool prefilled;
    };
    const Case cases[] = {
        {"count beyond the file", {2, 0, 0x10, 0x27}, false},
        {"negative count", {2, 0, 0xFF, 0xFF}, false},
        {"deleted flag 2", {2, 0, 1, 0, 1, 0, 2, 0, 0, 0, 0}, false},
        {"unknown kind", {2, 0, 1, 0, 1, 0, 0, 1, 0, 9}, false},
        {"free list naming a live record",
         {2, 0, 1, 0, 1, 0, 0, 1, 0, 3, 4, 0, 1, 0, 0, 0, 1, 0, 0, 0, 8, 0, 1, 0, 0, 0, 0, 0, 0, 0},
         false},
        {"array not empty", {2, 0, 0, 0, 0, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put("T.BIN", c.bytes);
        File f;
        f.open("T.BIN", 0, 1);
        Values v;
        if (c.prefilled) {
            int32_t one = 1;
            v.array.add(&one);
        }
        const int result = SaveCodec::read_kinded_records<int16_t, uint8_t>(f, v.array, [&](int, int kind) {
            if (kind != 3) return 0;
            int32_t x = 0;
            if (!SaveCodec::read_value(f, x)) return 0;
            v.array.add(&x);
            return 1;
        });
        EXPECT_EQ(result, 0);
    }
}

TEST_F(SaveCodecTest, EmptyArrayWritesCountAndEmptyFreeList) {
    Values a;
    write_then_open([&](File& f) {
        SaveCodec::write_records<int32_t>(
            f, a.array, [](int) { return false; }, [](int) { return 1; });
    });
    EXPECT_EQ(in.size(), 2 + 4 + 4);
}

// The bounds hold as well when the bytes are parsed in memory, as a saved
// game's body is.
TEST_F(SaveCodecTest, ReadersInMemoryStopAtTheEnd) {
    using Read = int (*)(File&);
    struct Case {
        const char* what;
        test_support::Bytes bytes;
        Read read;
    };
    const Read chunk = [](File& f) {
        uint8_t place[4];
        return SaveCodec::read_chunk(f, place, 4);
    };
    const Read records = [](File& f) {
        Values v;
        return SaveCodec::read_records<int16_t>(f, v.array, [&](int) {
            int32_t x = 0;
            if (!SaveCodec::read_value(f, x)) return 0;
            v.array.add(&x);
            return 1;
        });
    };
    const Read text = [](File& f) {
        std::string s;
        return SaveCodec::read_text(f, s);
    };
    const Read long_value = [](File& f) {
        int32_t v = 0;
        return SaveCodec::read_long(f, v);
    };
    const Case cases[] = {
        {"half a length word", {4}, chunk},
        {"a chunk cut short", {4, 0, 1, 2, 3}, chunk},
        {"length 0 but fewer bytes than the place", {0, 0, 1, 2}, chunk},
        {"a record count beyond the bytes left", {2, 0, 0x10, 0x27}, records},
        {"a record body cut short", {2, 0, 1, 0, 1, 0, 0, 4, 0, 1, 2}, records},
        {"a text longer than the bytes left", {6, 0, 0, 0, 6, 0, 'a', 'b'}, text},
        {"a long past the end", {1, 2, 3}, long_value},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        File f;
        f.open_memory(c.bytes, 1);
        EXPECT_EQ(c.read(f), 0);
        EXPECT_LE(f.tell(), f.size());
    }
    test_support::Bytes whole{6, 0, 0, 0, 6, 0, 'a', 'b', 'c', 'd', 'e', 0};
    File f;
    f.open_memory(whole, 1);
    EXPECT_EQ(text(f), 1) << "the same text complete";
    EXPECT_EQ(f.tell(), f.size());
}

}  // namespace

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/memory/Blob.h"
#include "core/memory/Mem.h"
#include "core/values/Color.h"
#include "core/values/String.h"

namespace {

std::string repeated(char c, int n) {
    return std::string(size_t(n), c);
}

}  // namespace

TEST(String, AssignAndAppendCutAt400) {
    String s;
    EXPECT_STREQ(s, "");
    std::string long_text = repeated('x', 450);
    s.assign(long_text.c_str());
    EXPECT_EQ(s.length(), 400);
    EXPECT_EQ(s[400], '\0');

    s.assign(repeated('a', 398).c_str());
    s.append("bcdef");
    EXPECT_EQ(s.length(), 400);
    EXPECT_EQ(std::string(s).substr(396), "aabc");

    s.append_char('z');  // full: nothing added
    EXPECT_EQ(s.length(), 400);
    s.assign("ab");
    s.append_char('c');
    EXPECT_STREQ(s, "abc");
}

TEST(String, NumbersUseSeparators) {
    String s;
    s.assign_number(1234567);
    EXPECT_STREQ(s, "1,234,567");
    s.append(" and ");
    s.append_number(-1000);
    EXPECT_STREQ(s, "1,234,567 and (1,000)");
    EXPECT_STREQ(String::number_text(56, 3), "56%");
}

TEST(String, Repeat) {
    String s("ab");
    EXPECT_STREQ(s.repeat(3), "ababab");
    s.repeat(1);
    EXPECT_STREQ(s, "ababab");
    s.repeat(0);
    EXPECT_STREQ(s, "ababab");

    String big(repeated('q', 300).c_str());
    big.repeat(2);
    EXPECT_EQ(big.length(), 400);

    String empty;
    EXPECT_STREQ(empty.repeat(5), "");
}

TEST(String, Substr) {
    String s("abcdef");
    struct Case {
        int start, length;
        const char* want;
        bool points_into_self;
    } cases[] = {
        {2, 3, "cde", false}, {6, 1, "", false}, {0, 0, "abcdef", false}, {3, -1, "def", false},
        {4, 10, "ef", true},  {9, 2, "", false}, {0, 6, "abcdef", false},
    };
    for (const auto& c : cases) {
        const char* got = s.substr(c.start, c.length);
        EXPECT_STREQ(got, c.want) << c.start << "," << c.length;
        const char* self = s;
        EXPECT_EQ(got >= self && got <= self + 6, c.points_into_self) << c.start << "," << c.length;
    }
}

TEST(String, CaseCopiesAndFind) {
    String s("Hello, World 1252\xE9");
    EXPECT_STREQ(s.upper_copy(), "HELLO, WORLD 1252\xE9");
    EXPECT_STREQ(s.lower_copy(), "hello, world 1252\xE9");
    EXPECT_STREQ(s, "Hello, World 1252\xE9");  // the text itself is untouched

    String t("abcdef");
    EXPECT_EQ(t.find("cd"), 2);
    EXPECT_EQ(t.find("x"), -1);
    EXPECT_EQ(t.find("abcdef"), 0);
}

TEST(String, CopyIsIndependent) {
    String a("first");
    String b(a);
    b.append("!");
    EXPECT_STREQ(a, "first");
    EXPECT_STREQ(b, "first!");
    a.copy(b);
    EXPECT_STREQ(a, "first!");
    a.copy(a);
    EXPECT_STREQ(a, "first!");
}

TEST(Blob, OwnsItsBytes) {
    int before = mem.get_count();
    {
        Blob a(16);
        EXPECT_EQ(a.get_size(), 16);
        EXPECT_EQ(a.get_ptr()[0], 0xEE);
        std::memset(a.get_ptr(), 7, 16);

        Blob b(a);
        EXPECT_NE(b.get_ptr(), a.get_ptr());
        EXPECT_EQ(std::memcmp(a.get_ptr(), b.get_ptr(), 16), 0);

        EXPECT_EQ(b.resize(4), 4);
        EXPECT_EQ(b.get_ptr()[3], 7);
        EXPECT_EQ(b.resize(0), 0);
        EXPECT_EQ(b.get_ptr(), nullptr);
        EXPECT_EQ(b.get_size(), 0);

        Blob c;
        c = a;
        EXPECT_EQ(c.get_size(), 16);
        EXPECT_EQ(std::memcmp(a.get_ptr(), c.get_ptr(), 16), 0);
        c = Blob();
        EXPECT_EQ(c.get_ptr(), nullptr);
        Blob& same = a;
        a = same;  // self-assignment keeps the bytes
        EXPECT_EQ(a.get_ptr()[15], 7);
    }
    EXPECT_EQ(mem.get_count(), before);
}

TEST(Color, RedIsTheLowestByte) {
    Color c;
    EXPECT_EQ(c.set(255, 0, 0, 255).get_value(), 0xFF0000FFu);
    EXPECT_EQ(c.set(0, 0, 255, 102).get_value(), 0x66FF0000u);
    uint8_t bytes[4];
    std::memcpy(bytes, &c, 4);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[2], 255);
    EXPECT_EQ(bytes[3], 102);
}

#include <cstring>

#include "core/TextFixture.h"
#include "core/text/FileTxt.h"

namespace {

using FileTxtTest = TextTest;

TEST_F(FileTxtTest, EmptyFileIsAtTheEndAtOnce) {
    FileTxt f(write_file("e.txt", "").c_str());
    EXPECT_EQ(f.get_size(), 0);
    EXPECT_TRUE(f.is_eof());
    EXPECT_EQ(f.next_line(), nullptr);
    EXPECT_EQ(f.read_token(1), nullptr);
    EXPECT_EQ(f.get_char(1), 0);
    EXPECT_EQ(f.read_float(), 0.0);
}

TEST_F(FileTxtTest, OnlyCrEndsALine) {
    FileTxt f(write_file("l.txt", "one\ntwo\nthree").c_str());
    EXPECT_EQ(f.next_line(), nullptr);  // LF-only: one line to the end
    FileTxt g(write_file("c.txt", "one\r\n  ,:two\rthree").c_str());
    EXPECT_STREQ(g.read_token(1), "one");
    ASSERT_NE(g.next_line(), nullptr);
    EXPECT_STREQ(g.read_token(1), "two");  // leading separators skipped
    EXPECT_STREQ(g.read_token(1), "three");
    EXPECT_EQ(g.read_token(1), nullptr);
}

TEST_F(FileTxtTest, TokenStopsAtEqualsAndIsCutAtThirtyCharacters) {
    std::string forty(40, 'k');
    FileTxt f(write_file("t.txt", "name = value\r\n" + forty + " next").c_str());
    EXPECT_STREQ(f.read_token(0), "name");
    EXPECT_STREQ(f.read_token(0), "name");  // only looked at
    EXPECT_STREQ(f.read_token(1), "name");
    EXPECT_EQ(f.get_char(0), '=');
    EXPECT_STREQ(f.read_token(1), "");  // '=' is never consumed
    EXPECT_EQ(f.get_char(1), '=');
    EXPECT_STREQ(f.read_token(1), "value");
    EXPECT_STREQ(f.read_token(1), forty.substr(0, 30).c_str());
    EXPECT_STREQ(f.read_token(1), "next");
}

TEST_F(FileTxtTest, FieldIsCutAndTheRestOfItsLineSkipped) {
    FileTxt f(write_file("f.txt", "abcdefghij\r\n\r\n  second line\r\n").c_str());
    char buf[9];
    EXPECT_NE(f.read_field(buf, 8), nullptr);
    EXPECT_STREQ(buf, "abcdefgh");
    f.read_field(buf, 8);  // the empty line is skipped
    EXPECT_STREQ(buf, "second l");
    EXPECT_TRUE(f.is_eof());
}

TEST_F(FileTxtTest, EndMarkerInsideTheFileEndsTheText) {
    FileTxt f(write_file("m.txt", std::string("ab 12.5\x1A"
                                              "cd\r\nef"))
                  .c_str());
    EXPECT_EQ(f.get_size(), 14);
    EXPECT_STREQ(f.read_token(1), "ab");
    EXPECT_DOUBLE_EQ(f.read_float(), 12.5);
    EXPECT_TRUE(f.is_eof());
    EXPECT_EQ(f.next_line(), nullptr);
    EXPECT_EQ(f.find("ef"), nullptr);
}

TEST_F(FileTxtTest, FindMovesPastTheTextAndItsSeparators) {
    FileTxt f(write_file("x.txt", "key: value\r\nother").c_str());
    char* at = f.find("key:");
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(std::strncmp(at, "value", 5), 0);
    EXPECT_EQ(f.find("missing"), nullptr);
    EXPECT_TRUE(f.is_eof());
}

TEST_F(FileTxtTest, ReadTextLineRules) {
    FileTxt f(write_file("r.txt", "  first\r\nsecond\rthird\x0B\r\nfourth~rest\x0B\nx~").c_str());
    char buf[64];
    EXPECT_EQ(f.read_text(buf, sizeof buf), 26);
    EXPECT_STREQ(buf, "first second\rthird\nfourth");
    EXPECT_EQ(f.read_text(buf, sizeof buf), 7);
    EXPECT_STREQ(buf, "rest\nx");
}

TEST_F(FileTxtTest, ReadTextNeverSplitsADoubleByteCharacter) {
    set_code_page("Japanese_Japan.932", 0, 0, "");
    // Three double-byte characters; a 6-byte buffer stops after two.
    FileTxt f(write_file("d.txt", "\x82\xA0\x82\xA2\x82\xA4~").c_str());
    char buf[6];
    EXPECT_EQ(f.read_text(buf, sizeof buf), 5);
    EXPECT_STREQ(buf, "\x82\xA0\x82\xA2");
    // A lead byte as the file's last byte never takes the end marker along.
    FileTxt g(write_file("e.txt", "a\x82").c_str());
    char out[16];
    EXPECT_EQ(g.read_text(out, sizeof out), 3);
    EXPECT_TRUE(g.is_eof());
}

TEST_F(FileTxtTest, ReadsPartOfAnotherOpenFile) {
    std::string p = write_file("p.bin", "HEADtoken rest");
    File outer;
    outer.open(p.c_str());
    outer.seek(4, -1);
    FileTxt part(outer, 5);
    EXPECT_STREQ(part.read_token(1), "token");
    EXPECT_TRUE(part.is_eof());
    EXPECT_EQ(outer.tell(), 9);
}

TEST_F(FileTxtTest, MissingFileIsFatal) {
    EXPECT_THROW(FileTxt f(scratch.path("none.txt").c_str()), FatalReport);
}

}  // namespace

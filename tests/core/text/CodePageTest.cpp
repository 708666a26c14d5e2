#include <unistd.h>

#include <clocale>
#include <cstring>
#include <string>

#include "core/TextFixture.h"
#include "core/text/CharPtr.h"

namespace {

using CodePageTest = TextTest;

std::string bytes(const char* p, size_t n) {
    return std::string(p, n);
}

TEST_F(CodePageTest, DefaultIsSingleByte) {
    EXPECT_EQ(get_code_page_mode(), 0);
    EXPECT_EQ(code_page_table.char_unit_size, 1);
    CharPtr p("\x81\x40\xE9");
    EXPECT_EQ(p.get_char(), 0x81u);
    EXPECT_EQ(p.length(), 3);
    EXPECT_EQ(code_page_toupper(0xE9), 0xE9u);  // the C locale's mapping only
}

TEST_F(CodePageTest, WithoutTheFileModeZeroStays) {
    load_code_page_file();  // no RESOURCE\CODEPAGE.RES in the test folder
    EXPECT_EQ(get_code_page_mode(), 0);
}

// RESOURCE\CODEPAGE.RES in a scratch folder made current for the call.
void load_file(test_support::ScratchFolder& dir, const std::string& body) {
    mkdir(dir.path("RESOURCE").c_str(), 0755);
    FILE* f = std::fopen(dir.path("RESOURCE/CODEPAGE.RES").c_str(), "wb");
    std::fwrite(body.data(), 1, body.size(), f);
    std::fclose(f);
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(dir.path("").c_str()), 0);
    load_code_page_file();
    ASSERT_EQ(chdir(here), 0);
}

TEST_F(CodePageTest, FileLinesChooseTheMode) {
    load_file(scratch, "\r\n932\r\n3\r\n");  // an empty locale line is a line of its own
    EXPECT_EQ(get_code_page_mode(), 1);
    EXPECT_EQ(get_code_page_number(), 1252u);
    load_file(scratch, "  Korean_Korea.949\r\n949\r\n0\r\n");
    EXPECT_EQ(get_code_page_number(), 949u);
    testing::internal::CaptureStderr();
    load_file(scratch, "xx\r\n:, 1200\r\n3\r\n81-9F,E0-FC\r\nignored");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Code Page 1200 not supported"), std::string::npos);
    EXPECT_EQ(get_code_page_mode(), 3);
    EXPECT_TRUE(lead_bytes[0x9F] && lead_bytes[0xE0] && !lead_bytes[0xA0]);
    load_file(scratch, "xx\r\n1\r\n3");  // no list line: no lead bytes
    EXPECT_EQ(get_code_page_mode(), 3);
    EXPECT_FALSE(lead_bytes[0x81]);
}

TEST_F(CodePageTest, AcceptedLocaleGivesModeOneWhateverTheFileSays) {
    // The host's locale plays no part.
    std::setlocale(LC_ALL, "C.UTF-8");
    set_code_page("", 0, 3, "81-9F");
    EXPECT_EQ(get_code_page_mode(), 1);
    EXPECT_EQ(get_code_page_number(), 1252u);
    EXPECT_EQ(CharPtr("\x81\x40").length(), 2);  // 1252 is single-byte
    EXPECT_EQ(code_page_tolower(0xC9), 0xE9u);

    set_code_page("Japanese_Japan.932", 0, 0, "");
    EXPECT_EQ(get_code_page_number(), 932u);
    CharPtr p(
        "\x81\x40"
        "A\xE0");
    EXPECT_EQ(p.get_char(), 0x8140u);
    EXPECT_EQ(p.length(), 3);  // a lead byte before the terminator stands alone
    std::setlocale(LC_ALL, "C");
}

TEST_F(CodePageTest, LocaleAndPageNames) {
    struct Row {
        const char* locale;
        uint32_t page;
        uint32_t chosen;
    } rows[] = {{"ja_JP.SJIS", 0, 932}, {"Korean_Korea.949", 0, 949}, {"zh_TW", 0, 950},
                {"chs", 0, 936},        {"fr_FR.UTF-8", 936, 936},    {"xx", 1252, 1252}};
    for (const Row& r : rows) {
        set_code_page(r.locale, r.page, 0, "");
        EXPECT_EQ(get_code_page_mode(), 1) << r.locale;
        EXPECT_EQ(get_code_page_number(), r.chosen) << r.locale;
    }
}

TEST_F(CodePageTest, UnsupportedPageWarnsAndKeepsTheFilesMode) {
    testing::internal::CaptureStderr();
    set_code_page("fr_FR.UTF-8", 65001, 2, "");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Code Page 65001 not supported"),
              std::string::npos);
    EXPECT_EQ(get_code_page_mode(), 2);
    EXPECT_EQ(code_page_table.char_unit_size, 2);
    set_code_page("none", 1, 7, "");  // a mode outside 0 to 3 changes nothing
    EXPECT_EQ(get_code_page_mode(), 2);
}

TEST_F(CodePageTest, ModeThreeLeadBytes) {
    set_code_page("none", 0, 3, "81-9F,E0-FC");
    CharPtr p(
        "\x81\x40"
        "A");
    EXPECT_EQ(p.get_char(), 0x8140u);
    EXPECT_EQ(CharPtr(p).next().get(), p.get() + 2);
    CharPtr alone("\x81");
    EXPECT_EQ(alone.get_char(), 0x81u);
    EXPECT_EQ(CharPtr(alone).next().get(), alone.get() + 1);
    EXPECT_EQ(p.advance(1).get_char(), 0x41u);

    struct Row {
        const char* list;
        int first, last;
    } rows[] = {{"A1", 0xA1, 0xA1}, {"F0-E0", -1, -1}, {"F0-1FF", 0xF0, 0xFF}, {"zz, 85 ,-3", 0x85, 0x85}};
    for (const Row& r : rows) {
        set_code_page("none", 0, 3, r.list);
        for (int b = 0; b < 256; ++b)
            EXPECT_EQ(lead_bytes[b] != 0, b >= r.first && b <= r.last && r.first >= 0) << r.list << " " << b;
    }
}

// With every byte listed, the terminator still ends the text: it is never
// a lead byte, nor the trail byte of the one before it.
TEST_F(CodePageTest, ModeThreeTerminatorIsNeverALeadByte) {
    set_code_page("none", 0, 3, "00-FF");
    const char text[] = "ABC\0\x41";
    CharPtr p(text);
    EXPECT_EQ(p.get_char(), 0x4142u);
    EXPECT_EQ(p.length(), 2);
    EXPECT_EQ(p.byte_size(), 3);
    CharPtr end = p.advance(2);
    EXPECT_EQ(end.get(), text + 3);
    EXPECT_EQ(end.get_char(), 0u);
    EXPECT_EQ(p.find_char(0).get(), text + 3);
    EXPECT_EQ(p.find_last_char(0).get(), text + 3);
}

TEST_F(CodePageTest, PutCharByMode) {
    char buf[4] = {};
    set_code_page("ja_JP", 0, 0, "");
    EXPECT_EQ(CharPtr(buf).put_char(0x8140).get(), buf + 2);
    EXPECT_EQ(bytes(buf, 2), "\x81\x40");
    EXPECT_EQ(CharPtr(buf).put_char(0x41).get(), buf + 1);
    set_code_page("none", 0, 3, "81");
    EXPECT_EQ(CharPtr(buf).put_char(0x8140).get(), buf + 2);
    set_code_page("none", 0, 2, "");
    EXPECT_EQ(CharPtr(buf).put_char(0x41).get(), buf + 2);
    EXPECT_EQ(bytes(buf, 2), std::string("\0\x41", 2));
}

TEST_F(CodePageTest, ModeThreeCaseLeavesDoubleBytesAlone) {
    set_code_page("none", 0, 3, "81-9F");
    char text[] = "ab1";
    CharPtr(text).to_upper();
    EXPECT_STREQ(text, "AB1");
    char mixed[] =
        "\x81\x41"
        "B";  // the trail byte 'A' is no letter
    CharPtr(mixed).to_lower();
    EXPECT_STREQ(mixed,
                 "\x81\x41"
                 "b");
    EXPECT_EQ(CharPtr("\x81\x41x").collate_nocase("\x81\x41X"), 0);
    EXPECT_EQ(CharPtr("abc").collate("abd"), 'c' - 'd');
}

TEST_F(CodePageTest, CountedCopiesAndComparisons) {
    char buf[8];
    std::memset(buf, 'z', sizeof buf);
    CharPtr(buf).copy_text_chars("ab", 5);  // mode 0: pads the n bytes, no terminator beyond
    EXPECT_EQ(bytes(buf, 6), std::string("ab\0\0\0z", 6));

    set_code_page("none", 0, 3, "81");
    std::memset(buf, 'z', sizeof buf);
    CharPtr(buf).copy_text_chars(
        "\x81\x40"
        "cd",
        2);  // two characters and one terminator
    EXPECT_EQ(bytes(buf, 5), std::string("\x81\x40"
                                         "c\0z",
                                         5));
    EXPECT_EQ(CharPtr("abX").compare_chars("abY", 2), 0);
    EXPECT_EQ(CharPtr("abX").compare_chars("abY", 3), 1);
    EXPECT_EQ(CharPtr("ab").compare_chars("ab", 9), 0);
    char app[8] = "x";
    CharPtr(app).append_text_chars(
        "\x81\x40"
        "yz",
        2);
    EXPECT_STREQ(app, "x\x81\x40y");

    set_code_page("ko", 0, 0, "");
    EXPECT_LT(CharPtr("\x81\x41").compare("\x81\x42"), 0);
    EXPECT_FALSE(CharPtr("x\x81\x61").find_char(0x61).is_set());  // the trail byte is not found
    EXPECT_FALSE(CharPtr("\x81\x61").find_text("a").is_set());
}

TEST_F(CodePageTest, PositionsAndTokens) {
    const char* text = "abc";
    CharPtr p(text);
    EXPECT_TRUE(p.advance(-3).equals(p));
    EXPECT_TRUE(p.is_before(p.advance(1)));
    EXPECT_TRUE(CharPtr().is_at_or_before(CharPtr()));
    EXPECT_FALSE(p.is_at_or_after(CharPtr()));
    EXPECT_EQ(p.post_next().get(), text);
    EXPECT_EQ(p.get(), text + 1);

    char list[] = "a,,b";
    CharPtr t(list);
    EXPECT_STREQ(t.next_token(",").get(), "a");
    EXPECT_STREQ(t.next_token(",").get(), "b");
    EXPECT_FALSE(t.next_token(",").is_set());

    EXPECT_EQ(CharPtr("abc;d").count_until_any(";,"), 3);
    EXPECT_EQ(CharPtr("  x").count_while_any(" "), 2);
    EXPECT_FALSE(CharPtr("abc").find_any("xyz").is_set());
    EXPECT_STREQ(CharPtr("  x").find_not_any(" ").get(), "x");

    char field[8];
    CharPtr(field).copy_field("ab  \0zz", 6);
    EXPECT_STREQ(field, "ab");
    char out[8];
    EXPECT_EQ(CharPtr(out).copy_span(text, text + 2).get(), out + 2);
    EXPECT_STREQ(out, "ab");
    EXPECT_EQ(CharPtr(out).copy_end("xyz").get(), out + 3);
}

}  // namespace

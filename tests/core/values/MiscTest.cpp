#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/values/Misc.h"
#include "support/FakeClock.h"
#include "support/ScratchFolder.h"

TEST(MiscRandom, SequenceFromSeedOne) {
    Misc m;
    m.set_seed(1);
    EXPECT_EQ(m.random_raw(), 346);
    EXPECT_EQ(m.get_seed(), 22695478u);
    EXPECT_EQ(m.random_raw(), 130);
    EXPECT_EQ(m.get_seed(), 2156045615u);
    EXPECT_EQ(m.random_raw(), 10982);
    EXPECT_EQ(m.get_seed(), 2867233980u);  // wrapped modulo 2^32

    m.set_seed(1);
    EXPECT_EQ(m.random_next(), 22695478u);
}

TEST(MiscRandom, RangesAndOneStepPerDraw) {
    Misc m;
    m.set_seed(12345);
    bool seen[3] = {};
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(m.random(1), 0);
        int r = m.random_range(5, 3);
        ASSERT_GE(r, 3);
        ASSERT_LE(r, 5);
        seen[r - 3] = true;
        int big = m.random(131072);
        ASSERT_GE(big, 0);
        ASSERT_LT(big, 131072);
        float f = m.random_float(2.0f, 4.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 4.0f);
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);

    // The same seed replays the same draws, whatever routine takes them.
    Misc a, b;
    a.set_seed(99);
    b.set_seed(99);
    a.random(10);
    a.random_float(0, 1);
    b.random_raw();
    b.random_range(1, 6);
    EXPECT_EQ(a.get_seed(), b.get_seed());
    // random(n) is (n * raw) >> 15.
    a.set_seed(1);
    EXPECT_EQ(a.random(100), 100 * 346 >> 15);
}

TEST(MiscFormat, Numbers) {
    struct Case {
        int32_t value;
        int type;
        const char* want;
    } cases[] = {
        {1234567, 1, "1,234,567"},
        {-1234, 2, "($1,234)"},
        {56, 3, "56%"},
        {1000, 4, "1000"},
        {0, 1, "0"},
        {-5, 3, "(5%)"},
        {999, 1, "999"},
        {1000, 1, "1,000"},
        {100000, 2, "$100,000"},
        {-1, 0, "(1)"},
        {12, 7, "12"},
        {-1234567, 4, "(1234567)"},
        {INT32_MIN, 2, "($2,147,483,648)"},
        {INT32_MAX, 1, "2,147,483,647"},
    };
    for (const auto& c : cases) EXPECT_STREQ(Misc::format_number(c.value, c.type), c.want) << c.value;
    EXPECT_STREQ(Misc::format_number_short(-32768, 2), "($32,768)");
}

TEST(MiscFormat, Floats) {
    struct Case {
        double value;
        int type;
        const char* want;
    } cases[] = {
        {-12.5, 2, "($12.50)"},
        {1234567.0, 1, "1,234,567"},
        {1234.5, 2, "$1,234"},
        {0.5, 1, "0.50"},
        {0.05, 1, "0.05"},
        {999.999, 1, "1,000.00"},
        {0, 1, "0.00"},
        {12.345, 3, "12.35%"},
        {-999.5, 1, "(999.50)"},
        {-1000, 2, "($1,000)"},
        {1e15, 1, "1,000,000,000,000,000"},
        {-0.001, 1, "(0.00)"},
    };
    for (const auto& c : cases) EXPECT_STREQ(Misc::format_float(c.value, c.type), c.want) << c.value;
}

namespace {

// Makes a locale with a decimal comma current: an installed one, or one
// compiled into a scratch folder with localedef.
bool use_decimal_comma_locale(const std::string& scratch) {
    if (std::setlocale(LC_ALL, "de_DE.UTF-8")) return true;
    std::string cmd = "localedef -i de_DE -f UTF-8 '" + scratch + "/de_DE.UTF-8' >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return false;
    setenv("LOCPATH", scratch.c_str(), 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

}  // namespace

TEST(MiscFormat, IgnoresTheHostLocale) {
    test_support::ScratchFolder folder;
    const bool have = use_decimal_comma_locale(folder.root().string());
    if (have) {
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
        EXPECT_STREQ(Misc::format_float(1234.5, 1), "1,234");
        EXPECT_STREQ(Misc::format_float(1.25, 1), "1.25");
        Misc m;
        EXPECT_DOUBLE_EQ(m.get_field_float("1.5   ", 6), 1.5);
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
    }
    if (!have) GTEST_SKIP() << "no locale with a decimal comma";
}

TEST(MiscFormat, Ordinals) {
    struct Case {
        int n;
        const char* want;
    } cases[] = {{1, "1st"},     {2, "2nd"},        {3, "3rd"},   {4, "4th"},   {11, "11th"},
                 {12, "12th"},   {13, "13th"},      {21, "21st"}, {22, "22nd"}, {111, "111st"},
                 {112, "112nd"}, {1001, "1,001st"}, {0, "0th"}};
    for (const auto& c : cases) EXPECT_STREQ(Misc::ordinal_text(c.n), c.want) << c.n;
}

TEST(MiscField, TextsFromFields) {
    Misc m;
    EXPECT_STREQ(m.get_field_text("ab   cd    ", 11), "ab cd");
    EXPECT_STREQ(m.get_field_text("     ", 5), "");
    EXPECT_STREQ(m.get_field_text("abcdefXYZ", 6), "abcdef");  // no terminator needed
    std::string wide(450, 'w');
    EXPECT_EQ(std::strlen(m.get_field_text(wide.c_str(), 450)), 400u);

    char out[32];
    EXPECT_EQ(Misc::get_field_trimmed(out, "a  b   ", 7), 4);
    EXPECT_STREQ(out, "a b");

    char text[] = "  a   b  c ";
    EXPECT_EQ(Misc::squeeze_blanks(text, int(std::strlen(text))), 3);
    EXPECT_STREQ(text, "  a b c ");
    EXPECT_EQ(Misc::squeeze_blanks(nullptr, 5), 0);
    char empty[] = "";
    EXPECT_EQ(Misc::squeeze_blanks(empty, 0), 0);

    EXPECT_EQ(Misc::trimmed_length("xxab  yy", 3, 4), 2);
    EXPECT_EQ(Misc::trimmed_length("ab  ", 1, -1), 2);

    char r[] = "  pad  ";
    EXPECT_STREQ(Misc::rtrim(r), "  pad");
    EXPECT_STREQ(Misc::ltrim(r), "pad");

    EXPECT_TRUE(Misc::text_equals_field("NAME  ", "NAME"));
    EXPECT_TRUE(Misc::text_equals_field("NAME", "NAME"));
    EXPECT_FALSE(Misc::text_equals_field("NAMES ", "NAME"));
    EXPECT_FALSE(Misc::text_equals_field("name  ", "NAME"));
    EXPECT_EQ(Misc::lower_char('Q'), 'q');
    EXPECT_EQ(Misc::lower_char('\xC9'), '\xC9');
}

TEST(MiscField, NumbersFromFields) {
    Misc m;
    EXPECT_EQ(m.get_field_int("  42  ", 6), 42);
    EXPECT_EQ(m.get_field_int("12345", 3), 123);
    EXPECT_EQ(m.get_field_int("-7x", 3), -7);
    EXPECT_EQ(m.get_field_int("abc", 3), 0);
    EXPECT_EQ(m.get_field_int("99999999999", 11), INT32_MAX);
    EXPECT_DOUBLE_EQ(m.get_field_float(" 3.25", 5), 3.25);
    EXPECT_DOUBLE_EQ(m.get_field_float("1.5e2", 3), 1.5);
}

TEST(MiscArithmetic, Rounding) {
    struct Case {
        double x;
        int want;
    } rounds[] = {{-2.5, -3}, {2.5, 3},          {2.49, 2},         {-2.49, -2},
                  {0, 0},     {1e12, INT32_MAX}, {-1e12, INT32_MIN}};
    for (const auto& c : rounds) EXPECT_EQ(Misc::round(c.x), c.want) << c.x;

    EXPECT_FLOAT_EQ(Misc::round_cents(0.125f), 0.12f);
    EXPECT_FLOAT_EQ(Misc::round_cents(-0.125f), -0.12f);
    EXPECT_FLOAT_EQ(Misc::round_cents(1.236f), 1.24f);
    EXPECT_FLOAT_EQ(Misc::round_cents(-1.236f), -1.24f);

    struct Dec {
        float x;
        int n, mode;
        float want;
    } decs[] = {{1.25f, 1, 0, 1.2f},   {1.26f, 1, 0, 1.3f},   {1.21f, 1, 2, 1.3f}, {1.29f, 1, 1, 1.2f},
                {-1.21f, 1, 1, -1.3f}, {-1.29f, 1, 2, -1.2f}, {7.5f, 0, 0, 7.0f},  {7.5f, -2, 2, 8.0f}};
    for (const auto& c : decs) EXPECT_FLOAT_EQ(Misc::round_decimals(c.x, c.n, c.mode), c.want) << c.x;
}

TEST(MiscArithmetic, ClampsAndDistances) {
    EXPECT_EQ(Misc::clamp(-5, 0, 10), 0);
    EXPECT_EQ(Misc::clamp(15, 0, 10), 10);
    EXPECT_EQ(Misc::clamp(5, 0, 10), 5);
    EXPECT_DOUBLE_EQ(Misc::clamp_double(0.5, 1, 2), 1);
    struct Case {
        int64_t n;
        int want;
    } roots[] = {
        {0, 0}, {1, 1}, {3, 1}, {4, 2}, {99, 9}, {100, 10}, {2147395600, 46340}, {2147483647, 46340}};
    for (const auto& c : roots) EXPECT_EQ(Misc::int_sqrt(c.n), c.want) << c.n;
    EXPECT_EQ(Misc::vector_length(3, 4), 5);
    EXPECT_EQ(Misc::rect_distance(1, 1, 4, 3), 3);  // sqrt(13) rounded down
    EXPECT_EQ(Misc::chebyshev_distance(1, 9, 4, 3), 6);
}

TEST(MiscTime, ClockComesFromThePlatform) {
    test_support::FakeClock clock(0xFFFFFFF0u);
    uint32_t start = Misc::get_time();
    clock.now += 0x20;  // wraps
    EXPECT_EQ(uint32_t(Misc::get_time() - start), 0x20u);
}

class MiscFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(::mkdir((dir + "/Saves").c_str(), 0755), 0);
        FILE* f = std::fopen((dir + "/Saves/Game1.SAV").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    test_support::ScratchFolder scratch;
    const std::string dir = scratch.root().string();
};

TEST_F(MiscFiles, ExistenceTests) {
    EXPECT_TRUE(Misc::file_exists((dir + "\\SAVES\\game1.sav").c_str()));
    EXPECT_TRUE(Misc::file_exists((dir + "\\saves\\*.SAV").c_str()));
    EXPECT_FALSE(Misc::file_exists((dir + "\\saves\\*.MAP").c_str()));
    EXPECT_FALSE(Misc::file_exists(""));
    EXPECT_TRUE(Misc::dir_exists((dir + "\\saves").c_str()));
    EXPECT_TRUE(Misc::dir_exists((dir + "\\saves\\").c_str()));
    EXPECT_FALSE(Misc::dir_exists((dir + "\\saves\\game1.sav").c_str()));
    EXPECT_FALSE(Misc::dir_exists(nullptr));
    EXPECT_FALSE(Misc::dir_exists(""));
}

TEST(MiscPaths, FileNamePart) {
    char out[300];
    EXPECT_STREQ(Misc::file_name_part(out, "CITY\\MAPS\\TOWN.MAP"), "TOWN.MAP");
    EXPECT_STREQ(Misc::file_name_part(out, "TOWN.MAP"), "TOWN.MAP");
    EXPECT_STREQ(Misc::file_name_part(out, "CITY\\"), "");
    std::string long_name = "X\\" + std::string(280, 'n');
    EXPECT_EQ(std::strlen(Misc::file_name_part(out, long_name.c_str())), 260u);
}

namespace {

int compare_ints(const void* key, const void* record) {
    int a = *static_cast<const int*>(key), b = *static_cast<const int*>(record);
    return a < b ? -1 : a > b;
}

}  // namespace

TEST(MiscArrays, InsertDeleteSearch) {
    int values[8] = {10, 20, 30, 40};
    int rec = 25;
    int* at = static_cast<int*>(Misc::array_insert(values, 4, sizeof(int), 3, &rec));
    EXPECT_EQ(at, &values[2]);
    EXPECT_EQ(std::vector<int>(values, values + 5), (std::vector<int>{10, 20, 25, 30, 40}));
    Misc::array_insert(values, 5, sizeof(int), 6, nullptr);  // at the end, zeros
    EXPECT_EQ(values[5], 0);
    Misc::array_delete(values, 6, sizeof(int), 1);
    EXPECT_EQ(std::vector<int>(values, values + 5), (std::vector<int>{20, 25, 30, 40, 0}));

    int sorted[] = {10, 20, 30, 40, 50};
    struct Case {
        int key, found, insert;
    } cases[] = {{10, 1, 2}, {30, 3, 4}, {50, 5, 6}, {5, 0, 1},
                 {55, 0, 6}, {25, 0, 3}, {41, 0, 5}, {11, 0, 2}};
    for (const auto& c : cases) {
        int pos = -1;
        EXPECT_EQ(Misc::binary_search(&c.key, sorted, 5, sizeof(int), compare_ints, &pos), c.found) << c.key;
        EXPECT_EQ(pos, c.insert) << c.key;
    }
    int pos = -1;
    EXPECT_EQ(Misc::binary_search(&rec, sorted, 0, sizeof(int), compare_ints, &pos), 0);
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(Misc::binary_search(&sorted[1], sorted, 5, sizeof(int), compare_ints), 2);
}

TEST(MiscExtra, TextRoutines) {
    char buf[64];
    EXPECT_EQ(Misc::wrap_word(buf, "hello big world", 8), 5);
    EXPECT_STREQ(buf, "hello");
    EXPECT_EQ(Misc::wrap_word(buf, "hello big world", 9), 9);  // the next character is a blank
    EXPECT_EQ(Misc::wrap_word(buf, "unbroken", 4), 0);
    EXPECT_STREQ(Misc::copy_substring(buf, "abcdef", 2, 3), "bcd");
    EXPECT_STREQ(Misc::copy_substring(buf, "abcdef", 4, -1), "def");
    EXPECT_EQ(Misc::find_char("abcabc", 'c', 4, -1), 6);
    EXPECT_EQ(Misc::find_char("abcabc", 'c', 1, 2), 0);
    EXPECT_EQ(Misc::find_text("abcabc", "ca", 1, -1), 3);
    EXPECT_EQ(Misc::find_text("abcabc", "x", 1, -1), 0);
    EXPECT_EQ(Misc::lead_trimmed_length("  ab", 1, 4), 2);
    std::strcpy(buf, "word rest");
    EXPECT_STREQ(Misc::first_word_in_place(buf), "word");
    EXPECT_STREQ(Misc::copy_without_leading_blanks(buf, "  x y"), "x y");
    EXPECT_STREQ(Misc::blank_fill(buf, 3), "   ");
    EXPECT_TRUE(Misc::is_blank("   x", 3));
    EXPECT_FALSE(Misc::is_blank("   x", 4));
    std::strcpy(buf, "ab");
    EXPECT_STREQ(Misc::pad_blanks(buf, 5, 0), "ab   ");
    EXPECT_TRUE(Misc::is_name_char('_'));
    EXPECT_FALSE(Misc::is_name_char('-'));
    EXPECT_TRUE(Misc::starts_with_ignoring_case("Hello", "hE"));
    EXPECT_FALSE(Misc::starts_with_ignoring_case("He", "hello"));
    EXPECT_EQ(Misc::text_hash("ab", 2), 97 * 1 + 98 * (1 + 97 + 1));
    const uint8_t guid[16] = {0x78, 0x56, 0x34, 0x12, 0xCD, 0xAB, 0x01, 0xEF, 1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_STREQ(Misc::guid_text(guid), "{12345678-ABCD-EF01-0102030405060708}");
    EXPECT_STREQ(Misc::change_extension(buf, "GAME.SAV", "BAK"), "GAME.BAK");
    EXPECT_STREQ(Misc::roman_text(3999), "MMMCMXCIX");
    EXPECT_STREQ(Misc::roman_text(14), "XIV");
}

TEST(MiscExtra, NumberRoutines) {
    EXPECT_DOUBLE_EQ(Misc::round_to(1.235, 1), 1.2);
    EXPECT_EQ(Misc::set_bit(0, 19), 1u << 19);
    EXPECT_EQ(Misc::set_bit(0, 20), 0u);
    int dx, dy;
    for (int angle = 0; angle < 360; angle += 45) {
        Misc::direction_steps(angle, &dx, &dy);
        EXPECT_EQ(Misc::step_angle(dx, dy), angle) << angle;
    }
    EXPECT_EQ(Misc::compass_difference(0, 7), 1);
    EXPECT_EQ(Misc::compass_difference(1, 5), 4);
    EXPECT_TRUE(Misc::nearly_equal(100, -101, 0.02));
    EXPECT_FALSE(Misc::nearly_equal(100, 110, 0.05));
    EXPECT_EQ(Misc::mul_div(2000000000, 3, 4), 1500000000);
    EXPECT_EQ(Misc::mul_div_round(5, 1, 2), 3);
    EXPECT_EQ(Misc::mul_div_round(-5, 1, 2), -2);  // half up
    EXPECT_EQ(Misc::mul_div_round_unsigned(5, 1, 2), 3u);
    EXPECT_EQ(Misc::mul_div(1, 2, 0), 0);
    EXPECT_EQ(Misc::rect_gap(0, 0, 2, 2, 5, 1, 6, 9), 3);
    EXPECT_EQ(Misc::rect_gap(0, 0, 2, 2, 1, 1, 6, 9), 0);

    uint8_t bytes[6] = {};
    Misc::fill_words(bytes, 0x1234, 3);
    EXPECT_EQ(bytes[0], 0x34);
    EXPECT_EQ(bytes[5], 0x12);
    const Misc::Range keep[] = {{1, 2}};
    Misc::fill_except(bytes, 0, 6, keep, 1);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[1], 0x12);
    EXPECT_EQ(bytes[3], 0);

    Misc m;
    m.set_flag(4);
    EXPECT_TRUE(m.test_flag(4));
    m.clear_flag(4);
    EXPECT_FALSE(m.test_flag(4));
    m.set_seed(1);
    m.start_chance();  // threshold 100 * 346 >> 15, plus 1 = 2
    EXPECT_FALSE(m.add_chance(2));
    EXPECT_TRUE(m.add_chance(1));
}

#include <string>
#include <vector>

#include "core/TextFixture.h"
#include "core/text/TxtRes.h"

namespace {

struct Case {
    const char* tmpl;
    std::vector<TxtArg> args;
    const char* expected;
};

std::string run(const Case& c) {
    return TxtRes::format(c.tmpl, c.args);
}

TEST(TxtFormat, TableOfCases) {
    const Case cases[] = {
        {"%1d items", {1234}, "1,234 items"},
        {"%1d items", {-5}, "(5) items"},
        {"%1,2d", {1500}, "$1,500"},
        {"%1,3d", {7}, "7%"},
        {"%1,4d", {1500}, "1500"},
        {"%1,2d", {-1234567}, "($1,234,567)"},
        {"%1d", {INT32_MIN}, "(2,147,483,648)"},
        {"%1,2f", {3.5}, "$3.50"},
        {"%1f", {0.05}, "0.05"},
        {"%1f", {-12.5}, "(12.50)"},
        {"%1f", {1234.56}, "1,234"},
        {"%1f", {999.999}, "1,000.00"},
        {"%1,4f", {12345.9}, "12,345"},
        {"%1,3f", {0.5}, "0.50%"},
        {"%1z%1?{Hz|}", {0}, ""},
        {"%1z%1?{Hz|}", {60}, "60Hz"},
        {"%1p{item|items}", {0}, "item"},
        {"%1p{item|items}", {1}, "item"},
        {"%1p{item|items}", {2}, "items"},
        {"%1p{item|items}", {-1}, "items"},
        {"%1q{none|one|many}", {0}, "none"},
        {"%1q{none|one|many}", {1}, "one"},
        {"%1q{none|one|many}", {7}, "many"},
        {"%1j{Mon|Tue|Wed}", {2}, "Tue"},
        {"%1j{Mon|Tue|Wed}", {0}, "Wed"},
        {"%1j{Mon|Tue|Wed}", {9}, "Wed"},
        {"%1r", {14}, "XIV"},
        {"%1r", {3999}, "MMMCMXCIX"},
        {"%1r", {0}, ""},
        {"%1r", {-4}, ""},
        {"%1r|%2r", {4000, 12345}, "|MMCCCXLV"},
        {"100%% sure", {}, "100% sure"},
        {"%1d% x", {5}, "5%x"},
        {"%1?yes", {1}, "yes"},
        {"%1?{yes}", {0}, "{yes}"},  // no second alternative: braces copied
        {"a%1?{b|c", {1}, "ab"},     // unclosed: ends with the template
        {"a%1?{b|c", {0}, "ac"},
        {"%1j{x|y", {5}, "y"},
        {"%1", {5}, ""},  // the template ends inside a placeholder
        {"%1,", {5}, ""},
        {"x%", {}, "x%"},  // not formatted at all: no placeholder
        {"%1x", {5}, ""},  // unknown letter: dropped
        {"%1s and %3s", {"tea", 0, "cake"}, "tea and cake"},
        {"%9d %9r", {1, 2, 3, 4, 5, 6, 7, 8, 9}, "9 "},
        {"[%10d][%0d]", {1}, "[][]"},
        {"%12?{a|b}c", {1}, "c"},        // number above 9: choice skipped
        {"%1?{%2d|no}", {1, 5}, "%2d"},  // alternatives are literal
        {"%1d %2d", {7}, "7 0"},         // missing arguments are 0
        {"%1d", {2.9}, "2"},             // a real where an integer is wanted
        {"%1f", {3}, "3.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c), c.expected) << c.tmpl;
}

TEST(TxtFormat, TemplateWithoutPlaceholderIsReturnedItself) {
    const char* t = "Total";
    EXPECT_EQ(TxtRes::format_text(t), t);
    const char* zero = "%0d stays";  // argument number 0 is no placeholder
    EXPECT_EQ(TxtRes::format_text(zero, 5), zero);
    const char* inside = "%1?{x|%%}";  // doubled percent inside braces does not count
    EXPECT_NE(TxtRes::format_text(inside, 1), inside);
}

TEST(TxtFormat, NinthResultReusesTheFirstBuffer) {
    const char* first = TxtRes::format_text("r%1d", 1);
    std::vector<const char*> later;
    for (int i = 2; i <= 9; ++i) later.push_back(TxtRes::format_text("r%1d", i));
    for (int i = 0; i < 7; ++i) EXPECT_NE(later[i], first);
    EXPECT_EQ(later[7], first);
    EXPECT_STREQ(first, "r9");
}

TEST(TxtFormat, LongResultsAreCutToTheBuffer) {
    std::string big(300, 'a');
    std::string out = TxtRes::format_text("%1s%2s", big.c_str(), "tail");
    EXPECT_EQ(out, std::string(255, 'a'));
    std::string many;
    for (int i = 0; i < 100; ++i) many += "%1d";
    EXPECT_EQ(std::string(TxtRes::format_text(many.c_str(), 1234567)).size(), 255u);
    // A huge real is cut to the 31 characters of a number buffer.
    EXPECT_EQ(std::string(TxtRes::format_text("%1f", 1e300)).size(), 31u);
}

class TxtFormatDoubleByte : public TextTest {};

TEST_F(TxtFormatDoubleByte, TrailBytesAreNoSyntax) {
    set_code_page("Japanese_Japan.932", 0, 0, "");
    // 0x81 0x7C is one character whose trail byte is '|'; 0x81 0x25 holds '%'.
    EXPECT_EQ(std::string(TxtRes::format_text("%1?{\x81\x7C|b}", 1)), "\x81\x7C");
    EXPECT_EQ(std::string(TxtRes::format_text("\x81\x25%1d", 3)),
              "\x81\x25"
              "3");
    // A cut never leaves half a character.
    std::string wide;
    for (int i = 0; i < 200; ++i) wide += "\x82\xA0";
    std::string out = TxtRes::format_text("x%1s", wide.c_str());
    EXPECT_EQ(out.size(), 255u);
    EXPECT_EQ(out.substr(1), wide.substr(0, 254));
}

}  // namespace

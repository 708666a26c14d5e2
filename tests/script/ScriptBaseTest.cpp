#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/memory/Err.h"
#include "script/ScriptBase.h"
#include "support/ScratchFolder.h"

namespace {

struct Section {
    std::string name, rest;
    int length;
    bool operator==(const Section&) const = default;
};

void PrintTo(const Section& s, std::ostream* os) {
    *os << "[" << s.name << "]" << s.rest << " (" << s.length << ")";
}

// Records every section line and the name it is given.
class RecordingScript : public ScriptBase {
  public:
    void handle_section(const char* section, const char* rest, int length) override {
        sections.push_back({section, std::string(rest, size_t(length)), length});
    }
    void set_name(const char* script_name) override { name = script_name; }
    std::vector<Section> sections;
    std::string name = "(none)";
};

std::vector<Section> parsed(const std::string& text) {
    RecordingScript s;
    s.parse(text.data(), int(text.size()));
    return s.sections;
}

TEST(ScriptBaseTest, ParseHandsOverSectionLines) {
    const std::string long_rest(262, 'a');
    struct Case {
        const char* what;
        std::string text;
        std::vector<Section> expected;
    } cases[] = {
        {"a first line of ~ ends at once", "~\r\n[A]x\r\n", {}},
        {"one section", "[A]x", {{"A", "x", 1}}},
        {"cut at the last ]", "[A][B]", {{"A][B", "", 0}}},
        {"blank, plain and unclosed lines are skipped",
         "[A]x\r\n\r\nplain [B]y\r\n[C\r\n[D]  12 \n",
         {{"A", "x", 1}, {"D", "  12 ", 5}}},
        {"~ ends the script", "[A]1\r\n~ end\r\n[B]2", {{"A", "1", 1}}},
        {"a zero byte ends a line", std::string("[A]1\0[B]2", 9), {{"A", "1", 1}, {"B", "2", 1}}},
        // 265 characters a piece: the second piece starts right after the first.
        {"a long line read in pieces",
         "[L]" + long_rest + "[M]tail\r\n[N]3",
         {{"L", long_rest, 262}, {"M", "tail", 4}, {"N", "3", 1}}},
        {"a piece not beginning with [ is skipped", std::string(300, 'z') + "[X]1\r\n[N]3", {{"N", "3", 1}}},
    };
    for (const Case& c : cases) EXPECT_EQ(parsed(c.text), c.expected) << c.what;

    RecordingScript s;
    s.parse(nullptr, 10);
    s.parse("[A]1", 0);
    EXPECT_TRUE(s.sections.empty());
}

TEST(ScriptBaseTest, ReadLineStopsAtTerminatorsAndTheLimit) {
    char line[ScriptBase::max_line + 1];
    EXPECT_EQ(ScriptBase::read_line(line, "ab\r\ncd", 6), 3);
    EXPECT_STREQ(line, "ab");
    // The LF of a CR LF pair reads as an empty line.
    EXPECT_EQ(ScriptBase::read_line(line, "\ncd", 3), 1);
    EXPECT_STREQ(line, "");
    EXPECT_EQ(ScriptBase::read_line(line, "abcdef", 3), 3);
    EXPECT_STREQ(line, "abc");
}

TEST(ScriptBaseTest, ReadTokenSkipsBlanksAndCutsAtTheBuffer) {
    struct Case {
        std::string text;
        int length, size;
        const char* token;
        int consumed;
    } cases[] = {
        {" \t\r\nabc def", 11, 16, "abc", 7},
        {"abcdefgh next", 13, 4, "abc", 8},
        {"abcdef", 3, 16, "abc", 3},
        {"   ", 3, 16, "", 3},
        {"", 0, 16, "", 0},
    };
    for (const Case& c : cases) {
        char token[16] = "unchanged";
        EXPECT_EQ(ScriptBase::read_token(c.text.data(), c.length, token, c.size), c.consumed) << c.text;
        EXPECT_STREQ(token, c.token) << c.text;
    }
}

TEST(ScriptBaseTest, NameOfPathDropsFolderAndExtension) {
    const char* cases[][2] = {
        {"SCRIPT\\FIRM\\AiFirm01.TXT", "AiFirm01"},
        {"a/b.c/name.ai.txt", "name.ai"},
        {"dir.d\\file", "file"},
        {"plain", "plain"},
        {"folder\\", ""},
    };
    for (const auto& c : cases) {
        char name[32];
        ScriptBase::name_of_path(name, sizeof name, c[0]);
        EXPECT_STREQ(name, c[1]) << c[0];
    }
    char small[4];
    ScriptBase::name_of_path(small, sizeof small, "x\\abcdef.txt");
    EXPECT_STREQ(small, "abc");
}

[[noreturn]] void throw_report(const char* text) {
    throw FatalReport{text};
}

TEST(ScriptBaseTest, LoadParsesTheFileAndNamesTheScript) {
    test_support::ScratchFolder scratch(test_support::ScratchFolder::entered);
    scratch.write_text("SCRIPT/FIRM/Shop.One.txt", "[A]1\r\n[B]two\r\n~\r\n[C]3\r\n");
    RecordingScript s;
    EXPECT_TRUE(s.load("SCRIPT\\FIRM\\SHOP.ONE.TXT"));
    EXPECT_EQ(s.sections, (std::vector<Section>{{"A", "1", 1}, {"B", "two", 3}}));
    EXPECT_EQ(s.name, "SHOP.ONE");

    scratch.write_text("SCRIPT/FIRM/Empty.txt", "");
    RecordingScript empty;
    EXPECT_TRUE(empty.load("SCRIPT/FIRM/Empty.txt"));
    EXPECT_TRUE(empty.sections.empty());
    EXPECT_EQ(empty.name, "Empty");
}

TEST(ScriptBaseTest, LoadOfAMissingFileStopsWithTheFileReport) {
    test_support::ScratchFolder scratch(test_support::ScratchFolder::entered);
    err.set_exit_hook(throw_report);
    RecordingScript s;
    std::string report;
    try {
        s.load("SCRIPT\\FIRM\\Missing.TXT");
    } catch (const FatalReport& r) {
        report = r.text;
    }
    err.set_exit_hook(nullptr);
    EXPECT_EQ(report, "Error opening file SCRIPT\\FIRM\\Missing.TXT.");
    EXPECT_TRUE(s.sections.empty());
    EXPECT_EQ(s.name, "(none)");
}

}  // namespace

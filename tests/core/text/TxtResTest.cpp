#include <cstring>
#include <string>

#include "core/TextFixture.h"
#include "core/memory/Mem.h"
#include "core/text/CharPtr.h"
#include "core/text/TxtRes.h"

namespace {

class TxtResTest : public TextTest {
  protected:
    void TearDown() override {
        table.deinit();
        TextTest::TearDown();
    }
    void load(const std::string& body) { table.load(write_file("t.txr", body).c_str()); }

    TxtRes table;
};

TEST_F(TxtResTest, EntryLinesAreSplitAndSqueezed) {
    load(
        "Texts\r\n4\r\nheader\r\n  # entries\r\n"
        "12|REPORT|3|Total:   %1d\r\n"
        "   13|REPORT|4|  a | b  \r\n"
        "\r\n"
        "14|Report|3|other case\n15|X|5|LF is no line end\r\n");
    ASSERT_EQ(table.get_count(), 3);
    const TxtEntry& e = table.get_entries()[0];
    EXPECT_EQ(e.id, 12);
    EXPECT_STREQ(e.category, "REPORT");
    EXPECT_EQ(e.number, 3);
    EXPECT_STREQ(e.text, "Total: %1d");
    EXPECT_EQ(table.get_entries()[1].id, 13);                // leading blanks skipped
    EXPECT_STREQ(table.get_entries()[1].text, "  a | b  ");  // bars inside the text stay
    EXPECT_STREQ(table.get_entries()[2].text, "other case\n15|X|5|LF is no line end");
    EXPECT_EQ(table.loaded, 1);
}

TEST_F(TxtResTest, TwoEmptyLinesEndTheEntries) {
    load("t\r\n5\r\n#\r\n1|A|1|one\r\n\r\n2|A|2|two\r\n\r\n\r\n3|A|3|three\r\n");
    EXPECT_EQ(table.get_count(), 2);
    EXPECT_STREQ(table.find_raw("A", 3), "");
}

TEST_F(TxtResTest, CountOnLineTwoBoundsTheEntries) {
    load("t\r\n2\r\n#\r\n1|A|1|one\r\n2|A|2|two\r\n3|A|3|three\r\n");
    EXPECT_EQ(table.get_count(), 2);
    load("t\r\n  +900000000 entries\r\n#\r\n1|A|1|one\r\n");  // more than the file can hold
    EXPECT_EQ(table.get_count(), 1);
    load("t\r\n-3\r\n#\r\n1|A|1|one\r\n");
    EXPECT_EQ(table.get_count(), 0);
    EXPECT_STREQ(table.find_raw_by_id(1), "");
}

TEST_F(TxtResTest, ShortAndOverlongFields) {
    load("t\r\n3\r\n#\r\n5|X\r\n6|CATEGORYLONG|99999999999|t\r\n7||2|\r\n");
    ASSERT_EQ(table.get_count(), 3);
    const TxtEntry* e = table.get_entries();
    EXPECT_STREQ(e[0].category, "X");
    EXPECT_STREQ(e[0].text, "");
    EXPECT_STREQ(e[1].category, "CATEGORY");
    EXPECT_EQ(e[1].number, INT32_MAX);
    EXPECT_STREQ(e[2].category, "");
    EXPECT_EQ(e[2].number, 2);
}

TEST_F(TxtResTest, LineOf511LoadsAnd512IsFatal) {
    std::string head = "t\r\n1\r\n#\r\n";
    std::string prefix = "1|A|1|";
    load(head + prefix + std::string(511 - prefix.size(), 'x') + "\r\n");
    EXPECT_EQ(std::strlen(table.find_raw("A", 1)), 511 - prefix.size());
    try {
        load(head + prefix + std::string(512 - prefix.size(), 'y') + "\r\n");
        FAIL() << "no report";
    } catch (const FatalReport& r) {
        std::string text = r.text;
        EXPECT_EQ(text.rfind("Text too long!\nText Resource File name : ", 0), 0u);
        EXPECT_NE(text.find("\nText : 1|A|1|yyy"), std::string::npos);
        EXPECT_EQ(text.size(), 400u);
    }
}

// A damaged table keeps the texts it holds and says, naming the file, what
// is wrong with it; a sound one says nothing.
TEST_F(TxtResTest, DamagedTablesSayWhatIsWrong) {
    const std::string good =
        "Zelmora text table T_ERROR\r\n2\r\n#\r\n9|ID|9|Not read.\r\n10|ID|10|Not written.\r\n";
    std::string flipped = good;
    for (size_t i = 0; i < good.find("\r\n9|"); ++i) flipped[i] = char(~flipped[i]);
    const struct {
        const char* name;
        std::string body;
        int32_t count;
        const char* damage;  // null: no report
    } cases[] = {
        {"sound", good, 2, nullptr},
        {"no texts", "t\r\n0\r\n#\r\n", 0, nullptr},
        {"cut to 7 bytes", good.substr(0, 7), 0, "line 2 holds no count; no line starts with '#'"},
        {"zeroed", std::string(good.size(), '\0'), 0, "line 2 holds no count; no line starts with '#'"},
        // Line 1 runs to the first line end left, so the first text is read as the count.
        {"flipped header", flipped, 0, "no line starts with '#'; it holds 0 of the 9 texts its count gives"},
        {"cut after a text", good.substr(0, good.find("10|")), 1,
         "it holds 1 of the 2 texts its count gives"},
        {"cut in a text", good.substr(0, good.find("|10|")), 2, "entry line 2 has fewer than three bars"},
        {"more texts", good + "11|ID|11|Extra.\r\n", 2, "it holds more texts than the 2 its count gives"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        const std::string path = write_file("t_error.txr", c.body);
        table.load(path.c_str());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(table.get_count(), c.count);
        if (c.count) {
            EXPECT_STREQ(table.find_raw("ID", 9), "Not read.");
        }
        if (!c.damage) {
            EXPECT_EQ(said, "");
            continue;
        }
        EXPECT_NE(said.find("Damaged text table " + path + ": " + c.damage + "."), std::string::npos) << said;
    }
}

TEST_F(TxtResTest, LookupByCategoryAndNumber) {
    load("t\r\n4\r\n#\r\n1|A|1|first\r\n2|a|1|lower\r\n3|A|1|second\r\n4|A|2|n %1d\r\n");
    EXPECT_STREQ(table.find_raw("A", 1), "first");          // first in file order
    EXPECT_STREQ(table.find_raw("a", 1), "lower");          // case counts
    EXPECT_EQ(table.find("A", 1), table.find_raw("A", 1));  // no placeholder: the stored text itself
    EXPECT_STREQ(table.find("A", 2, 7), "n 7");
    EXPECT_STREQ(table.find_raw("B", 1), "");
}

TEST_F(TxtResTest, LookupByIdBisects) {
    load("t\r\n5\r\n#\r\n2|A|1|two\r\n4|A|1|four %1d\r\n6|A|1|six\r\n8|A|1|eight\r\n10|A|1|ten\r\n");
    EXPECT_STREQ(table.find_raw_by_id(2), "two");
    EXPECT_STREQ(table.find_raw_by_id(10), "ten");
    EXPECT_STREQ(table.find_by_id(4, 3), "four 3");
    // A missing id gives the entry examined last: 6, then 8, then 10.
    EXPECT_STREQ(table.find_raw_by_id(9), "ten");
    EXPECT_STREQ(table.find_raw_by_id(5), "four %1d");
}

TEST_F(TxtResTest, PoolSpansBlocksAndDeinitFreesEverything) {
    int32_t before = mem.get_count();
    std::string body = "t\r\n40\r\n#\r\n";
    for (int i = 1; i <= 40; ++i)
        body += std::to_string(i) + "|P|" + std::to_string(i) + "|" + std::string(300, char('a' + i % 26)) +
                "\r\n";
    load(body);
    ASSERT_EQ(table.get_count(), 40);
    for (int i = 1; i <= 40; ++i)
        EXPECT_EQ(std::string(table.find_raw("P", i)), std::string(300, char('a' + i % 26)));
    EXPECT_GT(mem.get_count(), before + 3);  // entries and several pool blocks
    table.deinit();
    EXPECT_EQ(mem.get_count(), before);
    EXPECT_EQ(table.loaded, 0);
    load("t\r\n1\r\n#\r\n1|A|1|again\r\n");  // the pool goes on after a deinit
    EXPECT_STREQ(table.find_raw("A", 1), "again");
}

TEST_F(TxtResTest, RepeatedLoadsNeverExhaustThePool) {
    std::string body = "t\r\n12\r\n#\r\n";
    for (int i = 1; i <= 12; ++i)
        body += std::to_string(i) + "|P|" + std::to_string(i) + "|" + std::string(500, 'p') + "\r\n";
    std::string path = write_file("p.txr", body);
    for (int round = 0; round < 300; ++round) {
        table.load(path.c_str());
        table.deinit();
    }
    table.load(path.c_str());
    EXPECT_EQ(table.get_count(), 12);
}

}  // namespace

namespace {

// A text of mode 2: each byte as a character, high byte first, and a whole
// terminator.
std::string wide(const std::string& bytes) {
    std::string w;
    for (char c : bytes) w += {'\0', c};
    return w + std::string(2, '\0');
}

}  // namespace

// Table texts keep a one-byte terminator in the file; in the pool they end
// on a whole character and a whole terminator in every mode, so stepping
// stops there (mode 3 with the list 00-FF included).
TEST_F(TxtResTest, EveryModeStopsAtTheTerminator) {
    const struct {
        const char* locale;
        int mode;
        const char* lead_list;
        int hello_bytes;
    } modes[] = {
        {"xx_XX", 0, "", 5},      {"ja_JP", 0, "", 5},      {"xx_XX", 2, "", 6},
        {"xx_XX", 3, "00-FF", 5}, {"xx_XX", 3, "81-9F", 5},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(std::to_string(m.mode) + " " + m.lead_list);
        set_code_page(m.locale, 0, m.mode, m.lead_list);
        load("Texts\r\n3\r\n#\r\n1|A|1|Hello\r\n2|A|2|odd\x81\r\n3|A|3|%1d%2s\r\n");
        for (int32_t n : {1, 2, 3}) {
            CharPtr text(table.find("A", n, 7, "x"));
            int32_t steps = 0;
            for (CharPtr p = text; p.get_char(); p.next()) ++steps;
            EXPECT_EQ(CharPtr(text).byte_size() % code_page_table.char_unit_size, 0);
            if (n == 1) {
                EXPECT_EQ(CharPtr(text).byte_size(), m.hello_bytes);
            }
            EXPECT_GT(steps, 0);
        }
        CharPtr missing(table.find("B", 1));
        EXPECT_EQ(missing.get_char(), 0u);
        table.deinit();
    }
}

TEST_F(TxtResTest, ModeTwoFormatsWholeCharacters) {
    set_code_page("xx_XX", 0, 2, "");
    const std::string tmpl = wide("%1d x %2s%% %3r");
    const std::string arg = wide("ab");
    const char* out = TxtRes::format_text(tmpl.c_str(), 1234, arg.c_str(), 4);
    EXPECT_EQ(std::string(out, size_t(CharPtr(out).byte_size() + 2)), wide("1,234 x ab% IV"));
    // A template cut at the result's size still ends on a whole terminator.
    const std::string long_tmpl = wide(std::string(200, 'w') + "%1s");
    const std::string long_arg = wide(std::string(200, 'v'));
    CharPtr cut(TxtRes::format_text(long_tmpl.c_str(), long_arg.c_str()));
    EXPECT_LE(cut.byte_size(), TxtRes::result_size - 2);
    EXPECT_EQ(cut.byte_size() % 2, 0);
}

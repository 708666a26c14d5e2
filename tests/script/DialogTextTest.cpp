#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/memory/File.h"
#include "script/DlgRes.h"
#include "script/ScriptStatementCompile.h"

namespace {

std::string write_file(const char* name, const std::string& text) {
    const std::string path = ::testing::TempDir() + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return path;
}

std::string read_file(const std::string& path) {
    std::string out;
    FILE* f = std::fopen(path.c_str(), "rb");
    char b[512];
    for (size_t n; (n = std::fread(b, 1, sizeof b, f)) > 0;) out.append(b, n);
    std::fclose(f);
    return out;
}

TEST(DlgRes, LoadFindAndLookUp) {
    DlgRes table;
    ASSERT_EQ(table.load(write_file("two.res", "001\r\nHello\r\nBonjour\r\n~\r\n002\r\nBye\r\nAdieu\r\n~\r\n").c_str()), 1);
    EXPECT_EQ(table.get_count(), 2);
    EXPECT_EQ(table.find("hello"), 1);
    EXPECT_EQ(table.find("HELLO"), 1);
    EXPECT_EQ(table.find("Hell"), 0) << "a prefix is not a match";
    EXPECT_EQ(table.look_up("Hello"), "Bonjour");
    EXPECT_EQ(table.look_up("Unknown"), "Unknown");

    // Empty lines and a missing "~" change nothing; an entry cut off by the
    // end of the file is dropped.
    ASSERT_EQ(table.load(write_file("loose.res", "001\r\nHello\r\n\r\nBonjour\r\n\r\n\r\n002\nBye\nAdieu\n003\nCut").c_str()), 1);
    EXPECT_EQ(table.get_count(), 2);
    const DlgEntry* e = table.get_entry(2);
    EXPECT_EQ(std::string(e->text, size_t(e->text_length)), "Adieu");
    EXPECT_EQ(table.get_entry(3), nullptr);

    EXPECT_EQ(table.load((::testing::TempDir() + "missing.res").c_str()), 0);
    EXPECT_FALSE(table.is_loaded());
    EXPECT_EQ(table.find("Hello"), 0);
    EXPECT_EQ(table.look_up("Hello"), "Hello");
}

TEST(DlgRes, HoldsAtMost3000Entries) {
    std::string text;
    for (int i = 1; i <= 3100; ++i) text += "1\r\nsource" + std::to_string(i) + "\r\nshown\r\n~\r\n";
    DlgRes table;
    ASSERT_EQ(table.load(write_file("many.res", text).c_str()), 1);
    EXPECT_EQ(table.get_count(), 3000);
    EXPECT_EQ(table.find("source3000"), 3000);
    EXPECT_EQ(table.find("source3001"), 0);
}

// A damaged file keeps its whole entries and says, naming the file, what is
// wrong with the rest; a sound one says nothing.
TEST(DlgRes, DamagedFilesAreReportedWithTheEntriesKept) {
    const std::string two = "001\r\nHello\r\nBonjour\r\n~\r\n002\r\nBye\r\nAdieu\r\n~\r\n";
    std::string many;
    for (int i = 1; i <= 3001; ++i) many += "1\r\ns" + std::to_string(i) + "\r\nt\r\n~\r\n";
    const struct {
        const char* what;
        std::string text;
        int count;
        const char* report;  // null: none
    } cases[] = {
        {"sound", two, 2, nullptr},
        {"sound, loose", "001\nHello\n\nBonjour~~\n\n002\nBye\nAdieu\n~", 2, nullptr},
        {"blank", "\r\n\r\n", 0, nullptr},
        {"cut after a number", two + "003\r\n", 2, "it ends inside entry 3"},
        {"cut after a name", two + "003\r\nSee you\r\n", 2, "it ends inside entry 3"},
        {"cut inside a text", two.substr(0, two.size() - 9), 2, "it ends inside entry 2, before its ~ line"},
        {"zeroed", std::string(two.size(), '\0'), 0, "a zero byte at offset 0"},
        {"zeroed tail", two.substr(0, 24) + std::string(20, '\0'), 1, "a zero byte at offset 24"},
        {"too many", many, 3000, "more than 3000 entries"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = write_file("damaged.res", c.text);
        DlgRes table;
        testing::internal::CaptureStderr();
        ASSERT_EQ(table.load(path.c_str()), 1);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(table.get_count(), c.count);
        if (!c.report) {
            EXPECT_EQ(said, "");
            continue;
        }
        EXPECT_NE(said.find("Damaged dialogue text file " + path + " (" + c.report + "); " +
                            std::to_string(c.count) + " entries are used."),
                  std::string::npos)
            << said;
    }
}

TEST(DialogWalk, TextsByCallAndArgument) {
    ScriptStatementCompile s;
    ASSERT_TRUE(s.compile(
        "\"Test\" {\n"
        "INIT {\n"
        "  DIALOG(\"Add_Dialog\", 1, \"one\")\n"
        "  DIALOG(\"add_chef_choice_dialog\", 2, \"ask\", \"a\", 1, \"b\", 2, 9, 4, \"never\")\n"
        "  DIALOG(\"add_choice_dialog\", 3, \"question\", \"A\", 1, \"B\", 2)\n"
        "  DIALOG(\"localize_dialog\", \"two\")\n"
        "  FUNC(\"set_cinematics_dialog\", \"three\")\n"
        "  FUNC(\"add_dialog\", 1, \"not a dialogue call\")\n"
        "  DIALOG(\"add_dialog\", 1, \"\")  // empty texts are skipped\n"
        "  DIALOG(\"add_dialog\", 1)  // too few arguments\n"
        "  DIALOG(\"add_customer_choice_dialog\", 1, \"q\", \"only\")\n"
        "  STRING v  v = ( \"jo\" + \"ined\" )\n"
        "  WAIT { DIALOG(\"add_dialog\", 1, ( \"in\" + \" wait\" )) }\n"
        "}\n"
        "}\n"))
        << s.get_result_message();
    EXPECT_EQ(s.collect_dialog_texts(), (std::vector<std::string>{"one", "ask", "a", "b", "question", "A", "B", "two",
                                                                  "three", "q", "only", "in wait"}));
}

TEST(DialogWalk, ExtractionAndLocalisationCheckBytes) {
    ScriptStatementCompile s;
    ASSERT_TRUE(s.compile("\"n\" { DIALOG(\"add_dialog\", 1, \"Hello\") FUNC(\"set_cinematics_dialog\", \"Bye\") }"));
    const std::string out = ::testing::TempDir() + "extract.res";
    int32_t counter = 9;
    {
        File f;
        f.create(out.c_str());
        s.extract_dialog(counter, f);
    }
    EXPECT_EQ(counter, 11);
    EXPECT_EQ(read_file(out), "009\r\nHello\r\nHello\r\n~\r\n010\r\nBye\r\nBye\r\n~\r\n");

    DlgRes table;
    table.load(write_file("hello.res", "001\r\nHELLO\r\nBonjour\r\n~\r\n").c_str());
    const std::string log = ::testing::TempDir() + "check.log";
    {
        File f;
        f.create(log.c_str());
        s.check_dialog_localization(table, f);
    }
    EXPECT_EQ(read_file(log), "Bye\r\n~\r\n");

    // A text holding "~" or a line break is left out; the entries after it
    // keep their own texts.
    ScriptStatementCompile odd;
    ASSERT_TRUE(odd.compile("\"n\" { DIALOG(\"add_dialog\", 1, \"Hello\") DIALOG(\"add_dialog\", 1, \"Odd~one\") "
                            "DIALOG(\"add_dialog\", 1, ( \"Two\" + \"\r\nlines\" )) "
                            "FUNC(\"set_cinematics_dialog\", \"Bye\") }"))
        << odd.get_result_message();
    counter = 1;
    std::vector<std::string> left_out;
    {
        File f;
        f.create(out.c_str());
        odd.extract_dialog(counter, f, &left_out);
    }
    EXPECT_EQ(read_file(out), "001\r\nHello\r\nHello\r\n~\r\n002\r\nBye\r\nBye\r\n~\r\n");
    EXPECT_EQ(left_out, (std::vector<std::string>{"Odd~one", "Two\r\nlines"}));
    DlgRes extracted;
    ASSERT_TRUE(extracted.load(out.c_str()));
    ASSERT_EQ(extracted.get_count(), 2);
    EXPECT_EQ(std::string(extracted.get_entry(2)->text, size_t(extracted.get_entry(2)->text_length)), "Bye");

    ScriptStatementCompile none;
    ASSERT_TRUE(none.compile("\"n\" { FUNC(\"wait\", 1) }"));
    counter = 1;
    {
        File f;
        f.create(out.c_str());
        none.extract_dialog(counter, f);
    }
    EXPECT_EQ(counter, 1);
}

}  // namespace

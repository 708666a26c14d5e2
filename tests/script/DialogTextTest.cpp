#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "script/DlgRes.h"
#include "script/ScriptStatementCompile.h"

namespace {

// Empty fields are skipped, the number is not read and the last entry needs no "~".
TEST(DlgRes, LoadFindAndMissingFile) {
    const std::string path = ::testing::TempDir() + "dialog.res";
    FILE* f = std::fopen(path.c_str(), "wb");
    const char text[] = "001\r\nHello\r\nBonjour\r\n~\r\n\r\n002\nBye\n\nAu revoir~003\r\nEnd\r\nFin";
    std::fwrite(text, 1, sizeof text - 1, f);
    std::fclose(f);

    DlgRes table;
    ASSERT_EQ(table.load(path.c_str()), 1);
    ASSERT_EQ(table.get_count(), 3);
    const DlgEntry* e = table.get_entry(2);
    EXPECT_EQ(std::string(e->name, size_t(e->name_length)), "Bye");
    EXPECT_EQ(std::string(e->text, size_t(e->text_length)), "Au revoir");
    EXPECT_EQ(std::string(table.get_entry(3)->text, size_t(table.get_entry(3)->text_length)), "Fin");
    EXPECT_EQ(table.find("hello"), 1);
    EXPECT_EQ(table.find("Hell"), 0);
    EXPECT_EQ(table.get_entry(4), nullptr);

    EXPECT_EQ(table.load((::testing::TempDir() + "missing.res").c_str()), 0);
    EXPECT_FALSE(table.is_loaded());
    EXPECT_EQ(table.find("Hello"), 0);
}

TEST(ScriptCompile, DialogueTextsByCallAndArgument) {
    ScriptStatementCompile s;
    ASSERT_TRUE(
        s.compile("\"Test\"\n"
                  "INIT {\n"
                  "  DIALOG(\"Add_Dialog\", 1, \"one\")\n"
                  "  DIALOG(\"add_chef_choice_dialog\", 2, \"ask\", \"a\", 1, \"b\", 2, 9, 4, \"never\")\n"
                  "  DIALOG(\"localize_dialog\", \"two\")\n"
                  "  FUNC(\"set_cinematics_dialog\", \"three\")\n"
                  "  FUNC(\"add_dialog\", 1, \"not a dialogue call\")\n"
                  "  DIALOG(\"add_dialog\", 1, \"\")  // empty texts are skipped\n"
                  "}\n"));
    EXPECT_EQ(s.get_dialog_texts(), (std::vector<std::string>{"one", "ask", "a", "b", "two", "three"}));
    EXPECT_STREQ(s.get_result_message(), "0 error(s), you're good to go!");
}

TEST(ScriptCompile, BrokenScriptsFailAndLeaveNothing) {
    for (const char* text : {"DIALOG(\"add_dialog\", 1, \"x\"", "INIT { }}", "DIALOG \"add_dialog\"",
                             "FUNC(1)", "DIALOG(\"add_dialog\", 1, \"no end)"}) {
        ScriptStatementCompile s;
        EXPECT_FALSE(s.compile(text)) << text;
        EXPECT_TRUE(s.get_dialog_texts().empty());
        EXPECT_STRNE(s.get_result_message(), "");
    }
}

TEST(ScriptCompile, LongTextsAreCutTo400Characters) {
    ScriptStatementCompile s;
    const std::string text = "DIALOG(\"add_dialog\", 1, \"" + std::string(450, 'y') + "\")";
    ASSERT_TRUE(s.compile(text.c_str()));
    ASSERT_EQ(s.get_dialog_texts().size(), 1u);
    EXPECT_EQ(s.get_dialog_texts()[0].size(), 400u);
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "script/ScriptBlocks.h"
#include "script/ScriptCalls.h"
#include "script/ScriptLexer.h"
#include "script/ScriptSimple.h"
#include "script/ScriptStatementCompile.h"
#include "script/ScriptValues.h"
#include "support/RecordingScriptHooks.h"

namespace {

TEST(ScriptCompile, ReportsByteForByte) {
    const struct {
        const char* text;
        const char* report;
    } cases[] = {
        {"\"Name\"", "This script is too small to be valid.\nLine number: 1\nError token string: Name\n"
                     "Error token type: 3"},
        {"\"Name\"\n", "Unexpected end-of-file.\nLine number: 2"},
        {"EVENTSYSTEM {\n}", "Must name script.\nLine number: 1\nError token string: EVENTSYSTEM\n"
                             "Error token type: 10"},
        {"\"n\" EXIT", "Missing opening brace for Script block.\nLine number: 1\nError token string: EXIT\n"
                       "Error token type: 21"},
        {"\"n\" {\n (\n}", "Token type does not correspond to a statement!\nLine number: 2\n"
                           "Error token string: (\nError token type: (37)"},
        {"\"n\" {\nIF( - 1 ) {\n}\n}", "Error: Illegal expression.\nLine number: 2\nError token string: {\n"
                                       "Error token type: 4"},
        {"\"n\" { ID x { } }", "Expecting int after ID.\nLine number: 1\nError token string: x\n"
                               "Error token type: 33"},
        {"\"n\" { ID 1 }", "Expecting '{' after ID.\nLine number: 1\nError token string: }\nError token type: 5"},
        {"\"n\" { INIT EXIT }", "Expecting '{' after Init.\nLine number: 1\nError token string: EXIT\n"
                                "Error token type: 21"},
        {"\"n\" { RESET }", "Expecting '{' after Reset.\nLine number: 1\nError token string: }\n"
                            "Error token type: 5"},
        {"\"n\" { IF(1) EXIT }", "Expecting { for the IF!\nLine number: 1\nError token string: EXIT\n"
                                 "Error token type: 21"},
        {"\"n\" { IF x }", "Expecting (!\nLine number: 1\nError token string: x\nError token type: 33"},
        {"\"n\" { WAIT { EXIT } }", "Expecting '}' after Wait.\nLine number: 1\nError token string: EXIT\n"
                                    "Error token type: 21"},
        {"\"n\" { CHOICE { \"a\" \"b\" } }", "Expecting '}' after Choice.\nLine number: 1\n"
                                          "Error token string: b\nError token type: 3"},
        {"\"n\" { SPEAKER \"a\" }", "Expecting ':' after Speaker.\nLine number: 1\nError token string: a\n"
                                    "Error token type: 3"},
        {"\"n\" { OBJECT : 1 }", "Expecting string after ':'.\nLine number: 1\nError token string: 1\n"
                                 "Error token type: 1"},
        {"\"n\" { OBJECT \"a\" }", "Expecting : after Object.\nLine number: 1\nError token string: a\n"
                                   "Error token type: 3"},
        {"\"n\" { GOTO 1 }", "Expecting ':' after Goto.\nLine number: 1\nError token string: 1\n"
                             "Error token type: 1"},
        {"\"n\" { x 1 }", "Expecting = after Variable Name.\nLine number: 1\nError token string: 1\n"
                          "Error token type: 1"},
        {"\"n\" { FUNC \"a\" }", "Expecting ( after a function.\nLine number: 1\nError token string: a\n"
                                 "Error token type: 3"},
        {"\"n\" { FUNC(1) }", "Expecting a function name!\nLine number: 1\nError token string: 1\n"
                              "Error token type: 1"},
        {"\"n\" { FUNC(\"a\" 1) }", "Expecting ) at the end of a function.\nLine number: 1\n"
                                    "Error token string: 1\nError token type: 1"},
        {"\"n\" { x = { }", "Expecting script/function/variable/constant/math expression!\nLine number: 1\n"
                            "Error token string: {\nError token type: 4"},
        {"\"n\" { x = ( a+b ) }", "Unrecognized entity in math expression!\nLine number: 1\n"
                                  "Error token string: a+b\nError token type: 34"},
        {"\"n\" { x = (1 + 2) }", "Expecting script/function/variable/constant/math expression!\n"
                                  "Line number: 1\nError token string: (1\nError token type: 34"},
        {"\"n\" { x = () }", "Error: Illegal expression.\nLine number: 1\nError token string: }\n"
                             "Error token type: 5"},
        {"\"n\" { x = ( 1 + ) }", "Error: Illegal expression.\nLine number: 1\nError token string: }\n"
                                 "Error token type: 5"},
        {"\"n\" { x = ( 1 2 ) }", "Error: Illegal expression.\nLine number: 1\nError token string: }\n"
                                "Error token type: 5"},
        {"\"n\" { SCRIPT \"a\" }", "Expecting ( after Script!\nLine number: 1\nError token string: a\n"
                                   "Error token type: 3"},
        {"\"n\" { SCRIPT(1) }", "Expecting script name\nLine number: 1\nError token string: 1\n"
                                "Error token type: 1"},
        {"\"n\" { EXIT", "Unexpected end-of-file.\nLine number: 1\nError token string: EXIT\n"
                         "Error token type: 21"},
    };
    for (const auto& c : cases) {
        ScriptStatementCompile s;
        EXPECT_FALSE(s.compile(c.text)) << c.text;
        EXPECT_EQ(std::string(s.get_result_message()), c.report) << c.text;
        EXPECT_EQ(s.get_child_count(), 0);
    }
}

TEST(ScriptCompile, AcceptedForms) {
    for (const char* text : {
             "\"n\" { }",
             "\"n\"\n{\n}\n\n\n",
             "\"n\" { } EXIT garbage ((",  // the script's "}" ends the parse
             "\"n\" { CHOICE { } }",
             "\"n\" { CHOICE { \"a\", \"b\", } }",
             "\"n\" { ID 1 { INT x x = ( 1 + 2 * ( 3 - x ) ) GOTO: 1 } }",
             "\"n\" { VECTOR v v = XYZ(1, 2, 3) STRING s s = \"t\" FLOAT f f = 1.5 }",
             "\"n\" { SPEAKER: \"chef\" UNIT: \"x\" OBJECT: \"table\" EXIT }",
             "\"n\" { WAIT { FUNC(\"a\") x = DIALOG(\"b\", 1, ( 2 ^ 3 )) } }",
         }) {
        ScriptStatementCompile s;
        EXPECT_TRUE(s.compile(text)) << text << "\n" << s.get_result_message();
        EXPECT_STREQ(s.get_result_message(), "0 error(s), you're good to go!");
        EXPECT_STREQ(s.get_name(), "n");
    }
}

TEST(ScriptCompile, FailureLeavesAnEmptyScriptThatCompilesAgain) {
    ScriptStatementCompile s;
    ASSERT_TRUE(s.compile("\"n\" { ID 1 { EXIT } }"));
    EXPECT_EQ(s.get_child_count(), 1);
    EXPECT_FALSE(s.compile("\"n\" { ID 1 { EXIT }"));
    EXPECT_EQ(s.get_child_count(), 0);
    EXPECT_TRUE(s.get_labels().empty());
    EXPECT_TRUE(s.compile("\"m\" { EXIT EXIT }"));
    EXPECT_EQ(s.get_child_count(), 2);
}

// The postfix list with operands written as their constants.
std::string postfix_of(const char* expression) {
    ScriptStatementCompile s;
    const std::string text = std::string("\"n\" { x = ") + expression + " }";
    if (!s.compile(text.c_str())) return s.get_result_message();
    auto* math = static_cast<ScriptMathExpression*>(s.get_child(1)->get_child(1)->get_child(1));
    std::string out;
    for (int32_t item : math->get_postfix()) {
        if (!out.empty()) out += ' ';
        if (item > 0) {
            out += std::to_string(math->get_child(item)->get_child(1)->get_value().integer);
        } else {
            static const char* const ops[] = {"+", "-", "*", "/", "^", "<", ">", "<=", ">=", "==", "!=", "&&", "||"};
            out += ops[item + 50];
        }
    }
    return out;
}

TEST(ScriptCompile, PostfixOrders) {
    EXPECT_EQ(postfix_of("( 1 + 2 * 3 )"), "1 2 3 * +");
    EXPECT_EQ(postfix_of("( 8 - 2 - 1 )"), "8 2 - 1 -");
    EXPECT_EQ(postfix_of("( 2 ^ 3 ^ 2 )"), "2 3 ^ 2 ^");
    EXPECT_EQ(postfix_of("( ( 1 + 2 ) * 3 )"), "1 2 + 3 *");
    EXPECT_EQ(postfix_of("( 1 || 2 && 3 < 4 + 5 * 6 ^ 7)"), "1 2 3 4 5 6 7 ^ * + < && ||");
}

TEST(ScriptCompile, LimitsHoldOnLargeInput) {
    // More operands than a signed byte counts still pass the pair test.
    std::string sum = "( 1";
    for (int i = 0; i < 300; ++i) sum += " + 1";
    sum += ")";
    ScriptStatementCompile s;
    EXPECT_TRUE(s.compile(("\"n\" { INT x x = " + sum + " }").c_str()));

    // Deep nesting is refused instead of exhausting the stack.
    std::string deep = "\"n\" { ";
    for (int i = 0; i < 5000; ++i) deep += "IF(1) { ";
    EXPECT_FALSE(s.compile(deep.c_str()));
    EXPECT_EQ(std::string(s.get_result_message()).rfind("Statements are nested too deeply.", 0), 0u);
    std::string parens = "\"n\" { x = ";
    for (int i = 0; i < 5000; ++i) parens += "FUNC(\"a\", ";
    EXPECT_FALSE(s.compile(parens.c_str()));

    // A quoted word of 450 characters is cut to 400.
    EXPECT_TRUE(s.compile(("\"" + std::string(450, 'n') + "\" { }").c_str()));
    EXPECT_EQ(std::string(s.get_name()).size(), 398u) << "the word keeps 400 characters, quotes dropped from them";
}

TEST(ScriptCompile, LookupsThroughTheHook) {
    ScriptStatementCompile s;
    const char* text = "\"n\" { SPEAKER: \"CHEF\" UNIT: \"none\" OBJECT: \"Table\" }";
    ASSERT_TRUE(s.compile(text));
    EXPECT_EQ(static_cast<ScriptSpeaker*>(s.get_child(1))->get_unit_kind(), 0) << "no hook";
    RecordingScriptHooks hooks;
    ASSERT_TRUE(s.compile(text));
    EXPECT_EQ(static_cast<ScriptSpeaker*>(s.get_child(1))->get_unit_kind(), 7);
    EXPECT_EQ(static_cast<ScriptSpeaker*>(s.get_child(2))->get_unit_kind(), 0);
    EXPECT_EQ(static_cast<ScriptObject*>(s.get_child(3))->get_item(), 26);
}

TEST(ScriptTree, ChildrenCursorAndVariables) {
    ScriptStatementCompile s;
    ASSERT_TRUE(s.compile("\"n\" { INT a INT A FLOAT b ID 1 { INT c WAIT { x = FUNC(\"f\") } } ID 2 { EXIT } }"));
    EXPECT_EQ(s.get_child(0), nullptr);
    EXPECT_EQ(s.get_child(3), nullptr);
    s.set_current_child(2);
    EXPECT_FALSE(s.next_child());
    EXPECT_EQ(s.get_current_index(), 2);
    s.set_current_child(0);
    s.set_current_child(3);
    EXPECT_EQ(s.get_current_index(), 2);
    s.rewind();
    EXPECT_EQ(s.get_current_index(), 1);

    EXPECT_EQ(s.get_variable_count(), 3);
    ScriptStatement* wait = s.get_child(1)->get_child(1);
    ASSERT_EQ(wait->get_kind(), ScriptStatement::kind_wait);
    EXPECT_EQ(wait->find_variable("C"), s.get_child(1)->get_variable(1));
    EXPECT_EQ(wait->find_variable("a"), s.get_variable(2)) << "the later declaration wins";
    EXPECT_EQ(s.get_child(2)->find_variable("c"), nullptr) << "a sibling block's variable is hidden";
    EXPECT_EQ(s.find_variable("x"), nullptr);
    EXPECT_EQ(s.get_labels().size(), 2u);

    s.delete_child(1);
    EXPECT_EQ(s.get_child_count(), 1);
    EXPECT_EQ(s.get_child(1)->get_index(), 1);
    s.remove_variable(1);
    EXPECT_EQ(s.get_variable_count(), 2);
}

class IncludeFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::path(::testing::TempDir()) / "script_includes";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "SCRIPT" / "RPG" / "sub");
        old = std::filesystem::current_path();
        std::filesystem::current_path(folder);
    }
    void TearDown() override { std::filesystem::current_path(old); }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder / "SCRIPT" / "RPG" / name, std::ios::binary) << text;
    }
    std::filesystem::path folder, old;
};

TEST_F(IncludeFolder, IncludesAreConfinedAndNeverRecurse) {
    write("part.txt", "\"part\" { ID 1 { FUNC(\"inner\") } }");
    write("sub/deep.txt", "\"deep\" { }");
    write("self.txt", "\"self\" { SCRIPT(\"self.txt\") }");
    write("ping.txt", "\"ping\" { SCRIPT(\"pong.txt\") }");
    write("pong.txt", "\"pong\" { SCRIPT(\"ping.txt\") }");
    std::ofstream(folder / "outside.txt") << "\"out\" { }";

    ScriptStatementCompile s;
    ASSERT_TRUE(s.compile("\"n\" { SCRIPT(\"PART.TXT\") SCRIPT(\"sub\\deep.txt\") }")) << s.get_result_message();
    ScriptStatement* included = s.get_child(1)->get_child(1);
    EXPECT_EQ(included->get_parent(), nullptr);
    EXPECT_EQ(included->get_labels().size(), 1u) << "labels go to the included root";
    EXPECT_TRUE(s.get_labels().empty());

    for (const char* bad : {"..\\outside.txt", "../outside.txt", "sub\\..\\..\\outside.txt", "C:outside.txt",
                            "\\outside.txt", "missing.txt", "sub", ""}) {
        const std::string text = std::string("\"n\" { SCRIPT(\"") + bad + "\") }";
        EXPECT_FALSE(s.compile(text.c_str())) << bad;
        EXPECT_EQ(std::string(s.get_result_message()).rfind("Cannot open script\n", 0), 0u) << bad;
    }
    // The nested copy refuses itself; the failure stays inside that include.
    EXPECT_TRUE(s.compile("\"n\" { SCRIPT(\"self.txt\") }"));
    EXPECT_EQ(s.get_child(1)->get_child(1)->get_child_count(), 0);
    EXPECT_TRUE(s.compile("\"n\" { SCRIPT(\"ping.txt\") }"));
}

}  // namespace

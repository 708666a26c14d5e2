#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/ScriptLexer.h"

namespace {

struct Words : TextScanner {
    std::vector<std::string> words;
    void add_token(const char* text) override { words.push_back(text); }
};

std::vector<std::string> scan(const char* text) {
    Words w;
    w.scan(text);
    std::vector<std::string> kept;
    for (auto& s : w.words)
        if (!s.empty()) kept.push_back(s);
    return kept;
}

TEST(TextScanner, CutsWordsAtBlanksAndPunctuation) {
    using V = std::vector<std::string>;
    EXPECT_EQ(scan("FUNC(\"a b\", 1)"), (V{"FUNC", "(", "\"a b\"", ",", "1", ")"}));
    EXPECT_EQ(scan("x = 1\ny"), (V{"x", "=", "1", "\n", "y"}));
    EXPECT_EQ(scan("a=b"), (V{"a=b"})) << "operators need blanks";
    EXPECT_EQ(scan("IF (x"), (V{"IF", "(x"})) << "a blank, a parenthesis and a name make one word";
    EXPECT_EQ(scan("keep lost// note\nnext"), (V{"keep", "\n", "next"})) << "a word right before // is lost";
    EXPECT_EQ(scan("\"open"), (V{"\"open"}));
    EXPECT_EQ(scan("\"two\nlines\""), (V{"\"two\nlines\""}));
    EXPECT_EQ(scan(std::string(450, 'w').c_str())[0].size(), 400u);
}

TEST(ScriptLexer, ClassifiesInThePartsOrder) {
    const struct {
        const char* text;
        int32_t type;
    } cases[] = {
        {"12", 1}, {"-12", 1}, {"12abc", 1}, {"-", -49}, {"-.5", 2}, {"3.", 2}, {"1.5", 2},
        {"\"\"", 3}, {"\"a b\"", 3}, {"{", 4}, {"}", 5}, {"=", 6}, {",", 7}, {":", 8}, {"\n", 9},
        {"EVENTSYSTEM", 10}, {"id", 11}, {"Init", 12}, {"RESET", 13}, {"WAIT", 14}, {"wait", 14},
        {"WaIt", 14}, {"CHOICE", 15}, {"IF", 16}, {"SPEAKER", 17}, {"UNIT", 18}, {"OBJECT", 19},
        {"GOTO", 20}, {"EXIT", 21}, {"FUNC", 22}, {"DIALOG", 23}, {"CAMERA", 24}, {"ACTION", 25},
        {"PARA", 26}, {"XYZ", 27}, {"SCRIPT", 28}, {"INT", 29}, {"FLOAT", 30}, {"STRING", 31},
        {"VECTOR", 32}, {"add_dialog", 33}, {"drink01", 34}, {"a=b", 34}, {"+", -50}, {"*", -48},
        {"/", -47}, {"^", -46}, {"<", -45}, {">", -44}, {"<=", -43}, {">=", -42}, {"==", -41},
        {"!=", -40}, {"&&", -39}, {"||", -38}, {"(", -37}, {")", -36},
    };
    for (const auto& c : cases) EXPECT_EQ(ScriptLexer::classify(c.text), c.type) << c.text;
}

TEST(ScriptLexer, TokensQuotesAndLines) {
    ScriptLexer lexer;
    lexer.add_token("");
    EXPECT_EQ(lexer.get_token_count(), 0);
    lexer.scan("\"\" \"a b\"\n\n12abc \"cut");
    lexer.start();
    EXPECT_STREQ(lexer.peek()->text, "");
    EXPECT_EQ(lexer.next()->type, 3);
    EXPECT_STREQ(lexer.peek()->text, "a b");
    int32_t v = 0;
    EXPECT_EQ(lexer.next()->type, 1);
    EXPECT_EQ(lexer.get_line(), 3);
    const ScriptToken* last = lexer.read_int(v);
    EXPECT_EQ(v, 12);
    EXPECT_STREQ(last->text, "cu") << "an unclosed text loses its quote and last character";
    try {
        lexer.next();
        FAIL();
    } catch (const ScriptParseError& e) {
        EXPECT_STREQ(e.message, "Unexpected end-of-file.");
    }
}

TEST(ScriptLexer, ValueReadersAndTheirMessages) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"XYZ(1, 2.5, -3) x", nullptr},
        {"xyz 1", "Expecting ( after XYZ!"},
        {"name", "Expecting XYZ(...)!"},
        {"XYZ(1 2, 3) x", "Vector components must be seperated by a comma."},
        {"XYZ(1, 2, 3, 4) x", "Expecting ) to close vector."},
        {"XYZ(1, \"a\", 3) x", "Expecting float."},
    };
    for (const auto& c : cases) {
        ScriptLexer lexer;
        lexer.scan(c.text);
        lexer.start();
        float v[3] = {};
        try {
            const ScriptToken* after = lexer.read_vector(v);
            EXPECT_EQ(c.error, nullptr) << c.text;
            EXPECT_STREQ(after->text, "x");
            EXPECT_EQ(v[0], 1.0f);
            EXPECT_EQ(v[1], 2.5f);
            EXPECT_EQ(v[2], -3.0f);
        } catch (const ScriptParseError& e) {
            ASSERT_NE(c.error, nullptr) << c.text << ": " << e.message;
            EXPECT_STREQ(e.message, c.error) << c.text;
        }
    }
    ScriptLexer lexer;
    lexer.scan("1.5 2");
    lexer.start();
    int32_t i = 0;
    float f = 0;
    EXPECT_THROW(lexer.read_int(i), ScriptParseError);
    lexer.read_float(f);
    EXPECT_EQ(f, 1.5f);
    EXPECT_THROW(lexer.read_float(f), ScriptParseError);
}

}  // namespace

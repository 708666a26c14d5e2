#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "script/ScriptSimple.h"
#include "script/ScriptStatementCompile.h"
#include "script/ScriptValues.h"
#include "support/RecordingScriptHooks.h"

namespace {

struct Frames {
    RecordingScriptHooks hooks;
    ScriptStatementCompile script;

    explicit Frames(const std::string& body) {
        EXPECT_TRUE(script.compile(("\"test\" {\n" + body + "\n}").c_str())) << script.get_result_message();
    }
    std::vector<int32_t> frames(int n) {
        std::vector<int32_t> r;
        for (int i = 0; i < n; ++i) r.push_back(script.run(4, nullptr));
        return r;
    }
    std::string names() const {
        std::string out;
        for (const auto& c : hooks.calls) out += (out.empty() ? "" : " ") + c.name;
        return out;
    }
    ScriptVariable* variable(const char* name) { return script.find_variable(name); }
};

TEST(ScriptRun, BlocksOneFrameAtATime) {
    {
        Frames r("ID 1 { FUNC(\"a\") }");
        EXPECT_EQ(r.frames(2), (std::vector<int32_t>{1, 1}));
        EXPECT_EQ(r.names(), "a a");
        EXPECT_EQ(r.hooks.calls[0].owner_kind, 4);
    }
    {
        Frames r("INIT { FUNC(\"once\") } RESET { FUNC(\"reset\") } FUNC(\"each\")");
        r.frames(3);
        EXPECT_EQ(r.names(), "once reset each each each");
    }
    {
        Frames r("WAIT { FUNC(\"quick\") x = CAMERA(\"slow_3\") } FUNC(\"after\")");
        EXPECT_EQ(r.frames(4), (std::vector<int32_t>{0, 0, 0, 1}));
        EXPECT_EQ(r.names(), "quick slow_3 after") << "each call starts once";
        EXPECT_EQ(r.hooks.calls[1].family, 22);
    }
    {
        Frames r("ID 1 { FUNC(\"a\") GOTO: 3 } ID 2 { FUNC(\"skipped\") } ID 3 { FUNC(\"c\") WAIT { FUNC(\"slow_1\") } "
              "GOTO: 1 }");
        EXPECT_EQ(r.frames(1), (std::vector<int32_t>{0}));
        EXPECT_EQ(r.names(), "a c slow_1") << "the forward jump runs in the same frame";
        EXPECT_EQ(r.frames(1), (std::vector<int32_t>{0}));
        EXPECT_EQ(r.names(), "a c slow_1 a c slow_1") << "and so does the jump back";
    }
    {
        Frames r("ID 1 { FUNC(\"a\") EXIT FUNC(\"never\") } FUNC(\"never\")");
        EXPECT_EQ(r.frames(2), (std::vector<int32_t>{-1, -1}));
        EXPECT_EQ(r.names(), "a a") << "EXIT rewinds the block";
    }
}

TEST(ScriptRun, WithoutAHookCallsAreDoneAtOnce) {
    ScriptStatementCompile s;
    ASSERT_TRUE(s.compile("\"n\" { WAIT { FUNC(\"slow_9\") } INT x x = FUNC(\"none\") }"));
    EXPECT_EQ(s.run(1, nullptr), 1);
}

TEST(ScriptRun, IfTestsItsConditionByType) {
    const struct {
        const char* setup;
        const char* condition;
        bool taken;
    } cases[] = {
        {"", "1", true},          {"", "0", false},         {"", "0.5", true},   {"", "0.0", false},
        {"", "\"a\"", true},      {"", "\"\"", false},      {"", "XYZ(0, 0, 1)", true},
        {"", "XYZ(0, 0, 0)", false}, {"INT i i = 3", "i", true}, {"INT i", "i", false},
        {"", "2 > 1 && 1 == 1", true}, {"", "\"b\" < \"a\"", false},
    };
    for (const auto& c : cases) {
        Frames r(std::string(c.setup) + "\nIF( " + c.condition + " ) { FUNC(\"taken\") }");
        EXPECT_EQ(r.frames(1)[0], 1) << c.condition;
        EXPECT_EQ(r.names(), c.taken ? "taken" : "") << c.condition;
    }
    // A call without a result has no testable value: the script stops and is reported.
    ::testing::internal::CaptureStderr();
    Frames r("IF( FUNC(\"none\") ) { FUNC(\"taken\") } FUNC(\"after\")");
    EXPECT_EQ(r.frames(2), (std::vector<int32_t>{-1, -1}));
    EXPECT_EQ(r.names(), "none none");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Script \"test\" stopped"), std::string::npos);
}

TEST(ScriptRun, MathByOperandTypes) {
    // The last rows compare equal operands.
    const struct {
        const char* expression;
        int32_t type;
        double value;
    } cases[] = {
        {"7 / 2", 2, 3.5},
        {"2 ^ 10", 1, 1024},
        {"1 + 2.5", 2, 3.5},
        {"1 + 2 * 3", 1, 7},
        {"8 - 2 - 1", 1, 5},
        {"2 ^ 3 ^ 2", 1, 64},
        {"2.0 ^ 0.5", 2, std::sqrt(2.0)},
        {"3 < 4", 1, 1},
        {"3.5 >= 4", 1, 0},
        {"0 || 2", 1, 1},
        {"0.0 && 1", 1, 0},
        {"-3 * 2", 1, -6},
        {"2147483647 + 1", 1, -2147483648.0},
        {"\"a\" == \"a\"", 1, 1},
        {"\"a\" != \"A\"", 1, 1},
        {"3 <= 3", 1, 1},
        {"3 >= 3", 1, 1},
        {"3 < 3", 1, 0},
        {"3 > 3", 1, 0},
        {"4 <= 3", 1, 0},
        {"2.5 <= 2.5", 1, 1},
        {"2.5 < 2.5", 1, 0},
        {"3 >= 3.0", 1, 1},
        {"\"a\" <= \"a\"", 1, 1},
        {"\"a\" < \"a\"", 1, 0},
        {"\"a\" >= \"a\"", 1, 1},
        {"XYZ(1, 2, 3) == XYZ(1, 2, 3)", 1, 1},
    };
    for (const auto& c : cases) {
        ScriptStatementCompile s;
        ASSERT_TRUE(s.compile((std::string("\"n\" { x = ( ") + c.expression + " ) }").c_str())) << c.expression;
        auto* math = s.get_child(1)->get_child(1)->get_child(1);
        EXPECT_EQ(math->run(0, nullptr), 1) << c.expression;
        const ScriptData& v = math->get_value();
        EXPECT_EQ(v.type, c.type) << c.expression;
        EXPECT_NEAR(v.type == 1 ? double(v.integer) : double(v.real), c.value, 1e-5) << c.expression;
    }
    for (const char* bad : {"\"a\" + 1", "\"a\" * \"b\"", "XYZ(1, 2, 3) * XYZ(1, 2, 3)", "XYZ(1, 2, 3) + 1"}) {
        ScriptStatementCompile s;
        ASSERT_TRUE(s.compile((std::string("\"n\" { x = ( ") + bad + " ) }").c_str())) << bad;
        EXPECT_EQ(s.get_child(1)->get_child(1)->get_child(1)->run(0, nullptr), -2) << bad;
    }
    ScriptStatementCompile s;
    ASSERT_TRUE(s.compile("\"n\" { STRING t t = ( \"ab\" + \"cd\" ) VECTOR v v = ( XYZ(1, 2, 3) - XYZ(1, 1, 1) ) }"));
    s.run(0, nullptr);
    EXPECT_EQ(s.find_variable("t")->get_value().text, "abcd");
    EXPECT_EQ(s.find_variable("v")->get_value().vector[2], 2.0f);
}

TEST(ScriptRun, AssignmentsKeepTheDeclaredType) {
    Frames r("INT i FLOAT f STRING s VECTOR v INT unset INT n n = 5\n"
          "i = 2.75 f = 3 s = 4 v = \"text\" missing = 1 n = FUNC(\"none\")");
    r.frames(1);
    EXPECT_EQ(r.variable("i")->get_value().type, 1);
    EXPECT_EQ(r.variable("i")->get_value().integer, 2);
    EXPECT_EQ(r.variable("f")->get_value().type, 2);
    EXPECT_EQ(r.variable("f")->get_value().real, 3.0f);
    EXPECT_EQ(r.variable("s")->get_value().text, "") << "another type leaves it as it is";
    EXPECT_EQ(r.variable("v")->get_value().vector[0], 0.0f);
    EXPECT_EQ(r.variable("unset")->get_value().integer, 0);
    EXPECT_EQ(r.variable("n")->get_value().integer, 5) << "a call without a result leaves it as it is";

    Frames echo("INT i i = FUNC(\"value\", 7)\nIF( i == 7 ) { FUNC(\"seen\") }");
    echo.frames(1);
    EXPECT_EQ(echo.names(), "value seen");
}

TEST(ScriptRun, ArgumentsRunLastToFirst) {
    Frames r("FUNC(\"outer\", FUNC(\"first\"), FUNC(\"second\"))");
    r.frames(1);
    EXPECT_EQ(r.names(), "second first outer");
}

TEST(ScriptRun, UnresolvedResultsAndRunawayJumpsEndTheFrame) {
    ::testing::internal::CaptureStderr();
    Frames missing("ID 1 { FUNC(\"a\") GOTO: 9 FUNC(\"never\") }");
    EXPECT_EQ(missing.frames(3), (std::vector<int32_t>{-1, -1, -1}));
    Frames type("ID 1 { IF( \"a\" + 1 ) { } }");
    EXPECT_EQ(type.frames(2), (std::vector<int32_t>{-1, -1}));
    const std::string boxes = ::testing::internal::GetCapturedStderr();
    size_t reports = 0;
    for (size_t at = boxes.find("Script \"test\" stopped"); at != std::string::npos;
         at = boxes.find("Script \"test\" stopped", at + 1))
        ++reports;
    EXPECT_EQ(reports, 2u) << "once per compiled script\n" << boxes;
    EXPECT_EQ(missing.names(), "a a a");

    Frames loop("ID 1 { FUNC(\"spin\") GOTO: 1 }");
    EXPECT_EQ(loop.frames(2), (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(loop.hooks.executed["spin"], 2 * ScriptStatementCompile::max_jumps_per_run);
}

}  // namespace

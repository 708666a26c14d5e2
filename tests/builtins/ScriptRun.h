// Statements run once as a script of their own, in a game script (owner
// kind 4) or in an owner's, with the game's built-ins installed, and the
// values of its variables afterwards.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "builtins/BuiltinIndex.h"
#include "builtins/GameScriptHooks.h"
#include "script/ScriptSimple.h"
#include "script/ScriptStatementCompile.h"

namespace builtins_test {

class ScriptRun {
  public:
    // The game's built-ins answer the scripts' calls, or nothing does.
    static void install_builtins() {
        builtin_index::register_standard();
        set_script_hooks(&game_script_hooks);
    }
    static void remove_builtins() { set_script_hooks(nullptr); }

    ScriptStatementCompile& run(const std::string& body, void* owner = nullptr, uint8_t owner_kind = 2) {
        script = std::make_unique<ScriptStatementCompile>();
        EXPECT_TRUE(script->compile(("\"t\" {\n" + body + "\n}").c_str())) << script->get_result_message();
        if (owner)
            script->run(owner_kind, owner);
        else
            script->run(4, nullptr);
        return *script;
    }
    // A variable of the last run; a missing one fails the test and reads 0.
    ScriptData value(const char* name) {
        ScriptVariable* v = script ? script->find_variable(name) : nullptr;
        EXPECT_NE(v, nullptr) << name;
        return v ? v->get_value() : ScriptData{};
    }
    int32_t integer(const char* name) { return value(name).integer; }
    float real(const char* name) { return value(name).real; }
    std::string text(const char* name) { return value(name).text; }

    std::unique_ptr<ScriptStatementCompile> script;
};

}  // namespace builtins_test

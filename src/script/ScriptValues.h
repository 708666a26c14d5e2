// The value nodes: a value position, a constant and a math expression.
#pragma once
#include "script/ScriptStatement.h"

class ScriptValue : public ScriptStatement {
  public:
    ScriptValue() : ScriptStatement(kind_value) {}
    int32_t run(uint8_t owner_kind, void* owner) override;
    void parse(ScriptLexer& lexer) override;
    // Empty unless the value names a variable.
    const char* get_variable_name() const { return variable_name.c_str(); }

  private:
    std::string variable_name;
};

class ScriptConstant : public ScriptStatement {
  public:
    ScriptConstant() : ScriptStatement(kind_constant) {}
    int32_t run(uint8_t, void*) override { return done; }
    void parse(ScriptLexer& lexer) override;
};

// A parenthesised expression, kept in postfix order: child numbers as
// positive items, operators as their negative token types.
class ScriptMathExpression : public ScriptStatement {
  public:
    ScriptMathExpression() : ScriptStatement(kind_math) {}
    int32_t run(uint8_t owner_kind, void* owner) override;
    void parse(ScriptLexer& lexer) override;
    void clear() override;
    const std::vector<int32_t>& get_postfix() const { return postfix; }

    // Applies one operator; false (the -2 result) when the types do not fit.
    static bool apply(int32_t op, const ScriptData& left, const ScriptData& right, ScriptData& out);

  private:
    std::vector<int32_t> postfix;
};

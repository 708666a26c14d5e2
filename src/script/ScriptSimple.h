// The simple statements: SPEAKER, UNIT, OBJECT, GOTO, EXIT, declarations and
// assignments, and the condition, comparison and vector nodes that no
// statement form makes.
#pragma once
#include "script/ScriptStatement.h"

// SPEAKER and UNIT: a unit-kind record number, 0 when not found.
class ScriptSpeaker : public ScriptStatement {
  public:
    ScriptSpeaker(int32_t kind = kind_speaker) : ScriptStatement(kind) {}
    int32_t run(uint8_t, void*) override { return done; }
    void parse(ScriptLexer& lexer) override;
    int32_t get_unit_kind() const { return unit_kind; }

  private:
    int32_t unit_kind = 0;
};

class ScriptUnit : public ScriptSpeaker {
  public:
    ScriptUnit() : ScriptSpeaker(kind_unit) {}
};

class ScriptObject : public ScriptStatement {
  public:
    ScriptObject() : ScriptStatement(kind_object) {}
    int32_t run(uint8_t, void*) override { return done; }
    void parse(ScriptLexer& lexer) override;
    int32_t get_item() const { return item; }

  private:
    int32_t item = 0;
};

class ScriptGoto : public ScriptStatement {
  public:
    ScriptGoto() : ScriptStatement(kind_goto) {}
    int32_t run(uint8_t owner_kind, void* owner) override;
    void parse(ScriptLexer& lexer) override;
};

class ScriptExit : public ScriptStatement {
  public:
    ScriptExit() : ScriptStatement(kind_exit) {}
    int32_t run(uint8_t, void*) override { return ended; }
    void parse(ScriptLexer& lexer) override;
};

class ScriptVariable : public ScriptStatement {
  public:
    ScriptVariable() : ScriptStatement(kind_variable) {}
    int32_t run(uint8_t, void*) override { return done; }
    void parse(ScriptLexer& lexer) override;
    const char* get_name() const { return name.c_str(); }
    // Stores a value: numbers convert between integer and float; a value of
    // another type leaves the variable as it is.
    void assign(const ScriptData& value);

  private:
    std::string name;
};

class ScriptAssignment : public ScriptStatement {
  public:
    ScriptAssignment() : ScriptStatement(kind_assignment) {}
    int32_t run(uint8_t owner_kind, void* owner) override;
    void parse(ScriptLexer& lexer) override;
    const char* get_name() const { return name.c_str(); }

  private:
    std::string name;
};

// Combines the integers of one or two operands with && or ||.
class ScriptCondition : public ScriptStatement {
  public:
    ScriptCondition() : ScriptStatement(kind_condition) {}
    int32_t run(uint8_t owner_kind, void* owner) override;
    void parse(ScriptLexer&) override {}
    void set_operator(int32_t op) { operator_type = op; }

  private:
    int32_t operator_type = 0;
};

// Compares two operands by the left one's type.
class ScriptComparison : public ScriptStatement {
  public:
    ScriptComparison() : ScriptStatement(kind_comparison) {}
    int32_t run(uint8_t owner_kind, void* owner) override;
    void parse(ScriptLexer&) override {}
    void set_operator(int32_t op) { operator_type = op; }

  private:
    int32_t operator_type = 0;
};

class ScriptVector : public ScriptStatement {
  public:
    ScriptVector() : ScriptStatement(kind_vector) {}
    int32_t run(uint8_t, void*) override { return done; }
    void parse(ScriptLexer& lexer) override;
};

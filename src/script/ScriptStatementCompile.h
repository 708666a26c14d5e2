// The script object: the root node that owners keep, compile and run.
#pragma once
#include <string>

#include "script/ScriptStatement.h"

class ScriptStatementCompile : public ScriptStatement {
  public:
    // Jumps one run may take before the rest waits for the next frame.
    static constexpr int max_jumps_per_run = 1000;

    ScriptStatementCompile() : ScriptStatement(kind_compile) {}
    // True on success. On failure the report is shown in a warning box and
    // kept as the result message, and the script is left empty.
    bool compile(const char* text);
    int32_t run(uint8_t owner_kind, void* owner) override;
    void parse(ScriptLexer& lexer) override;
    void clear() override;

    void set_name(const char* n) { name = n; }
    const char* get_name() const { return name.c_str(); }
    void set_result_message(const char* m) { result_message = m; }
    const char* get_result_message() const { return result_message.c_str(); }

  private:
    std::string name;
    std::string result_message;
    // A run that met an unresolved result has been reported.
    bool reported = false;
};

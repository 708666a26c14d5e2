// The call statements of the five built-in families and the SCRIPT include.
#pragma once
#include "script/ScriptStatement.h"

// A call in a statement or value position; its call is child 1.
class ScriptCallExpression : public ScriptStatement {
  public:
    ScriptCallExpression() : ScriptStatement(kind_call_expression) {}
    int32_t run(uint8_t owner_kind, void* owner) override;
    void parse(ScriptLexer& lexer) override;
    ScriptFunctionCall* get_call() const;
};

// A FUNC call, and the base of the other families; the arguments are its
// children. The built-ins are reached through the script hooks.
class ScriptFunctionCall : public ScriptStatement {
  public:
    explicit ScriptFunctionCall(int32_t kind = kind_function_call) : ScriptStatement(kind) {}
    int32_t run(uint8_t owner_kind, void* owner) override;
    void parse(ScriptLexer& lexer) override;
    ScriptFunctionCall* as_function_call() override { return this; }
    virtual void execute(uint8_t owner_kind, void* owner);
    virtual bool is_done(void* owner);
    const char* get_name() const { return name.c_str(); }
    // The owner kind of the last run; a WAIT's completion test reads it with
    // the values stored then.
    uint8_t get_owner_kind() const { return owner_kind; }

  private:
    std::string name;
    uint8_t owner_kind = 0;
};

class ScriptDialogCall : public ScriptFunctionCall {
  public:
    ScriptDialogCall() : ScriptFunctionCall(kind_dialog_call) {}
    ScriptDialogCall* as_dialog_call() override { return this; }
};

class ScriptCameraCall : public ScriptFunctionCall {
  public:
    ScriptCameraCall() : ScriptFunctionCall(kind_camera_call) {}
};

class ScriptActionCall : public ScriptFunctionCall {
  public:
    ScriptActionCall() : ScriptFunctionCall(kind_action_call) {}
};

class ScriptParaCall : public ScriptFunctionCall {
  public:
    ScriptParaCall() : ScriptFunctionCall(kind_para_call) {}
};

// SCRIPT("name"): the script SCRIPT\RPG\name, compiled as a root of its own
// (child 1).
class ScriptInclude : public ScriptStatement {
  public:
    // Includes nest at most this deep.
    static constexpr int max_includes = 8;

    ScriptInclude() : ScriptStatement(kind_include) {}
    int32_t run(uint8_t owner_kind, void* owner) override;
    void parse(ScriptLexer& lexer) override;
    const char* get_script_name() const { return script_name.c_str(); }

    // A name that stays inside the script folder: relative, no "..", no
    // drive or colon.
    static bool is_safe_name(const char* name);

  private:
    std::string script_name;
};

bool is_call_token(int32_t token_type);

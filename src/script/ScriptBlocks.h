// The block statements: ID, INIT, RESET, IF, WAIT and CHOICE.
#pragma once
#include "script/ScriptStatement.h"

class ScriptIdBlock : public ScriptStatement {
  public:
    ScriptIdBlock() : ScriptStatement(kind_id) {}
    int32_t run(uint8_t owner_kind, void* owner) override;
    void parse(ScriptLexer& lexer) override;
    ScriptIdBlock* as_id_block() override { return this; }
    int32_t get_id() const { return id; }
    void set_id(int32_t v) { id = v; }

  private:
    int32_t id = 0;
};

// INIT and RESET: run to completion once in the life of the compiled script.
class ScriptOnceBlock : public ScriptStatement {
  public:
    ScriptOnceBlock(int32_t kind, const char* missing_brace)
        : ScriptStatement(kind), missing_brace(missing_brace) {}
    int32_t run(uint8_t owner_kind, void* owner) override;
    void parse(ScriptLexer& lexer) override;
    bool is_done() const { return done_flag != 0; }

  private:
    const char* missing_brace;
    uint8_t done_flag = 0;
};

class ScriptInitBlock : public ScriptOnceBlock {
  public:
    ScriptInitBlock() : ScriptOnceBlock(kind_init, "Expecting '{' after Init.") {}
};

class ScriptResetBlock : public ScriptOnceBlock {
  public:
    ScriptResetBlock() : ScriptOnceBlock(kind_reset, "Expecting '{' after Reset.") {}
};

class ScriptIf : public ScriptStatement {
  public:
    ScriptIf() : ScriptStatement(kind_if) {}
    int32_t run(uint8_t owner_kind, void* owner) override;
    void parse(ScriptLexer& lexer) override;
};

class ScriptWait : public ScriptStatement {
  public:
    ScriptWait() : ScriptStatement(kind_wait) {}
    int32_t run(uint8_t owner_kind, void* owner) override;
    void parse(ScriptLexer& lexer) override;

  private:
    uint8_t started = 0;
};

class ScriptChoice : public ScriptStatement {
  public:
    ScriptChoice() : ScriptStatement(kind_choice) {}
    int32_t run(uint8_t, void*) override { return done; }
    void parse(ScriptLexer& lexer) override;
    void clear() override;
    const std::vector<std::string>& get_texts() const { return texts; }

  private:
    std::vector<std::string> texts;
};

// Runs the children of an ID, INIT or RESET block from the cursor.
int32_t run_block(ScriptStatement& block, uint8_t owner_kind, void* owner);

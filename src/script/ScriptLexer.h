// The event-script lexer: classifies the scanner's words into typed tokens
// and serves them to the compiler, stepping over line feeds and counting them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/values/String.h"
#include "engine/particle/TextScanner.h"

namespace script_token {
enum : int32_t {
    integer = 1, real = 2, text = 3, open_brace = 4, close_brace = 5, equals = 6, comma = 7, colon = 8,
    line_feed = 9, eventsystem = 10, id = 11, init = 12, reset = 13, wait = 14, choice = 15, if_ = 16,
    speaker = 17, unit = 18, object = 19, goto_ = 20, exit = 21, func = 22, dialog = 23, camera = 24,
    action = 25, para = 26, xyz = 27, script = 28, int_ = 29, float_ = 30, string = 31, vector = 32,
    identifier = 33, other = 34,
    op_add = -50, op_sub = -49, op_mul = -48, op_div = -47, op_pow = -46, op_lt = -45, op_gt = -44,
    op_le = -43, op_ge = -42, op_eq = -41, op_ne = -40, op_and = -39, op_or = -38, open_paren = -37,
    close_paren = -36,
};
}  // namespace script_token

struct ScriptToken {
    String text;
    int32_t type = script_token::other;
};

// A parse error: only the message text.
struct ScriptParseError {
    const char* message;
};

class ScriptLexer : public TextScanner {
  public:
    // How deep statements and values may nest before the compile refuses.
    static constexpr int max_depth = 64;

    void add_token(const char* text) override;
    void start();

    const ScriptToken* peek();
    const ScriptToken* next();
    const ScriptToken* read_int(int32_t& out);
    const ScriptToken* read_float(float& out);
    const ScriptToken* read_vector(float out[3]);

    // The token at the cursor with line feeds stepped over, without raising
    // an error or counting lines; null when there is none.
    const ScriptToken* look() const;
    int32_t get_line() const { return line; }
    int get_token_count() const { return int(tokens.size()); }

    static int32_t classify(const char* text);
    static int32_t to_int(const char* text);
    static float to_float(const char* text);

    // Raises a parse error past max_depth; leave() undoes one enter().
    void enter();
    void leave() { --depth; }

  private:
    std::vector<ScriptToken> tokens;
    size_t cursor = 0;
    int32_t line = 1;
    int depth = 0;
};

// One nesting level of the parse while alive.
class ScriptDepth {
  public:
    explicit ScriptDepth(ScriptLexer& l) : lexer(l) { lexer.enter(); }
    ~ScriptDepth() { lexer.leave(); }
    ScriptDepth(const ScriptDepth&) = delete;
    ScriptDepth& operator=(const ScriptDepth&) = delete;

  private:
    ScriptLexer& lexer;
};

[[noreturn]] inline void script_error(const char* message) {
    throw ScriptParseError{message};
}

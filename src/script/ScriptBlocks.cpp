#include "script/ScriptBlocks.h"

#include "script/ScriptCalls.h"
#include "script/ScriptLexer.h"

namespace t = script_token;

int32_t run_block(ScriptStatement& block, uint8_t owner_kind, void* owner) {
    if (!block.get_child_count()) return ScriptStatement::done;
    for (;;) {
        const int32_t r = block.get_current_child()->run(owner_kind, owner);
        if (r == ScriptStatement::waiting || r == ScriptStatement::jumped) return r;
        // An unresolved child ends the block like EXIT; the root reports it.
        if (r == ScriptStatement::ended || r == ScriptStatement::unresolved) {
            block.rewind();
            return r;
        }
        if (!block.next_child()) {
            block.rewind();
            return ScriptStatement::done;
        }
    }
}

namespace {

// "{", statements, "}" with the cursor on the token before the "{".
void parse_braced(ScriptStatement& node, ScriptLexer& lexer, const char* missing_brace) {
    if (lexer.next()->type != t::open_brace) script_error(missing_brace);
    lexer.next();
    node.parse_statements(lexer);
    lexer.next();
    node.rewind();
}

}  // namespace

int32_t ScriptIdBlock::run(uint8_t owner_kind, void* owner) {
    return run_block(*this, owner_kind, owner);
}

void ScriptIdBlock::parse(ScriptLexer& lexer) {
    ScriptDepth depth(lexer);
    const ScriptToken* tok = lexer.next();
    if (tok->type != t::integer) script_error("Expecting int after ID.");
    tok = lexer.read_int(id);
    if (tok->type != t::open_brace) script_error("Expecting '{' after ID.");
    lexer.next();
    parse_statements(lexer);
    lexer.next();
    rewind();
    get_root()->add_label({parent, index, id});
}

int32_t ScriptOnceBlock::run(uint8_t owner_kind, void* owner) {
    if (done_flag) return done;
    const int32_t r = run_block(*this, owner_kind, owner);
    if (r == done) done_flag = 1;
    return r;
}

void ScriptOnceBlock::parse(ScriptLexer& lexer) {
    ScriptDepth depth(lexer);
    parse_braced(*this, lexer, missing_brace);
}

namespace {

bool is_true(const ScriptData& d, bool& testable) {
    testable = true;
    switch (d.type) {
        case 1: return d.integer != 0;
        case 2: return d.real != 0.0f;
        case 3: return !d.text.empty();
        case 27: return d.vector[0] != 0.0f || d.vector[1] != 0.0f || d.vector[2] != 0.0f;
        default: testable = false; return false;
    }
}

}  // namespace

int32_t ScriptIf::run(uint8_t owner_kind, void* owner) {
    if (get_current_index() <= 1) {
        ScriptStatement* condition = get_child(1);
        if (!condition) return done;
        if (condition->run(owner_kind, owner) == ended) {
            rewind();
            return ended;
        }
        bool testable = false;
        const bool truth = is_true(condition->get_value(), testable);
        if (!testable) return unresolved;
        if (!truth) return done;
        if (!next_child()) {
            rewind();
            return done;
        }
    }
    for (;;) {
        const int32_t r = get_current_child()->run(owner_kind, owner);
        if (r == waiting) return waiting;
        if (r == ended || r == jumped) {
            rewind();
            return r;
        }
        if (!next_child()) {
            rewind();
            return done;
        }
    }
}

void ScriptIf::parse(ScriptLexer& lexer) {
    ScriptDepth depth(lexer);
    lexer.next();
    get_child(create_statement(kind_math))->parse(lexer);
    if (lexer.peek()->type != t::open_brace) script_error("Expecting { for the IF!");
    lexer.next();
    parse_statements(lexer);
    lexer.next();
    rewind();
}

namespace {

// The call a WAIT item waits for: the item's own call, or the call that
// forms an assignment's value; null when there is none.
ScriptFunctionCall* waited_call(ScriptStatement* item) {
    if (item->get_kind() == ScriptStatement::kind_assignment) {
        ScriptStatement* value = item->get_child(1);
        item = value ? value->get_child(1) : nullptr;
        if (!item) return nullptr;
    }
    if (item->get_kind() != ScriptStatement::kind_call_expression) return nullptr;
    return static_cast<ScriptCallExpression*>(item)->get_call();
}

}  // namespace

int32_t ScriptWait::run(uint8_t owner_kind, void* owner) {
    if (!get_child_count()) return done;
    if (!started) {
        for (int n = 1; n <= get_child_count(); ++n) get_child(n)->run(owner_kind, owner);
        started = 1;
        rewind();
    }
    for (int n = 1; n <= get_child_count(); ++n) {
        ScriptFunctionCall* call = waited_call(get_child(n));
        if (call && !call->is_done(owner)) {
            rewind();
            return waiting;
        }
    }
    rewind();
    started = 0;
    return done;
}

void ScriptWait::parse(ScriptLexer& lexer) {
    ScriptDepth depth(lexer);
    if (lexer.next()->type != t::open_brace) script_error("Expecting '{' after Wait.");
    const ScriptToken* tok = lexer.next();
    for (;;) {
        if (is_call_token(tok->type))
            get_child(create_statement(kind_call_expression))->parse(lexer);
        else if (tok->type == t::identifier)
            get_child(create_statement(kind_assignment))->parse(lexer);
        else
            break;
        tok = lexer.peek();
    }
    if (tok->type != t::close_brace) script_error("Expecting '}' after Wait.");
    lexer.next();
    rewind();
}

void ScriptChoice::parse(ScriptLexer& lexer) {
    if (lexer.next()->type != t::open_brace) script_error("Expecting '{' after Choice.");
    const ScriptToken* tok = lexer.next();
    while (tok->type == t::text) {
        texts.emplace_back(tok->text);
        tok = lexer.next();
        if (tok->type != t::comma) break;
        tok = lexer.next();
    }
    if (tok->type != t::close_brace) script_error("Expecting '}' after Choice.");
    lexer.next();
}

void ScriptChoice::clear() {
    texts.clear();
    ScriptStatement::clear();
}

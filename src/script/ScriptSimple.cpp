#include "script/ScriptSimple.h"

#include <cmath>
#include <cstring>

#include "script/ScriptBlocks.h"
#include "script/ScriptHooks.h"
#include "script/ScriptLexer.h"

namespace t = script_token;

namespace {

// ":" and a quoted text after the keyword at the cursor; returns the text.
const char* read_colon_text(ScriptLexer& lexer, const char* missing_colon) {
    if (lexer.next()->type != t::colon) script_error(missing_colon);
    const ScriptToken* tok = lexer.next();
    if (tok->type != t::text) script_error("Expecting string after ':'.");
    return tok->text;
}

int32_t truncate_to_int(float f) {
    if (!(f == f)) return 0;
    if (f >= 2147483520.0f) return INT32_MAX;
    if (f <= -2147483648.0f) return INT32_MIN;
    return int32_t(f);
}

}  // namespace

void ScriptSpeaker::parse(ScriptLexer& lexer) {
    const char* code =
        read_colon_text(lexer, kind == kind_speaker ? "Expecting ':' after Speaker." : "Expecting ':' after Unit.");
    ScriptHooks* hooks = get_script_hooks();
    unit_kind = hooks ? hooks->find_unit_kind(code) : 0;
    lexer.next();
}

void ScriptObject::parse(ScriptLexer& lexer) {
    const char* name = read_colon_text(lexer, "Expecting : after Object.");
    ScriptHooks* hooks = get_script_hooks();
    item = hooks ? hooks->find_item(name) : 0;
    lexer.next();
}

int32_t ScriptGoto::run(uint8_t owner_kind, void* owner) {
    ScriptStatement* target = get_child(1);
    if (!target) return unresolved;
    if (target->run(owner_kind, owner) == ended) return ended;
    const ScriptData& v = target->get_value();
    const int32_t id = v.type == 1 ? v.integer : v.type == 2 ? truncate_to_int(v.real) : 0;

    ScriptStatement* root = get_root();
    const ScriptLabel* label = nullptr;
    for (const ScriptLabel& l : root->get_labels())
        if (l.id == id) {
            label = &l;
            break;
        }
    if (!label) return unresolved;
    for (ScriptStatement* node = parent; node; node = node->get_parent()) node->rewind();
    ScriptStatement* block = label->parent->get_child(label->index);
    if (!block) return unresolved;
    block->rewind();
    for (ScriptStatement* node = block; node->get_parent(); node = node->get_parent())
        node->get_parent()->set_current_child(node->get_index());
    return jumped;
}

void ScriptGoto::parse(ScriptLexer& lexer) {
    if (lexer.next()->type != t::colon) script_error("Expecting ':' after Goto.");
    lexer.next();
    get_child(create_statement(kind_value))->parse(lexer);
}

void ScriptExit::parse(ScriptLexer& lexer) {
    lexer.next();
}

void ScriptVariable::parse(ScriptLexer& lexer) {
    switch (lexer.peek()->type) {
        case t::int_: data.set_int(0); break;
        case t::float_: data.set_float(0.0f); break;
        case t::string: data.set_text("", 0); break;
        default: {
            const float zero[3] = {0.0f, 0.0f, 0.0f};
            data.set_vector(zero);
        }
    }
    name = lexer.next()->text;
    lexer.next();
}

void ScriptVariable::assign(const ScriptData& v) {
    if (data.type == 1 && v.type == 1) data.integer = v.integer;
    else if (data.type == 1 && v.type == 2) data.integer = truncate_to_int(v.real);
    else if (data.type == 2 && v.type == 2) data.real = v.real;
    else if (data.type == 2 && v.type == 1) data.real = float(v.integer);
    else if (data.type == 3 && v.type == 3) data.text = v.text;
    else if (data.type == 27 && v.type == 27) std::memcpy(data.vector, v.vector, sizeof data.vector);
}

int32_t ScriptAssignment::run(uint8_t owner_kind, void* owner) {
    ScriptVariable* variable = find_variable(name.c_str());
    ScriptStatement* value = get_child(1);
    if (!value) return done;
    if (value->run(owner_kind, owner) == ended) return ended;
    if (variable) variable->assign(value->get_value());
    return done;
}

void ScriptAssignment::parse(ScriptLexer& lexer) {
    name = lexer.peek()->text;
    if (lexer.next()->type != t::equals) script_error("Expecting = after Variable Name.");
    lexer.next();
    get_child(create_statement(kind_value))->parse(lexer);
}

int32_t ScriptCondition::run(uint8_t owner_kind, void* owner) {
    int32_t truth[2] = {0, 0};
    const int n = get_child_count() < 2 ? get_child_count() : 2;
    for (int i = 0; i < n; ++i) {
        ScriptStatement* c = get_child(i + 1);
        c->run(owner_kind, owner);
        truth[i] = c->get_value_type() == 1 ? c->get_value().integer : 0;
    }
    int32_t result = truth[0] != 0;
    if (n == 2) result = operator_type == t::op_or ? (truth[0] || truth[1]) : (truth[0] && truth[1]);
    data.set_int(result);
    return done;
}

int32_t ScriptComparison::run(uint8_t owner_kind, void* owner) {
    ScriptStatement* left = get_child(1);
    ScriptStatement* right = get_child(2);
    data.set_int(0);
    if (!left || !right) return done;
    left->run(owner_kind, owner);
    right->run(owner_kind, owner);
    const ScriptData& l = left->get_value();
    const ScriptData& r = right->get_value();
    int c = 0;
    if (l.type == 1)
        c = (l.integer > r.integer) - (l.integer < r.integer);
    else if (l.type == 2)
        c = (l.real > r.real) - (l.real < r.real);
    else if (l.type == 3)
        c = std::strcmp(l.text.c_str(), r.text.c_str());
    else
        return done;
    bool result = false;
    switch (operator_type) {
        case t::op_lt: result = c < 0; break;
        case t::op_gt: result = c > 0; break;
        case t::op_le: result = c <= 0; break;
        case t::op_ge: result = c >= 0; break;
        case t::op_eq: result = c == 0; break;
        case t::op_ne: result = c != 0; break;
        default: break;
    }
    data.set_int(result ? 1 : 0);
    return done;
}

void ScriptVector::parse(ScriptLexer& lexer) {
    float v[3];
    lexer.read_vector(v);
    data.set_vector(v);
}

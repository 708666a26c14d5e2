#include "script/ScriptValues.h"

#include <cmath>
#include <cstring>

#include "script/ScriptCalls.h"
#include "script/ScriptLexer.h"
#include "script/ScriptSimple.h"

namespace t = script_token;

namespace {

bool opens_constant(int32_t type) {
    return type == t::integer || type == t::real || type == t::text || type == t::xyz;
}

bool opens_value(int32_t type) {
    return opens_constant(type) || is_call_token(type) || type == t::script || type == t::identifier;
}

bool is_operator(int32_t item) {
    return item >= t::op_add && item <= t::op_or;
}

int precedence(int32_t op) {
    switch (op) {
        case t::op_or: return 1;
        case t::op_and: return 2;
        case t::op_add:
        case t::op_sub: return 4;
        case t::op_mul:
        case t::op_div: return 5;
        case t::op_pow: return 6;
        default: return 3;
    }
}

int32_t wrap(int64_t v) {
    return int32_t(uint32_t(uint64_t(v)));
}

int32_t float_to_int(double f) {
    if (!(f == f)) return 0;
    if (f >= 2147483647.0) return INT32_MAX;
    if (f <= -2147483648.0) return INT32_MIN;
    return int32_t(f);
}

}  // namespace

int32_t ScriptValue::run(uint8_t owner_kind, void* owner) {
    if (ScriptStatement* child = get_child(1)) {
        child->run(owner_kind, owner);
        // A call without a result leaves the type none.
        data = child->get_value();
    } else if (ScriptVariable* v = find_variable(variable_name.c_str())) {
        data = v->get_value();
    } else {
        data.type = 0;
    }
    return done;
}

void ScriptValue::parse(ScriptLexer& lexer) {
    ScriptDepth depth(lexer);
    const int32_t type = lexer.peek()->type;
    if (opens_constant(type)) {
        get_child(create_statement(kind_constant))->parse(lexer);
    } else if (is_call_token(type)) {
        get_child(create_statement(kind_call_expression))->parse(lexer);
    } else if (type == t::script) {
        get_child(create_statement(kind_include))->parse(lexer);
    } else if (type == t::identifier) {
        variable_name = lexer.peek()->text;
        lexer.next();
    } else if (type == t::open_paren) {
        get_child(create_statement(kind_math))->parse(lexer);
    } else {
        script_error("Expecting script/function/variable/constant/math expression!");
    }
}

void ScriptConstant::parse(ScriptLexer& lexer) {
    const ScriptToken* tok = lexer.peek();
    switch (tok->type) {
        case t::integer: lexer.read_int(data.integer); data.type = 1; break;
        case t::real: lexer.read_float(data.real); data.type = 2; break;
        case t::text:
            data.set_text(tok->text, std::strlen(tok->text));
            lexer.next();
            break;
        default: {
            float v[3];
            lexer.read_vector(v);
            data.set_vector(v);
        }
    }
}

void ScriptMathExpression::clear() {
    postfix.clear();
    ScriptStatement::clear();
}

void ScriptMathExpression::parse(ScriptLexer& lexer) {
    ScriptDepth depth(lexer);
    if (lexer.peek()->type != t::open_paren) script_error("Expecting (!");
    std::vector<int32_t> items;
    int open = 0;
    const ScriptToken* tok = lexer.next();
    for (;;) {
        const int32_t type = tok->type;
        if (opens_value(type)) {
            const int n = create_statement(kind_value);
            get_child(n)->parse(lexer);
            items.push_back(n);
            tok = lexer.peek();
            continue;
        }
        if (type == t::close_paren && open == 0) {
            lexer.next();
            break;
        }
        if (!is_operator(type) && type != t::open_paren && type != t::close_paren)
            script_error("Unrecognized entity in math expression!");
        if (type == t::open_paren) ++open;
        if (type == t::close_paren) --open;
        items.push_back(type);
        tok = lexer.next();
    }

    // Each item against the one before it; the first as if after an operator.
    int32_t before = t::op_add;
    int count = 0;
    for (const int32_t item : items) {
        const bool after_operand = before > 0 || before == t::close_paren;
        if (after_operand ? (item > 0 || item == t::open_paren) : (is_operator(item) || item == t::close_paren))
            script_error("Error: Illegal expression.");
        if (item == t::open_paren) ++count;
        if (item == t::close_paren && --count < 0) script_error("Error: Unmatched closing parenthesis.");
        before = item;
    }
    // An empty expression, or one ending with an operator, lacks an operand.
    if (items.empty() || is_operator(before) || before == t::open_paren) script_error("Error: Illegal expression.");
    if (count != 0) script_error("Error: Unmatched opening parenthesis.");

    std::vector<int32_t> stack;
    stack.reserve(12);
    for (const int32_t item : items) {
        if (item > 0) {
            postfix.push_back(item);
        } else if (item == t::open_paren) {
            stack.push_back(item);
        } else if (item == t::close_paren) {
            while (!stack.empty() && stack.back() != t::open_paren) {
                postfix.push_back(stack.back());
                stack.pop_back();
            }
            if (!stack.empty()) stack.pop_back();
        } else {
            while (!stack.empty() && stack.back() != t::open_paren &&
                   precedence(stack.back()) >= precedence(item)) {
                postfix.push_back(stack.back());
                stack.pop_back();
            }
            stack.push_back(item);
        }
    }
    while (!stack.empty()) {
        postfix.push_back(stack.back());
        stack.pop_back();
    }
}

bool ScriptMathExpression::apply(int32_t op, const ScriptData& l, const ScriptData& r, ScriptData& out) {
    const bool numbers = (l.type == 1 || l.type == 2) && (r.type == 1 || r.type == 2);
    if (l.type == 1 && r.type == 1) {
        const int64_t a = l.integer, b = r.integer;
        switch (op) {
            case t::op_add: out.set_int(wrap(a + b)); return true;
            case t::op_sub: out.set_int(wrap(a - b)); return true;
            case t::op_mul: out.set_int(wrap(a * b)); return true;
            case t::op_div: out.set_float(float(a) / float(b)); return true;
            case t::op_pow: out.set_int(float_to_int(std::pow(float(a), float(b)))); return true;
            case t::op_lt: out.set_int(a < b); return true;
            case t::op_gt: out.set_int(a > b); return true;
            case t::op_le: out.set_int(a <= b); return true;
            case t::op_ge: out.set_int(a >= b); return true;
            case t::op_eq: out.set_int(a == b); return true;
            case t::op_ne: out.set_int(a != b); return true;
            case t::op_and: out.set_int(a != 0 && b != 0); return true;
            case t::op_or: out.set_int(a != 0 || b != 0); return true;
            default: return false;
        }
    }
    if (numbers) {
        const float a = l.type == 1 ? float(l.integer) : l.real;
        const float b = r.type == 1 ? float(r.integer) : r.real;
        switch (op) {
            case t::op_add: out.set_float(a + b); return true;
            case t::op_sub: out.set_float(a - b); return true;
            case t::op_mul: out.set_float(a * b); return true;
            case t::op_div: out.set_float(a / b); return true;
            case t::op_pow: out.set_float(std::pow(a, b)); return true;
            case t::op_lt: out.set_int(a < b); return true;
            case t::op_gt: out.set_int(a > b); return true;
            case t::op_le: out.set_int(a <= b); return true;
            case t::op_ge: out.set_int(a >= b); return true;
            case t::op_eq: out.set_int(a == b); return true;
            case t::op_ne: out.set_int(a != b); return true;
            case t::op_and: out.set_int(a != 0.0f && b != 0.0f); return true;
            case t::op_or: out.set_int(a != 0.0f || b != 0.0f); return true;
            default: return false;
        }
    }
    if (l.type == 3 && r.type == 3) {
        if (op == t::op_add) {
            const std::string joined = l.text + r.text;
            out.set_text(joined);
            return true;
        }
        const int c = std::strcmp(l.text.c_str(), r.text.c_str());
        switch (op) {
            case t::op_lt: out.set_int(c < 0); return true;
            case t::op_gt: out.set_int(c > 0); return true;
            case t::op_le: out.set_int(c <= 0); return true;
            case t::op_ge: out.set_int(c >= 0); return true;
            case t::op_eq: out.set_int(c == 0); return true;
            case t::op_ne: out.set_int(c != 0); return true;
            default: return false;
        }
    }
    if (l.type == 27 && r.type == 27) {
        float v[3];
        const bool equal = l.vector[0] == r.vector[0] && l.vector[1] == r.vector[1] && l.vector[2] == r.vector[2];
        switch (op) {
            case t::op_add:
            case t::op_sub:
                for (int i = 0; i < 3; ++i) v[i] = op == t::op_add ? l.vector[i] + r.vector[i] : l.vector[i] - r.vector[i];
                out.set_vector(v);
                return true;
            case t::op_eq: out.set_int(equal); return true;
            case t::op_ne: out.set_int(!equal); return true;
            default: return false;
        }
    }
    return false;
}

int32_t ScriptMathExpression::run(uint8_t owner_kind, void* owner) {
    std::vector<ScriptData> stack;
    stack.reserve(postfix.size());
    for (const int32_t item : postfix) {
        if (item > 0) {
            ScriptStatement* operand = get_child(item);
            if (!operand) return unresolved;
            if (operand->run(owner_kind, owner) == ended) return ended;
            stack.push_back(operand->get_value());
            continue;
        }
        if (stack.size() < 2) return unresolved;
        ScriptData result;
        const bool fits = apply(item, stack[stack.size() - 2], stack.back(), result);
        stack.pop_back();
        stack.pop_back();
        if (!fits) return unresolved;
        stack.push_back(std::move(result));
    }
    if (stack.empty()) return unresolved;
    data = std::move(stack.back());
    return done;
}

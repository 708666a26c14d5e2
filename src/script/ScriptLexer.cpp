#include "script/ScriptLexer.h"

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cstdlib>
#include <cstring>

#include "core/values/CLocale.h"

namespace {

struct Named {
    const char* text;
    int32_t type;
};

constexpr Named operators[] = {
    {"+", -50}, {"-", -49}, {"*", -48}, {"/", -47}, {"^", -46}, {"<", -45}, {">", -44}, {"<=", -43},
    {">=", -42}, {"==", -41}, {"!=", -40}, {"&&", -39}, {"||", -38}, {"(", -37}, {")", -36},
};

constexpr const char* keywords[] = {
    "EVENTSYSTEM", "ID", "INIT", "RESET", "WAIT", "CHOICE", "IF", "SPEAKER", "UNIT", "OBJECT", "GOTO", "EXIT",
    "FUNC", "DIALOG", "CAMERA", "ACTION", "PARA", "XYZ", "SCRIPT", "INT", "FLOAT", "STRING", "VECTOR",
};

bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

int32_t ScriptLexer::classify(const char* text) {
    for (const Named& o : operators)
        if (std::strcmp(text, o.text) == 0) return o.type;
    const char first = text[0];
    if ((first >= '0' && first <= '9') || first == '-')
        return std::strchr(text, '.') ? script_token::real : script_token::integer;
    if (first == '"') return script_token::text;
    if (text[0] && !text[1]) {
        switch (first) {
            case '{': return script_token::open_brace;
            case '}': return script_token::close_brace;
            case '=': return script_token::equals;
            case ',': return script_token::comma;
            case ':': return script_token::colon;
            case '\n': return script_token::line_feed;
            default: break;
        }
    }
    char upper[String::max_length + 1];
    size_t n = 0;
    for (; text[n] && n < String::max_length; ++n)
        upper[n] = char(std::toupper(static_cast<unsigned char>(text[n])));
    upper[n] = '\0';
    for (int32_t k = 0; k < int32_t(sizeof keywords / sizeof keywords[0]); ++k)
        if (std::strcmp(upper, keywords[k]) == 0) return script_token::eventsystem + k;
    for (const char* p = text; *p; ++p)
        if (!is_letter(*p) && *p != '_') return script_token::other;
    return script_token::identifier;
}

void ScriptLexer::add_token(const char* text) {
    if (!text[0]) return;
    ScriptToken t;
    t.type = classify(text);
    if (t.type == script_token::text) {
        // Drop the quotes; a text cut off by the end keeps one character less.
        const size_t n = std::strlen(text);
        if (n >= 3) {
            char inner[String::max_length + 1];
            const size_t keep = n - 2 < size_t(String::max_length) ? n - 2 : size_t(String::max_length);
            std::memcpy(inner, text + 1, keep);
            inner[keep] = '\0';
            t.text = inner;
        }
    } else {
        t.text = text;
    }
    tokens.push_back(t);
}

void ScriptLexer::start() {
    cursor = 0;
    line = 1;
    depth = 0;
}

const ScriptToken* ScriptLexer::peek() {
    if (tokens.empty()) return nullptr;
    while (tokens[cursor].type == script_token::line_feed) {
        ++line;
        if (cursor + 1 >= tokens.size()) script_error("Unexpected end-of-file.");
        ++cursor;
    }
    return &tokens[cursor];
}

const ScriptToken* ScriptLexer::next() {
    if (tokens.empty() || cursor + 1 >= tokens.size()) script_error("Unexpected end-of-file.");
    ++cursor;
    return peek();
}

const ScriptToken* ScriptLexer::look() const {
    for (size_t i = cursor; i < tokens.size(); ++i)
        if (tokens[i].type != script_token::line_feed) return &tokens[i];
    return nullptr;
}

int32_t ScriptLexer::to_int(const char* text) {
    // atoi, without its undefined overflow.
    errno = 0;
    const long long v = std::strtoll(text, nullptr, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return int32_t(v);
}

float ScriptLexer::to_float(const char* text) {
    CLocaleScope c;
    const double v = std::strtod(text, nullptr);
    if (v != v) return 0.0f;
    if (v > FLT_MAX) return FLT_MAX;
    if (v < -FLT_MAX) return -FLT_MAX;
    return float(v);
}

const ScriptToken* ScriptLexer::read_int(int32_t& out) {
    const ScriptToken* t = peek();
    if (!t || t->type != script_token::integer) script_error("Expecting int.");
    out = to_int(t->text);
    return next();
}

const ScriptToken* ScriptLexer::read_float(float& out) {
    const ScriptToken* t = peek();
    if (!t || t->type != script_token::real) script_error("Expecting float.");
    out = to_float(t->text);
    return next();
}

const ScriptToken* ScriptLexer::read_vector(float out[3]) {
    const ScriptToken* t = peek();
    if (!t || t->type != script_token::xyz) script_error("Expecting XYZ(...)!");
    if (next()->type != script_token::open_paren) script_error("Expecting ( after XYZ!");
    for (int i = 0; i < 3; ++i) {
        t = next();
        if (t->type == script_token::integer)
            out[i] = float(to_int(t->text));
        else if (t->type == script_token::real)
            out[i] = to_float(t->text);
        else
            script_error("Expecting float.");
        t = next();
        if (i < 2 && t->type != script_token::comma)
            script_error("Vector components must be seperated by a comma.");
    }
    if (t->type != script_token::close_paren) script_error("Expecting ) to close vector.");
    return next();
}

void ScriptLexer::enter() {
    if (++depth > max_depth) {
        --depth;
        script_error("Statements are nested too deeply.");
    }
}

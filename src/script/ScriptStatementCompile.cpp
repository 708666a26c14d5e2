#include "script/ScriptStatementCompile.h"

#include <strings.h>

#include <cctype>
#include <cstring>

namespace {

struct Token {
    enum Kind { name, number, text, symbol } kind;
    std::string value;
    int line;
};

// Splits the script into tokens; false with a message on an unterminated text.
bool tokenise(const char* s, std::vector<Token>& out, std::string& message) {
    int line = 1;
    for (const char* p = s; *p;) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '\n') {
            ++line;
            ++p;
        } else if (std::isspace(c)) {
            ++p;
        } else if (c == '/' && p[1] == '/') {
            while (*p && *p != '\n') ++p;
        } else if (c == '"') {
            const char* end = std::strpbrk(p + 1, "\"\n");
            if (!end || *end != '"') {
                message = "Unterminated text\nLine number: " + std::to_string(line);
                return false;
            }
            out.push_back({Token::text, std::string(p + 1, end), line});
            p = end + 1;
        } else if (std::isalpha(c) || c == '_') {
            const char* b = p;
            while (std::isalnum(static_cast<unsigned char>(*p)) || *p == '_') ++p;
            out.push_back({Token::name, std::string(b, p), line});
        } else if (std::isdigit(c) || (c == '-' && std::isdigit(static_cast<unsigned char>(p[1])))) {
            const char* b = p++;
            while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
            out.push_back({Token::number, std::string(b, p), line});
        } else {
            out.push_back({Token::symbol, std::string(1, char(c)), line});
            ++p;
        }
    }
    return true;
}

bool brackets_match(const std::vector<Token>& tokens, std::string& message) {
    std::string open;
    for (const Token& t : tokens) {
        if (t.kind != Token::symbol) continue;
        const char c = t.value[0];
        if (c == '(' || c == '{' || c == '[') open.push_back(c);
        if (c == ')' || c == '}' || c == ']') {
            const char want = c == ')' ? '(' : c == '}' ? '{' : '[';
            if (open.empty() || open.back() != want) {
                message = "Unexpected " + t.value + "\nLine number: " + std::to_string(t.line);
                return false;
            }
            open.pop_back();
        }
    }
    if (!open.empty()) {
        message = "Missing closing bracket";
        return false;
    }
    return true;
}

// Which arguments of a call hold dialogue texts: 1 for the first argument
// only, 2 for the second, 3 for a choice (2, then 3, 5, 7, ...); 0 for none.
int dialog_kind(const std::string& family, const std::string& function) {
    static const char* const second[] = {"add_dialog", "add_customer_dialog", "add_chef_dialog"};
    static const char* const choice[] = {"add_choice_dialog", "add_customer_choice_dialog",
                                         "add_chef_choice_dialog"};
    if (strcasecmp(family.c_str(), "FUNC") == 0)
        return strcasecmp(function.c_str(), "set_cinematics_dialog") == 0 ? 1 : 0;
    for (const char* n : second)
        if (strcasecmp(n, function.c_str()) == 0) return 2;
    for (const char* n : choice)
        if (strcasecmp(n, function.c_str()) == 0) return 3;
    return strcasecmp(function.c_str(), "localize_dialog") == 0 ? 1 : 0;
}

bool is_call_keyword(const Token& t) {
    static const char* const families[] = {"FUNC", "DIALOG", "CAMERA", "ACTION", "PARA"};
    if (t.kind != Token::name) return false;
    for (const char* f : families)
        if (t.value == f) return true;
    return false;
}

// The arguments of the call whose "(" is at tokens[open]: each a run of tokens.
std::vector<std::vector<const Token*>> call_arguments(const std::vector<Token>& tokens, size_t open) {
    std::vector<std::vector<const Token*>> args(1);
    int depth = 0;
    for (size_t i = open; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind == Token::symbol && t.value == "(") {
            if (depth++ == 0) continue;
        } else if (t.kind == Token::symbol && t.value == ")") {
            if (--depth == 0) break;
        } else if (depth == 1 && t.kind == Token::symbol && t.value == ",") {
            args.emplace_back();
            continue;
        }
        args.back().push_back(&t);
    }
    if (args.size() == 1 && args[0].empty()) args.clear();
    return args;
}

void add_text(std::vector<std::string>& out, const std::vector<const Token*>& arg) {
    if (arg.size() != 1 || arg[0]->kind != Token::text || arg[0]->value.empty()) return;
    out.push_back(arg[0]->value.substr(0, ScriptStatement::max_text));
}

}  // namespace

bool ScriptStatementCompile::compile(const char* source) {
    clear();
    std::vector<Token> tokens;
    std::string message;
    if (!source || !tokenise(source, tokens, message) || !brackets_match(tokens, message)) {
        result_message = message;
        return false;
    }
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (!is_call_keyword(tokens[i])) continue;
        const int line = tokens[i].line;
        if (i + 1 >= tokens.size() || tokens[i + 1].value != "(") {
            result_message = "Expecting ( after a function.\nLine number: " + std::to_string(line);
            clear();
            return false;
        }
        const auto args = call_arguments(tokens, i + 1);
        if (args.empty() || args[0].size() != 1 || args[0][0]->kind != Token::text) {
            result_message = "Expecting a function name\nLine number: " + std::to_string(line);
            clear();
            return false;
        }
        // Arguments are numbered from 1 after the function name.
        const int kind = dialog_kind(tokens[i].value, args[0][0]->value);
        if (kind == 1) {
            if (args.size() > 1) add_text(dialog_texts, args[1]);
        } else if (kind >= 2) {
            if (args.size() > 2) add_text(dialog_texts, args[2]);
            if (kind == 3)
                for (size_t a = 3; a < args.size(); a += 2) {
                    if (args[a].size() == 1 && args[a][0]->kind == Token::number) break;
                    add_text(dialog_texts, args[a]);
                }
        }
    }
    result_message = "0 error(s), you're good to go!";
    return true;
}

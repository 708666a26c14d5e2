#include "script/ScriptStatementCompile.h"

#include <exception>
#include <string>

#include "core/memory/Err.h"
#include "core/values/Misc.h"
#include "script/ScriptLexer.h"

namespace t = script_token;

void ScriptStatementCompile::clear() {
    ScriptStatement::clear();
    reported = false;
}

bool ScriptStatementCompile::compile(const char* text) {
    clear();
    result_message = "0 error(s), you're good to go!";
    ScriptLexer lexer;
    std::string report;
    try {
        lexer.scan(text);
        lexer.start();
        parse(lexer);
        return true;
    } catch (const ScriptParseError& e) {
        report = e.message;
    } catch (const std::exception&) {
        report = "Unhandled exception in ScriptStatementCompile::compile.";
    }
    report += "\nLine number: ";
    report += Misc::format_number(lexer.get_line(), 1);
    if (const ScriptToken* tok = lexer.look()) {
        report += "\nError token string: ";
        report += static_cast<const char*>(tok->text);
        report += "\nError token type: ";
        report += Misc::format_number(tok->type, 1);
    }
    err.msg("%s", report.c_str());
    result_message = report;
    clear();
    return false;
}

void ScriptStatementCompile::parse(ScriptLexer& lexer) {
    if (lexer.get_token_count() < 2) script_error("This script is too small to be valid.");
    const ScriptToken* tok = lexer.peek();
    if (tok->type != t::text) script_error("Must name script.");
    name = tok->text;
    if (lexer.next()->type != t::open_brace) script_error("Missing opening brace for Script block.");
    lexer.next();
    parse_statements(lexer);
    rewind();
}

int32_t ScriptStatementCompile::run(uint8_t owner_kind, void* owner) {
    if (!get_child_count()) return done;
    int jumps = 0;
    for (;;) {
        const int32_t r = get_current_child()->run(owner_kind, owner);
        if (r == waiting) return waiting;
        if (r == jumped) {
            // The target is in place; the rest of a runaway loop waits.
            if (++jumps >= max_jumps_per_run) return waiting;
            continue;
        }
        if (r == ended || r == unresolved) {
            rewind();
            if (r == unresolved && !reported) {
                reported = true;
                err.msg("%s", ("Script \"" + name +
                               "\" stopped: a GOTO target, an IF condition or an expression could not be resolved.")
                                  .c_str());
            }
            return ended;
        }
        if (!next_child()) {
            rewind();
            return done;
        }
    }
}

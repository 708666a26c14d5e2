#include "script/ScriptCalls.h"

#include <strings.h>

#include <cstring>

#include "platform/system/Path.h"
#include "script/ScriptFile.h"
#include "script/ScriptHooks.h"
#include "script/ScriptLexer.h"
#include "script/ScriptStatementCompile.h"

namespace t = script_token;

bool is_call_token(int32_t type) {
    return type == t::func || type == t::dialog || type == t::camera || type == t::action || type == t::para;
}

ScriptFunctionCall* ScriptCallExpression::get_call() const {
    ScriptStatement* call = get_child(1);
    return call ? call->as_function_call() : nullptr;
}

int32_t ScriptCallExpression::run(uint8_t owner_kind, void* owner) {
    ScriptStatement* call = get_child(1);
    if (!call) return done;
    const int32_t r = call->run(owner_kind, owner);
    data = call->get_value();
    return r;
}

void ScriptCallExpression::parse(ScriptLexer& lexer) {
    int32_t k = kind_function_call;
    switch (lexer.peek()->type) {
        case t::dialog: k = kind_dialog_call; break;
        case t::camera: k = kind_camera_call; break;
        case t::action: k = kind_action_call; break;
        case t::para: k = kind_para_call; break;
        default: break;
    }
    get_child(create_statement(k))->parse(lexer);
}

int32_t ScriptFunctionCall::run(uint8_t owner_kind, void* owner) {
    evaluate_arguments(owner_kind, owner);
    this->owner_kind = owner_kind;
    execute(owner_kind, owner);
    return done;
}

void ScriptFunctionCall::execute(uint8_t owner_kind, void* owner) {
    if (ScriptHooks* hooks = get_script_hooks()) hooks->execute(*this, owner_kind, owner);
}

bool ScriptFunctionCall::is_done(void* owner) {
    ScriptHooks* hooks = get_script_hooks();
    return hooks ? hooks->is_done(*this, owner) : true;
}

void ScriptFunctionCall::parse(ScriptLexer& lexer) {
    ScriptDepth depth(lexer);
    if (lexer.next()->type != t::open_paren) script_error("Expecting ( after a function.");
    const ScriptToken* tok = lexer.next();
    if (tok->type != t::text) script_error("Expecting a function name!");
    name = tok->text;
    for (tok = lexer.next(); tok->type == t::comma; tok = lexer.peek()) {
        lexer.next();
        get_child(create_statement(kind_value))->parse(lexer);
    }
    if (tok->type != t::close_paren) script_error("Expecting ) at the end of a function.");
    lexer.next();
}

int32_t ScriptInclude::run(uint8_t owner_kind, void* owner) {
    ScriptStatement* script = get_child(1);
    if (!script) return done;
    const int32_t r = script->run(owner_kind, owner);
    data.set_int(r);
    return r == waiting ? waiting : done;
}

bool ScriptInclude::is_safe_name(const char* name) {
    if (!name[0] || name[0] == '\\' || name[0] == '/' || std::strchr(name, ':')) return false;
    for (const char* part = name; *part;) {
        const size_t n = std::strcspn(part, "\\/");
        if (n == 2 && part[0] == '.' && part[1] == '.') return false;
        part += n;
        if (*part) ++part;
    }
    return true;
}

namespace {

// The paths of the includes being compiled, outermost first; a script that
// includes itself, directly or through others, finds its path here.
std::vector<std::string>& includes_in_progress() {
    static std::vector<std::string> paths;
    return paths;
}

class IncludeScope {
  public:
    explicit IncludeScope(const std::string& path) { includes_in_progress().push_back(path); }
    ~IncludeScope() { includes_in_progress().pop_back(); }
    IncludeScope(const IncludeScope&) = delete;
    IncludeScope& operator=(const IncludeScope&) = delete;
};

}  // namespace

void ScriptInclude::parse(ScriptLexer& lexer) {
    if (lexer.next()->type != t::open_paren) script_error("Expecting ( after Script!");
    const ScriptToken* tok = lexer.next();
    if (tok->type != t::text) script_error("Expecting script name");
    script_name = tok->text;

    std::string text;
    const std::string file = std::string("SCRIPT\\RPG\\") + script_name;
    const std::string path = plat::resolve_path(file);
    auto& active = includes_in_progress();
    bool refused = !is_safe_name(script_name.c_str()) || int(active.size()) >= max_includes;
    for (const std::string& p : active) refused = refused || strcasecmp(p.c_str(), path.c_str()) == 0;
    if (refused || !read_script_file(file, text)) script_error("Cannot open script");

    ScriptStatement* script = get_child(create_statement(kind_compile));
    script->set_parent(nullptr);
    {
        IncludeScope scope(path);
        static_cast<ScriptStatementCompile*>(script)->compile(text.c_str());
    }
    if (lexer.next()->type != t::close_paren) script_error("Expecting ) for the ending script!");
    lexer.next();
}

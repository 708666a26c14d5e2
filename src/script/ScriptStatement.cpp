#include "script/ScriptStatement.h"

#include <strings.h>

#include <cstdio>

#include "core/memory/File.h"
#include "script/DlgRes.h"
#include "script/ScriptBlocks.h"
#include "script/ScriptCalls.h"
#include "script/ScriptLexer.h"
#include "script/ScriptSimple.h"
#include "script/ScriptStatementCompile.h"
#include "script/ScriptValues.h"

void ScriptData::set_text(const char* t, size_t length) {
    type = 3;
    text.assign(t, length < size_t(max_text) ? length : size_t(max_text));
}

std::unique_ptr<ScriptStatement> make_script_statement(int32_t kind) {
    switch (kind) {
        case ScriptStatement::kind_compile: return std::make_unique<ScriptStatementCompile>();
        case ScriptStatement::kind_id: return std::make_unique<ScriptIdBlock>();
        case ScriptStatement::kind_init: return std::make_unique<ScriptInitBlock>();
        case ScriptStatement::kind_reset: return std::make_unique<ScriptResetBlock>();
        case ScriptStatement::kind_speaker: return std::make_unique<ScriptSpeaker>();
        case ScriptStatement::kind_unit: return std::make_unique<ScriptUnit>();
        case ScriptStatement::kind_object: return std::make_unique<ScriptObject>();
        case ScriptStatement::kind_wait: return std::make_unique<ScriptWait>();
        case ScriptStatement::kind_goto: return std::make_unique<ScriptGoto>();
        case ScriptStatement::kind_exit: return std::make_unique<ScriptExit>();
        case ScriptStatement::kind_choice: return std::make_unique<ScriptChoice>();
        case ScriptStatement::kind_if: return std::make_unique<ScriptIf>();
        case ScriptStatement::kind_condition: return std::make_unique<ScriptCondition>();
        case ScriptStatement::kind_comparison: return std::make_unique<ScriptComparison>();
        case ScriptStatement::kind_value: return std::make_unique<ScriptValue>();
        case ScriptStatement::kind_variable: return std::make_unique<ScriptVariable>();
        case ScriptStatement::kind_assignment: return std::make_unique<ScriptAssignment>();
        case ScriptStatement::kind_constant: return std::make_unique<ScriptConstant>();
        case ScriptStatement::kind_call_expression: return std::make_unique<ScriptCallExpression>();
        case ScriptStatement::kind_function_call: return std::make_unique<ScriptFunctionCall>();
        case ScriptStatement::kind_dialog_call: return std::make_unique<ScriptDialogCall>();
        case ScriptStatement::kind_camera_call: return std::make_unique<ScriptCameraCall>();
        case ScriptStatement::kind_action_call: return std::make_unique<ScriptActionCall>();
        case ScriptStatement::kind_para_call: return std::make_unique<ScriptParaCall>();
        case ScriptStatement::kind_vector: return std::make_unique<ScriptVector>();
        case ScriptStatement::kind_include: return std::make_unique<ScriptInclude>();
        case ScriptStatement::kind_math: return std::make_unique<ScriptMathExpression>();
        default: return nullptr;
    }
}

ScriptStatement::~ScriptStatement() {
    ScriptStatement::clear();
}

void ScriptStatement::clear() {
    while (!children.empty()) children.pop_back();
    while (!variables.empty()) variables.pop_back();
    labels.clear();
    cursor = 0;
}

int ScriptStatement::create_statement(int32_t k) {
    std::unique_ptr<ScriptStatement> node = make_script_statement(k);
    if (!node) return 0;
    node->set_parent(this);
    children.push_back(std::move(node));
    children.back()->index = int32_t(children.size());
    return int(children.size());
}

ScriptStatement* ScriptStatement::get_child(int n) const {
    return n >= 1 && n <= int(children.size()) ? children[size_t(n - 1)].get() : nullptr;
}

void ScriptStatement::delete_child(int n) {
    if (n < 1 || n > int(children.size())) return;
    children.erase(children.begin() + (n - 1));
    for (size_t i = size_t(n - 1); i < children.size(); ++i) children[i]->index = int32_t(i + 1);
    if (cursor >= children.size()) cursor = children.empty() ? 0 : children.size() - 1;
}

bool ScriptStatement::next_child() {
    if (cursor + 1 >= children.size()) return false;
    ++cursor;
    return true;
}

void ScriptStatement::set_current_child(int n) {
    if (n >= 1 && n <= int(children.size())) cursor = size_t(n - 1);
}

int ScriptStatement::add_variable() {
    auto v = std::make_unique<ScriptVariable>();
    v->set_parent(this);
    variables.push_back(std::move(v));
    variables.back()->index = int32_t(variables.size());
    return int(variables.size());
}

ScriptVariable* ScriptStatement::get_variable(int n) const {
    return n >= 1 && n <= int(variables.size()) ? static_cast<ScriptVariable*>(variables[size_t(n - 1)].get())
                                                : nullptr;
}

void ScriptStatement::remove_variable(int n) {
    if (n < 1 || n > int(variables.size())) return;
    variables.erase(variables.begin() + (n - 1));
    for (size_t i = size_t(n - 1); i < variables.size(); ++i) variables[i]->index = int32_t(i + 1);
}

ScriptVariable* ScriptStatement::find_variable(const char* name) {
    for (ScriptStatement* node = this; node; node = node->parent)
        for (size_t i = node->variables.size(); i-- > 0;) {
            auto* v = static_cast<ScriptVariable*>(node->variables[i].get());
            if (strcasecmp(v->get_name(), name) == 0) return v;
        }
    return nullptr;
}

void ScriptStatement::evaluate_arguments(uint8_t owner_kind, void* owner) {
    for (size_t i = children.size(); i-- > 0;) children[i]->run(owner_kind, owner);
}

ScriptStatement* ScriptStatement::get_root() {
    ScriptStatement* node = this;
    while (node->parent) node = node->parent;
    return node;
}

ScriptStatement* ScriptStatement::compile_statement(int32_t token_type) {
    namespace t = script_token;
    int32_t k = 0;
    switch (token_type) {
        case t::id: k = kind_id; break;
        case t::init: k = kind_init; break;
        case t::reset: k = kind_reset; break;
        case t::wait: k = kind_wait; break;
        case t::choice: k = kind_choice; break;
        case t::if_: k = kind_if; break;
        case t::speaker: k = kind_speaker; break;
        case t::unit: k = kind_unit; break;
        case t::object: k = kind_object; break;
        case t::goto_: k = kind_goto; break;
        case t::exit: k = kind_exit; break;
        case t::func:
        case t::dialog:
        case t::camera:
        case t::action:
        case t::para: k = kind_call_expression; break;
        case t::script: k = kind_include; break;
        case t::identifier: k = kind_assignment; break;
        case t::int_:
        case t::float_:
        case t::string:
        case t::vector: return get_variable(add_variable());
        default: script_error("Token type does not correspond to a statement!");
    }
    return get_child(create_statement(k));
}

void ScriptStatement::parse_statements(ScriptLexer& lexer) {
    for (const ScriptToken* t = lexer.peek(); t->type != script_token::close_brace; t = lexer.peek())
        compile_statement(t->type)->parse(lexer);
}

namespace {

// Which arguments of a call hold dialogue texts.
enum class DialogArgs { none, first, second, choice };

DialogArgs dialog_args(const ScriptStatement& call, const char* name) {
    static const char* const second[] = {"add_dialog", "add_customer_dialog", "add_chef_dialog"};
    static const char* const choice[] = {"add_choice_dialog", "add_customer_choice_dialog",
                                         "add_chef_choice_dialog"};
    if (call.get_kind() == ScriptStatement::kind_function_call)
        return strcasecmp(name, "set_cinematics_dialog") == 0 ? DialogArgs::first : DialogArgs::none;
    if (call.get_kind() != ScriptStatement::kind_dialog_call) return DialogArgs::none;
    for (const char* n : second)
        if (strcasecmp(n, name) == 0) return DialogArgs::second;
    for (const char* n : choice)
        if (strcasecmp(n, name) == 0) return DialogArgs::choice;
    return strcasecmp(name, "localize_dialog") == 0 ? DialogArgs::first : DialogArgs::none;
}

void write_text(File& f, const std::string& text) {
    f.write(text.data(), uint32_t(text.size()));
    f.write("\r\n", 2);
}

}  // namespace

template <class Each>
void ScriptStatement::walk_dialog(Each& each) {
    for (size_t c = 0; c < children.size(); ++c) {
        ScriptStatement* child = children[c].get();
        if (ScriptFunctionCall* call = child->as_function_call()) {
            const DialogArgs args = dialog_args(*call, call->get_name());
            if (args != DialogArgs::none) {
                call->evaluate_arguments(0, nullptr);
                // A call with fewer arguments yields only the texts it has.
                auto text_of = [&](int n) {
                    ScriptStatement* a = call->get_child(n);
                    if (a && a->get_value_type() == 3 && !a->get_value().text.empty()) each(a->get_value().text);
                };
                if (args == DialogArgs::first) {
                    text_of(1);
                } else {
                    text_of(2);
                    if (args == DialogArgs::choice)
                        for (int n = 3; n <= call->get_child_count(); n += 2) {
                            if (call->get_child(n)->get_value_type() == 1) break;
                            text_of(n);
                        }
                }
            }
        }
        child->walk_dialog(each);
    }
}

std::vector<std::string> ScriptStatement::collect_dialog_texts() {
    std::vector<std::string> texts;
    auto each = [&](const std::string& t) { texts.push_back(t); };
    walk_dialog(each);
    return texts;
}

void ScriptStatement::extract_dialog(int32_t& counter, File& file, std::vector<std::string>* left_out) {
    auto each = [&](const std::string& t) {
        // The table's fields end at a line break or "~": such a text would
        // split into fields of its own and move every later entry.
        if (t.find_first_of("\r\n~") != std::string::npos) {
            if (left_out) left_out->push_back(t);
            return;
        }
        char number[16];
        std::snprintf(number, sizeof number, "%03d", counter);
        write_text(file, number);
        write_text(file, t);
        write_text(file, t);
        write_text(file, "~");
        ++counter;
    };
    walk_dialog(each);
}

void ScriptStatement::check_dialog_localization(const DlgRes& texts, File& log) {
    auto each = [&](const std::string& t) {
        if (texts.find(t.c_str())) return;
        write_text(log, t);
        write_text(log, "~");
    };
    walk_dialog(each);
}

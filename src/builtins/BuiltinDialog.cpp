// The DIALOG family: what characters say, in the dialogue box or on either
// side of the customer dialogue screen, the answers the player clicks, the
// speaker's talk action while a line shows and the lines' time-outs.
#include <cstdio>
#include <cstring>
#include <string>

#include "builtins/BuiltinArgs.h"
#include "builtins/BuiltinFamilies.h"
#include "builtins/BuiltinIds.h"
#include "core/values/Misc.h"
#include "core/values/String.h"
#include "screens/staff/Staff.h"
#include "script/DialogSystem.h"
#include "script/DlgRes.h"
#include "script/ScriptCalls.h"
#include "unit/Unit.h"
#include "unit/UnitRecords.h"

namespace builtin_families {

namespace {

namespace args = builtin_args;

constexpr int32_t no_talk = -100;
constexpr int32_t default_time_out = 60000;
constexpr int32_t order_talk = 56, order_talk_seated = 57;

// Where a line goes: the box, or a side of the customer dialogue screen.
enum Target : int { box = -1, customer_side = 0, chef_side = 1 };

std::string localize(const std::string& source) {
    std::string text = source;
    if (!text.empty() && dialog_text_res.is_loaded()) text = dialog_text_res.look_up(text.c_str());
    char line[String::max_length + 1];
    std::snprintf(line, sizeof line, "%s", text.c_str());
    Misc::squeeze_blanks(line, int(std::strlen(line)));
    return line;
}

bool is_only_stops(const std::string& text) {
    return !text.empty() && text.find_first_not_of(". ") == std::string::npos;
}

bool is_seated(const Unit& u) {
    return (u.control_flags & Unit::flag_seated) != 0;
}

void clear_target(int target) {
    if (target == box)
        dialog_system.clear();
    else
        customer_dialog_panel.clear_dialog(target);
}

// The lines now shown belong to the owner's script: when it ends they go.
void own_target(int target, const void* owner) {
    if (target == box)
        dialog_system.set_owner(owner);
    else
        customer_dialog_panel.set_owner(owner);
}

// The second form carries a rectangle in arguments 3 to 6.
bool has_rectangle(const ScriptFunctionCall& call) {
    return args::count(call) >= 6;
}

// Argument k is the start, the one after it the time-out (by default
// 60000 ms); a start of 0 or less never times out.
bool timed_out(const ScriptFunctionCall& call, int k) {
    const int32_t start = args::read_int(call, k);
    const int32_t time_out = args::count(call) > k ? args::read_int(call, k + 1) : default_time_out;
    return start > 0 && int64_t(Misc::get_time()) - start >= time_out;
}

// Start and time-out of a line: arguments 4 and 5, or 8 and 9 after a
// rectangle.
bool line_timed_out(const ScriptFunctionCall& call) {
    return timed_out(call, has_rectangle(call) ? 8 : 4);
}

void add_line(ScriptFunctionCall& call, uint8_t owner_kind, void* owner, int target) {
    const int n = args::count(call);
    if (n < 2) return;
    if (n > 9) {
        clear_target(target);
        return;
    }
    const int32_t speaker = builtin_ids::resolve_unit_number(args::read_int(call, 1), owner_kind, owner);
    clear_target(target);
    const std::string text = localize(args::read_text(call, 2));
    int number;
    if (has_rectangle(call))
        number = dialog_system.add_dialog(speaker, text.c_str(), args::read_int16(call, 3),
                                          args::read_int16(call, 4), args::read_int16(call, 5),
                                          args::read_int16(call, 6));
    else if (target == box)
        number = dialog_system.add_dialog(speaker, text.c_str());
    else
        number = customer_dialog_panel.add_text(target, speaker, text.c_str());
    args::set_int(call, number);
    own_target(target, owner);

    const int32_t talk = is_only_stops(text) ? no_talk : args::read_int16(call, has_rectangle(call) ? 7 : 3);
    Unit* u = builtin_ids::find_unit(speaker, owner_kind, owner);
    if (!u || talk == no_talk) return;
    UnitDestination d;
    if (is_seated(*u))
        d.set(order_talk_seated, 0, 0, 0, 0);
    else
        d.set(order_talk, 0, 0, 0, int16_t(talk));
    u->move_to(d);
}

// The speaker stands or sits as before, unless the call's own talk-action
// argument kept it unchanged.
void set_speaker_back(ScriptFunctionCall& call, void* owner) {
    const int n = args::count(call);
    if ((n == 3 || n == 7) && args::read_int(call, n) == no_talk) return;
    Unit* u = builtin_ids::find_unit(args::read_int(call, 1), call.get_owner_kind(), owner);
    if (!u) return;
    UnitDestination d;
    d.set(is_seated(*u) ? 1 : 0, 0, 0, 0, 0);
    u->move_to(d);
}

bool line_called_well(const ScriptFunctionCall& call) {
    return args::count(call) >= 2 && args::count(call) <= 9;
}

template <int target>
void add_line_to(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    add_line(call, owner_kind, owner, target);
}

bool add_dialog_done(ScriptFunctionCall& call, void* owner) {
    if (!line_called_well(call)) return true;
    if (!dialog_system.is_done() && !line_timed_out(call)) return false;
    set_speaker_back(call, owner);
    return true;
}

bool add_side_dialog_done(ScriptFunctionCall& call, void* owner) {
    if (!line_called_well(call)) return true;
    if (!customer_dialog_panel.is_done() && !line_timed_out(call)) return false;
    set_speaker_back(call, owner);
    return true;
}

void localize_dialog(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_text(call, localize(args::read_text(call, 1)));
}

void del_dialog(ScriptFunctionCall& call, uint8_t, void*) {
    dialog_system.remove_dialog(args::read_int(call, 1));
}
void del_customer_dialog(ScriptFunctionCall&, uint8_t, void*) {
    customer_dialog_panel.clear_dialog(customer_side);
}
void del_chef_dialog(ScriptFunctionCall&, uint8_t, void*) {
    customer_dialog_panel.clear_dialog(chef_side);
}
void del_all_dialog(ScriptFunctionCall&, uint8_t, void*) {
    dialog_system.clear();
}

// The answers are arguments 3, 5, 7 ... up to the first integer, each
// followed by its visible flag; that integer is the start, the argument
// after it the time-out. 0 when there is no start.
int first_integer_after_answers(const ScriptFunctionCall& call) {
    for (int k = 3; k <= args::count(call); k += 2)
        if (args::type(call, k) == 1) return k;
    return 0;
}

bool choice_timed_out(const ScriptFunctionCall& call) {
    const int k = first_integer_after_answers(call);
    return k && timed_out(call, k);
}

void add_choices(ScriptFunctionCall& call, uint8_t owner_kind, void* owner, int target) {
    if (args::count(call) < 2) return;
    const int32_t speaker = builtin_ids::resolve_unit_number(args::read_int(call, 1), owner_kind, owner);
    clear_target(target);
    const std::string question = localize(args::read_text(call, 2));
    const int number = target == box ? dialog_system.add_dialog(speaker, question.c_str())
                                     : customer_dialog_panel.add_text(target, speaker, question.c_str());
    args::set_int(call, number);
    own_target(target, owner);
    const int end = first_integer_after_answers(call);
    for (int k = 3; k <= args::count(call) && k != end; k += 2) {
        const std::string answer = dialog_text_res.look_up(args::read_text(call, k).c_str());
        const bool visible = args::read_int(call, k + 1) != 0;
        if (target == box)
            dialog_system.add_choice(number, answer.c_str(), visible ? 1 : 0);
        else
            customer_dialog_panel.add_choice(answer.c_str(), visible, target);
    }
}

template <int target>
void add_choices_to(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    add_choices(call, owner_kind, owner, target);
}

bool add_choice_dialog_done(ScriptFunctionCall& call, void*) {
    if (args::count(call) < 2) return true;
    return dialog_system.detect_choice(call.get_value().integer) || choice_timed_out(call);
}
template <int side>
bool add_side_choice_dialog_done(ScriptFunctionCall& call, void*) {
    if (args::count(call) < 2) return true;
    return customer_dialog_panel.detect_choice(side) || choice_timed_out(call);
}

void get_choice(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(call, dialog_system.get_choice(args::read_int(call, 1)));
}
void get_customer_choice(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(call, customer_dialog_panel.get_choice(customer_side));
}
void get_chef_choice(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(call, customer_dialog_panel.get_choice(chef_side));
}

const Entry dialog_table[] = {
    {"add_dialog", add_line_to<box>, add_dialog_done},
    {"add_customer_dialog", add_line_to<customer_side>, add_side_dialog_done},
    {"add_chef_dialog", add_line_to<chef_side>, add_side_dialog_done},
    {"localize_dialog", localize_dialog, nullptr},
    {"del_dialog", del_dialog, nullptr},
    {"del_customer_dialog", del_customer_dialog, nullptr},
    {"del_chef_dialog", del_chef_dialog, nullptr},
    {"del_all_dialog", del_all_dialog, nullptr},
    {"add_choice_dialog", add_choices_to<box>, add_choice_dialog_done},
    {"add_customer_choice_dialog", add_choices_to<customer_side>, add_side_choice_dialog_done<customer_side>},
    {"add_chef_choice_dialog", add_choices_to<chef_side>, add_side_choice_dialog_done<chef_side>},
    {"get_choice", get_choice, nullptr},
    {"get_customer_choice", get_customer_choice, nullptr},
    {"get_chef_choice", get_chef_choice, nullptr},
};

}  // namespace

void execute_dialog(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    execute(dialog_table, call, owner_kind, owner);
}

bool dialog_is_done(ScriptFunctionCall& call, void* owner) {
    return is_done(dialog_table, call, owner);
}

}  // namespace builtin_families

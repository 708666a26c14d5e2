// The DIALOG, CAMERA, ACTION and PARA families: each a table of names
// compared with a call's name whole and without case, in table order. A
// name in no table does nothing and is done at once.
#pragma once
#include <cstdint>

#include "builtins/BuiltinIndex.h"

class ScriptFunctionCall;

namespace builtin_families {

struct Entry {
    const char* name;
    builtin_index::Body body;
    builtin_index::DoneTest done;  // null: done at once
};

// The first entry of the table matching the name, null when none.
const Entry* find(const Entry* table, int count, const char* name);
template <int N>
const Entry* find(const Entry (&table)[N], const char* name) {
    return find(table, N, name);
}
// Runs, or tests, the call's entry of the table.
void execute(const Entry* table, int count, ScriptFunctionCall& call, uint8_t owner_kind, void* owner);
bool is_done(const Entry* table, int count, ScriptFunctionCall& call, void* owner);
template <int N>
void execute(const Entry (&table)[N], ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    execute(table, N, call, owner_kind, owner);
}
template <int N>
bool is_done(const Entry (&table)[N], ScriptFunctionCall& call, void* owner) {
    return is_done(table, N, call, owner);
}

void execute_dialog(ScriptFunctionCall& call, uint8_t owner_kind, void* owner);
bool dialog_is_done(ScriptFunctionCall& call, void* owner);
void execute_camera(ScriptFunctionCall& call, uint8_t owner_kind, void* owner);
bool camera_is_done(ScriptFunctionCall& call, void* owner);
void execute_action(ScriptFunctionCall& call, uint8_t owner_kind, void* owner);
bool action_is_done(ScriptFunctionCall& call, void* owner);
// PARA calls are all done at once.
void execute_para(ScriptFunctionCall& call, uint8_t owner_kind, void* owner);

}  // namespace builtin_families

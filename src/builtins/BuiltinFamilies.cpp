#include "builtins/BuiltinFamilies.h"

#include <strings.h>

#include "script/ScriptCalls.h"

namespace builtin_families {

const Entry* find(const Entry* table, int count, const char* name) {
    if (!name) return nullptr;
    for (int i = 0; i < count; ++i)
        if (strcasecmp(table[i].name, name) == 0) return &table[i];
    return nullptr;
}

void execute(const Entry* table, int count, ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    if (const Entry* e = find(table, count, call.get_name())) e->body(call, owner_kind, owner);
}

bool is_done(const Entry* table, int count, ScriptFunctionCall& call, void* owner) {
    const Entry* e = find(table, count, call.get_name());
    return !e || !e->done || e->done(call, owner);
}

}  // namespace builtin_families

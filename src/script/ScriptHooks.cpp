#include "script/ScriptHooks.h"

namespace {
ScriptHooks* installed = nullptr;
}

void set_script_hooks(ScriptHooks* hooks) {
    installed = hooks;
}

ScriptHooks* get_script_hooks() {
    return installed;
}

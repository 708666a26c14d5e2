// A script hook for tests: records every built-in call and answers is_done
// by the function name. "slow_N" finishes on its N+1st poll, "value" returns
// its first argument, "none" leaves no result; every other call returns its
// own number of executions and is done at once.
#pragma once
#include <strings.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "script/ScriptCalls.h"
#include "script/ScriptHooks.h"

class RecordingScriptHooks : public ScriptHooks {
  public:
    struct Call {
        std::string name;
        int32_t family;
        uint8_t owner_kind;
    };

    RecordingScriptHooks() { set_script_hooks(this); }
    ~RecordingScriptHooks() override { set_script_hooks(nullptr); }

    void execute(ScriptFunctionCall& call, uint8_t owner_kind, void*) override {
        calls.push_back({call.get_name(), call.get_kind(), owner_kind});
        polls[&call] = 0;
        const int n = ++executed[call.get_name()];
        if (strcasecmp(call.get_name(), "none") == 0) return;
        if (strcasecmp(call.get_name(), "value") == 0) {
            if (ScriptStatement* a = call.get_child(1)) call.get_value() = a->get_value();
            return;
        }
        call.get_value().set_int(n);
    }
    bool is_done(ScriptFunctionCall& call, void*) override {
        const char* name = call.get_name();
        if (strncasecmp(name, "slow_", 5) != 0) return true;
        return ++polls[&call] > std::atoi(name + 5);
    }
    int32_t find_unit_kind(const char* code) override { return strcasecmp(code, "chef") == 0 ? 7 : 0; }
    int32_t find_item(const char* name) override { return strcasecmp(name, "table") == 0 ? 26 : 0; }

    std::vector<Call> calls;
    std::map<std::string, int> executed;

  private:
    std::map<const ScriptFunctionCall*, int> polls;
};

// What the script language asks of the game: the FUNC family's built-ins
// through the index, the other families through their tables, the
// unit-kind and item look-ups, the dialogue box's speaker names and the
// city view. A family without its table yet does nothing and is done at
// once.
#pragma once
#include "script/ScriptHooks.h"

class GameScriptHooks : public ScriptHooks {
  public:
    void execute(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) override;
    bool is_done(ScriptFunctionCall& call, void* owner) override;
    int32_t find_unit_kind(const char* code) override;
    int32_t find_item(const char* name) override;
    std::string get_unit_name(int32_t unit_id) override;
    void close_city_view_interfaces(bool a, bool b, bool c) override;
    bool is_city_view() override;
    void release_dialogue_lines(const void* owner) override;
};

extern GameScriptHooks game_script_hooks;

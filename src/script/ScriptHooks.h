// What the statements need of the game layer: the built-ins of the call
// families and the tables of unit kinds and items. The program entry fills
// it; without it a call does nothing and is done at once, and look-ups give 0.
#pragma once
#include <cstdint>
#include <string>

class ScriptFunctionCall;

class ScriptHooks {
  public:
    virtual ~ScriptHooks() = default;
    // The call's kind names its family: 20 FUNC, 21 DIALOG, 22 CAMERA,
    // 23 ACTION, 24 PARA. The built-in reads the call's children and leaves
    // its result in the call's value.
    virtual void execute(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) = 0;
    virtual bool is_done(ScriptFunctionCall& call, void* owner) = 0;
    // The record number of a unit-kind code (any case), 0 when not found.
    virtual int32_t find_unit_kind(const char* code) = 0;
    // The item number of an item name, 0 when not found.
    virtual int32_t find_item(const char* name) = 0;
    // The dialogue box's speaker: the name of the live unit with that
    // number (the player's character, a customer or a staff member), else
    // empty.
    virtual std::string get_unit_name(int32_t) { return {}; }
    // The city view closes its open interfaces (its three flags).
    virtual void close_city_view_interfaces(bool, bool, bool) {}
    // The system object shows the city view.
    virtual bool is_city_view() { return false; }
    // A script's owner is gone: the lines its script put on the customer
    // dialogue screen go with it.
    virtual void release_dialogue_lines(const void*) {}
};

void set_script_hooks(ScriptHooks* hooks);
ScriptHooks* get_script_hooks();

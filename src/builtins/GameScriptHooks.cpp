#include "builtins/GameScriptHooks.h"

#include "builtins/BuiltinFamilies.h"
#include "builtins/BuiltinIds.h"
#include "builtins/BuiltinIndex.h"
#include "screens/staff/Staff.h"
#include "script/ScriptCalls.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/UnitRes.h"
#include "unit/people/UnitCustomer.h"
#include "unit/people/UnitStaff.h"
#include "view/city/CityView.h"

GameScriptHooks game_script_hooks;

void GameScriptHooks::execute(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    switch (call.get_kind()) {
        case ScriptStatement::kind_function_call:
            builtin_index::execute(call, owner_kind, owner);
            break;
        case ScriptStatement::kind_dialog_call:
            builtin_families::execute_dialog(call, owner_kind, owner);
            break;
        case ScriptStatement::kind_camera_call:
            builtin_families::execute_camera(call, owner_kind, owner);
            break;
        case ScriptStatement::kind_action_call:
            builtin_families::execute_action(call, owner_kind, owner);
            break;
        case ScriptStatement::kind_para_call:
            builtin_families::execute_para(call, owner_kind, owner);
            break;
        default:
            break;
    }
}

bool GameScriptHooks::is_done(ScriptFunctionCall& call, void* owner) {
    switch (call.get_kind()) {
        case ScriptStatement::kind_function_call:
            return builtin_index::is_done(call, owner);
        case ScriptStatement::kind_dialog_call:
            return builtin_families::dialog_is_done(call, owner);
        case ScriptStatement::kind_camera_call:
            return builtin_families::camera_is_done(call, owner);
        case ScriptStatement::kind_action_call:
            return builtin_families::action_is_done(call, owner);
        default:
            return true;
    }
}

int32_t GameScriptHooks::find_unit_kind(const char* code) {
    return unit_res.find_by_code(code);
}

int32_t GameScriptHooks::find_item(const char* name) {
    return builtin_ids::find_item(name ? name : "");
}

// A customer speaks under its customer name and a staff member under its
// staff name; the player's character keeps its name in the unit.
std::string GameScriptHooks::get_unit_name(int32_t unit_id) {
    Unit* u = unit_array.get(unit_id);
    if (!u) return {};
    if (const UnitCustomer* customer = u->as_customer()) return customer->get_name();
    if (const UnitStaff* staff = u->as_staff()) return staff->get_staff_name();
    return u->name;
}

void GameScriptHooks::close_city_view_interfaces(bool a, bool b, bool c) {
    city_view.close_interfaces(a, b, c);
}

bool GameScriptHooks::is_city_view() {
    return sys.view_mode == view_modes::city;
}

void GameScriptHooks::release_dialogue_lines(const void* owner) {
    customer_dialog_panel.release_owner(owner);
}

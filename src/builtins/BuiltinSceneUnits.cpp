// The built-ins that put story characters into the shown place and move,
// equip and mark them, and those of its sub-places, areas and scripts.
#include "builtins/BuiltinArgs.h"
#include "builtins/BuiltinIds.h"
#include "builtins/BuiltinIndex.h"
#include "builtins/UnitArrow.h"
#include "game/calendar/GameEventSys.h"
#include "interior/Place.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/placeview/PlaceView.h"
#include "script/ScriptCalls.h"
#include "unit/Unit.h"

namespace unit_arrow {

namespace {

constexpr int8_t fade_in = 9, fade_out = -9;

// An arrow taken down fades out while still carried; it counts as gone.
bool carried_arrow(Unit& unit, int32_t& item_id) {
    char letter = 0;
    if (!unit.find_carried_item_of_type(item_type, item_id, letter)) return false;
    const Item* item = item_array.get(item_id);
    return item && !(item->flags & Item::flag_closed);
}

}  // namespace

Item* find(Unit& unit) {
    int32_t id = 0;
    return carried_arrow(unit, id) ? item_array.get(id) : nullptr;
}

void show(Unit& unit) {
    int32_t id = 0;
    if (!carried_arrow(unit, id)) unit.attach_effect_item(item_type, fade_in, nullptr, 1);
    if (!game_event_sys.find_event(unit.unit_number, GameEvent::kind_unit))
        game_event_sys.add_event(unit.unit_number, GameEvent::kind_unit);
}

void hide(Unit& unit) {
    if (int32_t id = 0; carried_arrow(unit, id)) unit.release_tray_items(id, fade_out, 1);
    game_event_sys.remove_event(unit.unit_number, GameEvent::kind_unit);
}

}  // namespace unit_arrow

namespace {

namespace args = builtin_args;
using builtin_ids::marks_owner;
using builtin_ids::marks_player;

// A compass direction 0 to 7 as a byte angle.
uint8_t compass_angle(int32_t direction) {
    return uint8_t((direction & 7) * 32);
}

Unit* unit_arg(ScriptFunctionCall& call, int k, uint8_t owner_kind, void* owner, uint8_t marks) {
    return builtin_ids::find_unit(args::read_int(call, k), owner_kind, owner, marks);
}

void add_unit(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(
        call, place_view.script_add_unit(args::read_text(call, 1).c_str(), args::read_text(call, 2).c_str(),
                                         args::read_text(call, 3).c_str(), args::read_int(call, 4),
                                         args::read_int(call, 5), args::read_int(call, 6),
                                         args::read_text(call, 7).c_str(), args::read_text(call, 8).c_str()));
}

void set_unit(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    Unit* unit = unit_arg(call, 1, owner_kind, owner, marks_player);
    if (!unit) return;
    unit->set_position(unit->floor_id, args::read_int(call, 2), args::read_int(call, 3));
    unit->set_direction(compass_angle(args::read_int(call, 4)));
}

void set_unit_item(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    Unit* unit = unit_arg(call, 1, owner_kind, owner, marks_player);
    const int32_t type = builtin_ids::find_item_type(args::read_text(call, 2));
    if (!unit || !type) return;
    unit->attach_item_of_type(int16_t(type), args::read_int(call, 3) ? 'l' : 'r',
                              int8_t(args::read_byte(call, 4)), nullptr, 0);
}

void unset_unit_item(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    if (Unit* unit = unit_arg(call, 1, owner_kind, owner, marks_player))
        unit->drop_carried_items(int8_t(args::read_byte(call, 2)), 0);
}

void del_unit(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    if (Unit* unit = unit_arg(call, 1, owner_kind, owner, marks_player))
        place_view.script_delete_unit(int16_t(unit->unit_number));
}

void set_player_unit(ScriptFunctionCall& call, uint8_t, void*) {
    if (Place* place = place_view.get_place()) place->player_unit = args::read_int16(call, 1);
}

void show_unit_arrow(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    if (Unit* unit = unit_arg(call, 1, owner_kind, owner, marks_owner)) unit_arrow::show(*unit);
}

void hide_unit_arrow(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    if (Unit* unit = unit_arg(call, 1, owner_kind, owner, marks_owner)) unit_arrow::hide(*unit);
}

void create_subplace(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(call, place_view.create_subplace());
}

void goto_subplace(ScriptFunctionCall& call, uint8_t, void*) {
    place_view.goto_subplace(args::read_int16(call, 1));
}

void set_script_name(ScriptFunctionCall& call, uint8_t, void*) {
    place_view.set_place_script_name(args::read_text(call, 1).c_str(), args::read_int16(call, 2));
}

void add_or_delete_area(ScriptFunctionCall& call, uint8_t, void*) {
    const int area = args::read_int(call, 1);
    const int x1 = args::read_int(call, 2), y1 = args::read_int(call, 3);
    const int x2 = args::read_int(call, 4), y2 = args::read_int(call, 5);
    if (builtin_index::adds_area(call.get_name()))
        place_view.script_add_area(area, x1, y1, x2, y2);
    else
        place_view.script_delete_area(area, x1, y1, x2, y2);
}

void unit_is_in_area(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const int32_t unit = builtin_ids::resolve_unit_number(args::read_int(call, 1), owner_kind, owner);
    args::set_int(call, place_view.is_unit_in_area(int16_t(unit), args::read_int(call, 2)) ? 1 : 0);
}

}  // namespace

namespace builtin_index {

void register_scene_units() {
    register_body("add_unit", add_unit);
    register_body("set_unit", set_unit);
    register_body("set_unit_item", set_unit_item);
    register_body("unset_unit_item", unset_unit_item);
    register_body("del_unit", del_unit);
    register_body("set_player_unit", set_player_unit);
    register_body("show_unit_arrow", show_unit_arrow);
    register_body("hide_unit_arrow", hide_unit_arrow);
    register_body("create_subplace", create_subplace);
    register_body("goto_subplace", goto_subplace);
    register_body("set_script_name", set_script_name);
    register_body("add_area", add_or_delete_area);
    register_body("unit_is_in_area", unit_is_in_area);
}

}  // namespace builtin_index

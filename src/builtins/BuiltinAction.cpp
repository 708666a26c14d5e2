// The ACTION family: orders, tasks, morphs and actions given by scripts to
// the persons of a scene. Order, task and action names are looked up in
// the unit's tables; a name they do not hold does nothing.
#include <algorithm>
#include <iterator>
#include <string>

#include "builtins/BuiltinArgs.h"
#include "builtins/BuiltinFamilies.h"
#include "builtins/BuiltinIds.h"
#include "interior/Floor.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemPlacement.h"
#include "interior/placeview/PlaceView.h"
#include "script/ScriptCalls.h"
#include "unit/Unit.h"
#include "unit/UnitOrders.h"
#include "unit/UnitRecords.h"

namespace builtin_families {

namespace {

namespace args = builtin_args;

constexpr int ACTION_STOP_CHEF_003_EXCITED = 304, ACTION_TALK_CHEF_003_EXCITED = 305,
              ACTION_STOP_CHEF_004_EXCITED = 306, ACTION_TALK_CHEF_004_EXCITED = 307;

// The orders whose third parameter is an item, walked to at its cell.
bool works_on_item(int order) {
    static constexpr int32_t item_orders[] = {ORDER_SIT_FRONT,      ORDER_SIT_BACK,
                                              ORDER_STAND_UP_FRONT, ORDER_STAND_UP_BACK,
                                              ORDER_USE_STAIR_UP,   ORDER_USE_STAIR_UP_SPECIAL,
                                              ORDER_USE_STAIR_DOWN, ORDER_USE_STAIR_DOWN_SPECIAL,
                                              ORDER_COOK_CHOP,      ORDER_COOK_FRY,
                                              ORDER_COOK_BOIL,      ORDER_TAKE_FOOD,
                                              ORDER_SERVE_FOOD,     ORDER_COLLECT_EMPTY_DISH,
                                              ORDER_PASS_DOOR,      ORDER_USE_TOILET,
                                              ORDER_USE_SINK,       ORDER_WASH_DISH,
                                              ORDER_TAKE_BILL,      ORDER_GREETING,
                                              ORDER_GREETED};
    return std::find(std::begin(item_orders), std::end(item_orders), order) != std::end(item_orders);
}

Unit* unit_at(const ScriptFunctionCall& call, int k, uint8_t owner_kind, void* owner) {
    return builtin_ids::find_unit(args::read_int(call, k), owner_kind, owner);
}

Unit* acted_on(const ScriptFunctionCall& call, void* owner) {
    return unit_at(call, 1, call.get_owner_kind(), owner);
}

bool order_done(const Unit& u) {
    return u.has_finished_order() || u.is_waiting_order();
}

bool order_finished(ScriptFunctionCall& call, void* owner) {
    const Unit* u = acted_on(call, owner);
    return !u || order_done(*u);
}

void give_order(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    Unit* u = unit_at(call, 1, owner_kind, owner);
    if (!u) return;
    const int order = get_order_id(args::read_text(call, 2).c_str());
    if (order < 0) {
        args::set_int(call, -1);
        return;
    }
    const int32_t p3 = args::read_int(call, 3);
    int32_t p4 = args::read_int(call, 4), p5 = args::read_int(call, 5);
    if (works_on_item(order)) {
        ItemPlacement placement;
        if (item_array.get_placement(p3, &placement)) {
            p4 = placement.x1;
            p5 = placement.y1;
        }
    }
    UnitDestination d;
    d.set(order, p3, int16_t(p4), int16_t(p5), args::read_int16(call, 6));
    args::set_int(call, u->move_to(d));
}

void order_is_finished(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const Unit* u = unit_at(call, 1, owner_kind, owner);
    args::set_int(call, u && order_done(*u) ? 1 : 0);
}

void morph_start(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    if (Unit* u = unit_at(call, 1, owner_kind, owner))
        u->restart_morphs((u->control_flags & Unit::flag_morph_loop) != 0);
}

void morph_end(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    if (Unit* u = unit_at(call, 1, owner_kind, owner)) u->stop_morphs();
}

void set_task(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    Unit* u = unit_at(call, 1, owner_kind, owner);
    if (!u) return;
    const int task = get_task_id(args::read_text(call, 2).c_str());
    if (task < 0) {
        args::set_int(call, -1);
        return;
    }
    args::set_int(call, u->start_task(task, args::read_int16(call, 3)));
}

bool task_over(ScriptFunctionCall& call, void* owner) {
    const Unit* u = acted_on(call, owner);
    return !u || u->task.task_id == 0;
}

void stop_task(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    if (Unit* u = unit_at(call, 1, owner_kind, owner)) u->end_task();
}

void task_is_finished(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const Unit* u = unit_at(call, 1, owner_kind, owner);
    args::set_int(call, u && u->task.task_id == 0 ? 1 : 0);
}

void set_action(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    Unit* u = unit_at(call, 1, owner_kind, owner);
    if (!u) return;
    const int action = get_action_id(args::read_text(call, 2).c_str());
    if (action == ACTION_STOP_CHEF_003_EXCITED || action == ACTION_STOP_CHEF_004_EXCITED)
        u->idle_action_override = int16_t(action);
    else if (action == ACTION_TALK_CHEF_003_EXCITED || action == ACTION_TALK_CHEF_004_EXCITED)
        u->talk_action_override = int16_t(action);
}

void unset_idle_action(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    if (Unit* u = unit_at(call, 1, owner_kind, owner)) u->spare_action_id = u->idle_action_override = -1;
}

void unset_talk_action(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    if (Unit* u = unit_at(call, 1, owner_kind, owner)) u->talk_action_override = -1;
}

void pause(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    Unit* u = unit_at(call, 1, owner_kind, owner);
    if (!u) return;
    UnitDestination d;
    d.set((u->control_flags & Unit::flag_seated) ? ORDER_SEATED : ORDER_STOP, 0, 0, 0, 0);
    args::set_int(call, u->go_to_for_script(d));
}

void resume(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    if (Unit* u = unit_at(call, 1, owner_kind, owner)) u->release_from_script();
}

// A walk to the passable block nearest the cell on the shown place's floor.
void walk_near(ScriptFunctionCall& call, Unit& u, int x, int y) {
    const Floor* floor = place_view.get_floor();
    int16_t to_x = 0, to_y = 0;
    if (!floor || !floor->get_best_passable_floor_location(x, y, to_x, to_y, -1, 10, 1)) return;
    UnitDestination d;
    d.set(ORDER_MOVE, 0, to_x, to_y, 0);
    args::set_int(call, u.move_to(d));
}

void goto_unit(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    Unit* u = unit_at(call, 1, owner_kind, owner);
    const Unit* target = unit_at(call, 2, owner_kind, owner);
    if (u && target) walk_near(call, *u, target->get_loc_x(), target->get_loc_y());
}

void goto_item(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    Unit* u = unit_at(call, 1, owner_kind, owner);
    const Item* item = item_array.get(args::read_int(call, 2));
    if (u && item) walk_near(call, *u, item->x1, item->y1);
}

void turn_towards_unit(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    Unit* u = unit_at(call, 1, owner_kind, owner);
    const Unit* other = unit_at(call, 2, owner_kind, owner);
    if (u && other) u->face_unit(int16_t(other->unit_number));
}

void look_at_unit(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    Unit* u = unit_at(call, 1, owner_kind, owner);
    const Unit* other = unit_at(call, 2, owner_kind, owner);
    if (u && other) u->start_turn_to_unit(int16_t(other->unit_number));
}

void look_at_reset(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    if (Unit* u = unit_at(call, 1, owner_kind, owner)) u->reset_look_rotation();
}

const Entry action_table[] = {
    {"give_order", give_order, order_finished},
    {"order_is_finished", order_is_finished, order_finished},
    {"morph_start", morph_start, nullptr},
    {"morph_end", morph_end, nullptr},
    {"set_task", set_task, task_over},
    {"stop_task", stop_task, nullptr},
    {"task_is_finished", task_is_finished, nullptr},
    {"set_action", set_action, nullptr},
    {"unset_idle_action", unset_idle_action, nullptr},
    {"unset_talk_action", unset_talk_action, nullptr},
    {"pause", pause, nullptr},
    {"resume", resume, nullptr},
    {"goto_unit", goto_unit, order_finished},
    {"goto_item", goto_item, order_finished},
    {"turn_towards_unit", turn_towards_unit, nullptr},
    {"look_at_unit", look_at_unit, nullptr},
    {"look_at_reset", look_at_reset, nullptr},
};

}  // namespace

void execute_action(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    execute(action_table, call, owner_kind, owner);
}

bool action_is_done(ScriptFunctionCall& call, void* owner) {
    return is_done(action_table, call, owner);
}

}  // namespace builtin_families

// The waiter's tasks: the serving cycle (steps 47 to 57) and the change of
// storey (steps 58, 59), which the porter and the receptionist share.
#include <vector>

#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/food/FoodOrder.h"
#include "firm/food/FoodOrderArray.h"
#include "game/calendar/GameClock.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/goods/FoodLift.h"
#include "interior/goods/FoodLiftArray.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemKinds.h"
#include "interior/items/ItemPlacement.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "unit/UnitArray.h"
#include "unit/UnitOrders.h"
#include "unit/UnitTaskTable.h"
#include "unit/opinions/OpinionArray.h"
#include "unit/people/UnitServer.h"

namespace {

constexpr int16_t type_counter = 14, class_staircase = 14;
constexpr int32_t step_start = 47, step_choose = 48, step_go_pick = 49, step_pick = 50, step_go_tables = 51,
                  step_serve = 52, step_go_clear = 53, step_clear = 54, step_go_water = 55, step_water = 56,
                  step_idle = 57;
// Outcome codes between a step's process and its notify (the task parameter).
enum : int16_t {
    out_served = 7,
    out_nothing_left = 8,
    out_all_picked = 10,
    out_counter = 11,
    out_lift = 12,
    out_none = 13,
    out_picking = 14,
    out_deliver = 21,
    out_clear = 22,
    out_water = 23
};
constexpr uint8_t retries = 3;

UnitServer& server(Unit& u) {
    return *u.as_server();
}

int16_t storey_of_floor(int16_t floor_id) {
    const Floor* f = floor_array.get(floor_id);
    return f ? f->storey : 0;
}

int16_t own_storey(const Unit& u) {
    return storey_of_floor(u.floor_id);
}

ItemTable* table_of(int32_t item_id) {
    Item* i = item_array.get(item_id);
    return i ? i->as_table_base() : nullptr;
}

void notify(Unit& u, bool ok) {
    u.notify_task(ok ? 1 : 0);
}

// Suspends the current task for task `sub` to the storey; false when the
// walk could not be asked for.
void go_to_storey(Unit& u, int32_t sub, int16_t storey) {
    u.push_task(0);
    u.start_task(sub, storey);
}

void fail_hard(Unit& u) {
    u.task.task_byte = retries;
    notify(u, false);
}

bool walk_to_item(Unit& u, int32_t order, int32_t item_id, int16_t extra = 0) {
    ItemPlacement p;
    if (!item_array.get_placement(item_id, &p)) return false;
    return u.move_to(UnitDestination(order, item_id, p.x1, p.y1, extra)) != 0;
}

void release_table(Unit& u) {
    if (ItemTable* t = table_of(u.work_item_id)) t->waiter = 0;
    u.work_item_id = 0;
}

void evaluate_opinions(const Unit& waiter, int16_t customer) {
    if (unit_array.get(customer)) opinion_array.update(customer, '!', int16_t(waiter.unit_number));
}

// The table checks of steps 53 to 56.
bool table_to_clear_ok(const Unit& u, const ItemTable* t) {
    if (!t || (t->flags & Item::flag_closed) || t->waiter != u.unit_number || t->customer) return false;
    for (int s : {5, 6, 7, 8})
        if (t->get_attached_item(s)) return true;
    return false;
}

bool table_for_water_ok(const Unit& u, const ItemTable* t) {
    if (!t || (t->flags & Item::flag_closed) || !t->customer || t->waiter != u.unit_number) return false;
    const Unit* c = unit_array.get(t->customer);
    return c && (c->control_flags & Unit::flag_seated) && !t->get_attached_item(5) &&
           !t->get_attached_item(7);
}

// --- Step 48 ---

void choose_work(UnitServer& w) {
    std::vector<FoodOrder*> list;
    w.collect_deliverable_orders(list);
    if (!list.empty() &&
        (int(list.size()) >= w.get_order_capacity() ||
         game_clock.minutes_since(list.front()->get_ready_minute()) >= server_delivery_delay())) {
        for (FoodOrder* o : list) w.add_carried_order(o->get_number(), o->get_stamp());
        w.task.task_param = out_deliver;
        notify(w, true);
        return;
    }
    ItemTable* clear = w.find_table_to_clear();
    ItemTable* chosen = nullptr;
    int16_t param = 0;
    // A table on the waiter's own floor goes first, clearing before water;
    // from another floor a table is taken only while no order waits, and
    // then the table to clear.
    if (clear && clear->floor_id == w.floor_id) {
        chosen = clear, param = out_clear;
    } else {
        ItemTable* water = w.find_table_to_pour_water();
        if (water && water->floor_id == w.floor_id)
            chosen = water, param = out_water;
        else if (clear && list.empty())
            chosen = clear, param = out_clear;
        else if (water && list.empty())
            chosen = water, param = out_water;
    }
    if (chosen) {
        chosen->waiter = int16_t(w.unit_number);
        w.work_item_id = chosen->id;
        w.task.task_param = param;
        notify(w, true);
        return;
    }
    if ((w.control_flags & Unit::flag_in_way) || game_clock.minutes_since(w.cycle_start) > 3.0f)
        notify(w, false);
}

// --- Step 50 ---

void pick_up(UnitServer& w) {
    w.task.task_param = out_picking;
    w.drop_orders(true);
    const int16_t n = w.find_order_in_state(CarriedOrder::waiting, true);
    if (!n) {
        w.task.task_param = w.get_carried_count() ? out_all_picked : out_none;
        notify(w, w.get_carried_count() != 0);
        return;
    }
    CarriedOrder* e = w.get_carried_order(n, true);
    e->state = CarriedOrder::picking_up;
    const FoodOrder* o = UnitServer::entry_food_order(*e);
    if (!o->get_food_lift()) {
        Room* kitchen = room_array.get(o->get_kitchen_room());
        ItemPlacement p;
        const int32_t counter = kitchen ? w.find_free_item_in_room(0, type_counter, kitchen->id, p, true) : 0;
        if (!counter) return notify(w, false);
        w.work_item_id = counter;
        w.set_item_user(counter, true, -1);
        w.task.task_param = out_counter;
        if (!walk_to_item(w, ORDER_TAKE_FOOD, counter)) notify(w, false);
        return;
    }
    const FoodLift* lift = food_lift_array.get(o->get_food_lift());
    const Item* table = item_array.get(o->get_table());
    const int32_t lift_item = lift && table ? lift->get_item_on_floor(table->floor_id) : 0;
    if (!lift_item) return notify(w, false);
    w.task.task_param = out_lift;
    if (!walk_to_item(w, ORDER_TAKE_FROM_LIFT, lift_item)) notify(w, false);
}

void release_counter(UnitServer& w) {
    w.set_item_user(w.work_item_id, false, 0);
    w.work_item_id = 0;
}

void picked(UnitServer& w, bool ok) {
    const int16_t param = w.task.task_param;
    if (ok && param == out_all_picked) {
        w.sort_carried_orders();
        CarriedOrder* first = w.get_carried_order(1, true);
        w.hold_order_dish(first ? UnitServer::entry_food_order(*first) : nullptr);
        w.task.task_step = step_go_tables;
        return;
    }
    if (ok) {
        if (param == out_counter) release_counter(w);
        w.drop_orders(true);
        const int16_t n = w.find_order_in_state(CarriedOrder::picking_up, true);
        if (!n) return;
        CarriedOrder* e = w.get_carried_order(n, true);
        FoodOrder* picked_order = UnitServer::entry_food_order(*e);
        e->state = CarriedOrder::carried;
        picked_order->set_state(3);
        const int16_t lift = picked_order->get_food_lift();
        for (int16_t m = 1; m <= w.get_carried_count(); ++m) {
            CarriedOrder* other = w.get_carried_order(m, true);
            if (!other || other->state != CarriedOrder::waiting) continue;
            FoodOrder* o = UnitServer::entry_food_order(*other);
            if (!lift || o->get_food_lift() == lift) {
                other->state = CarriedOrder::carried;
                o->set_state(3);
            }
        }
        return;
    }
    if (param == out_none) {
        w.drop_orders(false);
    } else if (param == out_counter) {
        release_counter(w);
        w.drop_orders(true);
        if (const int16_t n = w.find_order_in_state(CarriedOrder::picking_up, true))
            w.remove_carried_order(n);
        if (w.get_carried_count()) return;
    }
    w.hold_order_dish(nullptr);
    w.task.task_step = step_idle;
}

// --- Step 52 ---

void serve_next(UnitServer& w) {
    w.drop_orders(true);
    if (!w.get_carried_count()) {
        w.task.task_param = out_nothing_left;
        return notify(w, true);
    }
    CarriedOrder* e = w.get_carried_order(1, true);
    const FoodOrder* o = UnitServer::entry_food_order(*e);
    w.hold_order_dish(o);
    e->state = CarriedOrder::serving;
    w.task.task_param = out_served;
    if (!walk_to_item(w, ORDER_SERVE_FOOD, o->get_table())) notify(w, false);
}

void served(UnitServer& w, bool ok) {
    w.drop_orders(true);
    const int16_t n = w.find_order_in_state(CarriedOrder::serving, true);
    if (ok) {
        if (n) {
            FoodOrder* o = UnitServer::entry_food_order(*w.get_carried_order(n, true));
            o->set_state(4);
            const int16_t customer = o->get_customer();
            const bool dish = o->has_dish();
            const float placed = o->get_stamp();
            const uint8_t course = o->get_course();
            w.remove_carried_order(n);
            if (unit_array.get(customer)) {
                evaluate_opinions(w, customer);
                // The customer's orders of the kind for this course, placed
                // with it; one placed later (one more drink) or another
                // course of a set menu is still to serve.
                if (const Firm* firm = w.get_firm())
                    for (int m = 1; m <= firm->get_food_order_count(); ++m)
                        if (FoodOrder* c = firm->get_food_order(m);
                            c && c->get_customer() == customer && c->has_dish() == dish &&
                            c->get_stamp() == placed && c->get_course() == course)
                            c->set_served_flag(1);
            }
        }
        w.hold_order_dish(nullptr);
        return;
    }
    if (!n) return;
    CarriedOrder* e = w.get_carried_order(n, true);
    if (++w.task.task_byte >= retries) {
        w.task.task_byte = 0;
        w.remove_carried_order(n);
        if (w.get_carried_count()) return;
        w.hold_order_dish(nullptr);
        w.task.task_step = step_idle;
        return;
    }
    e->state = CarriedOrder::carried;
}

// --- Task 12 ---

void serve_enter(Unit& u) {
    u.task.task_step = step_start;
}

void serve_process(Unit& u) {
    UnitServer& w = server(u);
    Firm* firm = u.get_firm();
    switch (u.task.task_step) {
        case step_start: {
            w.set_order_capacity(w.compute_capacity());
            if (firm && w.assigned_storey > firm->get_floor_count()) w.assigned_storey = 0;
            w.cycle_start = game_clock.minute;
            if (w.assigned_storey && own_storey(u) != w.assigned_storey)
                go_to_storey(u, unit_task::server_go_floor, w.assigned_storey);
            else
                notify(u, true);
            return;
        }
        case step_choose:
            return choose_work(w);
        case step_go_pick: {
            w.drop_orders(true);
            CarriedOrder* e = w.get_carried_order(1, true);
            const FoodOrder* o = e ? UnitServer::entry_food_order(*e) : nullptr;
            if (!o) return fail_hard(u);
            int16_t floor = 0;
            if (!o->get_food_lift()) {
                const Room* r = room_array.get(o->get_kitchen_room());
                floor = r ? r->floor_id : 0;
            } else {
                const Item* t = item_array.get(o->get_table());
                floor = t ? t->floor_id : 0;
            }
            if (!floor) return fail_hard(u);
            return go_to_storey(u, unit_task::server_go_floor, storey_of_floor(floor));
        }
        case step_pick:
            return pick_up(w);
        case step_go_tables: {
            w.drop_orders(true);
            CarriedOrder* e = w.get_carried_order(1, true);
            const FoodOrder* o = e ? UnitServer::entry_food_order(*e) : nullptr;
            const Item* t = o ? item_array.get(o->get_table()) : nullptr;
            if (!t) return fail_hard(u);
            w.hold_order_dish(o);
            return go_to_storey(u, unit_task::server_go_floor, storey_of_floor(t->floor_id));
        }
        case step_serve:
            return serve_next(w);
        case step_go_clear:
        case step_clear: {
            ItemTable* t = table_of(u.work_item_id);
            if (!table_to_clear_ok(u, t)) return fail_hard(u);
            if (u.task.task_step == step_go_clear)
                return go_to_storey(u, unit_task::server_go_floor, storey_of_floor(t->floor_id));
            if (!walk_to_item(u, ORDER_COLLECT_EMPTY_DISH, t->id)) notify(u, false);
            return;
        }
        case step_go_water:
        case step_water: {
            ItemTable* t = table_of(u.work_item_id);
            if (!table_for_water_ok(u, t)) return notify(u, false);
            if (u.task.task_step == step_go_water)
                return go_to_storey(u, unit_task::server_go_floor, storey_of_floor(t->floor_id));
            if (!walk_to_item(u, ORDER_POUR_WATER, t->id)) notify(u, false);
            return;
        }
        case step_idle: {
            const Floor* f = u.get_floor();
            int16_t x = 0, y = 0;
            if (!f || !f->find_random_free_spot(x, y, -1) ||
                !u.move_to(UnitDestination(ORDER_MOVE, 0, x, y, 0)))
                notify(u, false);
            return;
        }
        default:
            return;
    }
}

// Failure of a step that walks to another storey: retry, then the fresh
// cycle.
void storey_walk_failed(UnitServer& w, bool drop_dish) {
    if (++w.task.task_byte < retries) return;
    if (drop_dish) w.hold_order_dish(nullptr);
    w.drop_orders(false);
    w.task.task_byte = 0;
    w.task.task_step = step_idle;
}

void serve_notify(Unit& u, int16_t result) {
    UnitServer& w = server(u);
    const bool ok = result != 0;
    int32_t& step = u.task.task_step;
    if (ok) u.task.task_byte = 0;
    switch (step) {
        case step_start:
            step = ok ? step_choose : step_idle;
            return;
        case step_choose:
            if (!ok) {
                step = step_idle;
            } else {
                const int16_t p = u.task.task_param;
                step = p == out_deliver ? step_go_pick : p == out_clear ? step_go_clear : step_go_water;
            }
            return;
        case step_go_pick:
            if (ok)
                step = step_pick;
            else
                storey_walk_failed(w, false);
            return;
        case step_pick:
            return picked(w, ok);
        case step_go_tables:
            if (ok)
                step = step_serve;
            else
                storey_walk_failed(w, true);
            return;
        case step_serve:
            if (ok && u.task.task_param != out_served) {
                w.hold_order_dish(nullptr);
                step = step_start;
                return;
            }
            return served(w, ok);
        case step_go_clear:
        case step_go_water:
            if (ok) {
                ++step;
            } else {
                release_table(u);
                step = step_idle;
            }
            return;
        case step_clear:
            release_table(u);
            step = ok ? step_start : step_idle;
            return;
        case step_water:
            if (ok) {
                if (ItemTable* t = table_of(u.work_item_id)) {
                    t->waiter = 0;
                    evaluate_opinions(u, t->customer);
                }
                u.work_item_id = 0;
                step = step_start;
            } else {
                release_table(u);
                step = step_idle;
            }
            return;
        case step_idle:
            step = step_start;
            return;
        default:
            u.finish_subtask(int8_t(ok));
            return;
    }
}

void serve_leave(Unit& u) {
    UnitServer& w = server(u);
    w.drop_orders(false);
    if (Item* i = item_array.get(u.work_item_id); i && i->find_user_slot(int16_t(u.unit_number)))
        u.set_item_user(u.work_item_id, false, 0);
    u.work_item_id = 0;
    u.release_hand('r', -10, 0);
}

void serve_sixth(Unit& u) {
    u.clear_task();
}

void server_go_enter(Unit& u) {
    go_floor_enter(u, 58);
}
void server_go_process(Unit& u) {
    go_floor_process(u, 58);
}
void server_go_notify(Unit& u, int16_t result) {
    go_floor_notify(u, result, 58);
}

constexpr TaskHandlers server_rows[] = {
    {unit_task::server_serve, serve_enter, serve_process, serve_notify, serve_leave, nullptr, serve_sixth},
    {unit_task::server_go_floor, server_go_enter, server_go_process, server_go_notify, nullptr},
};
constexpr TaskTable server_table = {unit_task::server_serve, 2, server_rows};

}  // namespace

// --- Changing storey ---

void go_floor_enter(Unit& u, int32_t first_step) {
    u.task.task_step = first_step;
}

void go_floor_process(Unit& u, int32_t first_step) {
    const int16_t target = u.task.task_param;
    if (u.task.task_step == first_step) {
        if (!(u.control_flags & Unit::flag_seated)) return notify(u, true);
        if (!item_array.get(u.seat_item_id) || !u.go_stand_up()) notify(u, false);
        return;
    }
    const Firm* firm = u.get_firm();
    if (!firm || target < 1 || target > firm->get_floor_count()) return notify(u, false);
    const int16_t here = own_storey(u);
    if (here == target) return notify(u, true);
    ItemPlacement p;
    const int32_t stair = u.find_free_item_on_floor(class_staircase, 0, u.floor_id, p, true);
    if (!stair) return notify(u, false);
    const int32_t order = here >= target ? ORDER_USE_STAIR_DOWN : ORDER_USE_STAIR_UP;
    if (!u.move_to(UnitDestination(order, stair, p.x1, p.y1, 0))) notify(u, false);
}

void go_floor_notify(Unit& u, int16_t result, int32_t first_step) {
    const bool ok = result != 0;
    if (u.task.task_step == first_step) {
        if (!ok) return u.finish_subtask(0);
        u.task.task_step = first_step + 1;
        return;
    }
    if (ok) {
        if (own_storey(u) == u.task.task_param) return u.finish_subtask(1);
        u.task.task_byte = 0;
        return;
    }
    if (++u.task.task_byte >= retries) u.finish_subtask(0);
}

const TaskTable* UnitServer::task_table() const {
    return &server_table;
}

void UnitServer::select_default_task() {
    if (task.task_id == 0) start_task(unit_task::server_serve, 0);
}

void UnitServer::set_default_task() {
    if (task.task_id == 0) set_task(unit_task::server_serve);
}

// The customer's seven tasks: the meal (greeting, seat, order, food, bill),
// another storey, entering, leaving by the door, talk at the table and the
// restroom, with the waits and the considerations once a game minute.
//
// A step that gives an order keeps task byte 1 until the order ends, a
// step that starts a sub-task byte 2; the notify handler reads and clears
// it. Handlers never start a task inside a notify: they set a step whose
// process does it.
#include <algorithm>
#include <cstdlib>

#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodOrder.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "game/calendar/GameClock.h"
#include "game/tables/UnitConstants.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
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
#include "unit/people/UnitCustomer.h"

namespace {

using C = UnitCustomer;
constexpr uint8_t byte_order = 1, byte_subtask = 2;
constexpr int16_t desk_class = 13, seat_class = 2, stairs_class = 14;
constexpr int desk_slot = 1;

C& self(Unit& u) {
    return *u.as_customer();
}

uint32_t now() {
    return game_clock.get_minute_stamp();
}

float minutes_since(uint32_t stamp) {
    return float(int64_t(now()) - int64_t(stamp));
}

bool chance(int16_t per_10000) {
    return misc.random(10000) < per_10000;
}

void set_step(Unit& u, int32_t step) {
    u.task.task_step = step;
    u.task.task_param = 0;
}

// Gives the order; 0 when refused (tried again next frame).
int give(Unit& u, const UnitDestination& d) {
    const int r = u.move_to(d);
    if (r) u.task.task_byte = byte_order;
    return r;
}

void subtask(Unit& u, int32_t task_id, int16_t param) {
    u.push_task(0);
    u.task_stack[u.task_stack_depth - 1].task_byte = byte_subtask;
    u.start_task(task_id, param);
}

// A working member of staff of the type in the restaurant (not hidden).
bool has_working(const Firm* firm, int16_t type) {
    for (int n = 1; firm && n <= firm->get_staff_count(); ++n)
        if (const Unit* s = firm->get_staff(n);
            s && s->type == type && !(s->control_flags & Unit::flag_hidden_staff))
            return true;
    return false;
}

int manhattan(const Unit& u, const Item& i) {
    return std::abs(i.x1 - u.get_loc_x()) + std::abs(i.y1 - u.get_loc_y());
}

// The floors to search: the unit's own first, then the others from the
// lowest storey.
template <class Pick>
Item* search_floors(const Unit& u, Pick pick) {
    const Firm* firm = u.get_firm();
    if (!firm) return nullptr;
    if (Item* found = pick(u.get_floor())) return found;
    for (int s = 1; s <= firm->get_floor_count(); ++s)
        if (Floor* f = firm->get_floor(s); f && f->id != u.floor_id)
            if (Item* found = pick(f)) return found;
    return nullptr;
}

// The nearest item of the floor that passes the test.
template <class Test>
Item* nearest_on(const Unit& u, const Floor* f, Test test) {
    Item* best = nullptr;
    int best_d = 0;
    for (int n = 1; f && n <= f->get_item_count(); ++n) {
        Item* i = item_array.get(f->get_item(n));
        if (!i || !test(*i)) continue;
        const int d = f->id == u.floor_id ? manhattan(u, *i) : 0;
        if (!best || d < best_d) best = i, best_d = d;
    }
    return best;
}

// A desk in use with the customer's place; free when nobody holds it.
bool is_usable_desk(const Item& i) {
    if (i.item_class != desk_class || (i.flags & Item::flag_closed)) return false;
    ItemPlacement p;
    int16_t x = 0, y = 0;
    return item_array.get_placement(i.id, &p) && p.get_use_point(desk_slot, 2, 2, &x, &y, nullptr);
}

bool is_free_desk(const Item& i) {
    return is_usable_desk(i) && !i.users[desk_slot - 1];
}

Item* choose_desk(const Unit& u) {
    return search_floors(u, [&](const Floor* f) { return nearest_on(u, f, is_free_desk); });
}

bool has_users(const Item& i) {
    for (const int16_t u : i.users)
        if (u) return true;
    return false;
}

bool is_seat(const Item& i) {
    return i.item_class == seat_class && (i.item_type == 4 || i.item_type == 5 || i.item_type == 7);
}

ItemTable* table_of_seat(Item& seat) {
    ItemTable* t = seat.get_table();
    return t && !(t->flags & Item::flag_closed) ? t : nullptr;
}

// The free seats of the table (on its floor).
int free_seats_at(const ItemTable& t, const Unit& u) {
    const Floor* f = floor_array.get(t.floor_id);
    int n = 0;
    for (int k = 1; f && k <= f->get_item_count(); ++k)
        if (Item* i = item_array.get(f->get_item(k));
            i && is_seat(*i) && !has_users(*i) && !u.is_item_in_use(i->id) && table_of_seat(*i) == &t)
            ++n;
    return n;
}

// A free seat at the party's table (where a member sits or is going to),
// else at a table nobody has: one with seats for the whole party and
// nothing on slots 5 to 8 first.
Item* choose_seat(C& c) {
    c.collect_party();
    int32_t party_table = 0;
    for (int n = 1; n <= c.party_count && !party_table; ++n) {
        Unit* m = unit_array.get(c.get_party_member(n));
        const C* other = m && m != &c ? m->as_customer() : nullptr;
        if (!other) continue;
        party_table = other->table_item_id;
        if (Item* seat = party_table ? nullptr : item_array.get(other->seat_item_id))
            if (const ItemTable* t = table_of_seat(*seat)) party_table = t->id;
    }
    const auto free_seat = [&](Item& i) {
        return is_seat(i) && !has_users(i) && !c.is_item_in_use(i.id) && table_of_seat(i);
    };
    if (party_table)
        if (Item* s = search_floors(c, [&](const Floor* f) {
                return nearest_on(
                    c, f, [&](Item& i) { return free_seat(i) && table_of_seat(i)->id == party_table; });
            }))
            return s;
    for (const int pass : {0, 1, 2})
        if (Item* s = search_floors(c, [&](const Floor* f) {
                return nearest_on(c, f, [&](Item& i) {
                    if (!free_seat(i)) return false;
                    const ItemTable* t = table_of_seat(i);
                    const bool empty = !t->get_attached_item5() && !t->get_attached_item6() &&
                                       !t->get_attached_item7() && !t->get_attached_item8();
                    const bool room = free_seats_at(*t, c) >= c.party_count;
                    return t->customer == 0 && (pass == 2 || (empty && (room || pass == 1)));
                });
            }))
            return s;
    return nullptr;
}

// Another customer seated idle at the same table, of the own party only
// when asked.
C* find_partner(C& c, bool party_only) {
    if (!c.table_item_id) return nullptr;
    if (party_only) c.collect_party();
    const Firm* firm = c.get_firm();
    for (int n = 1; firm && n <= firm->get_staff_count(); ++n) {
        Unit* u = firm->get_staff(n);
        C* o = u && u != &c ? u->as_customer() : nullptr;
        if (!o || o->table_item_id != c.table_item_id || !(o->control_flags & Unit::flag_seated) ||
            o->action.id != 30 || o->partner_unit_id)
            continue;
        bool member = !party_only;
        for (int k = 1; k <= c.party_count && !member; ++k) member = c.get_party_member(k) == o->unit_number;
        if (member) return o;
    }
    return nullptr;
}

void leave_desk(Unit& u) {
    if (u.work_item_id) u.set_item_user(u.work_item_id, false, 0);
    u.work_item_id = 0;
}

// The storey of the item's floor.
int16_t storey_of(const Item& i) {
    const Floor* f = floor_array.get(i.floor_id);
    return f ? f->storey : 0;
}

// The attract gestures and the look at a captain, then acting alone.
// 2 when the customer has waited its last stage now.
int wait_rules(C& c, uint8_t& stage, uint32_t since, float limit1, float limit2) {
    const float m = minutes_since(since);
    if (m > limit1 && stage == 0) {
        stage = 1;
        if (c.attract_count + 1 < seated_action_limit) {
            ++c.attract_count;
            give(c, UnitDestination(ORDER_WAIT_ORDER_TOO_LONG, c.table_item_id, c.get_loc_x(), c.get_loc_y(),
                                    0));
        }
        return 1;
    }
    if (m > limit2 && stage < 2) {
        stage = 2;
        give(c, UnitDestination(ORDER_WAIT_ORDER_TOO_LONG, c.table_item_id, c.get_loc_x(), c.get_loc_y(), 1));
        return 2;
    }
    return 0;
}

// Talk, the restroom and, waiting for food, one more drink: at most once a
// game minute, and none once the restaurant is closing.
void consider(C& c, bool waiting_food) {
    if (c.consider_stamp == now() || !(c.control_flags & Unit::flag_seated)) return;
    if (const Firm* firm = c.get_firm(); firm && firm->is_closed()) return;
    c.consider_stamp = now();
    if (chance(chance_sit_talk) && find_partner(c, search_talk_partner == 0)) {
        subtask(c, unit_task::customer_sit_talk, int16_t(3 + misc.random(5)));
        return;
    }
    if (minutes_since(c.seated_stamp) > wftlc_wait_minutes && !(c.progress & C::progress_restroom) &&
        chance(chance_wftlc)) {
        subtask(c, unit_task::customer_go_restroom, 0);
        return;
    }
    if (waiting_food && chance(chance_drink)) c.order_another_drink();
}

// The eating order of the slot's dish or drink.
void eat(C& c, int n) {
    const CustomerFoodSlot* s = c.get_slot(n);
    const UnitDestination& seat = c.destination;
    if (s->is_dish()) {
        const Recipe* recipe = recipe_array.get(s->item);
        const RecipeRecord* rec = recipe ? recipe_res.get_recipe(recipe->record) : nullptr;
        int32_t order = rec ? rec->eat_method.code : 15;
        if (order < ORDER_SIT_EAT_KNIFEFORK || order > ORDER_SIT_EAT_SOUP) order = ORDER_SIT_EAT_FORK;
        const int minutes = std::clamp<int>(rec ? rec->eat_method.duration : 1, 1, 4095);
        const int16_t r = c.rate_slot(n);
        int16_t v = 0;
        if (r >= 90 && chance(chance_ldlfc))
            v = 0x3000;
        else if (chance(chance_ate_much))
            v = 0x1000;
        else if (chance(chance_ldlfc))
            v = r >= 60 ? 0x2000 : r < 40 ? 0x4000 : 0;
        if (give(c, UnitDestination(order, c.table_item_id, seat.x, seat.y, int16_t(v | minutes)))) {
            c.state = C::state_eating;
            set_step(c, C::step_eating);
        }
        return;
    }
    const int16_t toast = chance(chance_toast) && find_partner(c, search_toast_partner == 0) ? 0x5000 : 0;
    if (give(c, UnitDestination(ORDER_SIT_DRINK, c.table_item_id, seat.x, seat.y, toast))) {
        c.state = C::state_eating;
        set_step(c, C::step_eating);
    }
}

// --- Task 1 (and 7): the meal ---

void meal_enter(Unit& u) {
    set_step(u, C::step_start);
    self(u).wait_stamp = now();
}

void meal_process(Unit& u) {
    C& c = self(u);
    Firm* firm = c.get_firm();
    const bool debug = u.task.task_id == unit_task::debug_customer_have_meal;
    switch (u.task.task_step) {
        case C::step_start:
            // With every desk busy the customer waits for one in step 2.
            if ((c.progress & C::progress_greeted) || debug || !has_working(firm, Unit::type_receptionist) ||
                !search_floors(c, [&](const Floor* f) { return nearest_on(c, f, is_usable_desk); }))
                set_step(u, C::step_find_seat);
            else
                set_step(u, C::step_to_desk);
            break;
        case C::step_to_desk: {
            Item* desk = choose_desk(c);
            if (!desk) {
                if (minutes_since(c.wait_stamp) > wait_order_limit_1) set_step(u, C::step_find_seat);
                break;
            }
            if (desk->floor_id != u.floor_id) {
                subtask(u, unit_task::customer_go_floor, storey_of(*desk));
                break;
            }
            ItemPlacement p;
            int16_t x = 0, y = 0;
            uint8_t dir = 0;
            if (!item_array.get_placement(desk->id, &p) || !p.get_use_point(desk_slot, 2, 2, &x, &y, &dir))
                break;
            u.set_item_user(desk->id, true, desk_slot);
            u.work_item_id = desk->id;
            u.wanted_facing = uint8_t(dir * 32);
            if (!give(u, UnitDestination(ORDER_MOVE, 0, x, y, 1))) leave_desk(u);
            break;
        }
        case C::step_at_desk:
            if (minutes_since(c.wait_stamp) > wait_order_limit_1) {
                leave_desk(u);
                set_step(u, C::step_find_seat);
            }
            break;
        case C::step_find_seat: {
            Item* seat = choose_seat(c);
            if (!seat) {
                if (minutes_since(c.wait_stamp) > wait_order_limit_2) set_step(u, C::step_done);
                break;
            }
            if (seat->floor_id != u.floor_id) {
                subtask(u, unit_task::customer_go_floor, storey_of(*seat));
                break;
            }
            ItemPlacement p;
            if (!item_array.get_placement(seat->id, &p)) break;
            u.set_item_user(seat->id, true, -1);
            u.seat_item_id = seat->id;
            if (u.go_sit_on_item(p, 0))
                u.task.task_byte = byte_order;
            else {
                u.set_item_user(seat->id, false, 0);
                u.seat_item_id = 0;
            }
            break;
        }
        case C::step_wait_order:
            // Past the last orders nobody takes one: the guest goes.
            if (!debug && firm && firm->is_past_last_order()) {
                set_step(u, C::step_done);
                break;
            }
            if (debug || !has_working(firm, Unit::type_captain)) {
                c.begin_order(0);
                break;
            }
            if (wait_rules(c, c.order_wait_stage, c.seated_stamp, wait_order_limit_1, wait_order_limit_2) ==
                2)
                break;  // acts alone once the look is over
            if (c.order_wait_stage == 2) {
                c.begin_order(0);
                break;
            }
            consider(c, false);
            break;
        case C::step_wait_food: {
            for (int n = c.get_current_slot(); n; n = c.get_current_slot()) {
                if (c.get_slot_food_order(n)) break;
                c.get_slot(n)->state = CustomerFoodSlot::not_ordered;
            }
            const int n = c.get_current_slot();
            if (!n) {
                c.state = C::state_eaten;
                c.wait_stamp = now();
                set_step(u, C::step_wait_bill);
                break;
            }
            if (c.get_slot_food_order(n)->get_state() == FoodOrder::served) {
                eat(c, n);
                break;
            }
            // Past closing time the kitchen cooks no more: the guest stops waiting.
            if ((!debug && firm && firm->is_past_closing_time()) ||
                wait_rules(c, c.food_wait_stage, c.wait_stamp, wait_later_limit_1, wait_later_limit_2) == 2) {
                c.cancel_orders();
                c.state = C::state_eaten;
                c.wait_stamp = now();
                set_step(u, C::step_wait_bill);
                break;
            }
            consider(c, true);
            break;
        }
        case C::step_wait_bill:
            if (c.calc_bill() <= 0) {
                set_step(u, C::step_done);
                break;
            }
            if (debug || !has_working(firm, Unit::type_captain)) {
                c.begin_payment(0);
                break;
            }
            if (wait_rules(c, c.order_wait_stage, c.wait_stamp, wait_order_limit_1, wait_order_limit_2) == 2)
                break;
            if (c.order_wait_stage == 2) c.begin_payment(0);
            break;
        case C::step_done:
            u.start_task(unit_task::customer_leave, 0);
            break;
        default:
            break;
    }
}

void meal_notify(Unit& u, int16_t result) {
    C& c = self(u);
    const uint8_t by = u.task.task_byte;
    u.task.task_byte = 0;
    switch (u.task.task_step) {
        case C::step_to_desk:
            if (by != byte_order) break;
            if (result) {
                c.wait_stamp = now();
                set_step(u, C::step_at_desk);
            } else {
                leave_desk(u);
                if (++u.task.task_param >= 3) set_step(u, C::step_find_seat);
            }
            break;
        case C::step_at_desk:
            c.progress |= C::progress_greeted;
            leave_desk(u);
            set_step(u, C::step_find_seat);
            break;
        case C::step_find_seat:
            if (by != byte_order) break;
            if (result && (u.control_flags & Unit::flag_seated)) {
                Item* seat = item_array.get(u.seat_item_id);
                ItemTable* t = seat ? seat->get_table() : nullptr;
                c.table_item_id = t ? t->id : 0;
                if (t && t->customer == 0) t->customer = int16_t(u.unit_number);
                c.seated_stamp = c.wait_stamp = now();
                set_step(u, C::step_wait_order);
            } else {
                if (u.seat_item_id) u.set_item_user(u.seat_item_id, false, 0);
                u.seat_item_id = 0;
            }
            break;
        case C::step_placing:
            opinion_array.update(int16_t(u.unit_number), 'o');
            if (c.choose_food() > 0 && c.get_current_slot()) {
                c.state = C::state_waiting;
                c.wait_stamp = now();
                set_step(u, C::step_wait_food);
            } else {
                set_step(u, C::step_done);
            }
            break;
        case C::step_eating: {
            const int n = c.get_current_slot();
            if (n) c.finish_slot(n);
            c.state = C::state_waiting;
            set_step(u, C::step_wait_food);
            break;
        }
        case C::step_paying:
            c.pay_bill();
            opinion_array.update(int16_t(u.unit_number), 'b');
            set_step(u, C::step_done);
            break;
        default:
            break;
    }
}

void meal_leave(Unit& u) {
    leave_desk(u);
}

// --- Task 2: another storey ---

void go_floor_enter(Unit& u) {
    u.task.task_step = 3;
}

void go_floor_process(Unit& u) {
    u.process_go_floor(3);
}

void go_floor_notify(Unit& u, int16_t result) {
    u.notify_go_floor(3, result);
}

// --- Task 3: entering ---

void enter_enter(Unit& u) {
    u.task.task_step = C::step_enter;
    const Floor* f = u.get_floor();
    int16_t x = 0, y = 0;
    if (!f || !f->find_random_free_spot(x, y, u.room_id ? u.room_id : -1) ||
        !u.move_to(UnitDestination(ORDER_MOVE, 0, x, y, 0)))
        u.finish_subtask(0);
}

void enter_notify(Unit& u, int16_t result) {
    u.finish_subtask(int8_t(result));
}

// --- Task 4: leaving by the door ---

void leave_enter(Unit& u) {
    C& c = self(u);
    set_step(u, C::step_stand_up);
    c.state = C::state_leaving;
    c.cancel_orders();
    leave_desk(u);
    opinion_array.update(int16_t(u.unit_number), 'l');
}

void leave_process(Unit& u) {
    C& c = self(u);
    switch (u.task.task_step) {
        case C::step_stand_up:
            if ((u.control_flags & Unit::flag_seated) && u.go_stand_up()) {
                u.task.task_byte = byte_order;
            } else {
                c.hand_table_on();
                set_step(u, C::step_to_door_storey);
            }
            break;
        case C::step_to_door_storey: {
            int16_t x = 0, y = 0;
            int32_t door = 0;
            const Item* d = c.find_exit_cell(x, y, door) ? item_array.get(door) : nullptr;
            if (d && d->floor_id != u.floor_id)
                subtask(u, unit_task::customer_go_floor, storey_of(*d));
            else
                set_step(u, d ? C::step_to_door : C::step_exit);
            break;
        }
        case C::step_to_door: {
            int16_t x = 0, y = 0;
            int32_t door = 0;
            if (!c.find_exit_cell(x, y, door))
                set_step(u, C::step_exit);
            else
                give(u, UnitDestination(ORDER_MOVE, 0, x, y, 0));
            break;
        }
        case C::step_exit:
            c.hand_off();
            break;
        default:
            break;
    }
}

void leave_notify(Unit& u, int16_t result) {
    C& c = self(u);
    const uint8_t by = u.task.task_byte;
    u.task.task_byte = 0;
    switch (u.task.task_step) {
        case C::step_stand_up:
            c.hand_table_on();
            set_step(u, C::step_to_door_storey);
            break;
        case C::step_to_door_storey:
            if (by == byte_subtask && !result && ++u.task.task_param >= 3) set_step(u, C::step_exit);
            break;
        case C::step_to_door:
            if (result)
                set_step(u, C::step_exit);
            else if (++u.task.task_param >= 3)
                set_step(u, C::step_exit);
            break;
        default:
            break;
    }
}

// --- Task 5: talk at the table ---

void clear_partners(Unit& u) {
    if (Unit* p = unit_array.get(u.partner_unit_id); p && p->partner_unit_id == u.unit_number)
        p->partner_unit_id = 0;
    u.partner_unit_id = 0;
}

void talk_enter(Unit& u) {
    u.task.task_step = C::step_talk;
    C* p = find_partner(self(u), search_talk_partner == 0);
    if (!p) {
        u.finish_subtask(0);
        return;
    }
    const int16_t minutes = u.task.task_param;
    u.partner_unit_id = int16_t(p->unit_number);
    p->partner_unit_id = int16_t(u.unit_number);
    if (!u.move_to(UnitDestination(ORDER_SIT_TALK1, 0, u.destination.x, u.destination.y, minutes))) {
        clear_partners(u);
        u.finish_subtask(0);
        return;
    }
    p->move_to(UnitDestination(ORDER_SIT_TALK2, 0, p->destination.x, p->destination.y, minutes));
}

void talk_notify(Unit& u, int16_t) {
    clear_partners(u);
    u.finish_subtask(1);
}

// --- Task 6: the restroom ---

void restroom_enter(Unit& u) {
    u.task.task_step = C::step_restroom_up;
    self(u).progress |= C::progress_restroom;
}

// The nearest free item of the type name on the unit's floor and its order.
bool use_nearest(Unit& u, const char* type_name, int32_t order) {
    const int16_t type = int16_t(item_res.find_item_type(type_name));
    if (type <= 0) return false;
    Item* i = nearest_on(u, u.get_floor(), [&](const Item& it) {
        return it.item_type == type && !has_users(it) && !u.is_item_in_use(it.id);
    });
    return i && give(u, UnitDestination(order, i->id, i->x1, i->y1, int16_t(misc.random(2))));
}

void restroom_process(Unit& u) {
    switch (u.task.task_step) {
        case C::step_restroom_up:
            if (!(u.control_flags & Unit::flag_seated) || !u.go_stand_up()) u.task.task_step = C::step_toilet;
            break;
        case C::step_toilet:
            if (!use_nearest(u, "Toilet", ORDER_USE_TOILET)) u.task.task_step = C::step_sink;
            break;
        case C::step_sink:
            if (!use_nearest(u, "Wash Basin", ORDER_USE_SINK)) u.task.task_step = C::step_back_to_seat;
            break;
        case C::step_back_to_seat: {
            ItemPlacement p;
            if (!item_array.get_placement(u.seat_item_id, &p) || !u.go_sit_on_item(p, 0)) u.finish_subtask(0);
            break;
        }
        default:
            break;
    }
}

void restroom_notify(Unit& u, int16_t result) {
    u.task.task_byte = 0;
    switch (u.task.task_step) {
        case C::step_restroom_up:
            u.task.task_step = C::step_toilet;
            break;
        case C::step_toilet:
            u.task.task_step = C::step_sink;
            break;
        case C::step_sink:
            u.task.task_step = C::step_back_to_seat;
            break;
        default:
            u.finish_subtask(int8_t(result ? 1 : 0));
            break;
    }
}

using namespace unit_task;

constexpr TaskHandlers customer_rows[] = {
    {customer_have_meal, meal_enter, meal_process, meal_notify, meal_leave},
    {customer_go_floor, go_floor_enter, go_floor_process, go_floor_notify, nullptr},
    {customer_enter, enter_enter, nullptr, enter_notify, nullptr},
    {customer_leave, leave_enter, leave_process, leave_notify, nullptr},
    {customer_sit_talk, talk_enter, nullptr, talk_notify, clear_partners},
    {customer_go_restroom, restroom_enter, restroom_process, restroom_notify, nullptr},
    {debug_customer_have_meal, meal_enter, meal_process, meal_notify, meal_leave},
};
constexpr TaskTable customer_table = {customer_have_meal, 7, customer_rows};

}  // namespace

const TaskTable* UnitCustomer::task_table() const {
    return &customer_table;
}

void UnitCustomer::select_default_task() {
    if (is_script_controlled() || task.task_id) return;
    const Firm* firm = get_firm();
    if (!firm) return;
    start_task(firm->admits_guests() ? customer_have_meal : customer_leave, 0);
}

void UnitCustomer::process_task() {
    if (!is_idle() || (is_script_controlled() && task.task_id == 0)) return;
    run_task_process();
}

bool UnitCustomer::begin_order(int16_t) {
    if (task.task_step != step_wait_order || !is_waiting_order()) return false;
    if (!give(*this, UnitDestination(ORDER_PLACE_ORDER, table_item_id, destination.x, destination.y, 0)))
        return false;
    set_step(*this, step_placing);
    return true;
}

bool UnitCustomer::begin_payment(int16_t) {
    if (task.task_step != step_wait_bill || !is_waiting_order()) return false;
    if (!give(*this, UnitDestination(ORDER_PAY_BILL, table_item_id, destination.x, destination.y, 0)))
        return false;
    set_step(*this, step_paying);
    return true;
}

// The order handlers of a visit to the dining room: eating, drinking,
// talking, ordering, the bill, the greeting at the desk and the waiter's
// food handling at the counter, the tables and the food lift. As with the
// body orders, the start handler sets the first action and the run handler
// switches on the action that just finished; 1 completes the order.
#include <strings.h>

#include <bit>

#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/food/FoodOrder.h"
#include "firm/food/FoodOrderArray.h"
#include "game/calendar/GameClock.h"
#include "game/characters/ModelRes.h"
#include "game/world/BeverageRes.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemKinds.h"
#include "interior/items/ItemPlacement.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/UnitOrders.h"
#include "unit/people/UnitCustomer.h"
#include "unit/people/UnitKitchenPorter.h"
#include "unit/people/UnitServer.h"

namespace {

// Eating variants: the top bits of the destination's extra value.
constexpr int16_t variant_too_much = 0x1000, variant_like = 0x2000, variant_satisfied = 0x3000,
                  variant_dislike = 0x4000, variant_toast = 0x5000;
constexpr int16_t story_guido = 4;

void set(Unit& u, int32_t action, int16_t a = 0) {
    u.set_action(UnitAction(action, a));
}

void turn_to(Unit& u, uint8_t facing) {
    u.set_action(UnitAction(18, facing));
}

void turn_or(Unit& u, int32_t first) {
    if (u.direction != u.wanted_facing)
        turn_to(u, u.wanted_facing);
    else
        set(u, first);
}

void stamp(Unit& u) {
    u.action_clock = game_clock.get_minute_stamp();
}

int16_t variant(const Unit& u) {
    return u.action.a;
}

// The extra value above 4095 gives its top four bits as the variant and
// keeps the meal length in minutes.
int16_t split_variant(Unit& u) {
    const int16_t extra = u.destination.extra;
    if (extra <= 4095) return 0;
    u.destination.extra = int16_t(extra & 0x0fff);
    return int16_t(extra & 0xf000);
}

// The meal's last action, -1 for a variant without one.
int32_t last_meal_action(int16_t v) {
    switch (v) {
        case 0:
            return 72;
        case variant_too_much:
            return 327;
        case variant_like:
            return 332;
        case variant_dislike:
            return 336;
        default:
            return -1;
    }
}

// The variant's last action; 0 (the order stays) without one.
int finish_meal(Unit& u) {
    const int32_t last = last_meal_action(variant(u));
    if (last >= 0) set(u, last, variant(u));
    return 0;
}

bool is_meal_end(int32_t a) {
    return a == 72 || a == 242 || a == 327 || a == 332 || a == 336;
}

int seated_done(Unit& u) {
    set(u, 30);
    return 1;
}

int standing_done(Unit& u) {
    set(u, 0);
    return 1;
}

ItemTable* seat_table(const Unit& u) {
    Item* seat = item_array.get(u.seat_item_id);
    return seat ? seat->get_table() : nullptr;
}

ItemTable* work_table(const Unit& u) {
    Item* i = item_array.get(u.work_item_id);
    return i ? i->as_table_base() : nullptr;
}

void take_piece(ItemTable* t, int slot) {
    if (t) t->remove_attached_item(slot);
}

// A random piece of the type back on the table; none of the type, none.
void put_piece(ItemTable* t, int slot, int16_t type) {
    if (!t) return;
    if (const int record = item_res.pick_item_of_type(type); record > 0)
        t->place_attached_item(slot, int16_t(record));
}

void hold(Unit& u, int16_t type, char hand, int8_t fade) {
    u.attach_item_of_type(type, hand, fade, nullptr, 0);
}

void turn_head_to_attendant(Unit& u) {
    const ItemTable* t = seat_table(u);
    if (t && t->attendant && unit_array.get(t->attendant)) u.start_turn_to_unit(t->attendant);
}

void turn_head_to_customer(Unit& u) {
    const ItemTable* t = work_table(u);
    if (t && (t->attendant == u.unit_number || t->waiter == u.unit_number)) u.start_turn_to_unit(t->customer);
}

// --- Eating ---

void start_knife_fork(Unit& u, ItemPlacement&) {
    const int16_t v = split_variant(u);
    set(u, u.get_story_character_id() == story_guido ? 240 : 70, v);
}

int run_knife_fork(Unit& u) {
    const int32_t a = u.action.id;
    const int16_t v = variant(u);
    const bool guido = u.get_story_character_id() == story_guido;
    ItemTable* t = seat_table(u);
    switch (a) {
        case 70:
        case 240:
            hold(u, guido ? 100 : 82, 'r', 10);
            hold(u, 74, 'l', 10);
            take_piece(t, guido ? 4 : 2);
            take_piece(t, 3);
            stamp(u);
            set(u, a == 240 ? 241 : v == variant_satisfied ? 333 : 71, v);
            return 0;
        case 71:
        case 241:
        case 334:
            if (guido)
                put_piece(t, 4, 122);
            else
                put_piece(t, 2, 120);
            put_piece(t, 3, 118);
            u.release_hand('r', 10, 0);
            u.release_hand('l', 10, 0);
            if (a == 241) {
                set(u, 242, v);
                return 0;
            }
            if (a == 334) {
                set(u, 335, v);
                return 0;
            }
            return finish_meal(u);
        case 333:
            set(u, 334, v);
            return 0;
        case 335:
            set(u, 72, v);
            return 0;
        default:
            return is_meal_end(a) ? seated_done(u) : 1;
    }
}

void start_meal(Unit& u, ItemPlacement&) {
    set(u, 70, split_variant(u));
}

int run_fork(Unit& u) {
    const int32_t a = u.action.id;
    const int16_t v = variant(u);
    switch (a) {
        case 70:
            hold(u, 74, 'l', 10);
            take_piece(seat_table(u), 3);
            set(u, 73, v);
            return 0;
        case 73:
            stamp(u);
            set(u, misc.random(5) != 0 ? 74 : 75, v);
            return 0;
        case 75:
            set(u, 74, v);
            return 0;
        case 74:
            set(u, 76, v);
            return 0;
        case 76:
            put_piece(seat_table(u), 3, 118);
            u.release_hand('l', 10, 0);
            return finish_meal(u);
        default:
            return is_meal_end(a) ? seated_done(u) : 1;
    }
}

// The soup's sips before the eating loop: 79 or the loop 78.
void sip_or_eat(Unit& u, int n) {
    if (misc.random(n) == 0) {
        set(u, 79, variant(u));
        return;
    }
    stamp(u);
    set(u, 78, variant(u));
}

int run_soup(Unit& u) {
    const int32_t a = u.action.id;
    const int16_t v = variant(u);
    switch (a) {
        case 70:
            hold(u, 100, 'r', 10);
            take_piece(seat_table(u), 4);
            set(u, 77, v);
            return 0;
        case 77:
            if (misc.random(5) == 0)
                set(u, 80, v);
            else
                sip_or_eat(u, 3);
            return 0;
        case 79:
            sip_or_eat(u, 30);
            return 0;
        case 80:
            sip_or_eat(u, 10);
            return 0;
        case 78:
            set(u, 81, v);
            return 0;
        case 81:
            put_piece(seat_table(u), 4, 122);
            u.release_hand('r', 10, 0);
            return finish_meal(u);
        default:
            return is_meal_end(a) ? seated_done(u) : 1;
    }
}

// --- Drinking ---

int16_t drink_kind(const Unit& u) {
    const ItemTable* t = seat_table(u);
    if (!t) return 0;
    if (t->get_attached_item(5)) return 1;
    const BeverageRecord* b = find_beverage_record(t->drink_id);
    if (!b) return 0;
    if (b->recipe_type == 6)
        return strcasecmp(b->code, "BEER") == 0 || strcasecmp(b->code, "CCOFFEE") == 0 ? 2 : 1;
    return b->recipe_type == 7 ? 3 : 0;
}

void start_drink(Unit& u, ItemPlacement&) {
    const int16_t v = split_variant(u);
    u.destination.extra = drink_kind(u);
    set(u, u.destination.extra == 3 ? 88 : 82, v);
}

void choose_sip(Unit& u) {
    const int16_t kind = u.destination.extra;
    if (variant(u) == variant_toast) {
        set(u, 337, 0);
        return;
    }
    set(u, kind == 3 ? 90 : kind == 2 ? 85 : 84);
}

int run_drink(Unit& u) {
    const int32_t a = u.action.id;
    const bool cup = u.destination.extra == 3;
    switch (a) {
        case 82:
        case 88:
            if (UnitCustomer* c = u.as_customer()) c->take_drink();
            set(u, a + 1, variant(u));
            return 0;
        case 83:
        case 89:
        case 337:
            choose_sip(u);
            return 0;
        case 84:
        case 85:
        case 90:
            set(u, cup ? 91 : 86);
            return 0;
        case 86:
        case 91:
            if (UnitCustomer* c = u.as_customer()) c->put_down_drink();
            set(u, a + 1);
            return 0;
        case 87:
        case 92:
            u.partner_unit_id = 0;
            return seated_done(u);
        default:
            return 0;
    }
}

// --- Talking ---

// Seated talk: begin, the timed loop, the end.
template <int32_t First>
void start_talk(Unit& u, ItemPlacement&) {
    set(u, First);
}

template <int32_t First>
int run_talk(Unit& u) {
    const int32_t a = u.action.id;
    if (a == First) {
        stamp(u);
        set(u, First + 1);
        return 0;
    }
    if (a == First + 1) {
        set(u, First + 2);
        return 0;
    }
    return seated_done(u);
}

constexpr int16_t story_talk[3][13] = {
    {223, 227, 233, 237, 244, 248, 252, 257, 263, 271, 275, 279, 284},
    {224, 228, 234, 238, 245, 249, 253, 258, 264, 272, 276, 280, 285},
    {225, 229, 235, 239, 246, 250, 254, 259, 265, 273, 277, 281, 286},
};

int32_t stand_talk_action(Unit& u) {
    const int16_t story = u.get_story_character_id();
    int s = u.destination.extra;
    if (s == 0) s = story ? misc.random_range(-3, -1) : misc.random_range(1, 3);
    int32_t a = 214;
    if (s == 2) {
        a = 217;
    } else if (s == 3) {
        a = 220;
    } else if (s == -4) {
        a = story == 2 ? 230 : 214;
    } else if (s == -5) {
        a = story == 2 ? 231 : 214;
    } else if (s >= -3 && s <= -1) {
        a = story >= 1 && story <= 13 ? story_talk[-s - 1][story - 1] : 214;
    }
    if (u.has_own_model() && !story && u.look.unique_model <= model_res.unique_count())
        if (const UniqueModel* m = model_res.get_unique_model(u.look.unique_model); m && m->unit_kind == 2)
            a = 302;
    if (u.talk_action_override >= 0) a = u.talk_action_override;
    return a;
}

void start_stand_talk(Unit& u, ItemPlacement&) {
    set(u, stand_talk_action(u));
}

int run_stand_talk(Unit& u) {
    switch (u.action.id) {
        case 214:
        case 215:
        case 217:
        case 218:
            set(u, u.action.id + 1);
            return 0;
        default:
            return standing_done(u);
    }
}

// --- The waiter's food handling ---

// At the counter or the lift: the waiter takes the dish of its first order
// being picked up, else of its first order when it carries any.
void take_dish(Unit& u) {
    UnitServer* w = u.as_server();
    if (!w) return;
    w->drop_orders(true);
    int16_t n = w->find_order_in_state(CarriedOrder::picking_up, true);
    if (!n && w->get_carried_count() >= 1) n = 1;
    CarriedOrder* e = n ? w->get_carried_order(n, true) : nullptr;
    w->hold_order_dish(e ? UnitServer::entry_food_order(*e) : nullptr);
}

void start_turn(Unit& u, ItemPlacement&) {
    turn_to(u, u.wanted_facing);
}

template <int32_t First>
void start_turn_or(Unit& u, ItemPlacement&) {
    turn_or(u, First);
}

int run_take_food(Unit& u) {
    switch (u.action.id) {
        case 10:
            turn_or(u, 152);
            return 0;
        case 18:
            u.release_hand('r', 10, 0);
            set(u, 152);
            return 0;
        case 152:
            if (UnitKitchenPorter* p = u.as_kitchen_porter())
                p->take_order_dish(p->get_current_order(true));
            else
                take_dish(u);
            set(u, 153);
            return 0;
        default:
            return standing_done(u);
    }
}

int run_serve_food(Unit& u) {
    switch (u.action.id) {
        case 10:
            turn_or(u, 154);
            return 0;
        case 18:
            set(u, 154);
            return 0;
        case 154:
            if (UnitServer* w = u.as_server()) {
                w->drop_orders(true);
                if (const int16_t n = w->find_order_in_state(CarriedOrder::serving, true)) {
                    const FoodOrder* o = UnitServer::entry_food_order(*w->get_carried_order(n, true));
                    if (o->has_dish())
                        w->serve_dish(*o);
                    else
                        w->serve_drink(*o);
                }
            }
            set(u, 155);
            return 0;
        default:
            return standing_done(u);
    }
}

// The customer's latest order still being served, null none.
const FoodOrder* current_order_of(const Firm* firm, int16_t customer) {
    const FoodOrder* found = nullptr;
    for (int n = 1; firm && n <= firm->get_food_order_count(); ++n)
        if (const FoodOrder* o = firm->get_food_order(n); o && o->get_customer() == customer) found = o;
    return found;
}

bool is_own_table_in_use(const Unit& u, const ItemTable* t) {
    return t && !(t->flags & Item::flag_closed) && t->waiter == u.unit_number;
}

int run_collect(Unit& u) {
    switch (u.action.id) {
        case 10:
            turn_or(u, 156);
            return 0;
        case 18:
            set(u, 156);
            return 0;
        case 156: {
            const ItemTable* t = work_table(u);
            UnitServer* w = u.as_server();
            if (w && is_own_table_in_use(u, t) &&
                (t->get_attached_item5() || t->get_attached_item6() || t->get_attached_item7() ||
                 t->get_attached_item8())) {
                const FoodOrder* o =
                    unit_array.get(t->customer) ? current_order_of(u.get_firm(), t->customer) : nullptr;
                if (!o || o->get_state() != 4) w->clear_table(t->id);
            }
            set(u, 157);
            return 0;
        }
        default:
            return standing_done(u);
    }
}

int run_pour_water(Unit& u) {
    switch (u.action.id) {
        case 10:
            turn_to(u, u.wanted_facing);
            return 0;
        case 18: {
            ItemTable* t = work_table(u);
            if (is_own_table_in_use(u, t)) {
                const Unit* c = unit_array.get(t->customer);
                if (c && (c->control_flags & Unit::flag_seated) && !t->get_attached_item5() &&
                    !t->get_attached_item7()) {
                    put_piece(t, 5, 119);
                    t->drink_id = ItemTable::drink_water_poured;
                }
            }
            hold(u, 90, 'r', 9);
            set(u, 158);
            return 0;
        }
        case 158:
            u.release_hand('r', 9, 0);
            return standing_done(u);
        default:
            return 0;
    }
}

// --- Ordering and the bill ---

void start_turn_to_extra(Unit& u, ItemPlacement&) {
    turn_to(u, uint8_t(u.destination.extra));
}

int run_take_order(Unit& u) {
    switch (u.action.id) {
        case 18:
            hold(u, 86, 'l', 9);
            hold(u, 89, 'r', 9);
            turn_head_to_customer(u);
            set(u, misc.random(5) != 0 ? 187 : 186);
            return 0;
        case 186:
        case 187:
            u.release_hand('l', 9, 0);
            u.release_hand('r', 9, 0);
            u.reset_look_rotation();
            return standing_done(u);
        default:
            return 0;
    }
}

void start_place_order(Unit& u, ItemPlacement&) {
    set(u, 181);
}

int run_place_order(Unit& u) {
    switch (u.action.id) {
        case 181:
            if (const int32_t menu = u.attach_item_of_type(83, 'l', 9, nullptr, 0)) u.add_used_item(menu, 1);
            set(u, 182);
            return 0;
        case 182:
            set(u, 183);
            return 0;
        case 183:
            u.clear_used_items();
            u.release_hand('l', 9, 0);
            turn_head_to_attendant(u);
            set(u, 184);
            return 0;
        case 184:
            u.reset_look_rotation();
            set(u, 185);
            return 0;
        default:
            return seated_done(u);
    }
}

int run_take_bill(Unit& u) {
    switch (u.action.id) {
        case 18:
            turn_head_to_customer(u);
            set(u, 191);
            return 0;
        case 191:
            hold(u, 102, 'r', 9);
            set(u, 192);
            return 0;
        case 192:
            set(u, 193);
            return 0;
        case 193:
            hold(u, 72, 'r', 10);
            set(u, 194);
            return 0;
        case 194:
            u.release_hand('r', 10, 0);
            u.reset_look_rotation();
            return standing_done(u);
        default:
            return 0;
    }
}

void start_pay_bill(Unit& u, ItemPlacement&) {
    turn_head_to_attendant(u);
    set(u, 188);
}

int run_pay_bill(Unit& u) {
    switch (u.action.id) {
        case 188:
            hold(u, 72, 'r', 9);
            set(u, 189);
            return 0;
        case 189:
            u.release_hand('r', 10, 0);
            set(u, 190);
            return 0;
        default:
            u.reset_look_rotation();
            return seated_done(u);
    }
}

// --- The greeting at the desk ---

int run_greeting(Unit& u) {
    if (u.action.id == 18) {
        set(u, 195);
        return 0;
    }
    if (u.action.id == 195) return standing_done(u);
    return 1;
}

void start_greeted(Unit& u, ItemPlacement&) {
    u.action_clock = std::bit_cast<uint32_t>(float(sys.now));
    turn_to(u, u.wanted_facing);
}

int run_greeted(Unit& u) {
    if (u.action.id == 18) {
        set(u, 196);
        return 0;
    }
    if (u.action.id == 196) return standing_done(u);
    return 1;
}

// --- The food lift ---

// The lift item's action for its storey: `ground` on storey 1, else `upper`.
void play_lift(Unit& u, int16_t ground, int16_t upper) {
    const Floor* f = floor_array.get(u.floor_id);
    u.add_used_item(u.destination.target, f && f->storey == 1 ? ground : upper);
}

int run_take_from_lift(Unit& u) {
    switch (u.action.id) {
        case 10:
            turn_to(u, u.wanted_facing);
            return 0;
        case 18:
            u.release_hand('r', 10, 0);
            play_lift(u, 12, 14);
            set(u, 197);
            return 0;
        case 197:
            take_dish(u);
            set(u, 198);
            return 0;
        case 198:
            set(u, 199);
            return 0;
        case 199:
            u.clear_used_items();
            return standing_done(u);
        default:
            return 0;
    }
}

int run_put_on_lift(Unit& u) {
    switch (u.action.id) {
        case 10:
            turn_to(u, u.wanted_facing);
            return 0;
        case 18:
            play_lift(u, 13, 15);
            set(u, 200);
            return 0;
        case 200:
            set(u, 201);
            return 0;
        case 201:
            u.release_hand('r', 10, 0);
            set(u, 202);
            return 0;
        case 202:
            u.clear_used_items();
            return standing_done(u);
        default:
            return 0;
    }
}

}  // namespace

void set_service_order_handlers(OrderRow* rows) {
    const auto put = [rows](int32_t order, void (*start)(Unit&, ItemPlacement&), int (*run)(Unit&)) {
        rows[order].start = start;
        rows[order].run = run;
    };
    put(ORDER_SIT_EAT_KNIFEFORK, start_knife_fork, run_knife_fork);
    put(ORDER_SIT_EAT_FORK, start_meal, run_fork);
    put(ORDER_SIT_EAT_SOUP, start_meal, run_soup);
    put(ORDER_SIT_DRINK, start_drink, run_drink);
    put(ORDER_SIT_TALK1, start_talk<93>, run_talk<93>);
    put(ORDER_SIT_TALK2, start_talk<96>, run_talk<96>);
    put(ORDER_SIT_TALK3, start_talk<308>, run_talk<308>);
    put(ORDER_STAND_TALK, start_stand_talk, run_stand_talk);
    put(ORDER_TAKE_FOOD, start_turn_or<152>, run_take_food);
    put(ORDER_SERVE_FOOD, start_turn_or<154>, run_serve_food);
    put(ORDER_COLLECT_EMPTY_DISH, start_turn_or<156>, run_collect);
    put(ORDER_POUR_WATER, start_turn, run_pour_water);
    put(ORDER_TAKE_ORDER, start_turn_to_extra, run_take_order);
    put(ORDER_PLACE_ORDER, start_place_order, run_place_order);
    put(ORDER_TAKE_BILL, start_turn_to_extra, run_take_bill);
    put(ORDER_PAY_BILL, start_pay_bill, run_pay_bill);
    put(ORDER_GREETING, start_turn, run_greeting);
    put(ORDER_GREETED, start_greeted, run_greeted);
    put(ORDER_TAKE_FROM_LIFT, start_turn, run_take_from_lift);
    put(ORDER_PUT_ON_LIFT, start_turn, run_put_on_lift);
}

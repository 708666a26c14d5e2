// The order layer of a unit: giving orders, planning the way there, the
// actions each frame and the end of an order.
#include <algorithm>
#include <bit>
#include <cmath>

#include "core/values/ByteAngle.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "game/calendar/GameClock.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemKinds.h"
#include "interior/items/ItemPlacement.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/UnitOrders.h"

namespace {

bool in(int32_t v, std::initializer_list<int32_t> values) {
    return std::find(values.begin(), values.end(), v) != values.end();
}

// Closed ranges {first, last}.
bool in_ranges(int32_t v, std::initializer_list<std::pair<int32_t, int32_t>> ranges) {
    for (const auto& [first, last] : ranges)
        if (v >= first && v <= last) return true;
    return false;
}

bool is_walking_action(int32_t a) {
    return in(a, {10, 323, 324, 379, 383});
}

bool is_background(const Unit& u) {
    const Firm* firm = u.get_firm();
    return firm && firm->get_process_mode() == 2;
}

}  // namespace

UnitDestination Unit::idle_destination() const {
    UnitDestination d;
    d.order = control_flags & flag_seated ? ORDER_SEATED : ORDER_STOP;
    return d;
}

int Unit::move_to(const UnitDestination& dest_in) {
    const UnitDestination dest = dest_in;  // may be the pending destination itself
    pending_destination = idle_destination();
    const int r = check_interrupt(dest.order, false);
    if (r == 0) return 0;
    if (r == 1) {
        pending_destination = dest;
        return 1;
    }
    hold_story_item(dest.order == ORDER_STOP);
    destination = dest;
    wait_count = 0;
    ItemPlacement placement;
    if (plan_move(placement) == 1) call_order_start(dest.order, placement);
    return 2;
}

bool Unit::get_destination_placement(ItemPlacement& out) const {
    out.clear();
    const Floor* f = get_floor();
    return f && f->get_item_placement_at(destination.x, destination.y, 0, &out);
}

int Unit::go_sit_on_item(const ItemPlacement& placement, int16_t extra) {
    const Item* item = placement.item;
    if (!item) return 0;
    int32_t order = 0;
    if (item->item_type == 7) {
        const ItemUse front{ItemUse::kind_seat, item->id, 1};
        order = check_sit_side(front) ? ORDER_SIT_FRONT + 1 : ORDER_SIT_FRONT;
    } else if (item->item_type == 4 || item->item_type == 5) {
        order = ORDER_SIT_FRONT + 2;
    } else {
        return 0;
    }
    seat_item_id = item->id;
    return move_to(UnitDestination(order, item->id, placement.x1, placement.y1, extra));
}

int Unit::go_stand_up() {
    ItemPlacement p;
    if (!item_array.get_placement(seat_item_id, &p) || seat_kind < 1 || seat_kind > 3) return 0;
    return move_to(UnitDestination(ORDER_STAND_UP_FRONT + seat_kind - 1, seat_item_id, p.x1, p.y1, 0));
}

namespace {

// The free items of an id list (1-based `at`, last first) that pass both
// filters: the first, or one at random.
template <class List>
int32_t pick_free_item(const Unit& u, int16_t item_class, int16_t item_type, int count, List at, bool random,
                       ItemPlacement& out) {
    out.clear();
    if (!item_class && !item_type) return 0;
    const auto matches = [&](int32_t id) {
        const Item* i = item_array.get(id);
        return i && (!item_class || i->item_class == item_class) &&
               (!item_type || i->item_type == item_type) && !u.is_item_in_use(id);
    };
    int chosen = 0;
    if (random) {
        int found = 0;
        for (int n = count; n >= 1; --n) found += matches(at(n));
        if (!found) return 0;
        chosen = misc.random(found);
    }
    for (int n = count; n >= 1; --n) {
        const int32_t id = at(n);
        if (!matches(id) || chosen-- > 0) continue;
        item_array.get_placement(id, &out);
        return id;
    }
    return 0;
}

}  // namespace

int32_t Unit::find_free_item_on_floor(int16_t item_class, int16_t item_type, int16_t floor,
                                      ItemPlacement& out, bool random) {
    const Floor* f = floor_array.get(floor);
    if (!f) {
        out.clear();
        return 0;
    }
    return pick_free_item(
        *this, item_class, item_type, f->get_item_count(), [f](int n) { return f->get_item(n); }, random,
        out);
}

int32_t Unit::find_free_item_in_room(int16_t item_class, int16_t item_type, int16_t room, ItemPlacement& out,
                                     bool random) {
    const Room* r = room_array.get(room);
    if (!r) {
        out.clear();
        return 0;
    }
    return pick_free_item(
        *this, item_class, item_type, r->items.size(), [r](int n) { return r->get_item(n); }, random, out);
}

bool Unit::is_order_in_place_now() const {
    const int32_t a = action.id;
    if (a == 0) return false;
    if (is_seated_action()) return true;
    return (destination.order == ORDER_USE_STAIR_UP && a != 40) ||
           (destination.order == ORDER_USE_STAIR_DOWN && a != 47);
}

int Unit::plan_move(ItemPlacement& placement) {
    const UnitDestination& d = destination;
    if (d.is_in_place() || is_order_in_place_now()) {
        if (d.targets_item()) get_destination_placement(placement);
        return 1;
    }
    int gx = d.needs_walk() ? d.x : 0, gy = d.needs_walk() ? d.y : 0;
    bool has_path = false;
    if (d.targets_item()) has_path = choose_use_point(d.x, d.y, placement, gx, gy, d.order);
    // Only an order with a goal of its own has a door on its way.
    if (d.order != ORDER_PASS_DOOR && (d.needs_walk() || d.targets_item())) {
        int32_t door = 0;
        find_door_on_way(gx, gy, door);
        if (door) {
            door_item_id = door;
            if (has_path) clear_path();
            const UnitDestination saved = destination;
            ItemPlacement door_place;
            item_array.get_placement(door, &door_place);
            move_to(UnitDestination(ORDER_PASS_DOOR, door, door_place.x1, door_place.y1, 0));
            pending_destination = saved;
            return 0;
        }
    }
    if (d.needs_walk()) {
        if (std::fabs(pos_x - float(gx * cell_size)) <= 0.5f &&
            std::fabs(pos_y - float(gy * cell_size)) <= 0.5f)
            return 1;
        if (!has_path) find_path_to(gx, gy, true);
        clear_waypoints();
        path_retry_count = 0;
        set_action(UnitAction(10, 0, int16_t(gx), int16_t(gy)), 1);
        return 0;
    }
    return 1;
}

void Unit::call_order_start(int32_t order, ItemPlacement& placement) {
    if (const OrderRow* r = get_order_row(order)) r->start(*this, placement);
}

int Unit::call_order_run(int32_t order) {
    const OrderRow* r = get_order_row(order);
    return r ? r->run(*this) : 1;
}

bool Unit::is_standing_action(int32_t a) {
    return in(a, {0,   8,   30,  221, 222, 226, 232, 236, 243, 247, 251, 255, 256, 274, 278, 283,
                  304, 306, 312, 314, 316, 318, 320, 322, 324, 326, 339, 341, 343, 345, 347, 350,
                  353, 355, 357, 359, 361, 363, 365, 368, 370, 372, 374, 376, 378, 382, 384, 391}) ||
           in_ranges(a, {{260, 262}, {267, 270}, {287, 298}});
}

int Unit::check_interrupt(int32_t new_order, bool test) {
    const int32_t a = action.id;
    if (in(a, {0, 8, 221, 222, 226, 232, 236, 243, 247, 251, 255, 256, 274, 278, 283, 304, 306, 384}) ||
        in_ranges(
            a,
            {{260, 262}, {267, 270}, {287, 298}, {311, 322}, {324, 326}, {338, 378}, {380, 382}, {385, 391}}))
        return 2;
    if (in(a, {10, 16, 18, 302, 305, 307, 323, 379, 383}) || in_ranges(a, {{214, 220},
                                                                           {223, 225},
                                                                           {227, 231},
                                                                           {233, 235},
                                                                           {237, 239},
                                                                           {244, 246},
                                                                           {248, 250},
                                                                           {252, 254},
                                                                           {257, 259},
                                                                           {263, 265},
                                                                           {271, 273},
                                                                           {275, 277},
                                                                           {279, 282},
                                                                           {284, 286}})) {
        if (!test) set_action(UnitAction{});
        return 2;
    }
    if (a == 30) {
        if (new_order == -1) return 0;
        const OrderRow* next = get_order_row(new_order);
        if (next && next->is_in_place) return 2;
        if (test) return 1;
        if (seat_kind < 1 || seat_kind > 3) return 2;
        ItemPlacement placement;
        get_destination_placement(placement);
        call_order_start(ORDER_STAND_UP_FRONT + seat_kind - 1, placement);
        return 1;
    }
    struct Finish {
        int32_t first, last, next;  // next -1: the action stays
        bool clears_extra;
    };
    static constexpr Finish finishes[] = {
        {71, 71, -1, true},     {241, 241, -1, true},  {310, 310, -1, true},   {334, 334, -1, true},
        {308, 309, 310, true},  {73, 75, 76, true},    {77, 80, 81, true},     {82, 85, 86, false},
        {88, 90, 91, false},    {99, 100, 101, false}, {102, 104, 105, false}, {106, 108, 109, false},
        {110, 111, 112, false},
    };
    for (const Finish& f : finishes) {
        if (a < f.first || a > f.last) continue;
        if (test) return 1;
        if (f.clears_extra) destination.extra = 0;
        if (a >= 102 && a <= 111) {
            release_group(true, -10, 1);
            release_group(false, -10, 1);
        }
        if (f.next >= 0) set_action(UnitAction(f.next));
        return 1;
    }
    return 0;
}

void Unit::set_action(const UnitAction& a, uint32_t value) {
    const UnitAction previous = action;
    const uint32_t previous_start = action_start_time;
    action = a;
    action_start_time = sys.now;
    if (look.body_type == 12 && partner_unit_id == 0) action_start_time -= uint32_t(misc.random(3000));
    anim_action_id = int16_t(a.id == 16 ? 0 : a.id);
    // Story characters' clips go by their names, which the actor knows.
    if (!has_own_model() || get_story_character_id() == 0) find_current_action();
    if (a.id == 16) {
        ++wait_count;
        wait_duration = value;
    }
    if (is_walking_action(a.id) && value && !push_waypoint(a.b, a.c)) {
        action = previous;
        action_start_time = previous_start;
        clear_path();
        clear_waypoints();
        path_retry_count = 0;
        return;
    }
    if (a.id != 16 && a.id != 30 && is_standing_action(a.id)) walk_distance = 0;
    hold_story_item(a.id == 16 || (a.id != 30 && is_standing_action(a.id)));
    saved_anim_action_id = -1;
    saved_anim_first = -1;
    saved_anim_count = 255;
}

int Unit::process_action() {
    const int32_t a = action.id;
    const auto minutes = [this] {
        return float(int64_t(game_clock.get_minute_stamp()) - int64_t(action_clock));
    };
    const bool moving = destination.order == ORDER_MOVE;
    if (is_walking_action(a) && a != 324) {
        const float sub = unit_array.get_walk_sub_step();
        const int r = process_move(sub > 0 ? sub : get_step_length());
        if (r == 0 && sub > 0) move_again = 1;
        return r;
    }
    if (a == 16) return process_wait();
    if (a == 18) {
        ByteAngle f(direction);
        const ByteAngle target(uint8_t(action.a));
        const int done = is_background(*this) ? (f = target, 1) : f.turn_towards(target, turn_step);
        direction = f.get();
        return done;
    }
    if (in(a, {0, 8, 221, 222, 226, 232, 236, 243, 247, 251, 255, 256, 274, 278, 283, 304, 306, 391}) ||
        in_ranges(a, {{260, 262}, {267, 270}, {287, 298}}))
        return moving || is_animation_done();
    if (in(a, {312, 314, 316, 318, 320, 322, 324, 326, 339, 341, 343, 345, 347, 350, 353,
               355, 357, 359, 361, 363, 365, 368, 370, 372, 374, 376, 378, 382, 384}))
        return moving;
    if (a == 28) return minutes() > float(destination.extra);
    if (in(a, {94, 97, 215, 218, 309, 348, 351, 100, 104, 108, 111}))
        return minutes() > float(destination.extra) && is_animation_done();
    if (a >= 113 && a <= 121) return is_animation_done();
    if (a == 196) return float(destination.extra) <= float(sys.now) - std::bit_cast<float>(action_clock);
    if (in(a, {71, 74, 78, 241, 334})) return step_meal();
    if (a == 32) return claim_use_point();
    if (a >= 40 && a <= 67) return step_stairs();
    if (a == 156 || a == 157) {
        if (as_server()) {
            Item* item = item_array.get(work_item_id);
            ItemTable* table = item ? item->as_table_base() : nullptr;
            if (!table || (item->flags & Item::flag_closed)) return 1;
        }
        return is_animation_done();
    }
    if (in(a, {30, 207, 209, 211, 213})) return 0;
    if (in(a, {9, 17, 19, 29, 68, 69, 266, 299, 300, 301, 303}) || (a >= 1 && a <= 15) || a > 391 || a < 0)
        return 0;
    return is_animation_done();
}

void Unit::process_order() {
    const int r = process_action();
    if (r == 1) {
        if (call_order_run(destination.order) == 1)
            finish_order(1);
        else if (destination.order != ORDER_STOP && (action.id == 0 || action.id == 30))
            finish_order(0);
    } else if (action.id == 0 && destination.order != ORDER_STOP) {
        finish_order(0);
    }
}

void Unit::finish_order(int16_t success) {
    const int32_t rest = action.id == 30 ? ORDER_SEATED : ORDER_STOP;
    destination.order = rest;
    if (!success) pending_destination.order = rest;
    if (!has_pending_destination()) {
        if (skip_notify)
            skip_notify = 0;
        else
            notify_task(success);
    }
    if (destination.order == ORDER_STOP) hold_story_item(true);
    control_flags &= uint8_t(~flag_in_way);
}

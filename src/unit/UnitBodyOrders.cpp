// The order handlers that move a person's body through a restaurant:
// resting, sitting down and standing up, stairs, room doors, the restroom
// and sink, the impatience scene and the temporary order. A start handler
// sets the first action; a run handler runs when an action finishes and
// switches on it: the action that just finished is the order's state.
#include <vector>

#include "core/values/Misc.h"
#include "game/calendar/GameClock.h"
#include "game/characters/ModelRes.h"
#include "interior/Floor.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemKinds.h"
#include "interior/items/ItemPlacement.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/UnitOrderSteps.h"
#include "unit/UnitOrders.h"

namespace {

using namespace order_step;

constexpr int16_t seat_class = 2, booth_left = 4, booth_right = 5;

bool is_working(const Unit& u) {
    return u.task.task_id != 0;
}

void set_flag(Unit& u, uint8_t flag, bool on) {
    u.control_flags = uint8_t(on ? u.control_flags | flag : u.control_flags & ~flag);
}

void sit(Unit& u, uint8_t kind) {
    set_flag(u, Unit::flag_seated, true);
    set_flag(u, Unit::flag_free_standing, false);
    u.seat_kind = kind;
}

void stand(Unit& u) {
    set_flag(u, Unit::flag_seated, false);
    u.seat_kind = 0;
}

// Seated: the timed pose 28 for a working unit (0, the order goes on),
// else the seated idle 30 and complete (1).
int settle(Unit& u) {
    if (is_working(u)) {
        stamp(u);
        set(u, 28);
        return 0;
    }
    set(u, 30);
    return 1;
}

// Onto the seat's cell, by the seat's facing.
void snap_to_seat(Unit& u, const ItemPlacement& p) {
    const float x = float(p.x1 * Unit::cell_size), y = float(p.y1 * Unit::cell_size);
    switch (p.facing) {
        case 2:
            u.pos_x = x + 16, u.pos_y = y + 8;
            break;
        case 4:
            u.pos_x = x + 8, u.pos_y = y + 16;
            break;
        case 6:
            u.pos_x = x, u.pos_y = y + 8;
            break;
        default:
            u.pos_x = x + 8, u.pos_y = y;
            break;
    }
}

// --- Resting ---

void start_stop(Unit& u, ItemPlacement&) {
    u.idle_since = sys.now;
    set(u, 0);
}

int run_stop(Unit& u) {
    if (u.idle_since == 0 || u.idle_since > sys.now) u.idle_since = sys.now;
    const UniqueModel* m = u.has_own_model() ? model_res.get_unique_model(u.look.unique_model) : nullptr;
    if (m && m->idle_action >= 0 && u.action.id == 0 && m->time != 0 &&
        sys.now - u.idle_since >= uint32_t(m->time)) {
        set(u, u.idle_action_override >= 0 ? u.idle_action_override : m->action2);
        return 0;
    }
    if (u.action.id != 0) u.idle_since = sys.now;
    set(u, 0);
    return 0;
}

void start_seated(Unit& u, ItemPlacement&) {
    set(u, 30);
}

int run_seated(Unit&) {
    return 1;
}

void start_seat_pose(Unit& u, ItemPlacement&) {
    stamp(u);
    set(u, 28);
}

int run_seat_pose(Unit& u) {
    if (u.action.id != 28) return 0;
    set(u, 30);
    return 1;
}

void start_move(Unit& u, ItemPlacement&) {
    if (u.destination.extra && facing_differs(u))
        turn(u);
    else
        set(u, 0);
}

int run_move(Unit& u) {
    if (u.destination.extra && facing_differs(u)) {
        turn(u);
        return 0;
    }
    set(u, 0);
    return 1;
}

// --- Standing up ---

// A stand-up order that the order layer starts for a seated unit while the
// resting order is current becomes the current order, so that its run
// handler plays the whole stand-up.
void take_over_rest(Unit& u, int32_t order) {
    if (!u.destination.holds_order()) u.destination.order = order;
}

void start_stand_up_front(Unit& u, ItemPlacement& p) {
    take_over_rest(u, ORDER_STAND_UP_FRONT);
    stand(u);
    if (p.item_class == seat_class) set(u, 31);
}

int run_stand_up_front(Unit& u) {
    stand(u);
    if (u.action.id != 31) return 0;
    u.set_free_standing();
    set(u, 0);
    return 1;
}

void start_stand_up_back(Unit& u, ItemPlacement&) {
    take_over_rest(u, ORDER_STAND_UP_BACK);
    set(u, 32);
}

// The seat's use point 1 as a 2 x 2 spot; false without one.
bool seat_use_point(const Unit& u, const ItemPlacement& p, int16_t& x, int16_t& y, uint8_t& dir) {
    return p.get_use_point(1, 2, 2, &x, &y, &dir, u.destination.order, u.unit_number);
}

int run_stand_up_back(Unit& u) {
    stand(u);
    const ItemPlacement p = placement_of(u);
    const int32_t seat = item_of(p);
    switch (u.action.id) {
        case 32: {
            int16_t x = 0, y = 0;
            uint8_t dir = 0;
            if (p.item_class == seat_class && seat_use_point(u, p, x, y, dir)) {
                u.claim_cell(x, y);
                u.pos_x = float(x * Unit::cell_size);
                u.pos_y = float(y * Unit::cell_size);
            }
            set(u, 33);
            return 0;
        }
        case 33:
            if (p.item_class == seat_class) {
                u.add_used_item(seat, 34);
                set(u, 34);
            }
            return 0;
        case 34:
            set(u, 35);
            return 0;
        case 35:
            u.add_used_item(seat, 36);
            set(u, 36);
            return 0;
        case 36:
            u.clear_used_items();
            set(u, 37);
            return 0;
        case 37:
            u.turn_around();
            u.set_free_standing();
            set(u, 0);
            return 1;
        default:
            return 0;
    }
}

void start_stand_up_booth(Unit& u, ItemPlacement&) {
    take_over_rest(u, ORDER_STAND_UP_BOOTH);
    set(u, 32);
}

int run_stand_up_booth(Unit& u) {
    stand(u);
    const ItemPlacement p = placement_of(u);
    int16_t x = 0, y = 0;
    uint8_t dir = 0;
    const bool has_point = seat_use_point(u, p, x, y, dir);
    switch (u.action.id) {
        case 32:
            if (has_point) u.claim_cell(x, y);
            if (p.item_type == booth_left) set(u, 38);
            if (p.item_type == booth_right) set(u, 39);
            return 0;
        case 38:
        case 39:
            if (has_point) {
                u.pos_x = float(x * Unit::cell_size);
                u.pos_y = float(y * Unit::cell_size);
                u.direction = uint8_t(dir * 32);
            }
            u.set_free_standing();
            set(u, 0);
            return 1;
        default:
            return 0;
    }
}

// --- Sitting down ---

void start_turn(Unit& u, ItemPlacement&) {
    turn(u);
}

int run_sit_front(Unit& u) {
    switch (u.action.id) {
        case 10:
            turn(u);
            return 0;
        case 18:
            if (placement_of(u).item_class == seat_class) set(u, 20);
            sit(u, 1);
            return 0;
        case 20:
            return settle(u);
        case 28:
            set(u, 30);
            return 1;
        default:
            return run_stand_up_front(u);
    }
}

int run_sit_back(Unit& u) {
    const int32_t seat = item_of(placement_of(u));
    switch (u.action.id) {
        case 10:
            turn(u);
            return 0;
        case 18:
            set(u, 21);
            sit(u, 2);
            return 0;
        case 21:
            u.add_used_item(seat, 22);
            set(u, 22);
            return 0;
        case 22:
            set(u, 23);
            return 0;
        case 23:
            set(u, 24);
            return 0;
        case 24:
            u.clear_used_items();
            set(u, 25);
            return 0;
        case 25:
            u.release_cell();
            snap_to_seat(u, placement_of(u));
            return settle(u);
        case 28:
            set(u, 30);
            return 1;
        default:
            return run_stand_up_back(u);
    }
}

int run_sit_booth(Unit& u) {
    const ItemPlacement p = placement_of(u);
    switch (u.action.id) {
        case 10:
            turn(u);
            return 0;
        case 18:
            if (p.item_type == booth_left) set(u, 26);
            if (p.item_type == booth_right) set(u, 27);
            sit(u, 3);
            return 0;
        case 26:
        case 27:
            u.release_cell();
            snap_to_seat(u, p);
            u.direction = uint8_t(p.facing * 32);
            return settle(u);
        case 28:
            set(u, 30);
            return 1;
        default:
            return run_stand_up_booth(u);
    }
}

// --- Stairs ---

// The first and last leg of each stair order.
struct StairChain {
    int32_t order, first, last;
};
constexpr StairChain stair_chains[] = {{10, 40, 46}, {11, 54, 60}, {12, 47, 53}, {13, 61, 67}};

const StairChain& chain_of(const Unit& u) {
    for (const StairChain& c : stair_chains)
        if (c.order == u.destination.order) return c;
    return stair_chains[0];
}

void start_stairs(Unit& u, ItemPlacement&) {
    turn_or(u, chain_of(u).first);
}

int run_stairs(Unit& u) {
    const StairChain& c = chain_of(u);
    const int32_t a = u.action.id;
    if (a == 10) {
        turn_or(u, c.first);
        return 0;
    }
    if (a == 18) {
        set(u, c.first);
        return 0;
    }
    if (a < c.first || a > c.last) return 0;
    if (a == c.last) {
        set(u, 0);
        return 1;
    }
    // Between the first leg and the floor change others may pass.
    if (a == c.first) u.release_cell();
    set(u, a + 1);
    return 0;
}

// --- Room doors ---

ItemRoomDoor* door_of(const Unit& u) {
    Item* item = placement_of(u).item;
    return item ? item->as_room_door() : nullptr;
}

// Through the door: the door opens one way or the other by the side the
// unit comes from.
void enter_door(Unit& u, ItemRoomDoor& door, bool clears_free_standing) {
    door.add_passer();
    const bool own_side = u.is_at_direction(door.facing);
    u.add_used_item(door.id, own_side ? 6 : 5);
    if (clears_free_standing) set_flag(u, Unit::flag_free_standing, false);
    set(u, own_side ? 160 : 159);
}

// The door's use point on the side the unit goes to, and its room: the
// side of the order waiting behind the door when the door has a use point
// in that room, else the first use point beyond the door's own room (the
// way leads out of it, perhaps on through other rooms), else the last one.
// The door's use points are the same whichever side the unit comes from,
// so the walk there may have crossed the doorway already, and where the
// unit stands does not tell the side; without an order waiting it does.
void other_side(const Unit& u, const Floor& f, const Item& door, int16_t& gx, int16_t& gy, int16_t& room) {
    ItemPlacement p;
    item_array.get_placement(door.id, &p);
    const bool waiting = u.has_pending_destination();
    const int16_t goal_room = waiting ? f.find_room_at(u.pending_destination.x, u.pending_destination.y) : -1;
    const int16_t left = waiting ? door.room_id : f.find_room_at(u.get_loc_x(), u.get_loc_y());
    bool found = false;
    for (int n = 1; n <= ItemPlacement::max_use_points; ++n) {
        int16_t x = 0, y = 0;
        uint8_t dir = 0;
        if (!p.get_use_point(n, 2, 2, &x, &y, &dir, ORDER_PASS_DOOR, u.unit_number)) continue;
        const int16_t r = f.find_room_at(x, y);
        if (r == goal_room) {
            gx = x, gy = y, room = r;
            return;
        }
        if (found) continue;
        gx = x, gy = y, room = r;
        found = r != left;
    }
}

void start_pass_door(Unit& u, ItemPlacement&) {
    ItemRoomDoor* door = door_of(u);
    if (facing_differs(u) || !door)
        turn(u);
    else
        enter_door(u, *door, false);
}

int run_pass_door(Unit& u) {
    ItemRoomDoor* door = door_of(u);
    if (!door) {
        u.clear_used_items();
        set(u, 0);
        return 2;
    }
    switch (u.action.id) {
        case 10:
            if (facing_differs(u)) {
                turn(u);
                return 0;
            }
            [[fallthrough]];
        case 18:
            enter_door(u, *door, true);
            return 0;
        case 159:
        case 160: {
            u.clear_used_items();
            const Floor* f = u.get_floor();
            if (!f) return 0;
            int16_t gx = 0, gy = 0, room = 0;
            other_side(u, *f, *door, gx, gy, room);
            // The unit's own block counts as free for its new spot.
            const bool held = u.control_flags & Unit::flag_holds_cell;
            const int16_t rx = u.reserved_x, ry = u.reserved_y;
            u.release_cell();
            int16_t x = 0, y = 0;
            if (!f->get_best_passable_floor_location(gx, gy, x, y, room, 10, 0)) {
                if (held) u.occupy_cell(rx, ry);
                return 0;
            }
            u.set_position(u.floor_id, x, y);
            u.update_floor_location();
            door->remove_passer();
            u.set_free_standing();
            set(u, 0);
            return 1;
        }
        default:
            return 0;
    }
}

// --- Restroom ---

void start_toilet(Unit& u, ItemPlacement&) {
    turn_or(u, u.destination.extra == 1 ? 165 : 161);
}

int run_toilet(Unit& u) {
    const int32_t first = u.destination.extra == 1 ? 165 : 161;
    // Seated 161-164 with item actions 8 and 9, standing 165-168 with 10 and 11.
    const int16_t item_action = first == 165 ? 10 : 8;
    const int32_t toilet = item_of(placement_of(u));
    const int32_t a = u.action.id;
    if (a == 10) {
        turn_or(u, first);
        return 0;
    }
    if (a == 18) {
        set(u, first);
        return 0;
    }
    if (a < first || a > first + 3) return 0;
    switch (a - first) {
        case 0:
            set_flag(u, Unit::flag_free_standing, false);
            u.add_used_item(toilet, item_action);
            break;
        case 2:
            u.add_used_item(toilet, int16_t(item_action + 1));
            break;
        case 3:
            u.clear_used_items();
            u.turn_around();
            u.set_free_standing();
            set(u, 0);
            return 1;
        default:
            u.clear_used_items();
            break;
    }
    set(u, a + 1);
    return 0;
}

void start_sink(Unit& u, ItemPlacement&) {
    turn_or(u, 169);
}

int run_sink(Unit& u) {
    switch (u.action.id) {
        case 10:
            turn_or(u, 169);
            return 0;
        case 18:
            set(u, 169);
            return 0;
        case 169:
            u.attach_item_by_name("sink_emitter", 'p', 10, nullptr, 0);
            set(u, 170);
            return 0;
        case 170:
            u.release_group(true, -10, 1);
            set(u, 171);
            return 0;
        case 171:
            set(u, 0);
            return 1;
        default:
            return 0;
    }
}

// --- Waiting too long ---

void start_wait_too_long(Unit& u, ItemPlacement&) {
    if (!u.destination.extra) {
        set(u, 328);
        return;
    }
    std::vector<int16_t> captains;
    if (const Floor* f = u.get_floor())
        for (int n = f->get_unit_count(); n >= 1; --n)
            if (const Unit* o = f->get_unit(n); o && o->type == Unit::type_captain)
                captains.push_back(int16_t(o->unit_number));
    if (!captains.empty()) u.start_turn_to_unit(captains[size_t(misc.random(int(captains.size())))]);
    set(u, 331);
}

int run_wait_too_long(Unit& u) {
    switch (u.action.id) {
        case 328:
        case 329:
            set(u, u.action.id + 1);
            return 0;
        case 330:
        case 331:
            u.reset_look_rotation();
            set(u, 30);
            return 1;
        default:
            return 1;
    }
}

// --- The temporary order ---

void start_temp(Unit& u, ItemPlacement&) {
    set(u, 391);
}

int run_temp(Unit& u) {
    switch (u.action.id) {
        case 391:
            stamp(u);
            set(u, 392);
            return 0;
        case 392:
            set(u, 393);
            return 0;
        case 393:
            set(u, 0);
            return 1;
        default:
            return 0;
    }
}

}  // namespace

void set_body_order_handlers(OrderRow* rows) {
    const auto put = [rows](int32_t order, void (*start)(Unit&, ItemPlacement&), int (*run)(Unit&)) {
        rows[order].start = start;
        rows[order].run = run;
    };
    put(ORDER_STOP, start_stop, run_stop);
    put(ORDER_SEATED, start_seated, run_seated);
    put(2, start_seat_pose, run_seat_pose);
    put(ORDER_MOVE, start_move, run_move);
    put(ORDER_SIT_FRONT, start_turn, run_sit_front);
    put(ORDER_SIT_BACK, start_turn, run_sit_back);
    put(ORDER_SIT_BOOTH, start_turn, run_sit_booth);
    put(ORDER_STAND_UP_FRONT, start_stand_up_front, run_stand_up_front);
    put(ORDER_STAND_UP_BACK, start_stand_up_back, run_stand_up_back);
    put(ORDER_STAND_UP_BOOTH, start_stand_up_booth, run_stand_up_booth);
    for (const StairChain& c : stair_chains) put(c.order, start_stairs, run_stairs);
    put(ORDER_PASS_DOOR, start_pass_door, run_pass_door);
    put(ORDER_USE_TOILET, start_toilet, run_toilet);
    put(ORDER_USE_SINK, start_sink, run_sink);
    put(ORDER_WAIT_ORDER_TOO_LONG, start_wait_too_long, run_wait_too_long);
    put(ORDER_TEMP, start_temp, run_temp);
}

// The captain's customer choice and its two tasks: taking orders and bills
// (10) and changing storey (11).
#include "unit/people/UnitCaptain.h"

#include <cmath>
#include <cstdlib>

#include "firm/Firm.h"
#include "game/calendar/GameClock.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemKinds.h"
#include "interior/items/ItemPlacement.h"
#include "platform/system/ByteOrder.h"
#include "unit/UnitArray.h"
#include "unit/UnitOrders.h"
#include "unit/UnitTaskTable.h"
#include "unit/people/UnitCustomer.h"

namespace {

constexpr int32_t step_choose = 30, step_go = 31, step_attend = 32, step_go_floor = 33;
constexpr int16_t stairs_class = 14;
constexpr uint8_t walk_tries = 3;
// Game minutes it waits at the table for the customer to begin.
constexpr uint32_t attend_wait = 3;

ItemTable* table_of(int32_t item_id) {
    Item* i = item_array.get(item_id);
    return i ? i->as_table_base() : nullptr;
}

int16_t storey_of(int16_t floor_id) {
    const Floor* f = floor_array.get(floor_id);
    return f ? f->storey : 0;
}

// The last-listed staircase of the floor, null without one.
const Item* staircase_of(const Floor& floor) {
    for (int n = floor.get_item_count(); n >= 1; --n)
        if (const Item* item = item_array.get(floor.get_item(n)); item && item->item_class == stairs_class)
            return item;
    return nullptr;
}

bool waits_for_captain(const UnitCustomer& c) {
    return c.task.task_id == unit_task::customer_have_meal &&
           (c.task.task_step == UnitCustomer::step_wait_order ||
            c.task.task_step == UnitCustomer::step_wait_bill) &&
           c.is_waiting_order();
}

// The byte angle from one unit towards another.
uint8_t bearing(const Unit& from, const Unit& to) {
    const float b = std::atan2(to.pos_x - from.pos_x, from.pos_y - to.pos_y);
    return uint8_t(int(std::lround(b * 128 / 3.14159265f)) & 0xFF);
}

}  // namespace

UnitCaptain::~UnitCaptain() {
    release_customer();
}

void UnitCaptain::pack_captain(uint8_t out[block_size]) const {
    le::put_u16(out, uint16_t(assigned_storey));
}

void UnitCaptain::unpack_captain(const uint8_t in[block_size]) {
    assigned_storey = le::get_i16(in);
}

UnitCustomer* UnitCaptain::find_customer() const {
    const Firm* firm = get_firm();
    const Floor* own = get_floor();
    if (!firm || !own) return nullptr;
    UnitCustomer* best = nullptr;
    int best_score = 0;
    for (int n = firm->get_staff_count(); n >= 1; --n) {
        Unit* u = firm->get_staff(n);
        UnitCustomer* c = u ? u->as_customer() : nullptr;
        if (!c || !waits_for_captain(*c)) continue;
        const ItemTable* table = table_of(c->table_item_id);
        const Floor* floor = floor_array.get(c->floor_id);
        if (!table || table->attendant != 0 || !floor) continue;
        if (assigned_storey && floor->storey != assigned_storey) continue;
        const int storeys = std::abs(floor->storey - own->storey);
        int x = get_loc_x(), y = get_loc_y();
        if (const Item* stairs = storeys ? staircase_of(*floor) : nullptr) x = stairs->x1, y = stairs->y1;
        const int score = -(std::abs(c->get_loc_x() - x) + std::abs(c->get_loc_y() - y)) - 256 * storeys;
        if (!best || score > best_score) best = c, best_score = score;
    }
    return best;
}

void UnitCaptain::release_customer() {
    if (ItemTable* table = table_of(work_item_id); table && table->attendant == unit_number)
        table->attendant = 0;
    partner_unit_id = 0;
    work_item_id = 0;
}

struct CaptainSteps {
    static UnitCaptain& self(Unit& u) { return *u.as_captain(); }

    static void take_enter(Unit& u) {
        u.task.task_step = step_choose;
        u.task.task_byte = 0;
    }

    static void take_leave(Unit& u) { self(u).release_customer(); }

    static void to_choose(UnitCaptain& c) {
        c.release_customer();
        c.task.task_step = step_choose;
        c.task.task_byte = 0;
    }

    static UnitCustomer* partner(const UnitCaptain& c) {
        Unit* u = unit_array.get(c.partner_unit_id);
        return u ? u->as_customer() : nullptr;
    }

    static void take_process(Unit& u) {
        UnitCaptain& c = self(u);
        const Firm* firm = c.get_firm();
        // A captain a script leads takes no customers meanwhile.
        if (!firm || c.is_script_controlled()) return;
        switch (c.task.task_step) {
            case step_choose:
                choose(c, *firm);
                break;
            case step_go:
                go_to_table(c);
                break;
            case step_attend:
                attend(c);
                break;
            default:
                break;
        }
    }

    static void choose(UnitCaptain& c, const Firm& firm) {
        if (c.assigned_storey > firm.get_floor_count()) c.assigned_storey = 0;
        if (c.assigned_storey && storey_of(c.floor_id) != c.assigned_storey) {
            c.start_subtask(unit_task::captain_go_floor, c.assigned_storey);
            return;
        }
        UnitCustomer* customer = c.find_customer();
        if (!customer) {
            if (c.control_flags & Unit::flag_in_way) c.walk_to_free_spot(0);
            return;
        }
        c.partner_unit_id = int16_t(customer->unit_number);
        c.work_item_id = customer->table_item_id;
        table_of(c.work_item_id)->attendant = int16_t(c.unit_number);
        c.task.task_step = step_go;
        c.task.task_byte = 0;
    }

    static void go_to_table(UnitCaptain& c) {
        Item* table = item_array.get(c.work_item_id);
        const UnitCustomer* customer = partner(c);
        if (!table || !customer) {
            to_choose(c);
            return;
        }
        if (table->floor_id != c.floor_id) {
            c.start_subtask(unit_task::captain_go_floor, storey_of(table->floor_id));
            return;
        }
        ItemPlacement p;
        table->fill_placement(&p);
        int16_t x = 0, y = 0;
        uint8_t dir = 0;
        const Floor* floor = c.get_floor();
        if (!p.get_use_point(1, 2, 2, &x, &y, &dir) &&
            !(floor && floor->get_best_passable_floor_location(customer->get_loc_x(), customer->get_loc_y(),
                                                               x, y, -1, 3, 0))) {
            to_choose(c);
            return;
        }
        if (x == c.get_loc_x() && y == c.get_loc_y()) {
            arrive(c);
            return;
        }
        if (!c.move_to(UnitDestination(ORDER_MOVE, 0, x, y, 1))) c.notify_task(0);
    }

    static void arrive(UnitCaptain& c) {
        c.task.task_step = step_attend;
        c.action_clock = game_clock.get_minute_stamp();
    }

    static void attend(UnitCaptain& c) {
        UnitCustomer* customer = partner(c);
        const bool ordering = customer && customer->task.task_step == UnitCustomer::step_wait_order;
        const bool paying = customer && customer->task.task_step == UnitCustomer::step_wait_bill;
        if (!customer || customer->task.task_id != unit_task::customer_have_meal || !(ordering || paying)) {
            to_choose(c);
            return;
        }
        const int16_t me = int16_t(c.unit_number);
        if (ordering ? customer->begin_order(me) : customer->begin_payment(me)) {
            const int32_t order = ordering ? ORDER_TAKE_ORDER : ORDER_TAKE_BILL;
            const UnitDestination d(order, c.work_item_id, c.get_loc_x(), c.get_loc_y(),
                                    bearing(c, *customer));
            if (!c.move_to(d)) to_choose(c);
            return;
        }
        if (game_clock.get_minute_stamp() - c.action_clock > attend_wait) to_choose(c);
    }

    static void take_notify(Unit& u, int16_t result) {
        UnitCaptain& c = self(u);
        switch (c.task.task_step) {
            case step_go:
                if (result) {
                    arrive(c);
                } else if (++c.task.task_byte >= walk_tries) {
                    to_choose(c);
                }
                break;
            case step_attend:
                to_choose(c);
                break;
            default:
                break;
        }
    }

    static void go_floor_enter(Unit& u) { u.task.task_step = step_go_floor; }
    static void go_floor_process(Unit& u) { u.process_go_floor(step_go_floor); }
    static void go_floor_notify(Unit& u, int16_t result) { u.notify_go_floor(step_go_floor, result); }
};

namespace {

constexpr TaskHandlers rows[] = {
    {unit_task::captain_take_order, CaptainSteps::take_enter, CaptainSteps::take_process,
     CaptainSteps::take_notify, CaptainSteps::take_leave},
    {unit_task::captain_go_floor, CaptainSteps::go_floor_enter, CaptainSteps::go_floor_process,
     CaptainSteps::go_floor_notify, nullptr},
};
constexpr TaskTable table{unit_task::captain_take_order, 2, rows};

}  // namespace

const TaskTable* UnitCaptain::task_table() const {
    return &table;
}

void UnitCaptain::select_default_task() {
    if (task.task_id == 0) start_task(unit_task::captain_take_order, 0);
}

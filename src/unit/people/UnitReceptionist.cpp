// The receptionist's desk search and its two tasks: greeting at a desk
// (18) and changing storey (19).
#include "unit/people/UnitReceptionist.h"

#include <cstdlib>
#include <vector>

#include "engine/model/Actor.h"
#include "engine/model/AnimDef.h"
#include "firm/Firm.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemPlacement.h"
#include "unit/UnitArray.h"
#include "unit/UnitOrders.h"
#include "unit/UnitTaskTable.h"
#include "unit/opinions/OpinionArray.h"
#include "unit/people/UnitCustomer.h"

namespace {

constexpr int16_t desk_class = 13;
constexpr int32_t order_greeting = 49, order_greeted = 50, action_greeting = 195;
constexpr int owner_unit = 6;
// Outcomes in the task parameter.
constexpr int16_t desk_other_storey = 1, desk_walking = 2, greeting_started = 13, nobody_to_greet = 14,
                  desk_nobody_waiting = 22, no_desk = 23;
// A customer waiting at the desk is at this step of its task.
constexpr int32_t customer_waiting_step = 5;

bool slot_taken(const Item& desk, int slot) {
    return desk.users[slot - 1] != 0;
}

}  // namespace

// The task handlers, with the receptionist's private greeting length.
struct ReceptionSteps {
    static UnitReceptionist& self(Unit& u) { return *u.as_receptionist(); }

    static void greeting_enter(Unit& u) { u.task.task_step = 75; }

    static void greeting_leave(Unit& u) { self(u).release_work_item(); }

    static void take_desk(UnitReceptionist& r) {
        int point = 0;
        if (Item* desk = r.find_desk(point)) {
            r.work_item_id = desk->id;
            desk->add_user(int16_t(r.unit_number), UnitReceptionist::receptionist_slot);
            r.notify_task(1);
            return;
        }
        r.task.task_param = point == -1 ? desk_nobody_waiting : no_desk;
        r.notify_task(0);
    }

    static void go_to_desk(UnitReceptionist& r) {
        Item* desk = item_array.get(r.work_item_id);
        if (!desk) {
            r.notify_task(0);
            return;
        }
        if (desk->floor_id != r.floor_id) {
            const Floor* floor = floor_array.get(desk->floor_id);
            r.task.task_param = desk_other_storey;
            r.start_subtask(unit_task::recept_go_floor, floor ? floor->storey : 0);
            return;
        }
        ItemPlacement p;
        desk->fill_placement(&p);
        int16_t x = 0, y = 0;
        uint8_t dir = 0;
        const int slot = desk->find_user_slot(int16_t(r.unit_number));
        if (!slot || !p.get_use_point(slot, 2, 2, &x, &y, &dir)) {
            r.notify_task(0);
            return;
        }
        r.task.task_param = desk_walking;
        r.wanted_facing = uint8_t((dir & 7) * Unit::turn_step);
        if (r.move_to(UnitDestination(ORDER_MOVE, 0, x, y, 1)) == 0) r.notify_task(0);
    }

    static void set_greeting_length(UnitReceptionist& r) {
        if (UnitReceptionist::greeting_length) return;
        Actor* body = r.get_body_actor();
        AnimDef* anim = body ? body->get_anim() : nullptr;
        if (!anim) return;
        int first = 0, count = 0;
        anim->find_action(&first, &count, action_greeting, owner_unit, body);
        if (const AnimClip* clip = count ? anim->get_animation(first) : nullptr)
            UnitReceptionist::greeting_length = int16_t(clip->get_length());
    }

    static void greet(UnitReceptionist& r) {
        Item* desk = item_array.get(r.work_item_id);
        const int slot = desk ? desk->find_user_slot(int16_t(r.unit_number)) : 0;
        Unit* customer = slot > 1 ? unit_array.get(desk->users[slot - 2]) : nullptr;
        if (!customer || !customer->as_customer()) {
            r.task.task_param = nobody_to_greet;
            r.notify_task(0);
            return;
        }
        if (customer->task.task_step != customer_waiting_step) return;
        r.partner_unit_id = int16_t(customer->unit_number);
        set_greeting_length(r);
        r.task.task_param = greeting_started;
        r.move_to(UnitDestination(order_greeting, desk->id, desk->x1, desk->y1, 0));
        customer->move_to(
            UnitDestination(order_greeted, desk->id, desk->x1, desk->y1, UnitReceptionist::greeting_length));
    }

    static void greeting_process(Unit& u) {
        UnitReceptionist& r = self(u);
        switch (u.task.task_step) {
            case 76:
                take_desk(r);
                break;
            case 77:
                go_to_desk(r);
                break;
            case 78:
                greet(r);
                break;
            case 79:
                if (!r.walk_to_free_spot(0)) r.notify_task(0);
                break;
            case 80:
                r.release_work_item();
                r.notify_task(1);
                break;
            default:
                r.notify_task(1);
                break;
        }
    }

    static void greeting_notify(Unit& u, int16_t result) {
        UnitReceptionist& r = self(u);
        int32_t& step = u.task.task_step;
        const int16_t param = u.task.task_param;
        switch (step) {
            case 75:
                if (result) step = 76;
                break;
            case 76:
                step = result ? 77 : param == desk_nobody_waiting ? 80 : 79;
                break;
            case 77:
                if (!result)
                    step = 79;
                else if (param != desk_other_storey)
                    step = 78;
                break;
            case 78:
                if (result) {
                    if (unit_array.get(r.partner_unit_id)) {
                        opinion_array.update(r.partner_unit_id, '!', int16_t(r.unit_number));
                    }
                    r.partner_unit_id = 0;
                    step = 80;
                } else {
                    step = param == greeting_started ? 79 : 80;
                }
                break;
            case 79:
                step = 80;
                break;
            case 80:
                if (result) r.finish_subtask(1);
                break;
            default:
                break;
        }
    }

    static void go_floor_enter(Unit& u) { u.task.task_step = 81; }
    static void go_floor_process(Unit& u) { self(u).process_go_floor(81); }
    static void go_floor_notify(Unit& u, int16_t result) { self(u).notify_go_floor(81, result); }
};

namespace {

constexpr TaskHandlers rows[] = {
    {unit_task::recept_greeting, ReceptionSteps::greeting_enter, ReceptionSteps::greeting_process,
     ReceptionSteps::greeting_notify, ReceptionSteps::greeting_leave},
    {unit_task::recept_go_floor, ReceptionSteps::go_floor_enter, ReceptionSteps::go_floor_process,
     ReceptionSteps::go_floor_notify, nullptr},
};
constexpr TaskTable table{unit_task::recept_greeting, 2, rows};

}  // namespace

const TaskTable* UnitReceptionist::task_table() const {
    return &table;
}

Item* UnitReceptionist::find_desk(int& use_point) const {
    use_point = 0;
    const Firm* firm = get_firm();
    const Floor* own = get_floor();
    if (!firm || !own) return nullptr;
    std::vector<Item*> all, here;
    for (int f = 1; f <= firm->get_floor_count(); ++f) {
        const Floor* floor = firm->get_floor(f);
        if (!floor) continue;
        for (int n = floor->get_item_count(); n >= 1; --n) {
            Item* item = item_array.get(floor->get_item(n));
            if (!item || item->item_class != desk_class || (item->flags & Item::flag_closed)) continue;
            all.push_back(item);
            if (item->floor_id == floor_id) here.push_back(item);
        }
    }
    // -(cells to the staircase of the desk's storey, or to this unit on the
    // same storey) - 256 per storey between.
    const auto score = [&](const Item& desk) {
        const Floor* floor = floor_array.get(desk.floor_id);
        const int storeys = floor ? std::abs(floor->storey - own->storey) : 0;
        int x = get_loc_x(), y = get_loc_y();
        if (const Item* stairs = storeys && floor ? staircase_of(*floor) : nullptr)
            x = stairs->x1, y = stairs->y1;
        return -(std::abs(desk.x1 - x) + std::abs(desk.y1 - y)) - 256 * storeys;
    };
    const auto best_of = [&](bool waiting_only) -> Item* {
        Item* best = nullptr;
        int best_score = 0;
        for (Item* desk : all) {
            if (slot_taken(*desk, receptionist_slot) || (waiting_only && !slot_taken(*desk, customer_slot)))
                continue;
            const int s = score(*desk);
            if (!best || s > best_score) best = desk, best_score = s;
        }
        return best;
    };
    int receptionists = 0;
    for (int n = 1; n <= firm->get_staff_count(); ++n)
        if (Unit* u = firm->get_staff(n); u && u->as_receptionist()) ++receptionists;
    if (receptionists < int(all.size()))
        if (Item* desk = best_of(true)) {
            use_point = 1;
            return desk;
        }
    for (Item* desk : here) {
        if (slot_taken(*desk, receptionist_slot)) continue;
        ItemPlacement p;
        desk->fill_placement(&p);
        int16_t x = 0, y = 0;
        uint8_t dir = 0;
        if (!p.get_use_point(receptionist_slot, 2, 2, &x, &y, &dir) || x != get_loc_x() || y != get_loc_y())
            continue;
        if (slot_taken(*desk, customer_slot)) {
            use_point = 1;
            return desk;
        }
        use_point = -1;
        return nullptr;
    }
    if (Item* desk = best_of(false)) {
        use_point = 1;
        return desk;
    }
    return nullptr;
}

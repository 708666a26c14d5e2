// The kitchen porter's block, its wash formulas and delivery search, and
// its four tasks: the main task choosing the work (14), washing (15),
// carrying a dish to the food lift (16) and changing storey (17).
#include "unit/people/UnitKitchenPorter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/food/FoodOrder.h"
#include "firm/food/FoodOrderArray.h"
#include "game/tables/StaffConstants.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/goods/FoodLift.h"
#include "interior/goods/FoodLiftArray.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemKinds.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "platform/system/ByteOrder.h"
#include "system/Sys.h"
#include "unit/UnitOrders.h"
#include "unit/UnitTaskTable.h"
#include "unit/people/UnitServer.h"

namespace {

constexpr int16_t room_kitchen = 1, type_machine = 8, type_counter = 14, type_sink = 16;
constexpr int32_t order_take_food = 36, order_put_into_lift = 52, order_machine_wash = 44;
// Step outcomes in the task parameter.
constexpr int16_t wash_no_spot = 0, wash_other_storey = 1, wash_washing = 2, wash_no_dishes = 3;
constexpr int16_t deliver_none = 0, deliver_storey_or_lift = 1, deliver_counter = 2, deliver_no_counter = 3;

constexpr int at(int unit_offset) {
    return unit_offset - UnitKitchenPorter::block_at;
}

UnitKitchenPorter& porter(Unit& u) {
    return *u.as_kitchen_porter();
}

bool blocked(const Unit& u) {
    return (u.control_flags & Unit::flag_in_way) != 0;
}

// The remembered id when it is among the candidates, else one of them with
// equal chance (and the remembered one is forgotten); 0 for none.
int32_t choose(const std::vector<int32_t>& candidates, int32_t& last) {
    if (candidates.empty()) return 0;
    if (std::find(candidates.begin(), candidates.end(), last) != candidates.end()) return last;
    last = 0;
    return candidates[size_t(misc.random(int(candidates.size())))];
}

void give_back_dishes(UnitKitchenPorter& p) {
    if (Firm* firm = p.get_firm(); firm && p.dishes_taken) firm->change_dirty_dish_count(p.dishes_taken);
    p.dishes_taken = 0;
}

bool idle_walk(UnitKitchenPorter& p) {
    return p.walk_to_free_spot(p.get_work_room());
}

void end_with(Unit& u, int16_t result) {
    u.finish_subtask(int8_t(result ? 1 : 0));
}

// --- Task 14: the choice of work ---

void main_enter(Unit& u) {
    u.task.task_step = 60;
}

void main_process(Unit& u) {
    switch (u.task.task_step) {
        case 61:
            porter(u).start_subtask(unit_task::porter_deliver_food, 0);
            break;
        case 62:
            porter(u).start_subtask(unit_task::porter_wash_dish, 0);
            break;
        default:
            u.notify_task(1);
            break;
    }
}

void main_notify(Unit& u, int16_t result) {
    UnitKitchenPorter& p = porter(u);
    int32_t& step = u.task.task_step;
    if (step == 63) {
        end_with(u, result);
        return;
    }
    if (step != 60 || !result) {
        step = 63;
        return;
    }
    switch (p.get_work_mode()) {
        case UnitKitchenPorter::mode_wash:
            step = 62;
            break;
        case UnitKitchenPorter::mode_deliver:
            step = 61;
            break;
        case UnitKitchenPorter::mode_any: {
            const Firm* firm = p.get_firm();
            const bool dishes = firm && firm->get_dirty_dish_count() > 0;
            const bool order = p.find_delivery_order() != nullptr;
            if (order && dishes)
                step = misc.random(2) ? 61 : 62;
            else if (order || dishes)
                step = order ? 61 : 62;
            else
                step = 63;
            break;
        }
        default:
            break;
    }
}

// --- Task 15: washing ---

void wash_enter(Unit& u) {
    u.task.task_step = 64;
}

void wash_leave(Unit& u) {
    UnitKitchenPorter& p = porter(u);
    p.release_work_item();
    p.drop_carried_items(10, 1);
    give_back_dishes(p);
}

// The free wash spots of the restaurant's kitchens, best priority first
// found, and the chosen one; 0 for none.
int32_t find_wash_spot(UnitKitchenPorter& p, const Firm& firm) {
    std::vector<int32_t> best;
    int best_priority = -1;
    for (int f = firm.get_floor_count(); f >= 1 && best_priority <= 0; --f) {
        const Floor* floor = firm.get_floor(f);
        if (!floor) continue;
        for (int r = floor->get_room_count(); r >= 1 && best_priority <= 1; --r) {
            const Room* room = floor->get_room(r);
            if (!room || room->kind != room_kitchen) continue;
            for (int n = room->items.size(); n >= 1; --n) {
                Item* item = item_array.get(room->get_item(n));
                if (!item || (item->item_type != type_sink && item->item_type != type_machine) ||
                    item->is_in_use())
                    continue;
                const int priority = p.last_wash_spot == 0 && item->item_type == type_machine ? 3
                                     : item->room_id == p.room_id                             ? 2
                                     : item->floor_id == p.floor_id                           ? 1
                                                                                              : 0;
                if (priority > best_priority) {
                    best.clear();
                    best_priority = priority;
                }
                if (priority == best_priority) best.push_back(item->id);
            }
        }
    }
    return choose(best, p.last_wash_spot);
}

void go_wash(UnitKitchenPorter& p) {
    Firm* firm = p.get_firm();
    const int32_t spot = firm ? find_wash_spot(p, *firm) : 0;
    Item* item = item_array.get(spot);
    if (!firm || firm->get_dirty_dish_count() <= 0) {
        p.task.task_param = wash_no_dishes;
        p.notify_task(0);
        return;
    }
    if (!item) {
        p.task.task_param = wash_no_spot;
        p.notify_task(0);
        return;
    }
    if (item->floor_id != p.floor_id) {
        p.task.task_param = wash_other_storey;
        p.start_subtask(unit_task::porter_go_floor, UnitStaff::storey_of_floor(item->floor_id));
        return;
    }
    const bool machine = item->item_type == type_machine;
    p.work_item_id = spot;
    p.last_wash_spot = spot;
    item->add_user(int16_t(p.unit_number));
    const int16_t loops = p.wash_loop_count(machine);
    p.dishes_taken = std::clamp<int16_t>(p.wash_dish_count(machine), 0, firm->get_dirty_dish_count());
    firm->change_dirty_dish_count(int16_t(-p.dishes_taken));
    p.task.task_param = wash_washing;
    const int32_t order = machine ? order_machine_wash : ORDER_WASH_DISH;
    // A refused walk fails at once, so the dishes go back.
    if (p.move_to(UnitDestination(order, spot, item->x1, item->y1, loops)) == 0) p.notify_task(0);
}

void wash_process(Unit& u) {
    UnitKitchenPorter& p = porter(u);
    switch (u.task.task_step) {
        case 64: {
            const Firm* firm = p.get_firm();
            p.notify_task(firm && firm->get_dirty_dish_count() > 0);
            break;
        }
        case 65:
            go_wash(p);
            break;
        case 66:
            if (!idle_walk(p)) p.notify_task(0);
            break;
        case 67:
            p.release_work_item();
            p.notify_task(1);
            break;
        default:
            break;
    }
}

void wash_notify(Unit& u, int16_t result) {
    UnitKitchenPorter& p = porter(u);
    int32_t& step = u.task.task_step;
    const int16_t param = u.task.task_param;
    switch (step) {
        case 64:
            step = result ? 65 : blocked(u) ? 66 : 67;
            break;
        case 65:
            if (result) {
                if (param != wash_other_storey) step = 67;
                break;
            }
            if (param == wash_no_dishes) {
                step = blocked(u) ? 66 : 67;
                break;
            }
            p.last_wash_spot = 0;
            if (param == wash_washing) give_back_dishes(p);
            step = 66;
            break;
        case 66:
            step = 67;
            break;
        case 67:
            if (result) end_with(u, 1);
            break;
        default:
            break;
    }
}

// --- Task 16: carrying a dish to the food lift ---

void deliver_enter(Unit& u) {
    u.task.task_step = 68;
}

void deliver_leave(Unit& u) {
    UnitKitchenPorter& p = porter(u);
    p.release_work_item();
    if (FoodOrder* order = p.get_current_order(true)) order->set_porter(0);
    p.order_id = 0;
    p.drop_carried_items(10, 1);
}

void fetch_dish(UnitKitchenPorter& p) {
    p.task.task_param = deliver_none;
    FoodOrder* order = p.find_delivery_order();
    const Room* kitchen = order ? room_array.get(order->get_kitchen_room()) : nullptr;
    if (!kitchen) {
        p.notify_task(0);
        return;
    }
    if (kitchen->floor_id != p.floor_id) {
        p.task.task_param = deliver_storey_or_lift;
        p.start_subtask(unit_task::porter_go_floor, UnitStaff::storey_of_floor(kitchen->floor_id));
        return;
    }
    std::vector<int32_t> counters;
    bool lift = false;
    for (int n = kitchen->items.size(); n >= 1; --n) {
        Item* item = item_array.get(kitchen->get_item(n));
        if (!item) continue;
        if (item->as_food_lift()) lift = true;
        if (item->item_type == type_counter && !item->is_in_use()) counters.push_back(item->id);
    }
    Item* counter = lift ? item_array.get(choose(counters, p.last_counter)) : nullptr;
    if (!counter) {
        p.task.task_param = deliver_no_counter;
        p.notify_task(0);
        return;
    }
    p.work_item_id = counter->id;
    p.last_counter = counter->id;
    counter->add_user(int16_t(p.unit_number));
    p.order_id = order->get_number();
    p.order_stamp = order->get_stamp();
    order->set_state(FoodOrder::picked_up);
    order->set_porter(int16_t(p.unit_number));
    p.task.task_param = deliver_counter;
    if (p.move_to(UnitDestination(order_take_food, counter->id, counter->x1, counter->y1, 0)) == 0)
        p.notify_task(0);
}

// The lift item on the porter's floor: the order's lift's, else one of a
// lift of the restaurant with room for another order.
int32_t find_lift_item(UnitKitchenPorter& p, const FoodOrder& order) {
    if (const FoodLift* lift = food_lift_array.get(order.get_food_lift()))
        return lift->get_item_on_floor(p.floor_id);
    const Floor* floor = p.get_floor();
    const Firm* firm = p.get_firm();
    std::vector<int32_t> candidates;
    if (const FoodLift* lift = firm ? food_lift_array.get(firm->get_food_lift_id()) : nullptr;
        lift && floor && lift->firm_id == floor->occupier_id &&
        lift->count_orders() < FoodLift::get_max_order())
        if (const int32_t item = lift->get_item_on_floor(p.floor_id)) candidates.push_back(item);
    return choose(candidates, p.last_lift_item);
}

void go_to_lift(UnitKitchenPorter& p) {
    FoodOrder* order = p.get_current_order(true);
    Item* target = order ? item_array.get(find_lift_item(p, *order)) : nullptr;
    const ItemFoodLift* lift_item = target ? target->as_food_lift() : nullptr;
    if (!target || !lift_item) {
        p.task.task_param = deliver_none;
        p.notify_task(0);
        return;
    }
    order->set_food_lift(lift_item->lift_id);
    p.last_lift_item = target->id;
    p.task.task_param = deliver_storey_or_lift;
    if (p.move_to(UnitDestination(order_put_into_lift, target->id, target->x1, target->y1, 0)) == 0)
        p.notify_task(0);
}

void deliver_process(Unit& u) {
    UnitKitchenPorter& p = porter(u);
    switch (u.task.task_step) {
        case 69:
            fetch_dish(p);
            break;
        case 70:
            go_to_lift(p);
            break;
        case 71:
            if (!idle_walk(p)) p.notify_task(0);
            break;
        case 72:
            deliver_leave(u);
            p.notify_task(1);
            break;
        default:
            p.notify_task(1);
            break;
    }
}

void deliver_notify(Unit& u, int16_t result) {
    UnitKitchenPorter& p = porter(u);
    int32_t& step = u.task.task_step;
    const int16_t param = u.task.task_param;
    uint8_t& retry = u.task.task_byte;
    if (result) retry = 0;
    switch (step) {
        case 68:
            if (result) step = 69;
            break;
        case 69:
            if (result) {
                if (param == deliver_storey_or_lift) break;
                p.release_work_item();
                step = 70;
            } else if (param == deliver_none) {
                step = blocked(u) ? 71 : 72;
            } else {
                if (param != deliver_no_counter) p.last_counter = 0;
                step = 71;
            }
            break;
        case 70:
            if (result) {
                step = 72;
            } else if (param == deliver_none) {
                step = 71;
            } else if (++retry >= 3) {
                p.last_lift_item = 0;
                if (FoodOrder* order = p.get_current_order(false)) order->set_food_lift(0);
                retry = 0;
                step = 71;
            }
            break;
        case 71:
            step = 72;
            break;
        case 72:
            end_with(u, result);
            break;
        default:
            break;
    }
}

// --- Task 17: changing storey ---

void go_floor_enter(Unit& u) {
    u.task.task_step = 73;
}

void go_floor_process(Unit& u) {
    porter(u).process_go_floor(73);
}

void go_floor_notify(Unit& u, int16_t result) {
    porter(u).notify_go_floor(73, result);
}

constexpr TaskHandlers rows[] = {
    {unit_task::porter_main, main_enter, main_process, main_notify, nullptr},
    {unit_task::porter_wash_dish, wash_enter, wash_process, wash_notify, wash_leave},
    {unit_task::porter_deliver_food, deliver_enter, deliver_process, deliver_notify, deliver_leave},
    {unit_task::porter_go_floor, go_floor_enter, go_floor_process, go_floor_notify, nullptr},
};
constexpr TaskTable table{unit_task::porter_main, 4, rows};

}  // namespace

const TaskTable* UnitKitchenPorter::task_table() const {
    return &table;
}

void UnitKitchenPorter::pack_porter(uint8_t out[block_size]) const {
    le::put_f32(out + at(order_stamp_at), order_stamp);
    le::put_u16(out + at(order_id_at), uint16_t(order_id));
    le::put_u16(out + at(dishes_taken_at), uint16_t(dishes_taken));
    le::put_u32(out + at(last_wash_spot_at), uint32_t(last_wash_spot));
    le::put_u32(out + at(last_counter_at), uint32_t(last_counter));
    le::put_u32(out + at(last_lift_item_at), uint32_t(last_lift_item));
    out[at(work_mode_at)] = work_mode;
    le::put_u32(out + at(work_mode_time_at), work_mode_time);
}

void UnitKitchenPorter::unpack_porter(const uint8_t in[block_size]) {
    order_stamp = le::get_f32(in + at(order_stamp_at));
    order_id = le::get_i16(in + at(order_id_at));
    dishes_taken = le::get_i16(in + at(dishes_taken_at));
    last_wash_spot = le::get_i32(in + at(last_wash_spot_at));
    last_counter = le::get_i32(in + at(last_counter_at));
    last_lift_item = le::get_i32(in + at(last_lift_item_at));
    work_mode = in[at(work_mode_at)];
    work_mode_time = le::get_u32(in + at(work_mode_time_at));
}

void UnitKitchenPorter::set_work_mode(uint8_t mode) {
    if (mode == work_mode) return;
    work_mode = mode;
    work_mode_time = sys.game_time;
}

FoodOrder* UnitKitchenPorter::find_delivery_order() const {
    const Firm* firm = get_firm();
    if (!firm) return nullptr;
    for (int n = 1; n <= firm->get_food_order_count(); ++n) {
        FoodOrder* o = firm->get_food_order(n);
        if (!o || o->get_served_flag() ||
            (o->get_state() != FoodOrder::ready && o->get_state() != FoodOrder::picked_up) ||
            o->get_small_counter() > 1 || o->get_waiter() ||
            (o->get_porter() && o->get_porter() != unit_number) || o->get_food_lift())
            continue;
        const Room* kitchen = room_array.get(o->get_kitchen_room());
        const Item* table = item_array.get(o->get_table());
        if (!kitchen || o->check() != 0 || !table || table->floor_id == kitchen->floor_id) continue;
        return o;
    }
    return nullptr;
}

FoodOrder* UnitKitchenPorter::get_current_order(bool check) const {
    FoodOrder* o = order_id ? food_order_array.get(order_id) : nullptr;
    if (!o || o->get_stamp() != order_stamp) return nullptr;
    return check && o->check() != 0 ? nullptr : o;
}

void UnitKitchenPorter::take_order_dish(const FoodOrder* order) {
    hold_dish_on_tray(*this, order);
}

namespace {

// x ^ P x F + T in double, F + T for x = 0 with P <= 0; truncated, and
// held to the int16 range (not a number: 0).
int16_t wash_formula(float x, const float* pft) {
    const double p = pft[0], f = pft[1], t = pft[2];
    const double v = x == 0 && p <= 0 ? f + t : std::pow(double(x), p) * f + t;
    if (!(v == v)) return 0;
    return int16_t(std::clamp(std::trunc(v), -32768.0, 32767.0));
}

}  // namespace

int16_t UnitKitchenPorter::wash_loop_count(bool machine) const {
    return wash_formula(get_skill(), &porter_values[machine ? 0 : 3]);
}

int16_t UnitKitchenPorter::wash_dish_count(bool machine) const {
    return wash_formula(get_skill(), &porter_values[machine ? 6 : 9]);
}

// The task layer of a unit, its per-frame driver and script control.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "firm/Firm.h"
#include "game/calendar/GameClock.h"
#include "game/characters/ModelRes.h"
#include "interior/Floor.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemPlacement.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitOrders.h"

namespace {

constexpr float head_turn_per_ms = 0.0007853982f;  // 45 degrees a second

}  // namespace

// --- Tasks ---

const TaskHandlers* Unit::current_task_row() const {
    const TaskTable* table = task_table();
    return table ? table->find(task.task_id) : nullptr;
}

int Unit::start_task(int32_t task_id, int16_t param) {
    interrupt_action(0);
    task = UnitTask{};
    task.task_id = task_id;
    task.task_param = param;
    task.task_start_time = sys.now;
    enter_task();
    return 1;
}

void Unit::set_task(int32_t task_id) {
    task.task_id = task_id;
    task.task_start_time = sys.now;
}

void Unit::push_task(uint8_t tag) {
    if (is_task_stack_full()) return;
    task_stack[task_stack_depth++] = task;
    task = UnitTask{};
    task_push_tag = tag;
}

void Unit::start_subtask(int32_t task_id, int16_t param) {
    push_task(0);
    start_task(task_id, param);
}

bool Unit::walk_to_free_spot(int16_t room) {
    const Floor* floor = get_floor();
    const Room* r = room_array.get(room);
    int16_t x = 0, y = 0;
    if (!floor || !floor->find_random_free_spot(x, y, r && r->floor_id == floor_id ? room : -1)) return false;
    return move_to(UnitDestination(ORDER_MOVE, 0, x, y, 0)) != 0;
}

void Unit::release_work_item() {
    if (Item* item = item_array.get(work_item_id)) item->remove_user(int16_t(unit_number));
    work_item_id = 0;
}

void Unit::pop_task() {
    if (task_stack_depth <= 0) return;
    task = task_stack[--task_stack_depth];
}

void Unit::finish_subtask(int8_t result) {
    previous_task = task;
    if (!is_script_controlled() && task_stack_depth > 0) {
        pop_task();
        notify_task(result);
    } else {
        task.task_id = 0;
    }
}

void Unit::unwind_tasks() {
    if (task.task_id) end_task();
    while (task_stack_depth > 0) {
        pop_task();
        if (task.task_id) end_task();
    }
    clear_used_items();
}

void Unit::process_go_floor(int32_t first) {
    if (task.task_step == first) {
        if (!(control_flags & flag_seated) || go_stand_up() == 0) notify_task(!(control_flags & flag_seated));
        return;
    }
    const Firm* firm = get_firm();
    const Floor* floor = get_floor();
    const int16_t target = task.task_param;
    if (!firm || !floor || target < 1 || target > firm->get_floor_count()) {
        notify_task(0);
        return;
    }
    if (floor->storey == target) {
        notify_task(1);
        return;
    }
    ItemPlacement stairs;
    const int32_t id = find_free_item_on_floor(14, 0, floor_id, stairs, true);
    const int32_t order = floor->storey >= target ? ORDER_USE_STAIR_DOWN : ORDER_USE_STAIR_UP;
    if (!id || move_to(UnitDestination(order, id, stairs.x1, stairs.y1, 0)) == 0) notify_task(0);
}

void Unit::notify_go_floor(int32_t first, int16_t result) {
    if (task.task_step == first) {
        if (result)
            task.task_step = first + 1;
        else
            finish_subtask(0);
        return;
    }
    // The retry counter is the task's own byte.
    const Floor* floor = get_floor();
    if (result) {
        if (floor && floor->storey == task.task_param)
            finish_subtask(1);
        else
            task.task_byte = 0;
    } else if (++task.task_byte >= 3) {
        finish_subtask(0);
    }
}

int Unit::interrupt_action(uint8_t force) {
    reset_look_rotation();
    const UnitDestination idle = idle_destination();
    int r = 2;
    if (task.task_id) {
        unwind_tasks();
        r = move_to(idle);
    }
    if (r == 2) return 2;
    if (!force) {
        skip_notify = 1;
        return r;
    }
    destination = idle;
    UnitAction rest;
    rest.id = control_flags & flag_seated ? 30 : 0;
    set_action(rest);
    return 2;
}

void Unit::enter_task() {
    if (const TaskHandlers* row = current_task_row(); row && row->enter) row->enter(*this);
}

void Unit::end_task() {
    if (!task_table()) return;
    if (const TaskHandlers* row = current_task_row(); row && row->leave) row->leave(*this);
    task.task_id = 0;
}

void Unit::process_task() {
    if (task_table() && may_process_task()) run_task_process();
}

void Unit::run_task_process() {
    if (task.task_id == 0) {
        pop_task();
        return;
    }
    if (const TaskHandlers* row = current_task_row(); row && row->process) row->process(*this);
}

void Unit::notify_task(int16_t result) {
    if (task.task_id == 0 || !task_table()) return;
    task.task_prev_step = task.task_step;
    if (const TaskHandlers* row = current_task_row(); row && row->notify) row->notify(*this, result);
}

void Unit::run_task_handler4() {
    if (const TaskHandlers* row = current_task_row(); row && row->handler4) row->handler4(*this);
}

void Unit::run_task_handler5() {
    if (const TaskHandlers* row = current_task_row(); row && row->handler5) row->handler5(*this);
}

// --- Each frame ---

void Unit::process_frame() {
    using Step = void (Unit::*)();
    static constexpr Step steps[] = {&Unit::refresh,      &Unit::update_mood,   &Unit::select_default_task,
                                     &Unit::process_task, &Unit::process_order, &Unit::process_morphs,
                                     &Unit::late_steps};
    for (const Step step : steps) {
        if (is_marked()) return;
        (this->*step)();
    }
}

void Unit::late_steps() {
    fade_carried_items();
    ease_head();
    process();
}

void Unit::refresh() {
    if (saved_anim_action_id != -1) {
        anim_action_id = saved_anim_action_id;
        saved_anim_action_id = -1;
    }
    if (saved_anim_first != -1) {
        anim_first = saved_anim_first;
        saved_anim_first = -1;
    }
    if (saved_anim_count != 255) {
        anim_count = saved_anim_count;
        saved_anim_count = 255;
    }
    update_floor_location();
    if ((action.id == 0 || action.id == 30) && has_pending_destination()) move_to(pending_destination);
    move_again = 0;
    // The story characters' and special chefs' own animations play on the
    // body actor, which the views make.
}

void Unit::replace_anim_action(int16_t a) {
    saved_anim_action_id = anim_action_id;
    saved_anim_first = anim_first;
    saved_anim_count = anim_count;
    anim_action_id = a;
    // The clip range of the action comes with the body's animation set.
}

void Unit::process() {
    if (!has_own_model() || look.unique_model > model_res.unique_count()) return;
    const UniqueModel* m = model_res.get_unique_model(look.unique_model);
    const int16_t shown = anim_action_id;
    if ((shown == 0 || shown == 16) && m->idle_action >= 0)
        replace_anim_action(m->idle_action);
    else if ((shown == 10 || shown == 18) && m->action3 >= 0)
        replace_anim_action(m->action3);
    else if ((shown == 28 || shown == 30) && m->heavy)
        replace_anim_action(29);
    else if (shown == 302 && m->heavy)
        replace_anim_action(303);
}

void Unit::fade_carried_items() {
    const float d = float(sys.frame_ms) * 0.255f * float(std::max<int>(1, sys.speed));
    for (const bool left : {true, false}) {
        CarriedSlot* group = get_group(left);
        float* rest = carried_fade_rest[left ? 0 : 1];
        for (int i = carried_slots - 1; i >= 0; --i) {
            CarriedSlot& s = group[i];
            Item* item = s.fade ? item_array.get(s.item_id) : nullptr;
            if (!item || (s.fade > 0 && item->fade == Item::fade_shown)) continue;
            // The byte takes whole steps; the fraction waits for the next frame.
            const float want = float(std::abs(s.fade)) * d / 10 + rest[i];
            const int step = int(want);
            rest[i] = want - float(step);
            if (s.fade > 0) {
                item->fade = uint8_t(std::min(255, item->fade + step));
                if (item->fade == Item::fade_shown) s.fade = 0;
            } else if (item->fade <= step) {
                item->fade = 0;
                release_carried_item(s.item_id, left, -10, 1);
            } else {
                item->fade = uint8_t(item->fade - step);
            }
        }
    }
}

void Unit::ease_head() {
    const float s = float(sys.frame_ms) * head_turn_per_ms;
    for (int i = 0; i < 3; ++i) {
        const float gap = head_target[i] - head_rot[i];
        head_rot[i] = std::fabs(gap) < s ? head_target[i] : head_rot[i] + std::copysign(s, gap);
    }
}

int Unit::step_meal() {
    const float m = float(int64_t(game_clock.get_minute_stamp()) - int64_t(action_clock));
    const float length = destination.extra;
    if (m > length && is_animation_done()) return 1;
    // The dish on the seat's table shows the stage (0 until 45 %, 1, then
    // 2 past 95 %) once the tables' attachments exist.
    if (m > 0.95f * length) destination.extra = 0;
    return 0;
}

// --- Script control ---

int Unit::go_to_for_script(const UnitDestination& dest) {
    if (is_task_stack_full()) return 0;
    script_saved_destination = destination;
    const int r = move_to(dest);
    if (r == 0) {
        destination = script_saved_destination;
        return 0;
    }
    push_task(0);
    control_flags |= flag_script_control;
    show_table_items(false);
    return r;
}

int Unit::release_from_script() {
    control_flags &= uint8_t(~flag_script_control);
    if (task.task_id) end_task();
    pop_task();
    int r = move_to(script_saved_destination);
    if (r == 1 && !has_pending_destination()) skip_notify = 1;
    if (as_customer()) r = show_table_items(true);
    return r;
}

int Unit::show_table_items(bool) {
    // The table-top items around a script-led customer's table are hidden
    // and shown on their actors, which the views make.
    return 0;
}

int Unit::is_free_for_script() {
    if (is_task_stack_full() || is_script_controlled()) return 0;
    return check_interrupt(idle_destination().order, true);
}

void Unit::clear_used_items() {
    for (UsedItem& u : used_items) u = UsedItem{};
}

// The chef's two tasks: cooking (8), which takes the restaurant's orders one
// at a time, and preparing one order (9), a walk through its cooking steps
// at free stations of the kitchen.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodOrder.h"
#include "game/calendar/GameClock.h"
#include "game/tables/UnitConstants.h"
#include "game/world/BeverageRes.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemPlacement.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "unit/UnitOrders.h"
#include "unit/UnitTaskTable.h"
#include "unit/people/UnitChef.h"

namespace {

constexpr int32_t step_find = 24, step_go = 25, step_work = 26, step_finish = 27, step_done = 28;
// Task 8's parameter while task 9 runs on top of it.
constexpr int16_t preparing = 1;

// The methods that run for their working time and end with the next order.
bool is_timed_method(int16_t code) {
    return code == 27 || code == 29 || code == 31 || code == 33;
}

// The order's cooking steps: the dish's recipe steps or the drink's.
std::vector<RecipeStep> steps_of(const FoodOrder& order) {
    std::vector<RecipeStep> list;
    const RecipeStep* first = nullptr;
    int count = 0;
    if (order.get_dish()) {
        const int16_t r = order.get_recipe_record();
        if (r >= 1 && r <= recipe_res.get_recipe_count()) {
            first = recipe_res.get_recipe(r)->steps;
            count = RecipeRecord::step_count;
        }
    } else if (const int16_t b = order.get_beverage(); b >= 1 && b <= beverage_res.count()) {
        first = beverage_res.get(b)->steps;
        count = std::min<int>(beverage_res.get(b)->step_count, 5);
    }
    for (int i = 0; i < count; ++i)
        if (first[i].code) list.push_back(first[i]);
    return list;
}

}  // namespace

struct ChefSteps {
    static UnitChef& self(Unit& u) { return *u.as_chef(); }

    // --- Task 8 ---
    static void cook_enter(Unit& u) {
        u.task.task_step = step_find;
        u.task.task_param = 0;
    }

    static void cook_leave(Unit& u) { self(u).release_order(); }

    static void cook_process(Unit& u) {
        UnitChef& c = self(u);
        const Firm* firm = c.get_firm();
        if ((c.control_flags & Unit::flag_hidden_staff) || !firm || firm->is_closed()) return;
        const int16_t room = c.get_work_room();
        if (!room) return;
        if (c.room_id != room) {
            go_to_room(c, room);
            return;
        }
        // An order noted before (a load, an interrupted task) goes back.
        if (c.cooking_order) c.release_order();
        if (FoodOrder* order = c.find_order_to_cook()) {
            c.take_order(*order);
            c.task.task_param = preparing;
            c.start_subtask(unit_task::chef_prepare_food, 0);
            return;
        }
        if (c.control_flags & Unit::flag_in_way) c.walk_to_free_spot(room);
    }

    static void cook_notify(Unit& u, int16_t result) {
        UnitChef& c = self(u);
        if (c.task.task_param != preparing) return;
        c.task.task_param = 0;
        if (result)
            c.finish_order_cooked();
        else
            c.release_order();
    }

    static void go_to_room(UnitChef& c, int16_t room) {
        const Room* r = room_array.get(room);
        if (!r) return;
        if (r->floor_id == c.floor_id) {
            c.walk_to_free_spot(room);
            return;
        }
        const Floor* f = floor_array.get(r->floor_id);
        int16_t x = 0, y = 0;
        if (f && f->find_random_free_spot(x, y, room)) c.move_to_floor(r->floor_id, x, y);
    }

    // --- Task 9 ---
    static void prepare_enter(Unit& u) {
        u.task.task_step = step_go;
        u.task.task_param = 0;
    }

    static void prepare_process(Unit& u) {
        UnitChef& c = self(u);
        const FoodOrder* order = c.get_cooking_order(true);
        const std::vector<RecipeStep> steps = order ? steps_of(*order) : std::vector<RecipeStep>{};
        if (c.task.task_step == step_done) {
            clean_up(c);
            c.notify_task(c.task.task_param);
            return;
        }
        if (steps.empty()) {
            c.notify_task(0);
            return;
        }
        const int n = c.task.task_param;
        if (n < 0 || n >= int(steps.size())) {
            c.notify_task(0);
            return;
        }
        const RecipeStep& s = steps[size_t(n)];
        switch (c.task.task_step) {
            case step_go:
                go_to_station(c, s, working_minutes(steps, n), int(steps.size()));
                break;
            case step_work:
                if (!is_timed_method(s.code) ||
                    float(game_clock.get_minute_stamp() - c.action_clock) > working_minutes(steps, n))
                    c.notify_task(1);
                break;
            case step_finish:
                if (!is_timed_method(s.code)) {
                    c.notify_task(1);
                    break;
                }
                if (const Item* item = item_array.get(c.work_item_id)) {
                    if (!c.move_to(UnitDestination(s.code + 1, item->id, item->x1, item->y1, 0)))
                        c.notify_task(0);
                } else {
                    c.notify_task(0);
                }
                break;
            default:
                break;
        }
    }

    static void prepare_notify(Unit& u, int16_t result) {
        UnitChef& c = self(u);
        if (c.task.task_step == step_done) {
            c.finish_subtask(int8_t(result != 0));
            return;
        }
        if (!result) {
            c.task.task_param = 0;
            c.task.task_step = step_done;
            return;
        }
        switch (c.task.task_step) {
            case step_go:
                c.action_clock = game_clock.get_minute_stamp();
                c.task.task_step = step_work;
                break;
            case step_work:
                c.task.task_step = step_finish;
                break;
            case step_finish:
                next_step(c, step_count(c));
                break;
            default:
                break;
        }
    }

    static void prepare_leave(Unit& u) { clean_up(self(u)); }

    static int step_count(UnitChef& c) {
        const FoodOrder* order = c.get_cooking_order(true);
        return order ? int(steps_of(*order).size()) : 0;
    }

    static void next_step(UnitChef& c, int count) {
        if (++c.task.task_param < count) {
            c.task.task_step = step_go;
        } else {
            c.task.task_param = 1;
            c.task.task_step = step_done;
        }
    }

    // "PREPARET" game minutes shared out by the steps' times.
    static float working_minutes(const std::vector<RecipeStep>& steps, int n) {
        const int total = std::accumulate(steps.begin(), steps.end(), 0,
                                          [](int sum, const RecipeStep& s) { return sum + s.time; });
        return total > 0 ? cook_prepare_time * float(steps[size_t(n)].time) / float(total) : 0.0f;
    }

    // A free station of the step's item type in the work room (the one in
    // use when it fits), then the step's order there; a missing station
    // skips the step.
    static void go_to_station(UnitChef& c, const RecipeStep& s, float minutes, int count) {
        const FoodOrder* order = c.get_cooking_order(true);
        const int16_t room = order ? order->get_kitchen_room() : 0;
        Item* item = item_array.get(c.work_item_id);
        if (!item || item->item_type != s.value) {
            c.release_work_item();
            ItemPlacement p;
            item = item_array.get(c.find_free_item_in_room(0, s.value, room, p, true));
            if (!item) {
                next_step(c, count);
                return;
            }
            c.work_item_id = item->id;
            item->add_user(int16_t(c.unit_number), 1);
        }
        const int16_t extra = int16_t(std::clamp(std::lround(minutes), 0L, long(INT16_MAX)));
        if (!c.move_to(UnitDestination(s.code, item->id, item->x1, item->y1, extra))) {
            c.notify_task(0);
            return;
        }
    }

    static void clean_up(UnitChef& c) {
        c.release_work_item();
        c.delete_item_link(c.temp_item1_id, 0);
        c.delete_item_link(c.temp_item2_id, 0);
        c.clear_used_items();
        c.drop_carried_items(-10, 0);
    }
};

namespace {

constexpr TaskHandlers rows[] = {
    {unit_task::chef_cook, ChefSteps::cook_enter, ChefSteps::cook_process, ChefSteps::cook_notify,
     ChefSteps::cook_leave},
    {unit_task::chef_prepare_food, ChefSteps::prepare_enter, ChefSteps::prepare_process,
     ChefSteps::prepare_notify, ChefSteps::prepare_leave},
};
constexpr TaskTable table{unit_task::chef_cook, 2, rows};

}  // namespace

const TaskTable* UnitChef::task_table() const {
    return &table;
}

void UnitChef::select_default_task() {
    if (task.task_id == 0) start_task(unit_task::chef_cook, 0);
}

void UnitChef::set_default_task() {
    if (task.task_id == 0) set_task(unit_task::chef_cook);
}

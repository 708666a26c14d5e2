// Task ids, their names and the per-class handler tables: one constant row
// per task of a class, in id order from the class's first task id. A null
// handler does nothing.
#pragma once
#include <cstdint>

class Unit;

namespace unit_task {

constexpr int32_t unset = 0, customer_have_meal = 1, customer_go_floor = 2, customer_enter = 3,
                  customer_leave = 4, customer_sit_talk = 5, customer_go_restroom = 6,
                  debug_customer_have_meal = 7, chef_cook = 8, chef_prepare_food = 9, captain_take_order = 10,
                  captain_go_floor = 11, server_serve = 12, server_go_floor = 13, porter_main = 14,
                  porter_wash_dish = 15, porter_deliver_food = 16, porter_go_floor = 17, recept_greeting = 18,
                  recept_go_floor = 19, player_walk_around = 20, player_sit_awhile = 21,
                  player_cook_cont = 22, player_prepare_food = 23;
constexpr int count = 24;

// The program's name of task id 0 to 23; null outside.
const char* get_name(int32_t task_id);

}  // namespace unit_task

struct TaskHandlers {
    int32_t task_id;
    void (*enter)(Unit&);
    void (*process)(Unit&);
    void (*notify)(Unit&, int16_t result);
    void (*leave)(Unit&);
    // The server's two more, which nothing in the running game calls.
    void (*handler4)(Unit&) = nullptr;
    void (*handler5)(Unit&) = nullptr;
};

struct TaskTable {
    int32_t first_id;
    int count;
    const TaskHandlers* rows;

    // The row of a task of this class, null for any other id.
    const TaskHandlers* find(int32_t task_id) const {
        return task_id >= first_id && task_id < first_id + count ? &rows[task_id - first_id] : nullptr;
    }
};

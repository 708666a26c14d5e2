// Each class's task table and default task. The rows name their tasks; the
// handlers come with the issues that give the tasks their behaviour (the
// guests and cooks, the waiters, the place view). The customer's, the
// chef's, the captain's, the kitchen porter's and the receptionist's tables
// are in their own files.
#include "firm/Firm.h"
#include "unit/UnitTaskTable.h"
#include "unit/people/UnitKitchenPorter.h"
#include "unit/people/UnitPlayer.h"
#include "unit/people/UnitReceptionist.h"

namespace {

const char* const task_names[unit_task::count] = {
    "UNIT_TASK_UNSET",
    "UNIT_CUSTOMER_TASK_HAVE_MEAL",
    "UNIT_CUSTOMER_TASK_GO_FLOOR",
    "UNIT_CUSTOMER_TASK_ENTER",
    "UNIT_CUSTOMER_TASK_LEAVE",
    "UNIT_CUSTOMER_TASK_SIT_TALK",
    "UNIT_CUSTOMER_TASK_GO_RESTROOM",
    "DEBUG_CUSTOMER_TASK_HAVE_MEAL",
    "UNIT_CHEF_TASK_COOK",
    "UNIT_CHEF_TASK_PREPARE_FOOD",
    "UNIT_CAPTAIN_TASK_TAKE_ORDER",
    "UNIT_CAPTAIN_TASK_GO_FLOOR",
    "UNIT_SERVER_TASK_SERVE",
    "UNIT_SERVER_TASK_GO_FLOOR",
    "UNIT_KITCHEN_PORTER_TASK_MAIN",
    "UNIT_KITCHEN_PORTER_TASK_WASH_DISH",
    "UNIT_KITCHEN_PORTER_TASK_DELIVER_FOOD",
    "UNIT_KITCHEN_PORTER_TASK_GO_FLOOR",
    "UNIT_RECEPT_TASK_GREETING",
    "UNIT_RECEPT_TASK_GO_FLOOR",
    "UNIT_PLAYER_TASK_WALK_AROUND",
    "UNIT_PLAYER_TASK_SIT_AWHILE",
    "UNIT_PLAYER_TASK_COOK_CONT",
    "UNIT_PLAYER_TASK_PREPARE_FOOD",
};

using namespace unit_task;

// A row whose handlers come later.
constexpr TaskHandlers later(int32_t id) {
    return {id, nullptr, nullptr, nullptr, nullptr};
}

constexpr TaskHandlers player_rows[] = {later(player_walk_around), later(player_sit_awhile),
                                        later(player_cook_cont), later(player_prepare_food)};

template <size_t N>
constexpr TaskTable table_of(const TaskHandlers (&rows)[N]) {
    return {rows[0].task_id, int(N), rows};
}

constexpr TaskTable player_table = table_of(player_rows);

// A staff class's default: its task when it has none.
void start_if_free(Unit& u, int32_t task_id) {
    if (u.task.task_id == 0) u.start_task(task_id, 0);
}

}  // namespace

const char* unit_task::get_name(int32_t task_id) {
    return task_id >= 0 && task_id < count ? task_names[task_id] : nullptr;
}

void UnitKitchenPorter::select_default_task() {
    start_if_free(*this, porter_main);
}

void UnitReceptionist::select_default_task() {
    start_if_free(*this, recept_greeting);
}

const TaskTable* UnitPlayer::task_table() const {
    return &player_table;
}

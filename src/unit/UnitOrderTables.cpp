// The order table and the name tables of orders, tasks and actions.
#include <strings.h>
#include <cstring>
#include <iterator>

#include "interior/items/ItemPlacement.h"
#include "unit/Unit.h"
#include "unit/UnitOrders.h"
#include "unit/UnitTaskTable.h"

namespace {

// --- Handlers ---
// Until the handlers of the staff's work come, their orders end as soon as
// the unit is in place.

void start_in_place(Unit& u, ItemPlacement&) {
    u.finish_order(1);
}
int run_done(Unit&) {
    return 1;
}

constexpr OrderRow row(int walk, int in_place, int item) {
    return {start_in_place, run_done, uint8_t(walk), uint8_t(in_place), uint8_t(item)};
}

struct OrderTable {
    OrderRow rows[order_count];
    OrderTable() {
        // Flags {walk, in place, item} by order.
        for (int o = 0; o < order_count; ++o) rows[o] = row(0, 0, 0);
        for (int o : {45, 47, 49, 50}) rows[o] = row(0, 0, 1);
        for (int o : {1, 2, 14, 15, 16, 17, 18, 19, 46, 48, 57, 66, 69, 88, 89, 90, 91})
            rows[o] = row(0, 1, 0);
        for (int o : {7, 8, 9}) rows[o] = row(0, 1, 1);
        for (int o : {3, 53, 54, 55, 64, 86, 87}) rows[o] = row(1, 0, 0);
        for (int o : {4, 5, 6, 10, 11, 12, 13, 51, 52}) rows[o] = row(1, 0, 1);
        for (int o = 20; o <= 44; ++o) rows[o] = row(1, 0, 1);
        set_body_order_handlers(rows);
        set_kitchen_order_handlers(rows);
        set_service_order_handlers(rows);
    }
};

const OrderTable& order_table() {
    static const OrderTable table;
    return table;
}

struct Named {
    int id;
    const char* name;
};

constexpr Named order_names[] = {
    {0, "ORDER_STOP"},
    {3, "ORDER_MOVE"},
    {4, "ORDER_SIT_FRONT"},
    {5, "ORDER_SIT_BACK"},
    {6, "ORDER_SIT_BOOTH"},
    {7, "ORDER_STAND_UP_FRONT"},
    {8, "ORDER_STAND_UP_BACK"},
    {9, "ORDER_STAND_UP_BOOTH"},
    {10, "ORDER_USE_STAIR_UP"},
    {11, "ORDER_USE_STAIR_UP_SPECIAL"},
    {12, "ORDER_USE_STAIR_DOWN"},
    {13, "ORDER_USE_STAIR_DOWN_SPECIAL"},
    {14, "ORDER_SIT_EAT_KNIFEFORK"},
    {15, "ORDER_SIT_EAT_FORK"},
    {16, "ORDER_SIT_EAT_SOUP"},
    {18, "ORDER_SIT_TALK1"},
    {19, "ORDER_SIT_TALK2"},
    {20, "ORDER_COOK_CHOP"},
    {21, "ORDER_COOK_FRY"},
    {22, "ORDER_COOK_BOIL"},
    {36, "ORDER_TAKE_FOOD"},
    {37, "ORDER_SERVE_FOOD"},
    {38, "ORDER_COLLECT_EMPTY_DISH"},
    {39, "ORDER_POUR_WATER"},
    {40, "ORDER_PASS_DOOR"},
    {41, "ORDER_USE_TOILET"},
    {42, "ORDER_USE_SINK"},
    {43, "ORDER_WASH_DISH"},
    {45, "ORDER_TAKE_ORDER"},
    {46, "ORDER_PLACE_ORDER"},
    {47, "ORDER_TAKE_BILL"},
    {48, "ORDER_PAY_BILL"},
    {49, "ORDER_GREETING"},
    {50, "ORDER_GREETED"},
    {56, "ORDER_STAND_TALK"},
    {57, "ORDER_SIT_TALK3"},
    {58, "ORDER_INTRO_FLIP"},
    {59, "ORDER_INTRO_SCENE2"},
    {60, "ORDER_INTRO_COOK"},
    {61, "ORDER_INTRO_CLOSEUP"},
    {62, "ORDER_INTRO_CHOP"},
    {63, "ORDER_INTRO_TURN"},
    {64, "ORDER_INTRO_WALK"},
    {65, "ORDER_INTRO_SIT"},
    {66, "ORDER_WAIT_ORDER_TOO_LONG"},
    {67, "ORDER_SC14_SNEAK"},
    {68, "ORDER_SC14_DISCOVERED_ARMAND"},
    {69, "ORDER_SC14_DISCOVERED_DELIA"},
    {70, "ORDER_SC14_RUNAWAY_ARMAND"},
    {71, "ORDER_SC14_RUNAWAY_DELIA"},
    {72, "ORDER_SC14_REST_ARMAND"},
    {73, "ORDER_SC14_REST_DELIA"},
    {74, "ORDER_SC14_KISS_ARMAND"},
    {75, "ORDER_SC14_KISS_DELIA"},
    {76, "ORDER_ENDING_01_ARMAND_TALK"},
    {77, "ORDER_ENDING_02_ARMAND_TALK"},
    {78, "ORDER_ENDING_03_MIC_TALK"},
    {79, "ORDER_ENDING_04_ARMAND_TALK"},
    {80, "ORDER_ENDING_05_OVEN_OUT"},
    {81, "ORDER_ENDING_06_SMELL_TALK"},
    {82, "ORDER_ENDING_07_MIC_TALK"},
    {83, "ORDER_ENDING_08_ARMAND_TALK"},
    {84, "ORDER_ENDING_09_MIC_TALK"},
    {85, "ORDER_ENDING_10_ARMAND_TALK"},
    {86, "ORDER_ENDING_ARMAND_PUT_DOWN_DUCK"},
    {87, "ORDER_ENDING_MIC_WALK"},
    {88, "ORDER_ENDING_DELIA_SIT_TALK"},
    {89, "ORDER_ENDING_DMITRI_SIT_TALK"},
    {90, "ORDER_ENDING_MIRA_SIT_TALK"},
    {91, "ORDER_ENDING_GUIDO_SIT_TALK"},
    {92, "ORDER_ENDING_LA_STAND_TALK"},
    {93, "ORDER_ENDING_ROBERT_STAND_TALK"},
    {94, "ORDER_TEMP"},
};
static_assert(std::size(order_names) == 73);

constexpr Named action_names[] = {
    {304, "ACTION_STOP_CHEF_003_EXCITED"},
    {305, "ACTION_TALK_CHEF_003_EXCITED"},
    {306, "ACTION_STOP_CHEF_004_EXCITED"},
    {307, "ACTION_TALK_CHEF_004_EXCITED"},
};

template <size_t N>
int find_named(const Named (&table)[N], const char* name) {
    if (!name) return -1;
    for (const Named& n : table)
        if (strcasecmp(n.name, name) == 0) return n.id;
    return -1;
}

}  // namespace

const OrderRow* get_order_row(int32_t order) {
    return order >= 0 && order < order_count ? &order_table().rows[order] : nullptr;
}

int get_order_id(const char* name) {
    return find_named(order_names, name);
}

int get_action_id(const char* name) {
    return find_named(action_names, name);
}

int get_task_id(const char* name) {
    if (!name) return -1;
    for (int i = 0; i < unit_task::count; ++i)
        if (strcasecmp(unit_task::get_name(i), name) == 0) return i;
    return -1;
}

bool UnitDestination::needs_walk() const {
    const OrderRow* r = get_order_row(order);
    return r && r->needs_walk;
}

bool UnitDestination::is_in_place() const {
    const OrderRow* r = get_order_row(order);
    return r && r->is_in_place;
}

bool UnitDestination::targets_item() const {
    const OrderRow* r = get_order_row(order);
    return r && r->targets_item;
}

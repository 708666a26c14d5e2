// The order table (each order's start and run handlers and its three
// flags) and the name lookups of orders, tasks and actions.
#pragma once
#include <cstdint>

class Unit;
struct ItemPlacement;

// Orders the order layer itself names.
constexpr int32_t ORDER_STOP = 0, ORDER_SEATED = 1, ORDER_MOVE = 3, ORDER_SIT_FRONT = 4, ORDER_SIT_BACK = 5,
                  ORDER_SIT_BOOTH = 6, ORDER_STAND_UP_FRONT = 7, ORDER_STAND_UP_BACK = 8,
                  ORDER_STAND_UP_BOOTH = 9, ORDER_USE_STAIR_UP = 10, ORDER_USE_STAIR_UP_SPECIAL = 11,
                  ORDER_USE_STAIR_DOWN = 12, ORDER_USE_STAIR_DOWN_SPECIAL = 13, ORDER_PASS_DOOR = 40,
                  ORDER_USE_TOILET = 41, ORDER_USE_SINK = 42, ORDER_WAIT_ORDER_TOO_LONG = 66, ORDER_TEMP = 94;
// The kitchen work, washing and scene orders the code names.
constexpr int32_t ORDER_COOK_CHOP = 20, ORDER_COOK_FRY = 21, ORDER_COOK_BOIL = 22, ORDER_WASH_DISH = 43,
                  ORDER_INTRO_WALK = 64, ORDER_ENDING_ARMAND_PUT_DOWN_DUCK = 86, ORDER_ENDING_MIC_WALK = 87;
// The orders of meals, talk and table service.
constexpr int32_t ORDER_SIT_EAT_KNIFEFORK = 14, ORDER_SIT_EAT_FORK = 15, ORDER_SIT_EAT_SOUP = 16,
                  ORDER_SIT_DRINK = 17, ORDER_SIT_TALK1 = 18, ORDER_SIT_TALK2 = 19, ORDER_TAKE_FOOD = 36,
                  ORDER_SERVE_FOOD = 37, ORDER_COLLECT_EMPTY_DISH = 38, ORDER_POUR_WATER = 39,
                  ORDER_TAKE_ORDER = 45, ORDER_PLACE_ORDER = 46, ORDER_TAKE_BILL = 47, ORDER_PAY_BILL = 48,
                  ORDER_GREETING = 49, ORDER_GREETED = 50, ORDER_TAKE_FROM_LIFT = 51, ORDER_PUT_ON_LIFT = 52,
                  ORDER_STAND_TALK = 56, ORDER_SIT_TALK3 = 57;

struct OrderRow {
    // Called once when the unit is in place to begin.
    void (*start)(Unit&, ItemPlacement&);
    // Called when an action of the order finishes: 1 the order is complete.
    int (*run)(Unit&);
    uint8_t needs_walk;    // the unit walks to the goal first
    uint8_t is_in_place;   // carried out where the unit is
    uint8_t targets_item;  // the target is an item; the goal its use point
};

constexpr int order_count = 95;
// The handlers of the orders that move a body (UnitBodyOrders.cpp): 0 to
// 13, 40 to 42, 66 and 94.
void set_body_order_handlers(OrderRow* rows);
// The handlers of the kitchen work, washing, pose and scene orders
// (UnitKitchenOrders.cpp): 20 to 35, 43, 44, 53 to 55 and 58 to 93.
void set_kitchen_order_handlers(OrderRow* rows);
// Meals, drinks, talk, ordering, the bill, the greeting and the waiter's
// food handling (UnitServiceOrders.cpp): 14 to 19, 36 to 39, 45 to 52, 56
// and 57.
void set_service_order_handlers(OrderRow* rows);
// Null outside 0 to 94.
const OrderRow* get_order_row(int32_t order);

// -1 for a name that is not listed; any case.
int get_order_id(const char* name);
int get_task_id(const char* name);
int get_action_id(const char* name);

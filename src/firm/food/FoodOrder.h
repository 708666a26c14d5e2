// One dish or drink ordered by one customer at one table of a restaurant,
// through its cooking, carrying and serving. Its 66 saved bytes hold the
// fields below at their offsets; the dish and drink links are run-time
// pointers (exactly one is set while the order is sound).
#pragma once
#include <cstddef>
#include <cstdint>

class FoodMenuDish;
class FoodMenuDrink;

class FoodOrder {
  public:
    static constexpr size_t size = 66;
    static constexpr size_t in_use_at = 0, number_at = 1, state_at = 3, dish_at = 7, drink_at = 11,
                            customer_at = 15, order_minute_at = 17, cooking_minute_at = 21, table_at = 25,
                            firm_at = 29, course_at = 31, recipe_record_at = 32, beverage_at = 34,
                            kitchen_room_at = 36, cook_at = 38, waiter_at = 40, porter_at = 42,
                            food_lift_at = 44, small_counter_at = 46, served_at = 47, rating_at = 48,
                            price_at = 50, dish_taken_at = 54, customer_mode_at = 55, stamp_at = 56,
                            ready_minute_at = 60, reserved_at = 64;
    static_assert(reserved_at + 2 == size);

    // States.
    static constexpr int32_t waiting = 0, cooking = 1, ready = 2, picked_up = 3, served = 4, eaten = 5,
                             dropped = 6;
    // Reasons `check` gives.
    static constexpr int no_single_link = 1, dish_not_on_menu = 2, drink_not_on_menu = 3, customer_gone = 4,
                         table_gone = 5, firm_gone = 6;

    // 0 when the order names a dish or a drink (not both) still on its menu
    // and its customer, table and restaurant exist; else the first reason.
    int check() const;
    bool has_dish() const { return dish != nullptr; }

    uint8_t is_in_use() const { return in_use; }
    int16_t get_number() const { return number; }
    int32_t get_state() const { return state; }
    // From state 3 on the dish counts as taken by a waiter.
    void set_state(int32_t value);
    FoodMenuDish* get_dish() const { return dish; }
    void set_dish(FoodMenuDish* link) { dish = link; }
    FoodMenuDrink* get_drink() const { return drink; }
    void set_drink(FoodMenuDrink* link) { drink = link; }
    int16_t get_customer() const { return customer; }
    float get_order_minute() const { return order_minute; }
    float get_cooking_minute() const { return cooking_minute; }
    void set_cooking_minute(float minute) { cooking_minute = minute; }
    int32_t get_table() const { return table; }
    int16_t get_firm_id() const { return firm_id; }
    uint8_t get_course() const { return course; }
    int16_t get_recipe_record() const { return recipe_record; }
    int16_t get_beverage() const { return beverage; }
    int16_t get_kitchen_room() const { return kitchen_room; }
    void set_kitchen_room(int16_t room) { kitchen_room = room; }
    int16_t get_cook() const { return cook; }
    void set_cook(int16_t unit) { cook = unit; }
    int16_t get_waiter() const { return waiter; }
    void set_waiter(int16_t unit) { waiter = unit; }
    int16_t get_porter() const { return porter; }
    void set_porter(int16_t unit) { porter = unit; }
    int16_t get_food_lift() const { return food_lift; }
    void set_food_lift(int16_t lift) { food_lift = lift; }
    uint8_t get_small_counter() const { return small_counter; }
    void set_small_counter(uint8_t value) { small_counter = value; }
    uint8_t get_served_flag() const { return served_flag; }
    void set_served_flag(uint8_t value) { served_flag = value; }
    int16_t get_rating() const { return rating; }
    void set_rating(int16_t value) { rating = value; }
    float get_price() const { return price; }
    uint8_t get_dish_taken() const { return dish_taken; }
    uint8_t get_customer_mode() const { return customer_mode; }
    float get_stamp() const { return stamp; }
    float get_ready_minute() const { return ready_minute; }
    void set_ready_minute(float minute) { ready_minute = minute; }

    // The link slots are written as 1 when set, else 0; unpacked links are
    // null until the loader links them again.
    void pack(uint8_t* out) const;
    void unpack(const uint8_t* in);

  private:
    friend class FoodOrderArray;

    uint8_t in_use = 0;
    int16_t number = 0;
    int32_t state = 0;
    FoodMenuDish* dish = nullptr;
    FoodMenuDrink* drink = nullptr;
    int16_t customer = 0;
    float order_minute = 0;
    float cooking_minute = 0;
    int32_t table = 0;
    int16_t firm_id = 0;
    uint8_t course = 0;
    int16_t recipe_record = 0;
    int16_t beverage = 0;
    int16_t kitchen_room = 0;
    int16_t cook = 0;
    int16_t waiter = 0;
    int16_t porter = 0;
    int16_t food_lift = 0;
    uint8_t small_counter = 0;
    uint8_t served_flag = 0;
    int16_t rating = 0;
    float price = 0;
    uint8_t dish_taken = 0;
    uint8_t customer_mode = 0;
    float stamp = 0;
    float ready_minute = 0;
    uint8_t reserved[2] = {};
};

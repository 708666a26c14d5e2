#include "firm/food/FoodOrder.h"

#include "city/OccupierArray.h"
#include "firm/Firm.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/food/FoodOrderArray.h"
#include "firm/food/RecipeArray.h"
#include "game/calendar/GameClock.h"
#include "interior/items/ItemArray.h"
#include "platform/system/ByteOrder.h"
#include "system/Sys.h"
#include "unit/UnitArray.h"

namespace {

Firm* live_firm(int16_t id) {
    return occupier_array.get_firm(id);
}

}  // namespace

int FoodOrder::check() const {
    if ((dish == nullptr) == (drink == nullptr)) return no_single_link;
    if (dish) {
        const FoodMenu* menu = food_menu_array.get(dish->menu_id);
        if (!menu || !menu->find_dish(dish)) return dish_not_on_menu;
    }
    if (drink) {
        const FoodMenu* menu = food_menu_array.get(drink->menu_id);
        if (!menu || !menu->find_drink(drink)) return drink_not_on_menu;
    }
    if (!unit_array.get(customer)) return customer_gone;
    if (item_array.is_deleted(table)) return table_gone;
    if (!live_firm(firm_id)) return firm_gone;
    return 0;
}

void FoodOrder::set_state(int32_t value) {
    state = value;
    if (value >= picked_up) dish_taken = 1;
}

void FoodOrder::pack(uint8_t* out) const {
    out[in_use_at] = in_use;
    le::put_u16(out + number_at, uint16_t(number));
    le::put_u32(out + state_at, uint32_t(state));
    le::put_u32(out + dish_at, dish ? 1 : 0);
    le::put_u32(out + drink_at, drink ? 1 : 0);
    le::put_u16(out + customer_at, uint16_t(customer));
    le::put_f32(out + order_minute_at, order_minute);
    le::put_f32(out + cooking_minute_at, cooking_minute);
    le::put_u32(out + table_at, uint32_t(table));
    le::put_u16(out + firm_at, uint16_t(firm_id));
    out[course_at] = course;
    le::put_u16(out + recipe_record_at, uint16_t(recipe_record));
    le::put_u16(out + beverage_at, uint16_t(beverage));
    le::put_u16(out + kitchen_room_at, uint16_t(kitchen_room));
    le::put_u16(out + cook_at, uint16_t(cook));
    le::put_u16(out + waiter_at, uint16_t(waiter));
    le::put_u16(out + porter_at, uint16_t(porter));
    le::put_u16(out + food_lift_at, uint16_t(food_lift));
    out[small_counter_at] = small_counter;
    out[served_at] = served_flag;
    le::put_u16(out + rating_at, uint16_t(rating));
    le::put_f32(out + price_at, price);
    out[dish_taken_at] = dish_taken;
    out[customer_mode_at] = customer_mode;
    le::put_f32(out + stamp_at, stamp);
    le::put_f32(out + ready_minute_at, ready_minute);
    out[reserved_at] = reserved[0];
    out[reserved_at + 1] = reserved[1];
}

void FoodOrder::unpack(const uint8_t* in) {
    in_use = in[in_use_at];
    number = le::get_i16(in + number_at);
    state = le::get_i32(in + state_at);
    dish = nullptr;
    drink = nullptr;
    customer = le::get_i16(in + customer_at);
    order_minute = le::get_f32(in + order_minute_at);
    cooking_minute = le::get_f32(in + cooking_minute_at);
    table = le::get_i32(in + table_at);
    firm_id = le::get_i16(in + firm_at);
    course = in[course_at];
    recipe_record = le::get_i16(in + recipe_record_at);
    beverage = le::get_i16(in + beverage_at);
    kitchen_room = le::get_i16(in + kitchen_room_at);
    cook = le::get_i16(in + cook_at);
    waiter = le::get_i16(in + waiter_at);
    porter = le::get_i16(in + porter_at);
    food_lift = le::get_i16(in + food_lift_at);
    small_counter = in[small_counter_at];
    served_flag = in[served_at];
    rating = le::get_i16(in + rating_at);
    price = le::get_f32(in + price_at);
    dish_taken = in[dish_taken_at];
    customer_mode = in[customer_mode_at];
    stamp = le::get_f32(in + stamp_at);
    ready_minute = le::get_f32(in + ready_minute_at);
    reserved[0] = in[reserved_at];
    reserved[1] = in[reserved_at + 1];
}

int16_t FoodOrderArray::create_order(int16_t firm_id, int16_t customer, int32_t table, FoodMenuDish* dish,
                                     FoodMenuDrink* drink, uint8_t course, float price,
                                     uint8_t customer_mode) {
    Firm* firm = live_firm(firm_id);
    if ((dish == nullptr) == (drink == nullptr) || !firm) return 0;
    FoodOrder order;
    order.in_use = 1;
    order.state = FoodOrder::waiting;
    order.dish = dish;
    order.drink = drink;
    order.customer = customer;
    order.order_minute = game_clock.minute;
    order.table = table;
    order.firm_id = firm_id;
    order.course = course;
    if (dish) {
        const Recipe* r = recipe_array.get(dish->recipe_id);
        order.recipe_record = r ? r->record : 0;
    } else {
        order.beverage = drink->beverage;
    }
    order.rating = -1;
    order.price = price;
    order.customer_mode = customer_mode;
    order.stamp = float(sys.game_time);
    const int16_t n = add_order(order);
    firm->add_food_order(n);
    return n;
}

int16_t FoodOrderArray::add_order(const FoodOrder& order) {
    int32_t n = 0;
    FoodOrder* copy = store.create(&n);
    *copy = order;
    copy->number = int16_t(n);
    return int16_t(n);
}

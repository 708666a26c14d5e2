#include "firm/food/FoodMenuArray.h"

FoodMenuArray food_menu_array;

int16_t FoodMenuArray::add_menu(int16_t firm_id) {
    int32_t n = 0;
    FoodMenu* menu = store.create(&n);
    menu->id = int16_t(n);
    menu->firm_id = firm_id;
    return int16_t(n);
}

void FoodMenuArray::delete_menu(int id) {
    const FoodMenu* menu = get(id);
    if (!menu) return;
    menu->unlink_all_orders();
    store.destroy(id);
}

void FoodMenuArray::process_new_month() {
    month_step.mark();
    for (int n = 1; n <= size(); ++n)
        if (FoodMenu* menu = get(n)) menu->shift_month();
}

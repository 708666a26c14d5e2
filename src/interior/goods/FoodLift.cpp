#include "interior/goods/FoodLift.h"

#include "city/OccupierArray.h"
#include "firm/Firm.h"
#include "firm/food/FoodOrder.h"
#include "game/tables/GamePlayValue.h"
#include "interior/items/ItemArray.h"

void FoodLift::load_constants() {
    max_order = game_play_value::integer("FOODLIFT", "maxOrder");
}

int FoodLift::count_orders() const {
    const Firm* firm = occupier_array.get_firm(firm_id);
    if (!firm) return 0;
    int count = 0;
    for (int n = 1; n <= firm->get_food_order_count(); ++n) {
        const FoodOrder* order = firm->get_food_order(n);
        if (order && order->get_food_lift() == id && order->get_state() < FoodOrder::served) ++count;
    }
    return count;
}

bool FoodLift::is_in_use() const {
    for (int32_t item : item_ids)
        if (const Item* i = item_array.get(item); i && i->is_marked_in_use()) return true;
    return false;
}

int32_t FoodLift::get_item_on_floor(int16_t floor_id) const {
    for (int32_t item : item_ids)
        if (const Item* i = item_array.get(item); i && i->floor_id == floor_id) return item;
    return 0;
}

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
    for (int n = 1; n <= item_ids.size(); ++n)
        if (const Item* i = item_array.get(item_ids.get(n)); i && i->is_marked_in_use()) return true;
    return false;
}

int32_t FoodLift::get_item_on_floor(int16_t floor_id) const {
    for (int n = 1; n <= item_ids.size(); ++n)
        if (const Item* i = item_array.get(item_ids.get(n)); i && i->floor_id == floor_id)
            return item_ids.get(n);
    return 0;
}

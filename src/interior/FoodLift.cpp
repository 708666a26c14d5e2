#include "interior/FoodLift.h"

#include "game/tables/GamePlayValue.h"
#include "interior/ItemArray.h"

void FoodLift::load_constants() {
    max_order = game_play_value::integer("FOODLIFT", "maxOrder");
}

bool FoodLift::is_in_use() const {
    for (int32_t item : item_ids)
        if (const Item* i = item_array.get(item); i && i->is_marked_in_use()) return true;
    return false;
}

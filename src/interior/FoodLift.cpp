#include "interior/FoodLift.h"

#include "game/tables/GamePlayValue.h"

void FoodLift::load_constants() {
    max_order = game_play_value::integer("FOODLIFT", "maxOrder");
}

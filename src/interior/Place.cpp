#include "interior/Place.h"

#include "game/tables/GamePlayValue.h"

void Place::load_constants() {
    max_area = game_play_value::integer("PLACE", "maxArea");
    Floor::load_constants();
}

void Place::free_constants() {
    max_area = 0;
    Floor::free_constants();
}

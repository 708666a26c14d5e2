#include "game/Economy.h"

#include <algorithm>

#include "core/values/Misc.h"
#include "game/tables/GamePlayValue.h"

Economy economy;

void Economy::init() {
    read_constants();
    interest_rate = default_rate;
}

void Economy::read_constants() {
    default_rate = game_play_value::real("ECONOMY", "DEFLI");
    max_deviation = game_play_value::real("ECONOMY", "MAXDI");
}

void Economy::update() {
    update_step.mark();
    const float low = default_rate - max_deviation, high = default_rate + max_deviation;
    // The rate's position between the bounds as 0..100 against a random 0..100.
    const float r = float(misc.random(101));
    const float position =
        max_deviation != 0 ? (interest_rate - low) * 100.0f / (2.0f * max_deviation) : 50.0f;
    const float b = r - position;
    const float step = float(misc.random(10) + 1) / 10.0f;
    if (b > 0)
        interest_rate += step;
    else if (b < 0)
        interest_rate -= step;
    interest_rate = std::min(std::max(interest_rate, low), high);
}

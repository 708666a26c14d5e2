// The arrow over a story character's head (an item of type 78 hung from
// the unit) and the game event of kind 2 that goes with it.
#pragma once
#include <cstdint>

class Item;
class Unit;

namespace unit_arrow {

constexpr int16_t item_type = 78;

// The arrow the unit carries; null when none, or when it is fading out.
Item* find(Unit& unit);
// Hangs the arrow when missing; registers the unit's event unless it has one.
void show(Unit& unit);
// Takes the arrow down when it hangs; removes the unit's event.
void hide(Unit& unit);

}  // namespace unit_arrow

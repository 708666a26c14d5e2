// The small steps the order handlers share: set an action, turn to the
// wanted facing, stamp the game minute, the placement at the destination.
#pragma once
#include <cstdint>

#include "game/calendar/GameClock.h"
#include "interior/items/Item.h"
#include "interior/items/ItemPlacement.h"
#include "unit/Unit.h"

namespace order_step {

inline void set(Unit& u, int32_t action) {
    u.set_action(UnitAction(action));
}

inline void turn(Unit& u) {
    u.set_action(UnitAction(18, u.wanted_facing));
}

inline bool facing_differs(const Unit& u) {
    return u.direction != u.wanted_facing;
}

inline void stamp(Unit& u) {
    u.action_clock = game_clock.get_minute_stamp();
}

// Turn when needed, else the first working action.
inline void turn_or(Unit& u, int32_t first) {
    if (facing_differs(u))
        turn(u);
    else
        set(u, first);
}

inline ItemPlacement placement_of(const Unit& u) {
    ItemPlacement p;
    u.get_destination_placement(p);
    return p;
}

inline int32_t item_of(const ItemPlacement& p) {
    return p.item ? p.item->id : 0;
}

}  // namespace order_step

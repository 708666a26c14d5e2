// The floors of the game (restaurant storeys and places) by record number
// (from 1), owned by the array; an emptied number is taken again.
#pragma once
#include <cstdint>

#include "interior/Floor.h"
#include "interior/OwnedArray.h"

class FloorArray {
  public:
    // A storey of the occupier's building: kind 1, width x height OPEN
    // cells in the building's own axes, textures 1 and 1, the building's
    // matrix lifted 160 per storey above the first. Its id.
    int16_t create_floor(int16_t occupier, int16_t storey, int16_t width, int16_t height);
    // A place of the occupier (its place building) with a grid of that
    // size. Its id.
    int16_t create_place(int16_t occupier, int16_t width, int16_t height);
    // Empties the floor (Floor::clear), then deletes it; an empty id does
    // nothing.
    void delete_floor(int id);
    Floor* get(int id) const { return floors.get(id); }
    // True when no live floor has that number (also for 0).
    bool is_deleted(int id) const { return floors.is_deleted(id); }
    int size() const { return floors.size(); }
    // A new floor (kind 1) or place (kind 2) for a load to fill, at the next
    // number; null for any other kind.
    Floor* add_loaded(uint8_t kind);
    const DynArrayB& records() const { return floors.records(); }
    DynArrayB& records() { return floors.records(); }
    void init_game() {}
    // Deletes every floor and place, never their units or items: those
    // arrays empty themselves.
    void delete_all() { floors.delete_all(); }

  private:
    OwnedArray<Floor> floors{20, "FloorArray"};
};

inline FloorArray floor_array;

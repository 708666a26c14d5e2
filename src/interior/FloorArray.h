// The floors of the game by record number (from 1); it does not own them
// yet: the interior's floors register themselves here.
#pragma once
#include <cstdint>

#include "core/memory/DynArrayB.h"

class Floor;

class FloorArray {
  public:
    // The floor's record number; emptied numbers are taken again.
    int add(Floor* floor) {
        store.add(&floor);
        return store.get_cur_pos();
    }
    void remove(int id) { store.remove(id); }
    Floor* get(int id) const { return static_cast<Floor*>(store.get_ptr(id)); }
    // True when no live floor has that number (also for 0).
    bool is_deleted(int id) const { return get(id) == nullptr; }
    void init_game() {}
    // Forgets every floor (the floors themselves are their owners').
    void delete_all() { store.clear(); }

  private:
    DynArrayB store{int(sizeof(Floor*)), 10, 0};
};

inline FloorArray floor_array;

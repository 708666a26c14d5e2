// A list of record ids (int16 or int32) in a DynArray, entries from 1: the
// floors' and rooms' lists of rooms, items, units and placed sets.
#pragma once
#include <cstdint>
#include <cstring>

#include "core/memory/DynArray.h"

template <typename Id>
class IdList {
  public:
    explicit IdList(int growth) : store(int(sizeof(Id)), growth) {}

    int size() const { return store.size(); }
    // Entry n (1-based), 0 outside.
    Id get(int n) const {
        Id id = 0;
        if (const void* entry = store.get(n)) std::memcpy(&id, entry, sizeof id);
        return id;
    }
    void add(Id id) { store.add(&id); }
    void remove_at(int n) { store.remove(n); }
    // The last entry holding the id, 0 when none.
    int find_last(Id id) const {
        for (int n = size(); n >= 1; --n)
            if (get(n) == id) return n;
        return 0;
    }
    // Removes the last entry holding the id; false when none does.
    bool remove_id(Id id) {
        const int n = find_last(id);
        if (n) remove_at(n);
        return n != 0;
    }
    void clear() { store.clear(); }
    // The list itself, for its array dump in saved games.
    const DynArray& array() const { return store; }
    DynArray& array() { return store; }

  private:
    DynArray store;
};

// A room's item ids.
using RoomList = IdList<int32_t>;

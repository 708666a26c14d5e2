// The curves of every city by id (record number, from 1; emptied numbers
// are taken again); it owns them and keeps each city's list.
#pragma once
#include <cstdint>

#include "core/memory/OwnedStore.h"
#include "view/Curve.h"

class CurveArray {
  public:
    void init() {}
    // A curve of the city, listed there; its id.
    int16_t add_curve(int16_t city_id);
    // Takes the curve out of its city's list and deletes it.
    void delete_curve(int16_t id);
    // Null when the record is empty or out of range.
    Curve* get(int id) const { return store.get(id); }
    bool is_deleted(int id) const { return store.is_deleted(id); }
    int size() const { return store.size(); }
    // Deletes every curve without touching the cities.
    void clear() { store.clear(); }

  private:
    OwnedStore<Curve> store{"CurveA", 10};
};

extern CurveArray curve_array;

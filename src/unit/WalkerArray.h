// The walkers of every city by id (record number, from 1; emptied numbers
// are taken again); it owns them and keeps each city's list.
#pragma once
#include <cstdint>

#include "core/memory/DynArrayB.h"
#include "unit/Walker.h"

class WalkerArray {
  public:
    WalkerArray() = default;
    ~WalkerArray() { clear(); }
    WalkerArray(const WalkerArray&) = delete;
    WalkerArray& operator=(const WalkerArray&) = delete;

    void load_params() {}
    // A walker of the city, listed there; its id.
    int32_t add_walker(int16_t city_id);
    // Takes the walker out of its city's list and deletes it.
    void delete_walker(int32_t id);
    // Null when the record is empty or out of range.
    Walker* get(int32_t id) const { return static_cast<Walker*>(store.get_ptr(id)); }
    bool is_deleted(int32_t id) const { return get(id) == nullptr; }
    int size() const { return store.size(); }
    // Deletes every walker without touching the cities.
    void clear();

  private:
    DynArrayB store{int(sizeof(Walker*)), 20, 0};
};

extern WalkerArray walker_array;

// The walkers of every city by id (record number, from 1; emptied numbers
// are taken again); it owns them and keeps each city's list.
#pragma once
#include <cstdint>

#include "core/memory/OwnedStore.h"
#include "game/TickStep.h"
#include "unit/streets/Walker.h"

class WalkerArray {
  public:
    void load_params() {}
    // A walker of the city, listed there; its id.
    int32_t add_walker(int16_t city_id);
    // A walker for the visitor coming out of the restaurant at (x, y),
    // heading away from it on the road; its id, 0 refused (no such
    // visitor, or one still a customer or already walking).
    int32_t add_walker_for_visitor(int32_t visitor_id, int16_t firm_id, int16_t road, float x, float y,
                                   float heading, bool through_door);
    // Takes the walker out of its city's list and deletes it.
    void delete_walker(int32_t id);
    // Null when the record is empty or out of range.
    Walker* get(int32_t id) const { return store.get(id); }
    bool is_deleted(int32_t id) const { return store.is_deleted(id); }
    int size() const { return store.size(); }
    // Deletes every walker without touching the cities.
    void clear() { store.clear(); }
    // One step of the walkers; their movement comes with the streets.
    void process() { process_step.mark(); }
    TickStep process_step;

  private:
    OwnedStore<Walker> store{"WalkerA", 20};
};

extern WalkerArray walker_array;

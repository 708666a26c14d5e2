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
    // The visitor's walkers (its party's too) on a road next to the
    // emitter's cell; 0 refused (no road near, or a member already
    // walking or seated).
    int32_t start_for_visitor(int16_t emitter_id, int32_t visitor_id);
    // A leader with a follower for each companion (one walker alone) on the
    // first road of the cells beside (x, y) and (x, y) itself; 0 refused.
    int32_t spawn_group(int16_t cell_x, int16_t cell_y, int32_t visitor_id);
    // The group (every member may go in where it passes, each its leader's
    // target) started on the restaurant's entrance road; 0 refused.
    int32_t send_group_to_restaurant(int16_t firm_id, int32_t visitor_id);
    // Whether population control may call the walker back: no follower, no
    // party not wholly following it, none entering a restaurant or heading
    // for an open one.
    bool can_release(int32_t id);
    // Every walker of the walker's party (a follower names its leader's)
    // deleted, their visitors sent home.
    void release_walker(int32_t id);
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

// The walkers of every city by id (record number, from 1; emptied numbers
// are taken again); it owns them and keeps each city's list. It makes them
// for visitors leaving an emitter, for parties heading to a restaurant and
// for guests coming out of one, moves them each frame and calls them back.
#pragma once
#include <cstdint>

#include "core/memory/OwnedStore.h"
#include "game/TickStep.h"
#include "unit/streets/Walker.h"

class Firm;

class WalkerArray {
  public:
    static constexpr int growth = 50;
    // How far back of the entrance lane a party for a restaurant starts.
    static constexpr int max_lanes_back = 5;

    // "WALKER" "speed" ("%f-%f"); a missing or unreadable value keeps the
    // range.
    void load_params();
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
    // A leader with a follower for each companion (one walker alone).
    // Without a restaurant on the first road of the cells beside (x, y) and
    // (x, y) itself; with one 1 to 5 lanes before an entrance lane of its
    // entrance road, never on a crossing unless back at that lane, the way
    // there on the leader's route. 0 refused.
    int32_t spawn_group(int16_t cell_x, int16_t cell_y, int32_t visitor_id, Firm* restaurant = nullptr);
    // The group (every member may go in where it passes, each its leader's
    // target) started toward the restaurant's entrance; 0 refused.
    int32_t send_group_to_restaurant(int16_t firm_id, int32_t visitor_id);
    // Whether population control may call the walker back: no follower, no
    // party not wholly following it (a member gone, or neither seated nor
    // walking, does not count), none entering a restaurant or heading
    // for an open one.
    bool can_release(int32_t id);
    // Every walker of the walker's party (a follower names its leader's)
    // deleted, their visitors sent home.
    void release_walker(int32_t id);
    // Its actors released, out of its city's list and its door's, deleted.
    void delete_walker(int32_t id);
    // Null when the record is empty or out of range.
    Walker* get(int32_t id) const { return store.get(id); }
    bool is_deleted(int32_t id) const { return store.is_deleted(id); }
    // The records by number for the saved-game sections; a loaded record is
    // appended unlisted (its city's lists come with the city).
    const DynArrayB& records() const { return store.records(); }
    DynArrayB& records() { return store.records(); }
    Walker* add_loaded(int32_t* number) { return store.create(number); }
    int size() const { return store.size(); }
    // Deletes every walker without touching the cities.
    void clear() { store.clear(); }
    // One frame: every walker not marked for deletion updates (the last
    // first), then the marked ones are deleted; nothing at game speed 0.
    void process();
    TickStep process_step;

    float speed_min = 40, speed_max = 60;  // units a second

  private:
    OwnedStore<Walker> store{"WalkerA", growth};
    uint32_t swept_marks = 0;  // Walker::get_marks() at the last deletion pass
};

extern WalkerArray walker_array;

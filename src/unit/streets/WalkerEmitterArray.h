// The walker emitters of every city by id (record number, from 1; emptied
// numbers are taken again); it owns them and keeps each city's list.
#pragma once
#include <cstdint>

#include "core/memory/OwnedStore.h"
#include "unit/streets/WalkerEmitter.h"

class WalkerEmitterArray {
  public:
    // A residential emitter of weight 100 at (x, y), listed in its city; its id.
    int16_t add_emitter(int16_t city_id, float x, float y);
    // Takes the emitter out of its city's list and deletes it.
    void delete_emitter(int16_t id);
    // Null when the record is empty or out of range.
    WalkerEmitter* get(int id) const { return store.get(id); }
    bool is_deleted(int id) const { return store.is_deleted(id); }
    // The records by number for the saved-game sections; a loaded record is
    // appended unlisted (its city's lists come with the city).
    const DynArrayB& records() const { return store.records(); }
    DynArrayB& records() { return store.records(); }
    WalkerEmitter* add_loaded(int32_t* number) { return store.create(number); }
    int size() const { return store.size(); }
    // Deletes every emitter without touching the cities.
    void clear() { store.clear(); }

  private:
    OwnedStore<WalkerEmitter> store{"WalkEmiA", 20};
};

extern WalkerEmitterArray walker_emitter_array;

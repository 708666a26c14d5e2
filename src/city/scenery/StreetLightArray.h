// Every street light of the game by id (its record number, stable for life:
// emptied numbers are taken again); it owns them and keeps each city's list
// of its lamps' ids.
#pragma once
#include <cstdint>

#include "city/scenery/StreetLight.h"
#include "core/memory/OwnedStore.h"

class StreetLightArray {
  public:
    StreetLightArray() = default;
    ~StreetLightArray() { deinit(); }
    StreetLightArray(const StreetLightArray&) = delete;
    StreetLightArray& operator=(const StreetLightArray&) = delete;

    void init() {}
    // Removes every lamp, then empties the array and its free list.
    void deinit();

    // A new lamp of the city (constructor values); the caller then inits it.
    int32_t add_light(int16_t city_id);
    // Drops the lamp's actors, takes it out of its city's list and deletes it.
    void remove_light(int32_t id);
    // Every lamp decides whether it is lit.
    void process();

    StreetLight* get(int32_t id) const { return store.get(id); }
    bool is_deleted(int32_t id) const { return get(id) == nullptr; }
    int size() const { return store.size(); }
    // For the saved game: the records by number (null for an empty one)
    // and a constructed record appended under the next number.
    const DynArrayB& records() const { return store.records(); }
    DynArrayB& records() { return store.records(); }
    StreetLight* add_loaded(int32_t* number) { return store.create(number); }

  private:
    OwnedStore<StreetLight> store{"SLightA", 20};
};

extern StreetLightArray street_light_array;

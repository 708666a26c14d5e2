// Every water surface of the game by id (its record number, stable for life:
// emptied numbers are taken again). It owns the records; the scenes own the
// meshes.
#pragma once
#include <cstdint>

#include "city/scenery/Water.h"
#include "core/memory/OwnedStore.h"

class WaterArray {
  public:
    WaterArray() = default;
    ~WaterArray() { deinit(); }
    WaterArray(const WaterArray&) = delete;
    WaterArray& operator=(const WaterArray&) = delete;

    void init() {}
    // Deletes every record, then empties the array and its free list; the
    // meshes stay with their scenes.
    void deinit();

    // A copy of the record; its id.
    int32_t add(const Water& w);
    // Deletes the record; its mesh is not touched.
    void remove(int32_t id);

    Water* get(int32_t id) const { return store.get(id); }
    bool is_deleted(int32_t id) const { return get(id) == nullptr; }
    // Records, emptied ones included.
    int size() const { return store.size(); }
    // For the saved game: the records by number (null for an empty one)
    // and a constructed record appended under the next number.
    const DynArrayB& records() const { return store.records(); }
    DynArrayB& records() { return store.records(); }
    Water* add_loaded(int32_t* number) { return store.create(number); }

  private:
    OwnedStore<Water> store{"WaterA", 20};
};

extern WaterArray water_array;

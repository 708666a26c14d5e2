// Every water surface of the game by id (its record number, stable for life:
// emptied numbers are taken again). It owns the records; the scenes own the
// meshes.
#pragma once
#include <cstdint>

#include "city/scenery/Water.h"
#include "core/memory/DynArrayB.h"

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

    Water* get(int32_t id) const { return static_cast<Water*>(store.get_ptr(id)); }
    bool is_deleted(int32_t id) const { return get(id) == nullptr; }
    // Records, emptied ones included.
    int size() const { return store.size(); }

  private:
    DynArrayB store{int(sizeof(Water*)), 20, 0};
};

extern WaterArray water_array;

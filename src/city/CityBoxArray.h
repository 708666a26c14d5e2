// The city boxes of the game: axis-aligned boxes in world units, each of one
// city, that the camera keeps inside and the city editor edits. A box's id
// is its record number; emptied numbers are taken again, latest first. Each
// live box is also listed by id in its city.
#pragma once
#include <cstdint>

#include "core/memory/OwnedStore.h"

// A box's corners as the map file holds them.
struct CityBoxBounds {
    float min_x, min_y, min_z, max_x, max_y, max_z;
};

struct CityBox {
    void set_box(const CityBoxBounds& b) { box = b; }
    void deinit() {}
    bool contains(const float point[3]) const {
        return box.min_x <= point[0] && point[0] <= box.max_x && box.min_y <= point[1] &&
               point[1] <= box.max_y && box.min_z <= point[2] && point[2] <= box.max_z;
    }

    CityBoxBounds box = {};
    uint8_t selected = 0;  // the city editor's mark
    int16_t city_id = 0;
    int16_t id = 0;
};

class CityBoxArray {
  public:
    CityBoxArray() = default;
    ~CityBoxArray() { deinit(); }
    CityBoxArray(const CityBoxArray&) = delete;
    CityBoxArray& operator=(const CityBoxArray&) = delete;

    void init() {}
    // Removes every box, last first.
    void deinit();
    int16_t add_box(int16_t city_id, const CityBoxBounds& box);
    void remove_box(int16_t id);
    CityBox* get(int id) const { return store.get(id); }
    bool is_deleted(int id) const { return get(id) == nullptr; }
    int size() const { return store.size(); }
    // For the saved game: the records by number (null for an empty one)
    // and a constructed record appended under the next number.
    const DynArrayB& records() const { return store.records(); }
    DynArrayB& records() { return store.records(); }
    CityBox* add_loaded(int32_t* number) { return store.create(number); }

  private:
    OwnedStore<CityBox> store{"CityBoxA", 10};
};

extern CityBoxArray city_box_array;

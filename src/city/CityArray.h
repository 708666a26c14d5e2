// The cities of the game by id (record number, from 1); it owns them. A
// removed city's id is taken again by the next city.
#pragma once
#include <cstdint>

#include "city/City.h"
#include "core/memory/DynArrayB.h"

class CityArray {
  public:
    CityArray() = default;
    ~CityArray() { deinit(); }
    CityArray(const CityArray&) = delete;
    CityArray& operator=(const CityArray&) = delete;

    City* get(int id) const { return static_cast<City*>(store.get_ptr(id)); }
    bool is_deleted(int id) const { return get(id) == nullptr; }
    int size() const { return store.size(); }
    // A new city initialised to the size, without a map file; its id.
    int16_t add_city(int16_t width = 0, int16_t height = 0, int16_t city_res_id = 1);
    void init() {}
    // The city view's per-step call; the cities have nothing to step yet.
    void process() {}
    // Deinitialises and deletes every city; the occupiers are their array's.
    void deinit();

  private:
    DynArrayB store{int(sizeof(City*)), 10, 0};
};

extern CityArray city_array;

// The cars of the city streets, by record number; it owns them.
#pragma once
#include <cstdint>

#include "core/memory/OwnedStore.h"
#include "unit/streets/Car.h"

class CarArray {
  public:
    CarArray() = default;
    ~CarArray() { clear(); }
    CarArray(const CarArray&) = delete;
    CarArray& operator=(const CarArray&) = delete;

    void load_params() {}
    // A car on segment `segment` of the road, entered in the road's and its
    // city's car lists; its record number.
    int32_t add_car(int16_t road_id, int8_t segment);
    // Out of its road's and city's lists, freed; its number is free again.
    void delete_car(int32_t id);
    // One step of the city's cars; with place_only set new cars are only
    // placed, none moves.
    void process(int place_only);
    // Frees every car without touching roads or cities.
    void clear();

    // Null for a number out of range or empty.
    Car* get(int32_t n) const { return store.get(n); }
    bool is_deleted(int32_t n) const { return get(n) == nullptr; }
    int size() const { return store.size(); }

  private:
    OwnedStore<Car> store{"CarArray", 20};
};

extern CarArray car_array;

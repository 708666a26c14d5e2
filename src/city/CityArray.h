// The cities of the game, records from 1; it owns them.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "city/City.h"

class CityArray {
  public:
    City* get(int n) const { return n >= 1 && n <= size() ? cities[size_t(n) - 1].get() : nullptr; }
    bool is_deleted(int n) const { return get(n) == nullptr; }
    int size() const { return int(cities.size()); }
    // An empty city; its number.
    int add_city();
    void init() {}
    void deinit() { cities.clear(); }

  private:
    std::vector<std::unique_ptr<City>> cities;
};

extern CityArray city_array;

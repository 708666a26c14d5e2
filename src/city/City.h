// A city of the game: for now its city-table record and its list of
// restaurants (1-based, not owned).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class Firm;

class City {
  public:
    int get_firm_count() const { return int(firms.size()); }
    Firm* get_firm(int n) const { return n >= 1 && n <= get_firm_count() ? firms[size_t(n) - 1] : nullptr; }
    void add_firm(Firm* f) { firms.push_back(f); }
    void remove_firm(Firm* f);

    int16_t city_id = 0;      // its number in city_array
    int16_t city_record = 0;  // its record of the city table

  private:
    std::vector<Firm*> firms;
};

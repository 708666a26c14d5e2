// Everything placed on city land. For now only restaurants are occupiers;
// buildings, roads and the other kinds come with the city model.
#pragma once
#include <cstdint>

class Firm;

class Occupier {
  public:
    virtual ~Occupier() = default;
    virtual Firm* as_firm() { return nullptr; }
    int16_t get_city() const { return city; }

    int16_t occupier_id = 0;  // its number in occupier_array
    int16_t city = 0;         // its city's number in city_array
};

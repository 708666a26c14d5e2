// A restaurant person, as the shell and the game events see it: its kind,
// the special-chef flag and the restaurant it is in.
#pragma once
#include <cstdint>

class Firm;

class Unit {
  public:
    enum Kind : int8_t { kind_none = 0, kind_chef = 1 };

    // The restaurant the unit is in, null outside one.
    Firm* get_firm() const;

    int32_t unit_number = 0;
    int8_t kind = kind_none;
    uint8_t special_chef = 0;
    int16_t firm_occupier = 0;  // occupier number of its restaurant, 0 for none
};

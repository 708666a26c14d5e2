// A restaurant person, as the shell sees it: its kind and the special-chef flag.
#pragma once
#include <cstdint>

class Unit {
  public:
    enum Kind : int8_t { kind_none = 0, kind_chef = 1 };

    int32_t unit_number = 0;
    int8_t kind = kind_none;
    uint8_t special_chef = 0;
};

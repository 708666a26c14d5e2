// A pedestrian on a city's pavements. For now who it is and where; its
// movement comes with the street traffic.
#pragma once
#include <cstdint>

class Walker {
  public:
    int32_t id = 0;  // record number in walker_array
    int16_t city_id = 0;
};

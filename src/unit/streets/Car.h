// A car of the city streets: as far as the roads and traffic lights read it,
// its own record number, its road and the segment of that road's car piece
// it stands on.
#pragma once
#include <cstdint>

class Car {
  public:
    int32_t id = 0;  // record number in car_array
    int16_t type = 0;
    int16_t city_id = 0;
    int16_t road_id = 0;  // occupier id of its road
    int8_t segment = 0;   // 1-based segment of the road's car piece
    float heading = 0;    // degrees
};

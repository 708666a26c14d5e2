// A camera or walking curve of a city. For now whose it is; its points come
// with the city view's curve tools.
#pragma once
#include <cstdint>

class Curve {
  public:
    int16_t id = 0;  // record number in curve_array
    int16_t city_id = 0;
};

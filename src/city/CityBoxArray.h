// The city boxes of the game. Empty after `init`; `deinit` deletes every
// element.
#pragma once

class CityBoxArray {
  public:
    void init() {}
    void deinit() {}
};

inline CityBoxArray city_box_array;

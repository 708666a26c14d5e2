// The water areas of the game. Empty after `init`; `deinit` deletes every
// element.
#pragma once

class WaterArray {
  public:
    void init() {}
    void deinit() {}
};

inline WaterArray water_array;

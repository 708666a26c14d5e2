// The street lights of the game. Empty after `init`; `deinit` deletes every
// element.
#pragma once

class StreetLightArray {
  public:
    void init() {}
    void deinit() {}
};

inline StreetLightArray street_light_array;

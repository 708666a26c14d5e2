// The traffic lights of the game. Empty after `init`; `deinit` deletes every
// element.
#pragma once

class TrafficLightArray {
  public:
    void init() {}
    void deinit() {}
};

inline TrafficLightArray traffic_light_array;

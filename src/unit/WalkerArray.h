// The walkers of the city's pavements.
#pragma once

class WalkerArray {
  public:
    void load_params() {}
    void clear() {}
};

inline WalkerArray walker_array;

// The customers' opinions of the game.
#pragma once

class OpinionArray {
  public:
    void clear() {}
};

inline OpinionArray opinion_array;

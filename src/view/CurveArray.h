// The camera and walking curves of the game.
#pragma once

class CurveArray {
  public:
    void init() {}
    void clear() {}
};

inline CurveArray curve_array;

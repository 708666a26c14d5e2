// The places where walkers appear.
#pragma once

class WalkerEmitterArray {
  public:
    void clear() {}
};

inline WalkerEmitterArray walker_emitter_array;

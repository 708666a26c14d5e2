// The decorations of the game. Empty after `init`; `deinit` deletes every
// element.
#pragma once

class DecorArray {
  public:
    void init() {}
    void deinit() {}
};

inline DecorArray decor_array;

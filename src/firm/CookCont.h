// The cooking contest of a place.
#pragma once
#include <cstdint>

class CookCont {
  public:
    static constexpr int state_playing = 3;
    bool is_playing() const { return state == state_playing; }

    int32_t state = 0;
    int32_t score = 0;  // the player's
};

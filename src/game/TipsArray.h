// The game's tips: a due tip is shown when tips are enabled.
#pragma once
#include <cstdint>

#include "game/TickStep.h"

class TipsArray {
  public:
    void check_tips();
    uint8_t enabled = 0;
    TickStep check_step;
};

extern TipsArray tips_array;

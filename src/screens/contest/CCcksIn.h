// The contest cooks screen.
#pragma once
#include <cstdint>

#include "screens/Screen.h"

class CCcksIn : public Screen {
  public:
    using Screen::Screen;

    // The points the round's mini-games won, which the round's scoring adds.
    int32_t minigame_points = 0;
};

extern CCcksIn cook_cont_cs_panel;

// The contest score board shown after each round.
#pragma once

#include "screens/Screen.h"

class CCScore : public Screen {
  public:
    using Screen::Screen;
};

extern CCScore cook_cont_score_broad;

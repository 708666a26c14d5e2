// The contest result screen.
#pragma once

#include "screens/Screen.h"

class CCWinLos : public Screen {
  public:
    using Screen::Screen;
};

extern CCWinLos cook_cont_win_lose_panel;

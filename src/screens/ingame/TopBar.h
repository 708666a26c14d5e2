// The top bar of the city and place views.
#pragma once
#include "screens/Screen.h"

class TopBar : public Screen {
  public:
    using Screen::Screen;
};

inline TopBar top_menu_bar("top_menu_bar");

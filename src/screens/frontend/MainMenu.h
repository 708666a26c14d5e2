// The title menu: the full-screen panel every game begins on and returns to.
#pragma once
#include <cstdint>

#include "screens/Screen.h"

class MainMenu : public Screen {
  public:
    using Screen::Screen;
    // Gets the menu ready before every show.
    void prepare() {}
    // Starts the campaign's first scenario with the given easier-goal count.
    // The caller shows the loading screen and leaves the view first.
    void start_campaign(int16_t easier_goal_count);
};

extern MainMenu main_menu;

// The front-end and game-flow screens.
#pragma once
#include <cstdint>

#include "screens/Screen.h"
#include "screens/frontend/MainMenu.h"
#include "screens/frontend/OpMenu.h"
#include "screens/frontend/Progress.h"
#include "screens/frontend/WinLosIn.h"

class GameOptionMenu : public Screen {
  public:
    using Screen::Screen;
    void clear_selection() { selected_entry = 0; }
    void rebuild_file_list(int entry) { list_entry = entry; }
    // Page 0 load, 1 save, 2 options.
    void select_tab(int tab) { page = tab; }
    // Puts back the options as they were when the menu opened (the page
    // keeps no options yet).
    void restore_options() {}

    int selected_entry = 0;
    int list_entry = 0;
    int page = 0;
};

extern WinLosIn win_lose_screen;
extern Screen sand_box_panel, credits_screen, demo_screen;
extern OpMenu option_menu;
extern GameOptionMenu game_option_menu;

// The front-end and game-flow screens.
#pragma once
#include <cstdint>

#include "screens/Screen.h"

class GameOptionMenu : public Screen {
  public:
    using Screen::Screen;
    void clear_selection() { selected_entry = 0; }
    void rebuild_file_list(int entry) { list_entry = entry; }

    uint8_t saving_allowed = 1;
    int selected_entry = 0;
    int list_entry = 0;
};

// The loading screen.
class Progress {
  public:
    void start(int type, int steps);
    void step(const char* text);
    void finish();

    uint8_t running = 0;
    int type = 0, steps = 0, done = 0;
};

extern Screen main_menu, win_lose_screen, option_menu, sand_box_panel, credits_screen, demo_screen;
extern GameOptionMenu game_option_menu;
extern Progress progress;

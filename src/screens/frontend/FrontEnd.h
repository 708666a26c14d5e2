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

// The loading screen: each step shows its text and redraws the screen at
// once, outside the main loop. A watcher set here (a test, a profiler) sees
// each step's text as it is shown.
class Progress {
  public:
    using Watcher = void (*)(const char* text);
    static constexpr int text_size = 80;

    void start(int type, int steps);
    void step(const char* text);
    void finish();
    void dim_exit_picture() { exit_dimmed = 1; }
    const char* get_text() const { return text; }
    static void set_watcher(Watcher w) { watcher = w; }

    uint8_t running = 0;
    uint8_t exit_dimmed = 0;
    int type = 0, steps = 0, done = 0;

  private:
    char text[text_size] = {};
    static inline Watcher watcher = nullptr;
};

extern Screen main_menu, win_lose_screen, option_menu, sand_box_panel, credits_screen, demo_screen;
extern GameOptionMenu game_option_menu;
extern Progress progress;

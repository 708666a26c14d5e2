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

// The loading screen: each step shows its text and redraws the screen
// outside the main loop, at most once every `redraw_interval_ms` (each
// redraw waits for the display, and the start-up has some 200 steps, most
// of them far shorter than a frame). A watcher set here (a test, a profiler)
// sees each step's text as it is shown.
class Progress {
  public:
    using Watcher = void (*)(const char* text);
    static constexpr int text_size = 80;
    static constexpr uint32_t redraw_interval_ms = 50;

    void start(int type, int steps = 0);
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
    uint32_t last_redraw = 0;
    uint8_t redrawn = 0;
    static inline Watcher watcher = nullptr;
};

// The scenario's win and lose screen: result 1 won, -1 lost, 0 progress;
// form 1 the end of the game, 2 the monthly progress. The game clock stops
// while it is shown.
class WinLosIn : public Screen {
  public:
    using Screen::Screen;
    using Screen::show;
    void show(int result, int form);
    void hide() override;
    int result = 0;
    int form = 0;
};

extern WinLosIn win_lose_screen;
extern Screen main_menu, option_menu, sand_box_panel, credits_screen, demo_screen;
extern GameOptionMenu game_option_menu;
extern Progress progress;

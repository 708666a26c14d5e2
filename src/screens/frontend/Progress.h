// The loading screen `progress_window` (global `progress`): while long work
// runs outside the main loop, each step composes a whole frame in the 2D
// layer (background picture, caption, bar) and presents it. Redraws are at
// most one every `redraw_interval_ms` (each waits for the display, and the
// start-up has hundreds of steps far shorter than a frame), but every step
// counts; `finish` always presents. A watcher set here (a test, a profiler)
// sees each step's text.
#pragma once
#include <cstdint>

class ImageSet;
class Texture;

class Progress {
  public:
    using Watcher = void (*)(const char* text);
    static constexpr int text_size = 80;
    static constexpr uint32_t redraw_interval_ms = 50;
    // Sequence types: 1 start-up, 2 and 4 loading a saved game, 3 sandbox
    // start, 5 campaign start, 6 quitting, 7 leaving for the title menu.
    static constexpr int type_count = 7;

    // Takes `progress_res` and starts the start-up sequence.
    void init();
    void deinit();
    void start(int type);
    void step(const char* text);
    void finish();
    void dim_exit_picture() { exit_dimmed = 1; }
    const char* get_text() const { return text; }
    static void set_watcher(Watcher w) { watcher = w; }
    // The full count of a type's bar.
    static int get_full_count(int type);

    int8_t type = 0;
    uint8_t exit_dimmed = 0;
    int16_t done = 0;

  private:
    void draw_frame();
    void draw_bar(const char* suffix, int mode);
    void release_textures();

    const ImageSet* image_set = nullptr;
    Texture* sheet = nullptr;
    Texture* load_picture = nullptr;
    Texture* new_game_picture = nullptr;
    Texture* exit_picture = nullptr;
    char text[text_size] = {};
    uint32_t last_redraw = 0;
    uint8_t redrawn = 0;
    uint8_t forced = 0;
    static inline Watcher watcher = nullptr;
};

extern Progress progress;

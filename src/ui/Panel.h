// The base of every screen that takes part in the views' draw and input
// passes: a rectangle, a few flags, and the four operations each screen
// supplies. A shown panel takes input only once it has drawn since it was
// last shown.
#pragma once
#include <cstdint>

class Panel {
  public:
    Panel() = default;
    virtual ~Panel() = default;
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    // Builds the screen; may overwrite the rectangle.
    virtual int init() = 0;
    virtual int deinit() = 0;
    // Non-zero when the screen took the current input event.
    virtual int on_detect(uint8_t flag) = 0;
    // Layer bits: 1 pictures, 2 lines and rectangles, 4 texts (7 all).
    virtual int on_draw(uint8_t layer) = 0;

    // The program watches no draw; a watcher set here (a test, a profiler)
    // sees every panel's draw call with its layer, in order.
    using DrawWatcher = void (*)(const Panel* panel, uint8_t layer);
    static void set_draw_watcher(DrawWatcher w) { draw_watcher = w; }

    int open(int16_t x, int16_t y, int16_t w, int16_t h, uint8_t scaled, uint8_t input, uint8_t visible);
    int close();
    int detect(uint8_t flag);
    int draw(uint8_t layer);

    void show() {
        visible = 1;
        drawn = 0;
    }
    void hide() {
        visible = 0;
        drawn = 0;
    }
    int is_visible() const { return visible; }
    void disable_input() { input = 0; }
    void enable_input() { input = 1; }
    bool is_active() const { return active != 0; }
    bool is_drawn() const { return drawn != 0; }

    int16_t x1 = -1, y1 = -1, x2 = -1, y2 = -1;
    int16_t width = 0, height = 0;
    uint8_t scaled = 0;
    uint8_t input = 0;

  private:
    static inline DrawWatcher draw_watcher = nullptr;
    uint8_t active = 0;
    uint8_t visible = 0;
    uint8_t drawn = 0;
};

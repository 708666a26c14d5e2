// The scroll bars of lists and sliders: a position within a range, turned
// into a thumb on the screen and back, moved by clicks, dragging and (for
// list bars) the mouse wheel. The owner's draw callback paints them from
// the thumb pixels. VScrollBar works along y, HScrollBar along x.
#pragma once
#include <cstdint>

#include "ui/Widget.h"

class ScrollBar : public Widget {
  public:
    using DrawCallback = int (*)(ScrollBar* bar, uint8_t layer);

    int init(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int32_t visible_count, DrawCallback callback,
             uint8_t scaled, uint8_t enabled, uint8_t visible);
    // A slider: a thumb of fixed size, no page.
    int init_free(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t thumb_size, DrawCallback callback,
                  uint8_t scaled, uint8_t enabled, uint8_t visible);
    int deinit();

    void set_range(int32_t min, int32_t max, int32_t position);
    void set_position(int32_t position);
    void set_min(int32_t min);
    void set_max(int32_t max);
    int is_range_empty() const { return span() <= 0; }
    int32_t get_last_position() const;
    int32_t get_position() const { return position; }
    int32_t get_previous_position() const { return previous_position; }
    int32_t get_min() const { return min; }
    int32_t get_max() const { return max; }
    int16_t get_thumb_start() const;
    int16_t get_thumb_end() const;
    int32_t position_from_pixel(int16_t p) const;

    // -1 keeps the width or height.
    void move(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
    void set_drag_area(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
    void enable_wheel() { wheel = 1; }

    int draw(uint8_t layer);
    int set_position_and_draw(int32_t position, uint8_t layer);
    // 1 the position changed (or a drag started), 2 dragging without a
    // change, 0 nothing.
    int detect();

    void show();
    void hide();
    bool is_dragging() const { return dragging != 0; }
    bool is_drawn() const { return drawn != 0; }
    // For a bar drawn late in the frame, after its input was offered.
    void mark_drawn() { drawn = 1; }
    // Lines shown at once; the position is held within the new range.
    void set_visible_count(int32_t count);

    int16_t x1 = -1, y1 = -1, x2 = -1, y2 = -1;

  protected:
    explicit ScrollBar(bool along_y);

  private:
    struct Track {
        int16_t start, end;  // the bar's ends along its axis, in screen pixels
        int16_t thumb;       // scaled thumb size
        int32_t length;      // pixels the thumb start can travel
    };
    void start(int16_t x1, int16_t y1, int16_t x2, int16_t y2, DrawCallback callback, uint8_t scaled,
               uint8_t enabled, uint8_t visible);
    int32_t span() const { return max + page - min; }
    void clamp_position();
    Track track() const;
    void screen_rect(int16_t* a, int16_t* b, int16_t* c, int16_t* d) const;
    int32_t along(int32_t x, int32_t y) const { return vertical ? y : x; }
    bool over_drag_area() const;

    const bool vertical;
    uint8_t created = 0;
    int16_t thumb_size = 0;
    uint8_t drawn = 0;
    uint8_t wheel = 0;
    uint8_t drag_area_scaled = 1;
    int16_t drag_x1 = 1, drag_y1 = 1, drag_x2 = 0, drag_y2 = 0;
    int8_t page = -1;
    int32_t min = 0, max = 0;
    int32_t visible_count = 0;
    int32_t position = 0;
    uint8_t dragging = 0;
    int16_t drag_mouse = 0;
    int16_t drag_thumb = 0;
    int32_t previous_position = 0;
    DrawCallback callback = nullptr;
};

class VScrollBar : public ScrollBar {
  public:
    VScrollBar() : ScrollBar(true) {}
};

class HScrollBar : public ScrollBar {
  public:
    HScrollBar() : ScrollBar(false) {}
};

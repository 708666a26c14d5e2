// The three screen layouts (640 x 480, 800 x 600, 1024 x 768): the rectangles
// the screens, the mouse and the views read. `display_mode` is the current one.
#pragma once
#include <cstdint>

struct DisplayMode {
    int32_t screen_mode;
    int32_t width, height;
    int32_t bits_per_pixel;
    int32_t mouse_x1, mouse_y1, mouse_x2, mouse_y2;
    int32_t wheel_low, wheel_high;
    int32_t view_x1, view_y1, view_x2, view_y2;
    int32_t f14, f15;
    int32_t f16, f17, f18, f19;
    int32_t f20, f21;
    int32_t interior_panel_x, interior_panel_y;
    int32_t f24, f25;
    int32_t interior_panel_width, interior_panel_height;
    int32_t interior_panel_rows, interior_panel_columns;  // of the interior bar's entry grid
    int32_t full_panel_x, full_panel_y;
    int32_t f32, f33;
    int32_t full_panel_width, full_panel_height;
};
static_assert(sizeof(DisplayMode) == 36 * 4);

extern DisplayMode display_mode;

// Record n for 0 <= n <= 2, null otherwise.
const DisplayMode* get_display_mode(int n);
// Makes record n current for 0 <= n <= 2; otherwise nothing.
void set_display_mode(int n);
// After the device exists: record 1, then the record of the chosen mode's
// size when its colour depth is 16 or 32 bits.
void set_display_mode_for(int width, int height, int bits_per_pixel);

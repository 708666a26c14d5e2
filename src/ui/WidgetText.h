// The font and help operations that the widgets call, in one place.
#pragma once
#include <cstdint>

#include "core/values/Color.h"

class Font;

namespace widget_text {

// Width in pixels of the first max_chars characters (-1: all), unwrapped.
int16_t width(const Font* font, const char* text, int max_chars, float sx);
int16_t ink_height(const Font* font);
int16_t line_height(const Font* font);

void draw_text(const Font* font, int16_t x, int16_t y, const char* text, Color colour, int16_t clip_x2,
               int colour_mode, int alpha_mode, int filter_mode, float sx, float sy);
void draw_text_right(const Font* font, int16_t right, int16_t y, const char* text, Color colour,
                     int colour_mode, int alpha_mode, int filter_mode, float sx, float sy);
void draw_text_centered(const Font* font, int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* text,
                        Color colour, int colour_mode, int alpha_mode, int filter_mode, float sx, float sy);
// A block of lines centred vertically; alignment 1 left, 2 centred, 3 right.
void draw_text_box(const Font* font, int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* text,
                   Color colour, int16_t line_gap, int colour_mode, int alpha_mode, int filter_mode, float sx,
                   float sy, int alignment);
// Total lines of the text wrapped in the box.
int measure_wrapped_lines(const Font* font, int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* text,
                          int16_t line_gap);

// The help item under the cursor: a rectangle (x3 = -1) or a triangle.
void set_help_item(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* key, int16_t x3, int16_t y3);
void set_help_item_text(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* title, const char* text,
                        int16_t x3, int16_t y3);

}  // namespace widget_text

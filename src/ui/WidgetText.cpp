#include "ui/WidgetText.h"

#include <cmath>
#include <cstring>

#include "ui/Font.h"

// Until the fonts' text operations are in, a font measures every character
// one cell wide and nothing is drawn.
namespace widget_text {

int16_t width(const Font* font, const char* text, int max_chars, float sx) {
    if (!font || !font->is_initialised() || !text) return 0;
    int n = int(std::strlen(text));
    if (max_chars >= 0 && max_chars < n) n = max_chars;
    return int16_t(std::lround(float(n * font->cell_width) * sx));
}

int16_t ink_height(const Font* font) {
    return font ? font->cell_height : 0;
}

int16_t line_height(const Font* font) {
    return font ? font->cell_height : 0;
}

void draw_text(const Font*, int16_t, int16_t, const char*, Color, int16_t, int, int, int, float, float) {}
void draw_text_right(const Font*, int16_t, int16_t, const char*, Color, int, int, int, float, float) {}
void draw_text_centered(const Font*, int16_t, int16_t, int16_t, int16_t, const char*, Color, int, int, int,
                        float, float) {}
void draw_text_box(const Font*, int16_t, int16_t, int16_t, int16_t, const char*, Color, int16_t, int, int,
                   int, float, float, int) {}

int measure_wrapped_lines(const Font* font, int16_t x1, int16_t, int16_t x2, int16_t, const char* text,
                          int16_t) {
    const int w = width(font, text, -1, 1.0f);
    const int box = x2 - x1 + 1;
    return box > 0 && w > 0 ? (w + box - 1) / box : 1;
}

void set_help_item(int16_t, int16_t, int16_t, int16_t, const char*, int16_t, int16_t) {}
void set_help_item_text(int16_t, int16_t, int16_t, int16_t, const char*, const char*, int16_t, int16_t) {}

}  // namespace widget_text

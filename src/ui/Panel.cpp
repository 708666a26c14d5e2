#include "ui/Panel.h"

int Panel::open(int16_t x, int16_t y, int16_t w, int16_t h, uint8_t is_scaled, uint8_t takes_input,
                uint8_t shown) {
    x1 = x;
    y1 = y;
    x2 = int16_t(x + w - 1);
    y2 = int16_t(y + h - 1);
    width = w;
    height = h;
    scaled = is_scaled;
    input = takes_input;
    visible = shown;
    drawn = 0;
    if (!init()) return 0;
    active = 1;
    return 1;
}

int Panel::close() {
    if (!deinit()) return 0;
    active = 0;
    return 1;
}

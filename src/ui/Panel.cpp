#include "ui/Panel.h"

#include "shell/input/Mouse.h"
#include "ui/View2D.h"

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

int Panel::detect(uint8_t flag) {
    if (!active || !visible || !drawn || !input) return 0;
    int16_t a = x1, b = y1, c = x2, d = y2;
    if (scaled) {
        float fx, fy;
        scale_rect_to_screen(x1, y1, x2, y2, &fx, &fy, &a, &b, &c, &d);
    }
    const bool took = mouse.press_in_area(a, b, c, d, 0) || mouse.release_in_area(a, b, c, d, 0);
    const int handled = on_detect(flag);
    return took || handled ? 1 : 0;
}

int Panel::draw(uint8_t layer) {
    if (draw_watcher) draw_watcher(this, layer);
    if (!active) return 0;
    if (!visible) {
        drawn = 0;
        return 0;
    }
    if (!on_draw(layer)) return 0;
    drawn = 1;
    return 1;
}

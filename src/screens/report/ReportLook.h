// What the report screens share in their drawing: the colours they draw in
// (the colour maker is every screen's), the five periods' names, and scroll
// bars placed relative to the frame's origin.
#pragma once
#include <cstdint>

#include "core/values/Color.h"

class ImageSet;
class ScrollBar;

namespace report_look {

inline Color rgba(int r, int g, int b, int a) {
    return Color().set(uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a));
}
inline const Color white = rgba(255, 255, 255, 255);
inline const Color black = rgba(0, 0, 0, 255);

// REPORT 44 + p: this month, last month, this year, last year, since the
// start.
const char* period_name(int p);

// A bar's rectangle and drag area, relative to the frame's origin.
struct BarPlace {
    int16_t x1, y1, x2, y2;
    int16_t drag_x1, drag_y1, drag_x2, drag_y2;
};
void place_bar(ScrollBar& bar, const BarPlace& p, int x0, int y0);

// The frame's origin a page's widgets were last placed at; `follow` gives
// the shift to the origin of now and takes it, false when it has not moved.
struct PlacedOrigin {
    int x = -100000, y = -100000;
    bool follow(int x0, int y0, int16_t& dx, int16_t& dy) {
        if (x0 == x && y0 == y) return false;
        dx = int16_t(x0 - x);
        dy = int16_t(y0 - y);
        x = x0;
        y = y0;
        return true;
    }
};

// The top left w x h pixels of a picture at (x, y) in white; nothing when
// either is below 1.
void draw_cut_image(int16_t x, int16_t y, const char* name, const ImageSet* set, int w, int h);

}  // namespace report_look

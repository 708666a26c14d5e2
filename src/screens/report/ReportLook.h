// What the report screens share in their drawing: the colours they draw in,
// the five periods' names, and scroll bars placed relative to the frame's
// origin.
#pragma once
#include <cstdint>

#include "core/values/Color.h"

class VScrollBar;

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
void place_bar(VScrollBar& bar, const BarPlace& p, int x0, int y0);

}  // namespace report_look

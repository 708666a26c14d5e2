#include "screens/staff/PanelBars.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "core/values/Color.h"
#include "shell/input/Mouse.h"
#include "ui/ScrollBar.h"
#include "ui/View2D.h"

namespace panel_bars {

namespace {

constexpr Color white{255, 255, 255, 255};

void image(int x, int y, const char* name, const ImageSet* set, int x2 = -1, int y2 = -1) {
    view_2d.draw_image(int16_t(x), int16_t(y), name, set, white, 0, 0, 0, -1, -1, -1, -1, 0, int16_t(x2),
                       int16_t(y2));
}

}  // namespace

void set_range(ScrollBar& bar, int count, int visible) {
    bar.set_range(1, std::max(1, count) + visible - 1, 1);
}

const char* thumb_state(const ScrollBar& bar) {
    if (bar.is_dragging()) return "dn";
    return mouse.in_area(bar.x1, bar.y1, bar.x2, bar.y2) ? "hl" : "up";
}

void paint(const ScrollBar& bar, const ImageSet* set, bool upright) {
    const int a = upright ? bar.y1 : bar.x1, b = upright ? bar.y2 : bar.x2;
    const char* state = thumb_state(bar);
    char first[16], middle[16], last[16];
    std::snprintf(first, sizeof first, "%s%s", upright ? "vb_tp_" : "b_lf_", state);
    std::snprintf(middle, sizeof middle, "%s%s", upright ? "vb_ct_" : "b_ct_", state);
    std::snprintf(last, sizeof last, "%s%s", upright ? "vb_bt_" : "b_rt_", state);
    // Along the bar at p, across at its start (or one pixel before it).
    auto at = [&](int p, const char* name, int p2, bool thumb) {
        const int cross = (upright ? bar.x1 : bar.y1) - (thumb ? 1 : 0);
        if (upright)
            image(cross, p, name, set, thumb ? -1 : bar.x2, p2);
        else
            image(p, cross, name, set, p2, thumb ? -1 : bar.y2);
    };
    at(a, upright ? "vback_tp" : "back_lf", -1, false);
    at(a + 5, upright ? "vback_ct" : "back_ct", b - 5, false);
    at(b - 4, upright ? "vback_bt" : "back_rt", -1, false);
    const int start = bar.get_thumb_start(), end = bar.get_thumb_end();
    if (end - start + 1 >= 18) {
        at(start, first, -1, true);
        at(start + 9, middle, end - 7, true);
        at(end - 7, last, -1, true);
        return;
    }
    int m = (start + end) / 2;
    if (m - 9 < a) m = a + 9;
    if (m + 9 > b) m = b - 9;
    at(m - 9, first, -1, true);
    at(m, last, -1, true);
}

int gauge_pixels(float value, int span) {
    value = std::clamp(value, 0.0f, 100.0f);
    return int(float(span) * value / 100.0f) + 1;
}

}  // namespace panel_bars

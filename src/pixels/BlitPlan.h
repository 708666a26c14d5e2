// Where a clipped blit reads and writes: the window of the image as drawn,
// cut to the bitmap and to the surface, turned into bitmap rows and columns
// and a first destination pixel.
#pragma once
#include <climits>
#include <cstdint>

#include "pixels/PixelSurface.h"

struct BlitPlan {
    int rows = 0;
    int cols = 0;
    int src_row = 0;         // first bitmap row
    int src_col = 0;         // lowest bitmap column read; columns are read upwards
    uint8_t* dst = nullptr;  // destination of bitmap column src_col in row src_row
    int step = 1;            // destination step in pixels for each bitmap column: 1, or -1 mirrored
};

// A window covering any bitmap.
constexpr PixelRect whole_window = {0, 0, INT_MAX / 4, INT_MAX / 4};

// The plan for a bitmap of w × h at (x, y) whose window x1..x2, y1..y2 is in
// the coordinates of the image as drawn; false when nothing is drawn.
inline bool plan_blit(const PixelSurface& s, int bytes, int x, int y, int w, int h, PixelRect window,
                      bool mirror, BlitPlan* plan) {
    int64_t x1 = std::max<int64_t>({window.x1, 0, -int64_t(x)});
    int64_t y1 = std::max<int64_t>({window.y1, 0, -int64_t(y)});
    int64_t x2 = std::min<int64_t>({window.x2, int64_t(w) - 1, int64_t(s.clip_width(bytes)) - 1 - x});
    int64_t y2 = std::min<int64_t>({window.y2, int64_t(h) - 1, int64_t(s.clip_height()) - 1 - y});
    if (x1 > x2 || y1 > y2) return false;
    plan->rows = int(y2 - y1 + 1);
    plan->cols = int(x2 - x1 + 1);
    plan->src_row = int(y1);
    if (mirror) {
        plan->src_col = int(w - 1 - x2);
        plan->dst = s.pixel_ptr(int(x + x2), int(y + y1), bytes);
        plan->step = -1;
    } else {
        plan->src_col = int(x1);
        plan->dst = s.pixel_ptr(int(x + x1), int(y + y1), bytes);
        plan->step = 1;
    }
    return true;
}

#include "screens/ListBarLook.h"

#include <cstdio>

#include "core/values/Color.h"
#include "shell/input/Mouse.h"
#include "ui/ScrollBar.h"
#include "ui/View2D.h"

namespace list_bar_look {

void draw_on_layer(int16_t x, int16_t y, const char* name, const ImageSet* set, int16_t x2, int16_t y2) {
    const Color white = Color().set(255, 255, 255, 255);
    view_2d.draw_image(x, y, name, set, white, 0, 0, 0, -1, -1, -1, -1, 0, x2, y2);
}

int short_thumb_middle(int top, int bottom, int start, int end) {
    int m = (start + end) / 2;
    if (m - 9 < top) m = top + 9;
    if (m + 9 > bottom) m = bottom - 9;
    return m;
}

void paint_thumb(int16_t left, int16_t top, int16_t right, int16_t bottom, int start, int end,
                 const char* state, const ImageSet* set, ImageDraw draw) {
    char top_piece[16], centre_piece[16], bottom_piece[16];
    std::snprintf(top_piece, sizeof top_piece, "sbvtop_%s", state);
    std::snprintf(centre_piece, sizeof centre_piece, "sbvcen_%s", state);
    std::snprintf(bottom_piece, sizeof bottom_piece, "sbvbot_%s", state);
    const int16_t x = int16_t(left - 1);
    if (end - start < short_thumb) {
        const int m = short_thumb_middle(top, bottom, start, end);
        draw(x, int16_t(m - 9), top_piece, set, -1, -1);
        draw(x, int16_t(m), bottom_piece, set, -1, -1);
    } else {
        draw(x, int16_t(start - 1), top_piece, set, -1, -1);
        draw(x, int16_t(start + 8), centre_piece, set, int16_t(right + 3), int16_t(end - 6));
        draw(x, int16_t(end - 5), bottom_piece, set, -1, -1);
    }
}

int paint(const ScrollBar& bar, const ImageSet* set, ImageDraw draw) {
    const int16_t left = bar.x1, top = bar.y1, right = bar.x2, bottom = bar.y2;
    draw(left, top, "sbvtop", set, -1, -1);
    draw(left, int16_t(top + 5), "sbvcen", set, right, int16_t(bottom - 5));
    draw(left, int16_t(bottom - 4), "sbvbot", set, -1, -1);

    const char* state = bar.is_dragging() ? "d" : mouse.in_area(left, top, right, bottom) ? "o" : "u";
    paint_thumb(left, top, right, bottom, bar.get_thumb_start(), bar.get_thumb_end(), state, set, draw);
    return 1;
}

}  // namespace list_bar_look

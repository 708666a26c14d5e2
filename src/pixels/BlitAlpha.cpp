// Blits of alpha bitmaps: each word a palette index and a blend level.
#include <algorithm>

#include "pixels/Blit.h"
#include "pixels/BlitPlan.h"
#include "pixels/Pixels.h"

namespace {

constexpr int max_level = 8;

void blit_alpha(const PixelSurface& s, int x, int y, const uint8_t* bitmap, PixelRect window, bool mirror,
                bool halfstep, const uint16_t* table) {
    int w = bitmap_width(bitmap), h = bitmap_height(bitmap);
    BlitPlan p;
    if (!plan_blit(s, 2, x, y, w, h, window, mirror, &p)) return;
    uint32_t masks[max_level + 1];
    for (int n = 0; n <= max_level; n++) masks[n] = get_shade_mask(2, n);
    const uint8_t* src = bitmap + bitmap_header_size;
    for (int r = 0; r < p.rows; r++) {
        uint8_t* d = p.dst + int64_t(r) * s.pitch;
        const uint8_t* word = src + 2 * (int64_t(p.src_row + r) * w + p.src_col);
        for (int c = 0; c < p.cols; c++, d += 2 * p.step, word += 2) {
            int level = int8_t(word[1]);
            if (halfstep) level >>= 1;
            // Levels outside 0 to 8 have no shade mask; keep them in range.
            level = std::clamp(level, 0, max_level);
            uint32_t v = table[level * 256 + word[0]] + (load_pixel<2>(d) >> level & masks[level]);
            store_pixel<2>(d, v);
        }
    }
}

}  // namespace

void draw_alpha(const PixelSurface& s, int x, int y, const uint8_t* bitmap, const uint16_t* table) {
    blit_alpha(s, x, y, bitmap, whole_window, false, false, table);
}
void draw_alpha_mirror(const PixelSurface& s, int x, int y, const uint8_t* bitmap, const uint16_t* table) {
    blit_alpha(s, x, y, bitmap, whole_window, true, false, table);
}
void draw_alpha_part(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1, int x2,
                     int y2, const uint16_t* table) {
    blit_alpha(s, x, y, bitmap, {x1, y1, x2, y2}, false, false, table);
}
void draw_alpha_part_mirror(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1,
                            int x2, int y2, const uint16_t* table) {
    blit_alpha(s, x, y, bitmap, {x1, y1, x2, y2}, true, false, table);
}

void draw_alpha_halfstep(const PixelSurface& s, int x, int y, const uint8_t* bitmap, const uint16_t* table) {
    blit_alpha(s, x, y, bitmap, whole_window, false, true, table);
}
void draw_alpha_halfstep_mirror(const PixelSurface& s, int x, int y, const uint8_t* bitmap,
                                const uint16_t* table) {
    blit_alpha(s, x, y, bitmap, whole_window, true, true, table);
}
void draw_alpha_halfstep_part(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1,
                              int x2, int y2, const uint16_t* table) {
    blit_alpha(s, x, y, bitmap, {x1, y1, x2, y2}, false, true, table);
}
void draw_alpha_halfstep_part_mirror(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1,
                                     int y1, int x2, int y2, const uint16_t* table) {
    blit_alpha(s, x, y, bitmap, {x1, y1, x2, y2}, true, true, table);
}

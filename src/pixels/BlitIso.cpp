// Bitmaps laid on a 2:1 isometric diamond.
#include <algorithm>

#include "pixels/Blit.h"
#include "pixels/Pixels.h"

namespace {

// Draws bitmap columns 0..cols-1 of rows 0..rows-1 where they land inside
// `keep` (destination coordinates relative to x, y).
template <int B>
void blit_iso(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int cols, int rows, PixelRect keep,
              const RemapEntry<B>* remap) {
    int w = bitmap_width(bitmap), h = bitmap_height(bitmap);
    if (w <= 0 || h <= 0) return;
    int top = (h - 1) & ~1;
    // Inside the surface as well, in the same relative coordinates.
    int64_t x1 = std::max<int64_t>(keep.x1, -int64_t(x)), y1 = std::max<int64_t>(keep.y1, -int64_t(y));
    int64_t x2 = std::min<int64_t>(keep.x2, int64_t(s.clip_width(B)) - 1 - x);
    int64_t y2 = std::min<int64_t>(keep.y2, int64_t(s.clip_height()) - 1 - y);
    if (x1 > x2 || y1 > y2) return;
    keep = {int(x1), int(y1), int(x2), int(y2)};
    const uint8_t* src = bitmap + bitmap_header_size;
    for (int v = 0; v < rows; v++) {
        int col0 = top - 2 * (v / 2), row0 = (v + 1) / 2;
        for (int u = 0; u < cols; u++) {
            int dc = col0 + u, dr = row0 + u / 2;
            if (dc < keep.x1 || dc > keep.x2 || dr < keep.y1 || dr > keep.y2) continue;
            store_pixel<B>(s.pixel_ptr(x + dc, y + dr, B), remap[src[int64_t(v) * w + u]]);
        }
    }
}

}  // namespace

template <int B>
void draw_iso(const PixelSurface& s, int x, int y, const uint8_t* bitmap, const RemapEntry<B>* remap) {
    // Drawn in pairs of pixels of two rows: an odd last row and column stay out.
    int w = bitmap_width(bitmap), h = bitmap_height(bitmap);
    blit_iso<B>(s, x, y, bitmap, w & ~1, h & ~1, {INT32_MIN / 4, INT32_MIN / 4, INT32_MAX / 4, INT32_MAX / 4},
                remap);
}

template <int B>
void draw_iso_part(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1, int x2, int y2,
                   const RemapEntry<B>* remap) {
    blit_iso<B>(s, x, y, bitmap, bitmap_width(bitmap), bitmap_height(bitmap), {x1, y1, x2, y2}, remap);
}

template void draw_iso<2>(const PixelSurface&, int, int, const uint8_t*, const RemapEntry<2>*);
template void draw_iso<3>(const PixelSurface&, int, int, const uint8_t*, const RemapEntry<3>*);
template void draw_iso<4>(const PixelSurface&, int, int, const uint8_t*, const RemapEntry<4>*);
template void draw_iso_part<2>(const PixelSurface&, int, int, const uint8_t*, int, int, int, int,
                               const RemapEntry<2>*);
template void draw_iso_part<3>(const PixelSurface&, int, int, const uint8_t*, int, int, int, int,
                               const RemapEntry<3>*);
template void draw_iso_part<4>(const PixelSurface&, int, int, const uint8_t*, int, int, int, int,
                               const RemapEntry<4>*);

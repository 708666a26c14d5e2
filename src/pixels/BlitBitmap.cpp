// Plain, keyed, mask, 16-bit and over-surface blits of uncoded bitmaps.
#include "pixels/Blit.h"
#include "pixels/BlitPlan.h"
#include "pixels/Pixels.h"

namespace {

constexpr int transparent_index = 0xFF;

// Calls put(destination, bitmap pixel number) for every pixel of the plan.
template <int B, class Put>
void for_each_pixel(const BlitPlan& p, const PixelSurface& s, int w, Put put) {
    for (int r = 0; r < p.rows; r++) {
        uint8_t* d = p.dst + int64_t(r) * s.pitch;
        int64_t i = int64_t(p.src_row + r) * w + p.src_col;
        for (int c = 0; c < p.cols; c++, d += p.step * B) put(d, i + c);
    }
}

template <int B, bool Keyed>
void blit8(const PixelSurface& s, int x, int y, const uint8_t* bitmap, PixelRect window, bool mirror,
           const RemapEntry<B>* remap) {
    int w = bitmap_width(bitmap), h = bitmap_height(bitmap);
    BlitPlan p;
    if (!plan_blit(s, B, x, y, w, h, window, mirror, &p)) return;
    const uint8_t* src = bitmap + bitmap_header_size;
    for_each_pixel<B>(p, s, w, [&](uint8_t* d, int64_t i) {
        int index = src[i];
        if (!Keyed || index != transparent_index) store_pixel<B>(d, remap[index]);
    });
}

}  // namespace

template <int B>
void draw_bitmap(const PixelSurface& s, int x, int y, const uint8_t* bitmap, const RemapEntry<B>* remap) {
    blit8<B, false>(s, x, y, bitmap, whole_window, false, remap);
}
template <int B>
void draw_bitmap_mirror(const PixelSurface& s, int x, int y, const uint8_t* bitmap,
                        const RemapEntry<B>* remap) {
    blit8<B, false>(s, x, y, bitmap, whole_window, true, remap);
}
template <int B>
void draw_bitmap_part(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1, int x2,
                      int y2, const RemapEntry<B>* remap) {
    blit8<B, false>(s, x, y, bitmap, {x1, y1, x2, y2}, false, remap);
}
template <int B>
void draw_bitmap_part_mirror(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1,
                             int x2, int y2, const RemapEntry<B>* remap) {
    blit8<B, false>(s, x, y, bitmap, {x1, y1, x2, y2}, true, remap);
}

template <int B>
void draw_bitmap_keyed(const PixelSurface& s, int x, int y, const uint8_t* bitmap,
                       const RemapEntry<B>* remap) {
    blit8<B, true>(s, x, y, bitmap, whole_window, false, remap);
}
template <int B>
void draw_bitmap_keyed_mirror(const PixelSurface& s, int x, int y, const uint8_t* bitmap,
                              const RemapEntry<B>* remap) {
    blit8<B, true>(s, x, y, bitmap, whole_window, true, remap);
}
template <int B>
void draw_bitmap_keyed_part(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1,
                            int x2, int y2, const RemapEntry<B>* remap) {
    blit8<B, true>(s, x, y, bitmap, {x1, y1, x2, y2}, false, remap);
}
template <int B>
void draw_bitmap_keyed_part_mirror(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1,
                                   int x2, int y2, const RemapEntry<B>* remap) {
    blit8<B, true>(s, x, y, bitmap, {x1, y1, x2, y2}, true, remap);
}

template <int B>
void draw_mask(const PixelSurface& s, int x, int y, const uint8_t* mask, uint32_t value) {
    int w = bitmap_width(mask), h = bitmap_height(mask);
    BlitPlan p;
    if (!plan_blit(s, B, x, y, w, h, whole_window, false, &p)) return;
    const uint8_t* bits = mask + bitmap_header_size;
    for_each_pixel<B>(p, s, w, [&](uint8_t* d, int64_t i) {
        if (bits[i >> 3] >> (i & 7) & 1) store_pixel<B>(d, value);
    });
}

template <int B>
void draw_bitmap_over(const PixelSurface& s, const PixelSurface& second, int x, int y, const uint8_t* bitmap,
                      const RemapEntry<B>* remap) {
    // Clip to the smaller of the two surfaces, so both are read and written
    // only inside.
    PixelSurface both = s;
    both.width = std::min(s.clip_width(B), second.clip_width(B));
    both.height = std::min(s.clip_height(), second.clip_height());
    int w = bitmap_width(bitmap), h = bitmap_height(bitmap);
    BlitPlan p;
    if (!plan_blit(both, B, x, y, w, h, whole_window, false, &p)) return;
    const uint8_t* src = bitmap + bitmap_header_size;
    const uint8_t* under = second.pixel_ptr(x + p.src_col, y + p.src_row, B);
    for (int r = 0; r < p.rows; r++) {
        uint8_t* d = p.dst + int64_t(r) * s.pitch;
        const uint8_t* u = under + int64_t(r) * second.pitch;
        const uint8_t* row = src + int64_t(p.src_row + r) * w + p.src_col;
        for (int c = 0; c < p.cols; c++, d += B, u += B) {
            int index = row[c];
            store_pixel<B>(d, index == transparent_index ? load_pixel<B>(u) : remap[index]);
        }
    }
}

namespace {

void blit16_keyed(const PixelSurface& s, int x, int y, const uint8_t* bitmap, PixelRect window) {
    int w = bitmap_width(bitmap), h = bitmap_height(bitmap);
    BlitPlan p;
    if (!plan_blit(s, 2, x, y, w, h, window, false, &p)) return;
    const uint8_t* src = bitmap + bitmap_header_size;
    for_each_pixel<2>(p, s, w, [&](uint8_t* d, int64_t i) {
        uint32_t v = load_pixel<2>(src + 2 * i);
        if (v != 0) store_pixel<2>(d, v);
    });
}

}  // namespace

void draw_bitmap16_keyed(const PixelSurface& s, int x, int y, const uint8_t* bitmap) {
    blit16_keyed(s, x, y, bitmap, whole_window);
}
void draw_bitmap16_keyed_part(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1,
                              int x2, int y2) {
    blit16_keyed(s, x, y, bitmap, {x1, y1, x2, y2});
}

#define ZM_INSTANTIATE(B)                                                                                    \
    template void draw_bitmap<B>(const PixelSurface&, int, int, const uint8_t*, const RemapEntry<B>*);       \
    template void draw_bitmap_mirror<B>(const PixelSurface&, int, int, const uint8_t*,                       \
                                        const RemapEntry<B>*);                                               \
    template void draw_bitmap_part<B>(const PixelSurface&, int, int, const uint8_t*, int, int, int, int,     \
                                      const RemapEntry<B>*);                                                 \
    template void draw_bitmap_part_mirror<B>(const PixelSurface&, int, int, const uint8_t*, int, int, int,   \
                                             int, const RemapEntry<B>*);                                     \
    template void draw_bitmap_keyed<B>(const PixelSurface&, int, int, const uint8_t*, const RemapEntry<B>*); \
    template void draw_bitmap_keyed_mirror<B>(const PixelSurface&, int, int, const uint8_t*,                 \
                                              const RemapEntry<B>*);                                         \
    template void draw_bitmap_keyed_part<B>(const PixelSurface&, int, int, const uint8_t*, int, int, int,    \
                                            int, const RemapEntry<B>*);                                      \
    template void draw_bitmap_keyed_part_mirror<B>(const PixelSurface&, int, int, const uint8_t*, int, int,  \
                                                   int, int, const RemapEntry<B>*);                          \
    template void draw_mask<B>(const PixelSurface&, int, int, const uint8_t*, uint32_t);                     \
    template void draw_bitmap_over<B>(const PixelSurface&, const PixelSurface&, int, int, const uint8_t*,    \
                                      const RemapEntry<B>*);
ZM_INSTANTIATE(2)
ZM_INSTANTIATE(3)
ZM_INSTANTIATE(4)

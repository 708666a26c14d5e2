// Blits of run-length coded bitmaps: one byte stream for all rows, a run may
// go on into the next row.
#include "pixels/Blit.h"
#include "pixels/BlitPlan.h"
#include "pixels/Pixels.h"

namespace {

constexpr int run_code = 0xF8;
constexpr int transparent_index = 0xFF;

// Position in the stream: the next code and what is left of the current run.
struct RleCursor {
    const uint8_t* p;
    int32_t run = 0;

    // Reads one code; a run code only sets the run.
    int read() {
        int code = *p++;
        if (code == run_code)
            run = *p++;
        else if (code > run_code)
            run = 256 - code;
        return code;
    }
    void skip(int64_t n) {
        while (n > 0) {
            if (run > 0) {
                int64_t k = std::min<int64_t>(run, n);
                run -= int32_t(k);
                n -= k;
            } else if (read() < run_code) {
                n--;
            }
        }
    }
};

// Draws `cols` pixels of the stream from `d` onwards, `step` pixels apart;
// put(destination, code) handles codes below 0xF8.
template <int B, class Put>
void draw_span(RleCursor& cur, uint8_t* d, int cols, int step, Put put) {
    int left = cols;
    while (left > 0) {
        if (cur.run > 0) {
            int k = std::min(cur.run, left);
            cur.run -= k;
            left -= k;
            d += k * step * B;
            continue;
        }
        int code = cur.read();
        if (code < run_code) {
            put(d, code);
            d += step * B;
            left--;
        }
    }
}

// Window blit of a coded bitmap: passes over the pixels before the window and
// between its rows.
template <int B, class Put>
void blit_rle(const PixelSurface& s, int x, int y, const uint8_t* rle, PixelRect window, bool mirror,
              Put put) {
    int w = bitmap_width(rle), h = bitmap_height(rle);
    BlitPlan p;
    if (!plan_blit(s, B, x, y, w, h, window, mirror, &p)) return;
    RleCursor cur{rle + bitmap_header_size};
    cur.skip(int64_t(p.src_row) * w + p.src_col);
    for (int r = 0; r < p.rows; r++) {
        if (r > 0) cur.skip(w - p.cols);
        draw_span<B>(cur, p.dst + int64_t(r) * s.pitch, p.cols, p.step, put);
    }
}

template <int B>
void blit_rle_remap(const PixelSurface& s, int x, int y, const uint8_t* rle, PixelRect window, bool mirror,
                    const RemapEntry<B>* remap) {
    blit_rle<B>(s, x, y, rle, window, mirror, [remap](uint8_t* d, int code) {
        if (code < first_effect_code)
            store_pixel<B>(d, remap[code]);
        else
            apply_pixel_effect<B>(d, code);
    });
}

void blit_rle_half(const PixelSurface& s, int x, int y, const uint8_t* rle, PixelRect window, bool mirror,
                   const uint16_t* remap) {
    uint32_t m = get_shade_mask(2, 1);
    blit_rle<2>(s, x, y, rle, window, mirror, [remap, m](uint8_t* d, int code) {
        if (code >= first_effect_code) return;
        store_pixel<2>(d, (remap[code] >> 1 & m) + (load_pixel<2>(d) >> 1 & m));
    });
}

}  // namespace

template <int B>
void draw_rle(const PixelSurface& s, int x, int y, const uint8_t* bitmap, const RemapEntry<B>* remap) {
    blit_rle_remap<B>(s, x, y, bitmap, whole_window, false, remap);
}
template <int B>
void draw_rle_mirror(const PixelSurface& s, int x, int y, const uint8_t* bitmap, const RemapEntry<B>* remap) {
    blit_rle_remap<B>(s, x, y, bitmap, whole_window, true, remap);
}
template <int B>
void draw_rle_part(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1, int x2, int y2,
                   const RemapEntry<B>* remap) {
    blit_rle_remap<B>(s, x, y, bitmap, {x1, y1, x2, y2}, false, remap);
}
template <int B>
void draw_rle_part_mirror(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1, int x2,
                          int y2, const RemapEntry<B>* remap) {
    blit_rle_remap<B>(s, x, y, bitmap, {x1, y1, x2, y2}, true, remap);
}

void draw_rle_half(const PixelSurface& s, int x, int y, const uint8_t* bitmap, const uint16_t* table) {
    blit_rle_half(s, x, y, bitmap, whole_window, false, table);
}
void draw_rle_half_mirror(const PixelSurface& s, int x, int y, const uint8_t* bitmap, const uint16_t* table) {
    blit_rle_half(s, x, y, bitmap, whole_window, true, table);
}
void draw_rle_half_part(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1, int x2,
                        int y2, const uint16_t* table) {
    blit_rle_half(s, x, y, bitmap, {x1, y1, x2, y2}, false, table);
}
void draw_rle_half_part_mirror(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1,
                               int x2, int y2, const uint16_t* table) {
    blit_rle_half(s, x, y, bitmap, {x1, y1, x2, y2}, true, table);
}

void draw_rle_8bit(const PixelSurface& s, int x, int y, const uint8_t* rle, const uint8_t* table) {
    blit_rle<1>(s, x, y, rle, whole_window, false, [table](uint8_t* d, int code) { *d = table[code]; });
}

int get_rle_pixel(const uint8_t* rle, int x, int y) {
    int w = bitmap_width(rle), h = bitmap_height(rle);
    if (x < 0 || y < 0 || x >= w || y >= h) return transparent_index;
    RleCursor cur{rle + bitmap_header_size};
    cur.skip(int64_t(y) * w + x);
    // A run of length 0 codes no pixel: the pixel is the code after it.
    while (cur.run == 0 && cur.p[0] == run_code && cur.p[1] == 0) cur.p += 2;
    if (cur.run > 0 || *cur.p >= run_code) return transparent_index;
    return *cur.p;
}

#define ZM_INSTANTIATE(B)                                                                                    \
    template void draw_rle<B>(const PixelSurface&, int, int, const uint8_t*, const RemapEntry<B>*);          \
    template void draw_rle_mirror<B>(const PixelSurface&, int, int, const uint8_t*, const RemapEntry<B>*);   \
    template void draw_rle_part<B>(const PixelSurface&, int, int, const uint8_t*, int, int, int, int,        \
                                   const RemapEntry<B>*);                                                    \
    template void draw_rle_part_mirror<B>(const PixelSurface&, int, int, const uint8_t*, int, int, int, int, \
                                          const RemapEntry<B>*);
ZM_INSTANTIATE(2)
ZM_INSTANTIATE(3)
ZM_INSTANTIATE(4)

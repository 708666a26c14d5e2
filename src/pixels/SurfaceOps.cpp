#include "pixels/SurfaceOps.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "pixels/BlitPlan.h"
#include "pixels/PixelIo.h"
#include "pixels/Pixels.h"
#include "platform/system/ByteOrder.h"

namespace {

// Calls op(row address, pixel count) for each row of the rectangle cut to
// the surface.
template <class Op>
void for_each_row(const PixelSurface& s, int bytes, PixelRect r, Op op) {
    r = r.intersect(surface_rect(s, bytes));
    if (r.is_empty()) return;
    int n = r.x2 - r.x1 + 1;
    for (int y = r.y1; y <= r.y2; y++) op(s.pixel_ptr(r.x1, y, bytes), n);
}

template <int B>
void fill_rows(const PixelSurface& s, PixelRect r, uint32_t value) {
    if constexpr (B == 3) {
        // Four pixels at a time from a 12-byte pattern, then the rest.
        uint8_t pattern[12];
        for (int i = 0; i < 4; i++) store_pixel<3>(pattern + 3 * i, value);
        for_each_row(s, 3, r, [&](uint8_t* d, int n) {
            for (; n >= 4; n -= 4, d += 12) std::memcpy(d, pattern, 12);
            for (; n > 0; n--, d += 3) store_pixel<3>(d, value);
        });
    } else {
        for_each_row(s, B, r, [&](uint8_t* d, int n) {
            for (int i = 0; i < n; i++) store_pixel<B>(d + B * i, value);
        });
    }
}

template <int B>
void blend_rows(const PixelSurface& s, PixelRect r, int shift, uint32_t c) {
    constexpr uint32_t bits = B == 4 ? 0xFFFFFFFF : (1u << (8 * B)) - 1;
    shift = std::clamp(shift, 0, 8);
    uint32_t m = get_shade_mask(B, shift);
    c &= bits;
    uint32_t rest = c - (c >> shift & m);
    for_each_row(s, B, r, [&](uint8_t* d, int n) {
        for (int i = 0; i < n; i++, d += B) store_pixel<B>(d, (load_pixel<B>(d) >> shift & m) + rest);
    });
}

template <int B>
void brighten_rows(const PixelSurface& s, PixelRect r, int level) {
    for_each_row(s, B, r, [&](uint8_t* d, int n) {
        for (int i = 0; i < n; i++, d += B) store_pixel<B>(d, brighten_pixel<B>(load_pixel<B>(d), level));
    });
}

// The part of a rectangle inside both surfaces.
PixelRect common_rect(const PixelSurface& a, const PixelSurface& b, int bytes, PixelRect r) {
    return r.intersect(surface_rect(a, bytes)).intersect(surface_rect(b, bytes));
}

template <int B>
void write_pixel(const PixelSurface& s, int x, int y, uint32_t v) {
    store_pixel<B>(s.pixel_ptr(x, y, B), v);
}

// Steps along one axis of a line: the major coordinate moves every step, the
// minor one when the error sum reaches the major distance.
struct LineAxis {
    int64_t major, minor;  // start
    int64_t d_major, d_minor;
    int s_major, s_minor;
    int64_t size_major;  // pixels of the area along the major axis
};

template <class Plot>
void walk_line(const LineAxis& a, Plot plot) {
    // Start at the first step whose major coordinate lies inside the area, and
    // stop once it has left it: no point before or after can be drawn. The
    // minor coordinate after k steps is ⌊k × d_minor / d_major⌋ steps on.
    int64_t k = 0;
    if (a.s_major > 0 && a.major < 0) k = -a.major;
    if (a.s_major < 0 && a.major >= a.size_major) k = a.major - (a.size_major - 1);
    if (k > a.d_major) return;
    __int128 travel = __int128(k) * a.d_minor;
    int64_t e = a.d_major ? int64_t(travel % a.d_major) : 0;
    int64_t major = a.major + a.s_major * k;
    int64_t minor = a.minor + a.s_minor * (a.d_major ? int64_t(travel / a.d_major) : 0);
    for (;;) {
        if (major < 0 || major >= a.size_major) return;
        plot(major, minor);
        if (k++ == a.d_major) return;
        major += a.s_major;
        e += a.d_minor;
        if (e >= a.d_major) {
            e -= a.d_major;
            minor += a.s_minor;
        }
    }
}

template <int B>
void line(const PixelSurface& s, int x1, int y1, int x2, int y2, uint32_t value) {
    int w = s.clip_width(B), h = s.clip_height();
    int64_t dx = std::llabs(int64_t(x2) - x1), dy = std::llabs(int64_t(y2) - y1);
    int sx = x2 < x1 ? -1 : 1, sy = y2 < y1 ? -1 : 1;
    auto plot = [&](int64_t x, int64_t y) {
        if (x >= 0 && y >= 0 && x < w && y < h) write_pixel<B>(s, int(x), int(y), value);
    };
    if (dy < dx) {
        walk_line({x1, y1, dx, dy, sx, sy, w}, plot);
    } else {
        walk_line({y1, x1, dy, dx, sy, sx, h}, [&](int64_t y, int64_t x) { plot(x, y); });
    }
}

}  // namespace

void fill_rect(const PixelSurface& s, int x1, int y1, int x2, int y2, uint32_t value) {
    switch (get_pixel_bytes()) {
        case 2:
            return fill_rows<2>(s, {x1, y1, x2, y2}, value);
        case 3:
            return fill_rows<3>(s, {x1, y1, x2, y2}, value);
        default:
            return fill_rows<4>(s, {x1, y1, x2, y2}, value);
    }
}

void blend_rect(const PixelSurface& s, int x1, int y1, int x2, int y2, int shift, uint32_t c) {
    switch (get_pixel_bytes()) {
        case 2:
            return blend_rows<2>(s, {x1, y1, x2, y2}, shift, c);
        case 3:
            return blend_rows<3>(s, {x1, y1, x2, y2}, shift, c);
        default:
            return blend_rows<4>(s, {x1, y1, x2, y2}, shift, c);
    }
}

void brighten_rect(const PixelSurface& s, int x1, int y1, int x2, int y2, int level) {
    switch (get_pixel_bytes()) {
        case 2:
            return brighten_rows<2>(s, {x1, y1, x2, y2}, level);
        case 3:
            return brighten_rows<3>(s, {x1, y1, x2, y2}, level);
        default:
            return brighten_rows<4>(s, {x1, y1, x2, y2}, level);
    }
}

template <int B>
void brighten_copy_rect(const PixelSurface& dst, const PixelSurface& src, int x1, int y1, int x2, int y2,
                        int level) {
    PixelRect r = common_rect(dst, src, B, {x1, y1, x2, y2});
    for (int y = r.y1; y <= r.y2; y++) {
        const uint8_t* from = src.pixel_ptr(r.x1, y, B);
        uint8_t* to = dst.pixel_ptr(r.x1, y, B);
        for (int x = r.x1; x <= r.x2; x++, from += B, to += B)
            store_pixel<B>(to, brighten_pixel<B>(load_pixel<B>(from), level));
    }
}

template <int B>
void copy_surface_rect(const PixelSurface& dst, const PixelSurface& src, int x1, int y1, int x2, int y2) {
    PixelRect r = common_rect(dst, src, B, {x1, y1, x2, y2});
    if (r.is_empty()) return;
    size_t n = size_t(r.x2 - r.x1 + 1) * B;
    for (int y = r.y1; y <= r.y2; y++) std::memmove(dst.pixel_ptr(r.x1, y, B), src.pixel_ptr(r.x1, y, B), n);
}

template <int B>
void move_rect(const PixelSurface& s, int x1, int y1, int x2, int y2, int to_x, int to_y) {
    PixelRect area = surface_rect(s, B);
    // Cut the source to the surface, then its destination, then the source
    // again to what is left of the destination.
    PixelRect from = PixelRect{x1, y1, x2, y2}.intersect(area);
    int64_t dx = int64_t(to_x) - x1, dy = int64_t(to_y) - y1;
    if (from.is_empty() || std::llabs(dx) > area.x2 + 1 || std::llabs(dy) > area.y2 + 1) return;
    PixelRect to = from.offset(int(dx), int(dy)).intersect(area);
    if (to.is_empty()) return;
    from = to.offset(int(-dx), int(-dy));
    const uint8_t* src = s.pixel_ptr(from.x1, from.y1, B);
    uint8_t* dst = s.pixel_ptr(to.x1, to.y1, B);
    if (src == dst) return;
    size_t n = size_t(to.x2 - to.x1 + 1) * B;
    int rows = to.y2 - to.y1 + 1;
    // Source after destination: top to bottom; otherwise bottom to top. Within
    // a row memmove copies in the direction that the overlap needs.
    if (src > dst) {
        for (int r = 0; r < rows; r++)
            std::memmove(dst + int64_t(r) * s.pitch, src + int64_t(r) * s.pitch, n);
    } else {
        for (int r = rows - 1; r >= 0; r--)
            std::memmove(dst + int64_t(r) * s.pitch, src + int64_t(r) * s.pitch, n);
    }
}

template <int B>
void grab_rect(const PixelSurface& s, int x1, int y1, int x2, int y2, uint8_t* buffer) {
    PixelRect r = PixelRect{x1, y1, x2, y2}.intersect(surface_rect(s, B));
    int w = r.is_empty() ? 0 : r.x2 - r.x1 + 1, h = r.is_empty() ? 0 : r.y2 - r.y1 + 1;
    le::put_u16(buffer, uint16_t(w));
    le::put_u16(buffer + 2, uint16_t(h));
    uint8_t* out = buffer + bitmap_header_size;
    size_t n = size_t(w) * B;
    for (int y = 0; y < h; y++, out += n) std::memcpy(out, s.pixel_ptr(r.x1, r.y1 + y, B), n);
}

template <int B>
void put_image_part(const PixelSurface& s, int x, int y, const uint8_t* image, int x1, int y1, int x2,
                    int y2) {
    int w = bitmap_width(image), h = bitmap_height(image);
    BlitPlan p;
    if (!plan_blit(s, B, x, y, w, h, {x1, y1, x2, y2}, false, &p)) return;
    const uint8_t* src = image + bitmap_header_size + (int64_t(p.src_row) * w + p.src_col) * B;
    for (int r = 0; r < p.rows; r++)
        std::memcpy(p.dst + int64_t(r) * s.pitch, src + int64_t(r) * w * B, size_t(p.cols) * B);
}

template <int B>
void put_image(const PixelSurface& s, int x, int y, const uint8_t* image) {
    put_image_part<B>(s, x, y, image, whole_window.x1, whole_window.y1, whole_window.x2, whole_window.y2);
}

void draw_line(const PixelSurface& s, int x1, int y1, int x2, int y2, uint32_t value, int bytes) {
    switch (bytes ? bytes : get_pixel_bytes()) {
        case 1:
            return line<1>(s, x1, y1, x2, y2, value);
        case 2:
            return line<2>(s, x1, y1, x2, y2, value);
        case 3:
            return line<3>(s, x1, y1, x2, y2, value);
        default:
            return line<4>(s, x1, y1, x2, y2, value);
    }
}

template void move_rect<2>(const PixelSurface&, int, int, int, int, int, int);
template void move_rect<4>(const PixelSurface&, int, int, int, int, int, int);
#define ZM_INSTANTIATE(B)                                                                                   \
    template void brighten_copy_rect<B>(const PixelSurface&, const PixelSurface&, int, int, int, int, int); \
    template void copy_surface_rect<B>(const PixelSurface&, const PixelSurface&, int, int, int, int);       \
    template void grab_rect<B>(const PixelSurface&, int, int, int, int, uint8_t*);                          \
    template void put_image<B>(const PixelSurface&, int, int, const uint8_t*);                              \
    template void put_image_part<B>(const PixelSurface&, int, int, const uint8_t*, int, int, int, int);
ZM_INSTANTIATE(2)
ZM_INSTANTIATE(3)
ZM_INSTANTIATE(4)

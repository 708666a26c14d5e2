// A locked surface as the pixel routines see it: the address of its first
// byte, its row length in bytes, its size in pixels and its pixel kind.
#pragma once
#include <algorithm>
#include <cstdint>

struct PixelSurface {
    uint8_t* bits = nullptr;
    int32_t pitch = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t kind = 0;

    uint8_t* pixel_ptr(int x, int y, int bytes) const {
        return bits + int64_t(y) * pitch + int64_t(x) * bytes;
    }
    // Pixels a row holds at `bytes` a pixel: never more than the pitch allows,
    // so no routine writes past the pitch × height block.
    int32_t clip_width(int bytes) const {
        if (!bits || pitch <= 0) return 0;
        return std::min<int32_t>(width, pitch / bytes);
    }
    int32_t clip_height() const { return bits && pitch > 0 ? std::max<int32_t>(height, 0) : 0; }
};

// An inclusive rectangle; empty when x1 > x2 or y1 > y2.
struct PixelRect {
    int32_t x1, y1, x2, y2;

    bool is_empty() const { return x1 > x2 || y1 > y2; }
    PixelRect intersect(const PixelRect& o) const {
        return {std::max(x1, o.x1), std::max(y1, o.y1), std::min(x2, o.x2), std::min(y2, o.y2)};
    }
    PixelRect offset(int dx, int dy) const { return {x1 + dx, y1 + dy, x2 + dx, y2 + dy}; }
};

// The rectangle of a surface's pixels that may be written at `bytes` a pixel.
inline PixelRect surface_rect(const PixelSurface& s, int bytes) {
    return {0, 0, s.clip_width(bytes) - 1, s.clip_height() - 1};
}

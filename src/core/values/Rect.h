// A rectangle of grid cells with inclusive corners.
#pragma once
#include <cstdint>

struct Rect {
    int16_t x1 = 0;
    int16_t y1 = 0;
    int16_t x2 = 0;
    int16_t y2 = 0;

    void set(int x1_, int y1_, int x2_, int y2_) {
        x1 = int16_t(x1_);
        y1 = int16_t(y1_);
        x2 = int16_t(x2_);
        y2 = int16_t(y2_);
    }
    void set_point(int x, int y) { set(x, y, x, y); }

    int width() const { return x2 - x1 + 1; }
    int height() const { return y2 - y1 + 1; }
    int32_t area() const { return int32_t(int16_t(width())) * int16_t(height()); }
    bool is_empty() const { return x2 < x1 || y2 < y1; }

    static bool overlaps(const Rect& a, const Rect& b) {
        return !(a.x2 < b.x1 || b.x2 < a.x1 || a.y2 < b.y1 || b.y2 < a.y1);
    }
    // True when a lies wholly inside b.
    static bool is_inside(const Rect& a, const Rect& b) {
        return b.x1 <= a.x1 && a.x2 <= b.x2 && b.y1 <= a.y1 && a.y2 <= b.y2;
    }

    static bool equal(const Rect& a, const Rect& b) {
        return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
    }
    static bool not_equal(const Rect& a, const Rect& b) { return !equal(a, b); }

    // Three-way comparisons for qsort: by x1 then y1, and by y1 then x1.
    static int compare_x(const void* a, const void* b);
    static int compare_y(const void* a, const void* b);
};

static_assert(sizeof(Rect) == 8);

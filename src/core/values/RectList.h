// A set of grid cells kept as a list of pairwise disjoint rectangles,
// numbered from 1. The buffer grows and shrinks in steps of 256 rectangles.
#pragma once
#include <cstdint>

#include "core/values/Rect.h"

class File;

class RectList {
  public:
    static constexpr int32_t step = 256;

    RectList() = default;
    explicit RectList(const Rect& rect);
    RectList(const RectList& other);
    ~RectList();
    RectList& operator=(const RectList& other);

    int32_t size() const { return count; }
    int32_t get_capacity() const { return capacity; }
    Rect* get(int32_t n) const { return rects + (n - 1); }

    // Appends without checking for overlap; an empty rectangle adds nothing.
    int32_t append(int x1, int y1, int x2, int y2);
    int32_t append(const Rect& r) { return append(r.x1, r.y1, r.x2, r.y2); }
    void add(const Rect& rect);
    void subtract(const Rect& rect);
    void add_list(const RectList& other);
    void subtract_list(const RectList& other);
    void remove(int32_t n);
    void clear();

    int32_t area() const;
    void to_cells();
    void optimize();

    friend RectList operator+(const RectList& a, const RectList& b);
    friend RectList operator-(const RectList& a, const RectList& b);
    friend bool operator==(const RectList& a, const RectList& b);
    friend bool operator!=(const RectList& a, const RectList& b) { return !(a == b); }

    // Every cell of rect is already in list.
    static bool covers(const Rect& rect, const RectList& list);
    // Every rectangle of list lies inside rect (true for an empty list).
    static bool is_inside(const RectList& list, const Rect& rect);

    int write(File& file) const;
    int read(File& file);

  private:
    void resize_buffer(int32_t n);
    void take(RectList& other);
    void merge(int direction);

    Rect* rects = nullptr;
    int32_t count = 0;
    int32_t capacity = 0;
};

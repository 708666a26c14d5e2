// Writers of the cursor files: the shape table, the item file of 8-bit
// bitmaps and the palette. The sample data kit and the tests share them.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "writers/DataWriters.h"

namespace cursor_data {

struct Shape {
    int hot_x, hot_y;
    int width, height;
    writers::Bytes pixels;  // width x height palette indices, row after row
};

struct Files {
    writers::Bytes table;    // RESOURCE\CURSOR.RES
    writers::Bytes items;    // RESOURCE\I_CURSOR.RES
    writers::Bytes palette;  // RESOURCE\PAL_STD.RES
};

inline writers::Bytes bitmap_item(const Shape& s) {
    writers::Bytes b = {uint8_t(s.width), uint8_t(s.width >> 8), uint8_t(s.height), uint8_t(s.height >> 8)};
    b.insert(b.end(), s.pixels.begin(), s.pixels.end());
    return b;
}

// The 776-byte palette file: 8 bytes the reader skips, then 256 RGB entries.
inline writers::Bytes palette_file(const writers::Bytes& rgb768) {
    writers::Bytes b = {'P', 'A', 'L', ' ', 0, 3, 0, 0};
    b.insert(b.end(), rgb768.begin(), rgb768.end());
    b.resize(8 + 768, 0);
    return b;
}

// Table records: 8 bytes of name, hot spot x and y as 3-character numbers,
// the bitmap's item offset as 4 raw bytes.
inline Files make_files(const std::vector<Shape>& shapes, const std::vector<std::string>& names,
                        const writers::Bytes& rgb768) {
    std::vector<writers::Bytes> items;
    for (const Shape& s : shapes) items.push_back(bitmap_item(s));
    std::vector<int32_t> offsets;
    Files f;
    f.items = writers::make_item_file(items, &offsets);
    writers::DbfWriter table;
    table.field("NAME", 'C', 8).field("HOTX", 'N', 3).field("HOTY", 'N', 3).field("BITMAP", 'C', 4);
    for (size_t i = 0; i < shapes.size(); ++i) {
        uint32_t at = uint32_t(offsets[i]);
        std::string raw = {char(at), char(at >> 8), char(at >> 16), char(at >> 24)};
        table.row({i < names.size() ? names[i] : "SHAPE" + std::to_string(i + 1),
                   std::to_string(shapes[i].hot_x), std::to_string(shapes[i].hot_y), raw});
    }
    f.table = table.bytes();
    f.palette = palette_file(rgb768);
    return f;
}

// ---- The sample shapes --------------------------------------------------------

enum : uint8_t { clear = 0xFF, black = 1, grey = 7, white = 15, yellow = 14, red = 12 };

// The 16 colours of the old displays, then a grey ramp.
inline writers::Bytes sample_palette() {
    static const uint8_t low[16][3] = {{0, 0, 0},     {0, 0, 0},      {0, 0, 170},    {0, 170, 170},
                                       {170, 0, 0},   {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
                                       {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
                                       {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};
    writers::Bytes rgb;
    for (const auto& c : low) rgb.insert(rgb.end(), c, c + 3);
    for (int i = 16; i < 256; ++i) {
        uint8_t v = uint8_t((i - 16) * 255 / 239);
        rgb.insert(rgb.end(), {v, v, v});
    }
    return rgb;
}

// A shape painted by a function of (x, y) giving a palette index.
template <class Paint>
Shape paint(int w, int h, int hot_x, int hot_y, Paint colour) {
    Shape s{hot_x, hot_y, w, h, writers::Bytes(size_t(w * h))};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.pixels[size_t(y * w + x)] = colour(x, y);
    return s;
}

inline std::vector<Shape> sample_shapes() {
    auto arrow = [](int x, int y) -> uint8_t {
        if (y >= 16 || x > y) return clear;
        return (x == 0 || x == y || y == 15) ? black : white;
    };
    auto hand = [](int x, int y) -> uint8_t {
        bool finger = x >= 4 && x <= 7 && y < 8;
        bool palm = x >= 1 && x <= 13 && y >= 8 && y < 20;
        if (!finger && !palm) return clear;
        bool edge = (finger && (x == 4 || x == 7 || y == 0)) || (palm && (x == 1 || x == 13 || y == 19));
        return edge ? black : white;
    };
    auto cross = [](int x, int y) -> uint8_t {
        if (x == 15 || y == 15) return (x == 15 && y == 15) ? clear : black;
        return clear;
    };
    auto move = [](int x, int y) -> uint8_t {
        int dx = std::abs(x - 15), dy = std::abs(y - 15);
        if ((dx <= 1 && dy <= 13) || (dy <= 1 && dx <= 13)) return black;
        bool heads = (dy >= 9 && dx <= 14 - dy) || (dx >= 9 && dy <= 14 - dx);  // narrow at the ends
        return heads ? black : clear;
    };
    auto across = [](int x, int y) -> uint8_t {
        int dy = std::abs(y - 7);
        if (dy <= 1) return black;
        int tip = x < 16 ? x : 31 - x;
        return tip < 7 && dy <= tip ? black : clear;
    };
    auto upright = [across](int x, int y) { return across(y, x); };
    auto forbidden = [](int x, int y) -> uint8_t {
        int dx = x - 15, dy = y - 15, r2 = dx * dx + dy * dy;
        if (r2 <= 14 * 14 && r2 >= 11 * 11) return red;
        if (r2 < 11 * 11 && std::abs(dx - dy) <= 2) return red;
        return clear;
    };
    auto hourglass = [](int x, int y) -> uint8_t {
        if (y == 0 || y == 23) return black;
        int half = y < 12 ? 11 - y : y - 12;  // the glass narrows to the middle
        int left = 8 - half * 7 / 11 - 1, right = 8 + half * 7 / 11;
        if (x < left || x > right) return clear;
        if (x == left || x == right) return black;
        bool sand = (y < 12 && y > 6) || (y >= 18);
        return sand ? yellow : white;
    };
    return {
        paint(12, 16, 0, 0, arrow),        // 1 the normal pointer
        paint(15, 20, 5, 0, hand),         // 2
        paint(31, 31, 15, 15, cross),      // 3
        paint(31, 31, 15, 15, move),       // 4
        paint(32, 15, 16, 7, across),      // 5
        paint(15, 32, 7, 16, upright),     // 6
        paint(31, 31, 15, 15, forbidden),  // 7
        paint(16, 24, 8, 12, hourglass),   // 8 the busy pointer
    };
}

inline Files sample_files() {
    return make_files(sample_shapes(), {"ARROW", "HAND", "CROSS", "MOVE", "SIZEWE", "SIZENS", "NO", "BUSY"},
                      sample_palette());
}

// One fuzz input: a 32-bit table size, the table, then the item file.
inline writers::Bytes fuzz_input(const Files& f) {
    uint32_t n = uint32_t(f.table.size());
    writers::Bytes b(4 + f.table.size() + f.items.size());
    for (int i = 0; i < 4; ++i) b[size_t(i)] = uint8_t(n >> (8 * i));
    std::copy(f.table.begin(), f.table.end(), b.begin() + 4);
    std::copy(f.items.begin(), f.items.end(), b.begin() + 4 + long(f.table.size()));
    return b;
}

}  // namespace cursor_data

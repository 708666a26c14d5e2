#include "writers/InteriorImages.h"

#include <algorithm>
#include <cmath>

namespace writers {

namespace {

struct Picture {
    const char* name;
    uint32_t ground, mark;
};

const Picture pictures[] = {
    {"good", 0xFF20A040, 0xFFFFFFFF},
    {"so-so", 0xFFF0C020, 0xFF000000},
    {"bad", 0xFFD02020, 0xFFFFFFFF},
};

struct Segment {
    float x1, y1, x2, y2;
};

float distance_to(const Segment& s, float x, float y) {
    const float dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    float t = ((x - s.x1) * dx + (y - s.y1) * dy) / (dx * dx + dy * dy);
    t = std::clamp(t, 0.0f, 1.0f);
    return std::hypot(x - (s.x1 + t * dx), y - (s.y1 + t * dy));
}

// The strokes of each picture's mark, in the picture's own pixels.
std::vector<Segment> strokes(int picture) {
    switch (picture) {
        case 0:
            return {{5, 12, 10, 17}, {10, 17, 19, 6}};
        case 1:
            return {{5, 11.5f, 18, 11.5f}};
        default:
            return {{6, 6, 17, 17}, {17, 6, 6, 17}};
    }
}

}  // namespace

std::vector<ImageRow> interior_rows() {
    std::vector<ImageRow> rows;
    const int s = rating_picture_size;
    for (int i = 0; i < 3; ++i)
        rows.push_back({pictures[i].name, "INTERIN", 32 * i, 0, 32 * i + s - 1, s - 1, 0, s, s});
    return rows;
}

uint32_t rating_colour(const std::string& name) {
    for (const Picture& p : pictures)
        if (name == p.name) return p.ground;
    return 0;
}

std::vector<uint32_t> interior_sheet() {
    std::vector<uint32_t> px(size_t(interior_sheet_width) * size_t(interior_sheet_height), 0);
    const int s = rating_picture_size;
    for (int i = 0; i < 3; ++i) {
        const std::vector<Segment> marks = strokes(i);
        for (int y = 0; y < s; ++y)
            for (int x = 0; x < s; ++x) {
                const float cx = float(x) + 0.5f, cy = float(y) + 0.5f;
                bool on_mark = false;
                for (const Segment& m : marks) on_mark = on_mark || distance_to(m, cx, cy) < 1.8f;
                px[size_t(y) * size_t(interior_sheet_width) + size_t(32 * i + x)] =
                    on_mark ? pictures[i].mark : pictures[i].ground;
            }
    }
    return px;
}

}  // namespace writers

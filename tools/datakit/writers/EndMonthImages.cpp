#include "writers/EndMonthImages.h"

namespace writers {

namespace {

void add(std::vector<ImageRow>& rows, const std::string& name, int x, int y, int w, int h) {
    rows.push_back({name, "ENDMONTH", x, y, x + w - 1, y + h - 1, 0, w, h});
}

}  // namespace

std::vector<ImageRow> endmonth_rows() {
    std::vector<ImageRow> rows;
    // The frame: corners of 16 pixels, edges and centre stretched.
    for (int i = 0; i < 9; ++i) add(rows, "panel" + std::to_string(i), 16 * (i % 3), 16 * (i / 3), 16, 16);
    add(rows, "dpBlLo", 0, 48, 222, 24);
    add(rows, "dpBlSh", 224, 48, 168, 24);
    add(rows, "liBlLo", 0, 74, 222, 16);
    add(rows, "liBlSh", 224, 74, 168, 16);
    add(rows, "procFr", 0, 92, 200, 44);
    add(rows, "procU", 204, 92, 64, 32);
    add(rows, "procD", 270, 92, 64, 32);
    add(rows, "procO", 336, 92, 64, 32);
    return rows;
}

uint32_t endmonth_colour(const std::string& name) {
    if (name == "panel4") return 0xFF1C2C40;
    if (name.rfind("panel", 0) == 0) return 0xFF6080A0;
    if (name == "dpBlLo") return 0xFF2C4A6E;
    if (name == "dpBlSh") return 0xFF24405E;
    if (name == "liBlLo") return 0xFFC8D4E4;
    if (name == "liBlSh") return 0xFFB4C4D8;
    if (name == "procFr") return 0xFF38506C;
    if (name == "procU") return 0xFF3C9A40;
    if (name == "procD") return 0xFF2A6E2E;
    return 0xFF5CC060;  // procO
}

std::vector<uint32_t> endmonth_sheet() {
    std::vector<uint32_t> px(size_t(endmonth_sheet_width) * size_t(endmonth_sheet_height), 0);
    for (const ImageRow& r : endmonth_rows()) {
        const uint32_t c = endmonth_colour(r.name);
        for (int y = r.y1; y <= r.y2; ++y)
            for (int x = r.x1; x <= r.x2; ++x) px[size_t(y) * size_t(endmonth_sheet_width) + size_t(x)] = c;
    }
    return px;
}

}  // namespace writers

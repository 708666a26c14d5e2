#include "screens/report/ReportPlot.h"

#include <algorithm>
#include <cstdint>

#include "screens/report/Report.h"
#include "ui/View2D.h"

namespace {

constexpr int clamped_scale = 15000;

}  // namespace

int plot_line_graph_on(View2D& view, int x1, int y1, int x2, int y2, const int* values, int first, int last,
                       int max, int min, Color colour) {
    if (!values || last <= first || max <= min) return y2;
    const int64_t height = int64_t(y2) - y1;
    const int64_t range = int64_t(max) - min;
    const int zero_y = int(y1 + height * max / range);
    const bool clamped = max == clamped_scale && min == -clamped_scale;
    int lowest = 0;
    int16_t prev_x = int16_t(x1 - 1), prev_y = -1;
    for (int i = first; i <= last; ++i) {
        const int x = x1 + ((x2 - x1) * (i - first)) / (last - first);
        int v = values[i];
        if (clamped) {
            if (v < lowest) lowest = v;
            v = std::clamp(v, min, max);
        }
        const int y = int(y2 - height * (int64_t(v) - min) / range);
        if (prev_y != -1) view.draw_line(prev_x, prev_y, int16_t(x), int16_t(y), colour, colour);
        prev_x = int16_t(x);
        prev_y = int16_t(y);
    }
    if (lowest < 0 && zero_y >= y1 && zero_y <= y2) {
        const Color white = Color().set(255, 255, 255, 255);
        view.draw_quad(int16_t(x1), int16_t(std::max(y1, zero_y - 1)), int16_t(x2),
                       int16_t(std::min(y2, zero_y + 1)), white, nullptr, 0, 0, 0, -1, -1, -1, -1, 0);
    }
    return zero_y;
}

int Report::plot_line_graph(int x1, int y1, int x2, int y2, const int* values, int first, int last, int max,
                            int min, Color colour) {
    return plot_line_graph_on(view_2d, x1, y1, x2, y2, values, first, last, max, min, colour);
}

// The report pages' line-graph plotter, read back from the 2D layer's mesh:
// a line is a point at its end and its two ends (three vertices), the zero
// band a quad of four after them.
#include <gtest/gtest.h>

#include <vector>

#include "screens/report/ReportPlot.h"
#include "ui/Layer2DFixture.h"

using namespace layertest;

namespace {

struct Segment {
    int x1, y1, x2, y2;
    bool operator==(const Segment&) const = default;
};

class ReportPlotTest : public Layer2DTest {
  protected:
    Color red = Color().set(255, 0, 0, 255);
    // Pixel coordinates back from the 640 x 480 layer's vertex positions.
    static int px(float x) { return int(x + 320.0f); }
    static int py(float y) { return int(y + 240.0f); }

    std::vector<Segment> segments(int count) {
        std::vector<Segment> out;
        for (int i = 0; i < count; ++i) {
            const Vertex2D* a = vertex(3 * i + 1);
            const Vertex2D* b = vertex(3 * i + 2);
            out.push_back({px(a->x), py(a->y), px(b->x), py(b->y)});
        }
        return out;
    }
    // The band's top and bottom pixel rows, from the quad after the lines.
    std::pair<int, int> band_rows(int lines) {
        const Vertex2D* top = vertex(3 * lines);
        const Vertex2D* bottom = vertex(3 * lines + 2);
        return {int(top->y + 240.5f), int(bottom->y + 240.0f - 0.5f)};
    }
};

TEST_F(ReportPlotTest, PointsSpreadOverTheWidthAndOneLineJoinsEachPair) {
    std::vector<int> values(120);
    for (int i = 0; i < 120; ++i) values[size_t(i)] = i * 10;
    const int zero = plot_line_graph_on(layer, 169, 100, 509, 300, values.data(), 0, 119, 1190, 0, red);
    EXPECT_EQ(zero, 300);
    ASSERT_EQ(mesh().get_vertex_count(), 3 * 119) << "119 lines and no band";
    const std::vector<Segment> s = segments(119);
    for (int i = 1; i < 120; ++i) {
        const int x = 169 + (340 * i) / 119;
        const int y = 300 - (200 * (i * 10)) / 1190;
        EXPECT_EQ(s[size_t(i - 1)].x2, x) << i;
        EXPECT_EQ(s[size_t(i - 1)].y2, y) << i;
        EXPECT_EQ(s[size_t(i - 1)].x1, 169 + (340 * (i - 1)) / 119) << i;
    }
    EXPECT_EQ(vertex(1)->colour, 0xFFFF0000u) << "the line's colour";
}

TEST_F(ReportPlotTest, OnePairIsOneSegmentAcrossTheRectangle) {
    const int values[] = {7, 0, 100};
    EXPECT_EQ(plot_line_graph_on(layer, 10, 20, 110, 70, values, 1, 2, 100, 0, red), 70);
    ASSERT_EQ(mesh().get_vertex_count(), 3);
    EXPECT_EQ(segments(1)[0], (Segment{10, 70, 110, 20}));
}

TEST_F(ReportPlotTest, TheClampedScaleHoldsValuesToTheEdgesAndMarksTheZeroRow) {
    const int values[] = {20000, -20000, 0};
    const int zero = plot_line_graph_on(layer, 0, 100, 100, 200, values, 0, 2, 15000, -15000, red);
    EXPECT_EQ(zero, 150);
    ASSERT_EQ(mesh().get_vertex_count(), 3 * 2 + 4) << "two lines and the band";
    const std::vector<Segment> s = segments(2);
    EXPECT_EQ(s[0], (Segment{0, 100, 50, 200})) << "20000 on the top edge, -20000 on the bottom";
    EXPECT_EQ(s[1], (Segment{50, 200, 100, 150}));
    EXPECT_EQ(band_rows(2), std::make_pair(149, 151)) << "three rows round the zero row";
    EXPECT_EQ(vertex(6)->colour, 0xFFFFFFFFu);
}

TEST_F(ReportPlotTest, TheBandComesOnlyWithNegativeValuesUnderTheClampedScale) {
    struct Case {
        const char* what;
        std::vector<int> values;
        int max, min, y1, y2;
        int zero;
        int vertices;
    } cases[] = {
        {"never below 0", {0, 5000, 100}, 15000, -15000, 100, 200, 150, 6},
        {"-50 under 100..0 drawn below, no band", {-50, 50}, 100, 0, 0, 100, 100, 3},
        {"zero row outside a range without 0", {150, 180}, 200, 100, 0, 100, 200, 3},
        {"a band cut to the rectangle's top", {-1, 15000}, 15000, -15000, 0, 1, 0, 3 + 4},
    };
    for (const Case& c : cases) {
        layer.reset_quads();
        const int last = int(c.values.size()) - 1;
        EXPECT_EQ(plot_line_graph_on(layer, 0, c.y1, 100, c.y2, c.values.data(), 0, last, c.max, c.min, red),
                  c.zero)
            << c.what;
        EXPECT_EQ(mesh().get_vertex_count(), c.vertices) << c.what;
    }
    layer.reset_quads();
    const int below[] = {-50, 50};
    plot_line_graph_on(layer, 0, 0, 100, 100, below, 0, 1, 100, 0, red);
    EXPECT_EQ(segments(1)[0], (Segment{0, 150, 100, 50})) << "-50 lies below the bottom edge";
}

TEST_F(ReportPlotTest, AnEmptyRangeOrScaleDrawsNothingAndGivesTheBottom) {
    const int values[] = {1, 2, 3};
    struct Case {
        int first, last, max, min;
    } cases[] = {{1, 1, 10, 0}, {2, 1, 10, 0}, {0, 2, 5, 5}, {0, 2, 0, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(plot_line_graph_on(layer, 0, 0, 100, 80, values, c.first, c.last, c.max, c.min, red), 80);
        EXPECT_EQ(mesh().get_vertex_count(), 0);
    }
    EXPECT_EQ(plot_line_graph_on(layer, 0, 0, 100, 80, nullptr, 0, 2, 10, 0, red), 80);
}

TEST_F(ReportPlotTest, APointOnRowMinusOneDrawsNoLineToTheNext) {
    // Row -1 of a rectangle from -1 down: the value 100 at the top.
    const int values[] = {0, 100, 0};
    plot_line_graph_on(layer, 0, -1, 100, 99, values, 0, 2, 100, 0, red);
    ASSERT_EQ(mesh().get_vertex_count(), 3) << "only the line into the top point";
    EXPECT_EQ(segments(1)[0], (Segment{0, 99, 50, -1}));
}

TEST_F(ReportPlotTest, LargeHeightsAndValuesAreScaledWithoutOverflow) {
    const int values[] = {0, 2000000000};
    EXPECT_EQ(plot_line_graph_on(layer, 0, 0, 10, 400, values, 0, 1, 2000000000, -2000000000, red), 200);
    EXPECT_EQ(segments(1)[0], (Segment{0, 200, 10, 0}));
}

}  // namespace

// The line-graph plotter on the real GL device: a 120-point series under
// the clamped scale, its white zero band over the lines, at their pixels.
#include <gtest/gtest.h>

#include <vector>

#include "engine/EngineGlFixture.h"
#include "engine/display/Vga.h"
#include "engine/display/VgaBuf.h"
#include "screens/report/ReportPlot.h"
#include "ui/View2D.h"

namespace {

using enginegl::height;
using enginegl::width;

class ReportPlotGlTest : public enginegl::EngineGlTest {
  protected:
    void SetUp() override {
        EngineGlTest::SetUp();
        vga.init(device_manager.get_device());
        target_buf.attach_surface(device_manager.get_back_buffer());
        depth_buf.attach_surface(device_manager.get_depth_surface());
        ASSERT_EQ(layer.init(), 1);
        ASSERT_TRUE(layer.can_render());
        device_manager.get_device()->clear(0, nullptr, gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER, 0xFF000000,
                                           1.0f, 0);
    }
    void TearDown() override {
        layer.deinit();
        target_buf.release();
        depth_buf.release();
        vga.deinit();
        EngineGlTest::TearDown();
    }
    View2D layer;
};

TEST_F(ReportPlotGlTest, ASeriesAndItsZeroBandLandOnTheirPixels) {
    ASSERT_GE(width, 520);
    ASSERT_GE(height, 410);
    // 7500 for the first 60 months, then -30000 (held to the bottom edge).
    std::vector<int> values(120);
    for (int i = 0; i < 120; ++i) values[size_t(i)] = i < 60 ? 7500 : -30000;
    const int zero = plot_line_graph_on(layer, 169, 100, 509, 400, values.data(), 0, 119, 15000, -15000,
                                        Color().set(255, 0, 0, 255));
    EXPECT_EQ(zero, 250);
    layer.render();
    const std::vector<uint32_t> got = frame();
    auto at = [&](int x, int y) { return got[size_t(y) * width + size_t(x)] & 0xFFFFFF; };
    const uint32_t red = 0xFF0000, white = 0xFFFFFF, black = 0;
    const int x59 = 169 + (340 * 59) / 119, x60 = 169 + (340 * 60) / 119;
    struct Case {
        const char* what;
        int x, y;
        uint32_t colour;
    } cases[] = {
        {"the first months' line", 200, 175, red},
        {"above it", 200, 174, black},
        {"below it", 200, 176, black},
        {"its last point", x59, 175, red},
        {"the held months on the bottom edge", 400, 400, red},
        {"the last point", 509, 400, red},
        {"past the last point", 510, 400, black},
        {"above the bottom line", 400, 399, black},
        {"the band's top row", 200, 249, white},
        {"the zero row", 300, 250, white},
        {"the band's bottom row", 450, 251, white},
        {"the band at the left edge", 169, 250, white},
        {"the band at the right edge", 509, 250, white},
        {"left of the band", 168, 250, black},
        {"right of the band", 510, 250, black},
        {"above the band", 200, 248, black},
        {"below the band", 200, 252, black},
    };
    for (const Case& c : cases) EXPECT_EQ(at(c.x, c.y), c.colour) << c.what << " at " << c.x << "," << c.y;
    EXPECT_GT(x60, x59);
}

}  // namespace

// The 2D drawing layer on a recording device.
#include <gtest/gtest.h>

#include "engine/display/Vga.h"
#include "engine/display/VgaBuf.h"
#include "engine/scene/Scene.h"
#include "engine/view/View3D.h"
#include "shell/window/Settings.h"
#include "support/RecordingManager.h"
#include "ui/View2D.h"

using namespace test_support;

namespace {

class View2DTest : public ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        start();
        vga.init(device_manager.get_device());
        settings.draw_distance = 653;
    }
    void TearDown() override {
        vga.deinit();
        ManagerTest::TearDown();
    }
};

TEST_F(View2DTest, TwoDimensionalLayerMapsOneUnitToOnePixel) {
    target_buf.create(800, 600, 0, 7);
    depth_buf.create(800, 600, 0, 7);
    View2D layer;
    ASSERT_EQ(layer.init(), 1);
    EXPECT_EQ(layer.width, 800);
    EXPECT_EQ(layer.height, 600);
    EXPECT_EQ(layer.clear_target, 0);
    EXPECT_FLOAT_EQ(layer.get_scene()->bounds.max.z, 16385.0f);
    const int points[][2] = {{0, 0}, {100, 50}, {799, 599}, {400, 300}};
    for (const auto& p : points) {
        int vx, vy;
        Vector3 at{float(p[0]) - 400.0f, float(p[1]) - 300.0f, 0};
        // A pixel's corner lies on the border of two pixels: look a little inside.
        at.x += 0.25f;
        at.y += 0.25f;
        EXPECT_TRUE(layer.world_to_screen(at, &vx, &vy)) << p[0] << "," << p[1];
        EXPECT_EQ(vx, p[0]);
        EXPECT_EQ(vy, p[1]);
    }
    layer.deinit();
    target_buf.release();
    depth_buf.release();
}

}  // namespace

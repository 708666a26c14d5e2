// The 3D view: projection, near and far, draw distance, picking, visibility
// and the frame it renders.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/RenderedScene.h"
#include "engine/device/Fog.h"
#include "engine/display/Vga.h"
#include "engine/display/VgaBuf.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformNode.h"
#include "engine/view/View3D.h"
#include "shell/window/Settings.h"
#include "support/RecordingManager.h"
#include "ui/View2D.h"

using namespace test_support;

namespace {

class View3DTest : public ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        start();
        vga.init(device_manager.get_device());
        target.create(640, 480, 0, 7);
        depth.create(640, 480, 0, 7);
        settings.draw_distance = 653;
        view.init();
        view.set_viewport(&target, &depth, 0, 0, 639, 479);
        dev->clear_log();
    }
    void TearDown() override {
        view.deinit();
        target.release();
        depth.release();
        vga.deinit();
        ManagerTest::TearDown();
    }
    // The camera's forward axis and position in the world.
    Vector3 forward() {
        Vector3 z;
        matrix_get_z_axis(&z, view.get_camera_matrix());
        return z;
    }
    View3D view;
    VgaBuf target, depth;
};

TEST_F(View3DTest, FreshViewIsA45DegreePerspective) {
    EXPECT_EQ(view.update_matrices(), 1);
    EXPECT_EQ(view.update_matrices(), 0);  // nothing changed since
    EXPECT_FLOAT_EQ(view.near_distance, 1.0f);
    EXPECT_FLOAT_EQ(view.far_distance, 8193.0f);
    EXPECT_NEAR(view.projection._22, 1.0 / std::tan(M_PI / 8), 1e-5);
    EXPECT_NEAR(view.projection._11, view.projection._22 * 480.0 / 640.0, 1e-5);
    CameraSetting c;
    view.get_camera(&c);
    c.projection_kind = 1;
    view.set_camera(c);
    view.update_matrices();
    EXPECT_FLOAT_EQ(view.far_distance, 16385.0f);
    EXPECT_FLOAT_EQ(view.projection._34, 0.0f);
}

TEST_F(View3DTest, DrawDistanceFromTheSetting) {
    view.update_matrices();
    EXPECT_FLOAT_EQ(view.draw_distance, 653.0f * 8192.0f * 0.001f);
    EXPECT_NEAR(view.draw_distance, 5349.4f, 0.1f);
}

TEST_F(View3DTest, NearAndFarTakeOnlyPositiveValues) {
    view.set_near_far(0, 500, -1);
    EXPECT_FLOAT_EQ(view.near_distance, 1.0f);
    EXPECT_FLOAT_EQ(view.perspective_far, 500.0f);
    EXPECT_FLOAT_EQ(view.orthographic_far, 16385.0f);
}

TEST_F(View3DTest, ViewportWithoutBuffersKeepsThem) {
    VgaBuf* t = view.target_buffer;
    view.set_viewport(nullptr, nullptr, 0, 0, 639, 479);
    EXPECT_EQ(view.target_buffer, t);
    EXPECT_EQ(view.depth_buffer, &depth);
    EXPECT_EQ(view.width, 640);
    EXPECT_EQ(view.height, 480);
    int x, y;
    view.set_viewport(nullptr, nullptr, 100, 50, 299, 149);
    EXPECT_TRUE(view.viewport_from_screen(100, 149, &x, &y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 99);
    EXPECT_FALSE(view.viewport_from_screen(300, 60, &x, &y));
    EXPECT_TRUE(view.screen_from_viewport(199, 0, &x, &y));
    EXPECT_EQ(x, 299);
    EXPECT_FALSE(view.screen_from_viewport(200, 0, &x, &y));
}

TEST_F(View3DTest, WorldToScreenAlongTheViewingAxis) {
    // The default camera stands at the origin and looks along world +x.
    Vector3 z = forward();
    EXPECT_NEAR(z.x, 1.0f, 1e-6);
    struct Case {
        Vector3 point;
        bool visible;
    } cases[] = {
        {{100, 0, 0}, true},    // centre of the viewport
        {{9000, 0, 0}, false},  // behind the far plane, yet inside in x and y
        {{8000, 0, 0}, true},
        {{100, 200, 0}, false},  // beside the frustum
    };
    for (const Case& c : cases) {
        int vx, vy;
        float d;
        EXPECT_EQ(view.world_to_screen(c.point, &vx, &vy, &d), c.visible) << c.point.x << " " << c.point.y;
        if (c.point.y == 0 && c.point.x > 1) {
            EXPECT_EQ(vx, 320);
            EXPECT_EQ(vy, 240);
        }
    }
    // World -z is down on the screen: viewport y grows.
    int vx, vy;
    view.world_to_screen({100, 0, -10}, &vx, &vy);
    EXPECT_GT(vy, 240);
    view.world_to_screen({100, -10, 0}, &vx, &vy);  // camera's x axis is world -y
    EXPECT_GT(vx, 320);
}

TEST_F(View3DTest, RayAtTheCentreRunsFromNearToFar) {
    CameraSetting c;
    c.target = {10, 20, 0};
    c.heading = float(M_PI / 2);
    c.pitch = 0.3f;
    c.distance = 50;
    view.set_camera(c);
    Vector3 ray[2];
    view.screen_to_ray(320, 240, ray);
    Vector3 eye, z = forward();
    matrix_get_translation(&eye, view.get_camera_matrix());
    for (int i = 0; i < 2; ++i) {
        float d = i == 0 ? 1.0f : 8193.0f;
        EXPECT_NEAR(ray[i].x, eye.x + z.x * d, 1e-2 * d);
        EXPECT_NEAR(ray[i].y, eye.y + z.y * d, 1e-2 * d);
        EXPECT_NEAR(ray[i].z, eye.z + z.z * d, 1e-2 * d);
    }
    // The camera stands back from its target along its own axis.
    EXPECT_NEAR(eye.x + z.x * 50, 10, 1e-3);
    EXPECT_NEAR(eye.y + z.y * 50, 20, 1e-3);
    EXPECT_NEAR(view.distance_to(c.target), 49, 1e-2);  // from the near plane
}

TEST_F(View3DTest, BoxesAndSpheresAgainstTheFrustum) {
    auto box = [](float x0, float y0, float z0, float x1, float y1, float z1) {
        BoundBox b;
        b.min = {x0, y0, z0};
        b.max = {x1, y1, z1};
        return b;
    };
    EXPECT_EQ(view.test_box(box(99, -1, -1, 101, 1, 1)), 2);
    EXPECT_EQ(view.test_box(box(0.5f, -0.1f, -0.1f, 1.5f, 0.1f, 0.1f)), 1);  // through the near plane
    EXPECT_EQ(view.test_box_no_near(box(0.5f, -0.1f, -0.1f, 1.5f, 0.1f, 0.1f)), 2);
    EXPECT_EQ(view.test_box(box(-50, -1, -1, -40, 1, 1)), 0);    // behind the camera
    EXPECT_EQ(view.test_box(box(8000, -1, -1, 8300, 1, 1)), 1);  // through the far plane
    EXPECT_EQ(view.test_sphere({100, 0, 0}, 5), 2);
    EXPECT_EQ(view.test_sphere({100, 200, 0}, 5), 0);
    EXPECT_EQ(view.test_sphere_margin({{100, 0, 0}, 5}, 200), 1);
    // An extra plane that keeps x above 200 only.
    for (int i = 0; i < 7; ++i) view.add_clip_plane({1, 0, 0, -200});
    EXPECT_EQ(view.get_clip_plane_count(), 6);
    EXPECT_EQ(view.test_box(box(99, -1, -1, 101, 1, 1)), 0);
    EXPECT_EQ(view.test_box(box(300, -1, -1, 301, 1, 1)), 2);
    view.clear_clip_planes();
    view.update_matrices();
    EXPECT_TRUE(view.box_within_draw_distance(box(5000, -1, -1, 5002, 1, 1)));
    EXPECT_FALSE(view.box_within_draw_distance(box(6000, -1, -1, 6002, 1, 1)));
}

TEST_F(View3DTest, RenderWithoutASceneClearsAndSetsTheTransforms) {
    CameraSetting before;
    view.get_camera(&before);
    CameraSetting moved = before;
    moved.heading = 1.0f;
    view.set_camera(moved);
    view.set_clear(1, 1, Color().set(0x10, 0x20, 0x30, 0xFF));
    EXPECT_EQ(view.render(), gfx::OK);
    EXPECT_EQ(dev->count("set_transform 2"), 1u);
    EXPECT_EQ(dev->count("set_transform 3"), 1u);
    // Sent as the device's colour value: alpha, red, green, blue.
    EXPECT_EQ(dev->count("clear 0 3 " + std::to_string(0xFF102030u)), 1u);
    EXPECT_EQ(dev->count("begin_scene"), 0u);
    EXPECT_FLOAT_EQ(view.get_previous_camera().heading, before.heading);

    RenderedScene scene;
    scene.init();
    view.set_scene(&scene);
    EXPECT_TRUE(view.can_render());
    EXPECT_EQ(view.render(), gfx::OK);
    EXPECT_EQ(scene.renders, 1);
    EXPECT_EQ(dev->count("begin_scene"), 1u);
    EXPECT_EQ(dev->count("end_scene"), 1u);
    EXPECT_FLOAT_EQ(view.get_previous_camera().heading, 1.0f);
    view.set_viewport(nullptr, nullptr, 0, 0, 640, 479);  // one pixel too wide
    EXPECT_FALSE(view.can_render());
    view.set_scene(nullptr);
}

TEST_F(View3DTest, FogValuesGoToTheFogObject) {
    view.set_fog_color(0x11, 0x22, 0x33, 0x44);
    EXPECT_EQ(view.fog_colour, 0x44112233u);
    EXPECT_EQ(view.get_fog_state(), 0);
    view.set_fog_mode(32);
    view.set_fog_on(1);
    EXPECT_EQ(view.get_fog_state(), 32);
    view.set_fog_range(10, 500);
    EXPECT_FLOAT_EQ(view.fog_end, 500.0f);
}

TEST(CameraSettingTest, MovesRelativeToItsHeading) {
    CameraSetting c;
    c.move_relative(0, 10);  // heading 0: forward is world -x
    EXPECT_NEAR(c.target.x, -10, 1e-5);
    EXPECT_NEAR(c.target.y, 0, 1e-5);
    c = CameraSetting{};
    c.heading = float(M_PI / 2);
    c.move_relative(10, 0);
    EXPECT_NEAR(c.target.x, 10, 1e-5);
    EXPECT_NEAR(c.target.y, 0, 1e-4);
}

}  // namespace

// The camera's transitions on the shell's frame clock: the progress curves,
// the cap on long frames, headings turning the short way and the end on
// the exact end setting; and the orbit form of a setting.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "view/Camera.h"

namespace {

constexpr float pi = float(M_PI);

class CameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        settings.camera_transitions = 1;
        sys.now = 1000;
        sys.frame_ms = 20;
        camera.init();
    }
    void TearDown() override {
        sys.now = 0;
        sys.frame_ms = 0;
    }
    // A transition of distance 0 to 1, so that the distance shows the progress.
    void start(int curve, int duration, float accel, float decel) {
        CameraSetting from, to;
        to.distance = 1;
        camera.start_transition(from, to);
        camera.progress_curve = curve;
        camera.duration = duration;
        camera.accel_part = accel;
        camera.decel_part = decel;
    }
    // One frame of `step` ms.
    int frame(uint32_t step) {
        sys.now += step;
        sys.frame_ms = step;
        return camera.update_transition();
    }

    Camera camera;
};

TEST_F(CameraTest, SmoothCurveAcceleratesCruisesAndDecelerates) {
    struct Case {
        int duration;
        float accel, decel;
        uint32_t t;
        float progress;
    };
    const Case cases[] = {
        // The default timing: no acceleration, the last 28 % slowing down.
        {2500, 0.0f, 0.28f, 0, 0.0f},
        {2500, 0.0f, 0.28f, 1000, 0.465116f},
        {2500, 0.0f, 0.28f, 1800, 0.837209f},  // where cruising ends
        {2500, 0.0f, 0.28f, 2000, 0.916944f},
        {2500, 0.0f, 0.28f, 2500, 1.0f},
        {2500, 0.0f, 0.28f, 4000, 1.0f},
        // Accelerating over the first 20 %, slowing over the last 30 %.
        {1000, 0.2f, 0.3f, 100, 0.033333f},
        {1000, 0.2f, 0.3f, 200, 0.133333f},
        {1000, 0.2f, 0.3f, 500, 0.533333f},
        {1000, 0.2f, 0.3f, 700, 0.8f},
        {1000, 0.2f, 0.3f, 850, 0.95f},
        // Linear.
        {1000, 0.0f, 0.0f, 250, 0.25f},
    };
    for (const Case& c : cases) {
        start(c.accel == 0 && c.decel == 0 ? Camera::curve_linear : Camera::curve_smooth, c.duration, c.accel,
              c.decel);
        sys.frame_ms = 20;
        sys.now += c.t;
        EXPECT_EQ(camera.update_transition(), 1);
        EXPECT_NEAR(camera.progress, c.progress, 1e-5) << c.duration << " " << c.accel << " at " << c.t;
        EXPECT_NEAR(camera.current.distance, c.progress, 1e-5);
        EXPECT_EQ(camera.is_moving(), c.progress < 1.0f);
        sys.now -= c.t;
    }
}

TEST_F(CameraTest, ALongFrameAdvancesTheTransitionBy200MsOnly) {
    start(Camera::curve_linear, 2500, 0, 0);
    frame(100);
    EXPECT_FLOAT_EQ(camera.progress, 100.0f / 2500);
    frame(1200);
    EXPECT_FLOAT_EQ(camera.progress, 300.0f / 2500) << "1200 ms count as 200";
    frame(100);
    EXPECT_FLOAT_EQ(camera.progress, 400.0f / 2500) << "later frames go on from there";
}

TEST_F(CameraTest, AHeadingTurnsTheShortWayAcrossPi) {
    CameraSetting from, to;
    from.heading = 3.0f;
    to.heading = -3.0f;
    camera.start_transition(from, to);
    camera.progress_curve = Camera::curve_linear;
    camera.duration = 1000;
    float turned = 0, last = from.heading;
    for (int i = 0; i < 10; ++i) {
        frame(100);
        const float h = camera.current.heading;
        EXPECT_GT(std::fabs(h), 2.99f) << "stays near pi, never passes 0";
        turned += std::fabs(wrap_angle(h - last));
        last = h;
    }
    EXPECT_NEAR(turned, 2 * pi - 6.0f, 1e-4) << "about 0.28 radians";
    EXPECT_FALSE(camera.is_moving());
}

TEST_F(CameraTest, LerpAngleTakesTheShorterWay) {
    struct Case {
        float a, b, f, expected;
    };
    const Case cases[] = {
        {3.0f, -3.0f, 0.25f, 3.0f + (2 * pi - 6.0f) / 4},
        {-3.0f, 3.0f, 0.25f, -3.0f - (2 * pi - 6.0f) / 4},
        {-3.0f, 3.0f, 0.75f, 3.0f + (2 * pi - 6.0f) / 4},  // past -pi, wrapped back into the range
        {0.5f, 1.5f, 0.5f, 1.0f},
        {-1.0f, 2.0f, 1.0f / 3, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(lerp_angle(c.a, c.b, c.f, -pi, pi), c.expected, 1e-5)
            << c.a << " to " << c.b << " by " << c.f;
}

TEST_F(CameraTest, ATransitionEndsOnItsEndSettingBitForBit) {
    CameraSetting from, to;
    from.target = {0.1f, -1234.567f, 7.3f};
    to.target = {0.7f, 98765.43f, -0.3f};
    from.heading = 3.0f;
    to.heading = -3.0f;
    from.pitch = 0.1f;
    to.pitch = 1.3f;
    from.distance = 333.3f;
    to.distance = 0.7f;
    to.lens = 1.1f;
    camera.start_transition(from, to);
    for (int i = 0; i < 40 && camera.is_moving(); ++i) frame(97);
    EXPECT_FALSE(camera.is_moving());
    EXPECT_EQ(camera.progress, 1.0f);
    EXPECT_FALSE(camera_settings_differ(camera.current, to));
    EXPECT_EQ(frame(20), 0) << "nothing more runs";
}

TEST_F(CameraTest, WithoutSmoothMovesATransitionEndsOnItsFirstUpdate) {
    settings.camera_transitions = 0;
    CameraSetting from, to;
    to.target = {10, 20, 30};
    to.heading = -2.5f;
    camera.start_transition(from, to);
    EXPECT_EQ(camera.duration, 0);
    EXPECT_EQ(frame(0), 1);
    EXPECT_FALSE(camera.is_moving());
    EXPECT_FALSE(camera_settings_differ(camera.current, to));
}

TEST_F(CameraTest, TheOrbitFormTellsTheSameCamera) {
    CameraSetting s;
    s.projection_kind = 0;
    s.target = {100, 200, 10};
    s.heading = 0.5f;
    s.pitch = 0.6f;
    s.distance = 1000;
    s.lens = 1.2f;
    s.scale = 3;
    CameraOrbit orbit;
    orbit.set_from_setting(s);
    EXPECT_NEAR(orbit.eye.x, 100 - 1000 * std::cos(0.6) * std::cos(0.5), 1e-2);
    EXPECT_NEAR(orbit.eye.y, 200 - 1000 * std::cos(0.6) * std::sin(0.5), 1e-2);
    EXPECT_NEAR(orbit.eye.z, 10 + 1000 * std::sin(0.6), 1e-2);
    CameraSetting back;
    orbit.get_setting(&back);
    EXPECT_NEAR(back.heading, s.heading, 1e-5);
    EXPECT_NEAR(back.pitch, s.pitch, 1e-5);
    EXPECT_NEAR(back.distance, s.distance, 1e-2);
    EXPECT_EQ(back.lens, s.lens);
    EXPECT_EQ(back.scale, s.scale);

    s.distance = 0;  // an eye one unit away, so the heading survives
    orbit.set_from_setting(s);
    orbit.get_setting(&back);
    EXPECT_NEAR(back.distance, 1.0f, 1e-5);
    EXPECT_NEAR(back.heading, s.heading, 1e-4);
}

}  // namespace

// The registration screen without a device: its place on screens of 800
// and 1024 pixels, the turntable's angles and the camera facing the
// current chef, the skill lines by course, and the release of its textures
// ten seconds after it hides.
#include <gtest/gtest.h>

#include <cmath>

#include "screens/contest/Contest.h"
#include "shell/window/DisplayMode.h"
#include "support/FakeClock.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "view/Camera.h"

namespace {

constexpr float pi = 3.1415927f;

class CCRegInTest : public ::testing::Test {
  protected:
    void SetUp() override {
        width = display_mode.width;
        height = display_mode.height;
    }
    void TearDown() override {
        display_mode.width = width;
        display_mode.height = height;
        screen.deinit();
        unit_array.clear();
    }
    void open(int w, int h) {
        display_mode.width = w;
        display_mode.height = h;
        screen.init();
    }
    int width = 0, height = 0;
    CCRegIn screen{"test registration"};
};

TEST_F(CCRegInTest, ThePanelIsCentredOnTheScreen) {
    const struct {
        int w, h, x1, y1;
    } cases[] = {{800, 600, 84, 96}, {1024, 768, 196, 180}, {640, 480, 4, 36}};
    for (const auto& c : cases) {
        open(c.w, c.h);
        EXPECT_EQ(screen.x1, c.x1) << c.w;
        EXPECT_EQ(screen.y1, c.y1) << c.w;
        EXPECT_EQ(screen.x2, c.x1 + 631) << c.w;
        EXPECT_EQ(screen.y2, c.y1 + 407) << c.w;
        screen.deinit();
    }
}

TEST_F(CCRegInTest, TheCameraFacesTheCurrentChefOnTheCircle) {
    open(800, 600);
    const float one = CCRegIn::entrant_angle(1, 1);
    EXPECT_FLOAT_EQ(one, 2 * pi) << "one entrant stands at 360 degrees";
    EXPECT_NEAR(CCRegIn::chef_radius * std::cos(one), 60.0f, 1e-4f);
    EXPECT_NEAR(CCRegIn::chef_radius * std::sin(one), 0.0f, 1e-3f);
    const struct {
        int entrants, current;
        float heading;
    } cases[] = {{1, 1, pi}, {4, 2, 0.0f}, {4, 1, -pi / 2}, {4, 4, pi}, {3, 1, wrap_angle(2 * pi / 3 + pi)}};
    for (const auto& c : cases) {
        screen.entrants.clear();
        for (int i = 0; i < c.entrants; ++i) screen.entrants.push_back({int16_t(i + 1), 0});
        screen.current_entrant = int16_t(c.current);
        screen.face_current_entrant(false);
        const float h = screen.chef_view.get_camera().heading;
        EXPECT_TRUE(std::fabs(h - c.heading) < 1e-4f || std::fabs(std::fabs(h - c.heading) - 2 * pi) < 1e-4f)
            << c.entrants << " entrants, " << c.current << ": " << h;
        EXPECT_GT(h, -pi - 1e-6f);
        EXPECT_LE(h, pi + 1e-6f);
    }
    // The arrows' flight: 1500 ms to the next chef.
    screen.current_entrant = 3;
    screen.face_current_entrant(true);
    EXPECT_TRUE(screen.chef_camera.is_moving());
    EXPECT_EQ(screen.chef_camera.duration, CCRegIn::flight_ms);
}

TEST_F(CCRegInTest, TheSkillZoomComesBackToItsDistance) {
    open(800, 600);
    const CameraSetting before = screen.chef_view.get_camera();
    screen.toggle_skill_zoom();
    EXPECT_EQ(screen.skills_shown, 1);
    EXPECT_FLOAT_EQ(screen.chef_camera.to.distance, before.distance - 25.0f);
    EXPECT_FLOAT_EQ(screen.chef_camera.to.pitch, 0.1775f);
    screen.chef_view.set_camera(screen.chef_camera.to);
    screen.toggle_skill_zoom();
    EXPECT_EQ(screen.skills_shown, 0);
    EXPECT_FLOAT_EQ(screen.chef_camera.to.distance, before.distance);
    EXPECT_FLOAT_EQ(screen.chef_camera.to.pitch, 0.0f);
}

TEST_F(CCRegInTest, TheTexturesGoTenSecondsAfterAHide) {
    open(800, 600);
    test_support::FakeClock clock{50000};
    sys.now = 50000;
    screen.hide();
    EXPECT_EQ(screen.hide_time, 50000u);
    sys.now = 60000;
    screen.process();
    EXPECT_EQ(screen.hide_time, 50000u) << "not more than 10 s yet";
    sys.now = 60001;
    screen.process();
    EXPECT_EQ(screen.hide_time, 0u) << "released once";
}

}  // namespace

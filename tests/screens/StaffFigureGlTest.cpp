// The staff screen's figure on the real GL device with the kit's game
// loaded: its view clears only depth, so the 2D picture drawn before it
// stays around the figure and outside the view, and the figure's pixels
// lie inside the view's rectangle.
#include <gtest/gtest.h>

#include <vector>

#include "KitGameGlFixture.h"
#include "engine/device/DeviceManager.h"
#include "engine/model/ActorHooks.h"
#include "game/Game.h"
#include "game/Tutorial.h"
#include "game/characters/StaffRes.h"
#include "platform/gfx/Device.h"
#include "screens/frontend/OpMenu.h"
#include "screens/staff/Staff.h"
#include "support/FakeClock.h"
#include "system/Sys.h"
#include "ui/View2D.h"

namespace {

using test_support::FakeClock;

// The view's rectangle and the picture under it (0xRRGGBB).
constexpr int vx1 = 26, vy1 = 130, vx2 = 78, vy2 = 206;
constexpr uint32_t picture = 0x2878C8;

class StaffFigureGlTest : public screens_gl::KitGameGlTest {
  protected:
    void before_load() override { set_actor_hooks(&screens_gl::animation_hooks); }
    void SetUp() override {
        KitGameGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        started = true;
    }
    void TearDown() override {
        if (!started) return;
        chef_panel.hide();
        KitGameGlTest::TearDown();
        set_actor_hooks(nullptr);
    }
    // The first 2D pass (one flat picture over the screen), then the
    // screen's 3D view, as the city view renders them.
    std::vector<uint32_t> draw_frame() {
        sys.now = FakeClock::now;
        clear_frame();
        view_2d.draw_quad(0, 0, int16_t(enginegl::width - 1), int16_t(enginegl::height - 1),
                          Color().set(0x28, 0x78, 0xC8, 255), nullptr, 0, 0, 0, 0, 0, 0, 0, 0);
        view_2d.render();
        chef_panel.render_view();
        return frame();
    }

    FakeClock clock{50000};
    bool started = false;
};

TEST_F(StaffFigureGlTest, TheFigureViewClearsOnlyDepthInsideItsRectangle) {
    // The first chef record of the kit with a head and a body.
    int record = 0;
    for (int r = 1; r <= staff_res.get_record_count() && !record; ++r) {
        const StaffRecord* rec = staff_res.get_staff_info(r);
        if (rec->kind == 2 && rec->head != 0) record = r;
    }
    ASSERT_GT(record, 0);
    chef_panel.load_images();
    chef_panel.show();
    chef_panel.person_kind = ChefIn::kind_chef;
    chef_panel.page = ChefIn::page_hire;
    chef_panel.no_chef_candidate = 0;
    chef_panel.selected_chef_candidate = int16_t(record);
    chef_panel.build_chef_model();
    ASSERT_NE(chef_panel.chef_view.get_body(), nullptr);
    ASSERT_NE(chef_panel.chef_view.get_head(), nullptr);
    const std::vector<uint32_t> px = draw_frame();
    auto at = [&](int x, int y) { return px[size_t(y) * enginegl::width + size_t(x)] & 0xFFFFFF; };
    int inside = 0, outside = 0, kept = 0;
    for (int y = vy1 - 12; y <= vy2 + 12; ++y)
        for (int x = vx1 - 12; x <= vx2 + 12; ++x) {
            const bool in = x >= vx1 && x <= vx2 && y >= vy1 && y <= vy2;
            const bool figure = at(x, y) != picture;
            if (in) {
                inside += figure;
                kept += !figure;
            } else {
                outside += figure;
            }
        }
    EXPECT_EQ(outside, 0) << "nothing drawn outside the view";
    EXPECT_GT(inside, 100) << "the figure is drawn in the view";
    EXPECT_GT(kept, 100) << "and the picture stays around it: only depth was cleared";
    EXPECT_EQ(at(400, 300), picture);

    // A lesson running under the in-game menu hides the figure.
    tutorial.lesson = 3;
    option_menu.Panel::show();
    const std::vector<uint32_t> lesson = draw_frame();
    option_menu.Panel::hide();
    tutorial.lesson = 0;
    EXPECT_EQ(lesson[size_t(170) * enginegl::width + 52] & 0xFFFFFF, picture);
    int figure = 0;
    for (int y = vy1; y <= vy2; ++y)
        for (int x = vx1; x <= vx2; ++x)
            figure += (lesson[size_t(y) * enginegl::width + size_t(x)] & 0xFFFFFF) != picture;
    EXPECT_EQ(figure, 0);

    // Closed, the screen renders nothing.
    chef_panel.hide();
    const std::vector<uint32_t> after = draw_frame();
    EXPECT_EQ(after[size_t(170) * enginegl::width + 52] & 0xFFFFFF, picture);
}

}  // namespace

// The city view of the running game on the kit data and the real GL
// device: the running game's pop-up window drawn by the view at chosen
// pixels, and a right-button drag of the mouse, put into SDL's queue and
// delivered by the platform's window pump, turning the view's camera; the
// shown storey's floor lit by its own lights. PNG copies of the pictures go
// to ZM_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "KitGameGl.h"
#include "city/City.h"
#include "firm/Firm.h"
#include "interior/ByteGrid.h"
#include "interior/Floor.h"
#include "shell/input/Mouse.h"
#include "support/SdlEvents.h"
#include "support/ShotCopy.h"
#include "ui/PopUpWin.h"

namespace {

using kit_game::KitGame;
using kit_game::mouse_to_the_middle;

constexpr int settle_frames = 5;

uint32_t pixel(const std::vector<uint32_t>& px, int x, int y) {
    return px[size_t(y) * size_t(display_mode.width) + size_t(x)] & 0xFFFFFF;
}

class CityViewGl : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    }
};

// The pop-up's inside (its middle and four points near its corners) and its
// OK button change when it opens and come back when it is answered; a
// point beside the window never changes.
TEST_F(CityViewGl, TheViewDrawsThePopUpWindowWhileItIsOpen) {
    std::vector<uint32_t> before, open, after;
    int frame = 0;
    KitGame game;
    const bool ran = game.run(
        [&] {
            ++frame;
            // The mouse off the screen's edge, where it would scroll the view.
            if (frame == 1 && !mouse_to_the_middle()) return false;
            if (frame == settle_frames) {
                before = KitGame::back_buffer();
                rt_popup_window.set_message("The kit city's restaurants open at nine.");
                rt_popup_window.open();
            } else if (frame == 2 * settle_frames) {
                open = KitGame::back_buffer();
                rt_popup_window.close();
            } else if (frame == 3 * settle_frames) {
                after = KitGame::back_buffer();
                return false;
            }
            return true;
        },
        100);
    ASSERT_TRUE(ran);
    ASSERT_FALSE(open.empty());
    test_support::save_shot_copy("city-view-pop-up", open, display_mode.width, display_mode.height);
    const PopUpWin& w = rt_popup_window;
    ASSERT_LT(w.x1, w.x2);
    ASSERT_LT(w.y1, w.y2);
    const int mx = (w.x1 + w.x2) / 2, my = (w.y1 + w.y2) / 2, inset = 12;
    const int points[][2] = {{mx, my},
                             {w.x1 + inset, w.y1 + inset},
                             {w.x2 - inset, w.y1 + inset},
                             {w.x1 + inset, w.y2 - inset},
                             {w.x2 - inset, w.y2 - inset}};
    int changed = 0;
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << "at " << p[0] << ", " << p[1]);
        changed += pixel(open, p[0], p[1]) != pixel(before, p[0], p[1]);
        EXPECT_EQ(pixel(after, p[0], p[1]), pixel(before, p[0], p[1])) << "gone once answered";
    }
    EXPECT_GE(changed, 4) << "of the window's five points";
    const Button& ok = const_cast<PopUpWin&>(w).get_ok_button();
    const int ox = (ok.x1 + ok.x2) / 2, oy = (ok.y1 + ok.y2) / 2;
    EXPECT_NE(pixel(open, ox, oy), pixel(open, ok.x1 - 10, oy)) << "the OK button on the window's bar";
    const int bx = std::max(0, w.x1 - 40), by = my;
    EXPECT_EQ(pixel(open, bx, by), pixel(before, bx, by)) << "beside the window";
}

// The mouse to the middle of the view, the right button down, the mouse 70
// pixels to the right in small moves over a few frames, the button up: the
// camera turns about its target.
TEST_F(CityViewGl, ARightDragThroughTheWindowPumpTurnsTheCamera) {
    CameraSetting start, end;
    std::vector<uint32_t> before, after;
    int frame = 0, moved = 0;
    const auto push = [](SDL_Event e) { return SDL_PushEvent(&e) == 1; };
    KitGame game;
    const bool ran = game.run(
        [&] {
            ++frame;
            if (frame == 1 && !mouse_to_the_middle()) return false;
            if (frame < settle_frames) return true;
            if (frame == settle_frames) {
                start = city_view.get_camera_setting();
                before = KitGame::back_buffer();
                return push(sdl_events::button(SDL_BUTTON_RIGHT, true));
            }
            if (moved < 70) {
                const int step = std::min(5, 70 - moved);
                moved += step;
                return push(sdl_events::motion(step, 0));
            }
            if (mouse.right_held) return push(sdl_events::button(SDL_BUTTON_RIGHT, false));
            // The camera's move runs out over some frames.
            if (frame < settle_frames + 70) return true;
            end = city_view.get_camera_setting();
            after = KitGame::back_buffer();
            return false;
        },
        400);
    ASSERT_TRUE(ran);
    test_support::save_shot_copy("city-default-camera", before, display_mode.width, display_mode.height);
    test_support::save_shot_copy("city-after-right-drag", after, display_mode.width, display_mode.height);
    EXPECT_GT(std::fabs(end.heading - start.heading), 0.05f) << start.heading << " to " << end.heading;
    EXPECT_NEAR(end.target.x, start.target.x, 1.0f) << "turned about its target";
    EXPECT_NEAR(end.target.y, start.target.y, 1.0f);
    EXPECT_NE(before, after) << "the picture moved";
}

// A new game's first picture of the city looks at the player's first
// restaurant: the camera's target is the middle of its footprint, which
// shows near the middle of the screen.
TEST_F(CityViewGl, ANewGameLooksAtThePlayersFirstRestaurant) {
    std::vector<uint32_t> shot;
    CameraSetting camera;
    Vector3 middle{};
    bool found = false, shown = false;
    int sx = -1, sy = -1;
    KitGame game;
    const bool ran = game.run(
        [&] {
            const City* city = city_view.get_city();
            for (int n = 1; n <= city->get_firm_count() && !found; ++n)
                if (const Firm* f = city->get_firm(n); f && !f->is_ai_firm()) {
                    found = true;
                    middle = Vector3{128.0f * float(f->cell_x + f->get_x2() + 1),
                                     128.0f * float(f->cell_y + f->get_y2() + 1), 0};
                }
            camera = city_view.get_camera_setting();
            shot = KitGame::back_buffer();
            shown = KitGame::screen_point(middle, &sx, &sy);
            return false;
        },
        10);
    ASSERT_TRUE(ran);
    test_support::save_shot_copy("kit-new-game-city", shot, display_mode.width, display_mode.height);
    ASSERT_TRUE(found) << "the kit's city has a restaurant of the player's";
    EXPECT_NEAR(camera.target.x, middle.x, 1.0f);
    EXPECT_NEAR(camera.target.y, middle.y, 1.0f);
    ASSERT_TRUE(shown) << "its middle is on the screen";
    EXPECT_NEAR(sx, display_mode.width / 2, display_mode.width / 6);
    EXPECT_NEAR(sy, display_mode.height / 2, display_mode.height / 6);
}

// The player's first restaurant entered and shown: the free cells of its
// ground storey that lie on the screen are drawn lit by the storey's own
// lights, not black.
TEST_F(CityViewGl, TheShownStoreysFloorIsLit) {
    std::vector<uint32_t> shot;
    Floor* ground = nullptr;
    int frame = 0, shown = 0, lit = 0;
    uint32_t dark = 0;
    // The free cells' pixels, read while the game still holds the storey.
    const auto count_lit_cells = [&] {
        for (int y = 0; y < ground->get_height(); ++y)
            for (int x = 0; x < ground->get_width(); ++x) {
                if (ground->get_kind(x, y) != cell::OPEN) continue;
                const float fx = 16.0f * float(x) + 8, fy = 16.0f * float(y) + 8;
                const float* m = ground->matrix;
                const Vector3 p{fx * m[0] + fy * m[4] + m[12], fx * m[1] + fy * m[5] + m[13],
                                fx * m[2] + fy * m[6] + m[14]};
                int sx = 0, sy = 0;
                if (!KitGame::screen_point(p, &sx, &sy)) continue;
                ++shown;
                const uint32_t c = pixel(shot, sx, sy);
                if (int(c >> 16) + int(c >> 8 & 0xFF) + int(c & 0xFF) > 3 * 24)
                    ++lit;
                else
                    dark = c;
            }
    };
    KitGame game;
    const bool ran = game.run(
        [&] {
            if (++frame == 1) {
                City* city = city_view.get_city();
                for (int n = 1; n <= city->get_firm_count() && !ground; ++n)
                    if (Firm* f = city->get_firm(n); f && !f->is_ai_firm() && f->get_floor(1)) {
                        ground = f->get_floor(1);
                        city_view.enter_firm_floor(f->id, 1);
                        city_view.camera_go_to_occupier(f->id, true, false);
                    }
                return ground != nullptr;
            }
            if (frame < 2 * settle_frames) return true;
            shot = KitGame::back_buffer();
            count_lit_cells();
            return false;
        },
        100);
    ASSERT_TRUE(ran) << "a restaurant of the player's shown";
    test_support::save_shot_copy("kit-storey-floor", shot, display_mode.width, display_mode.height);
    ASSERT_GE(shown, 20) << "free floor cells on the screen";
    EXPECT_GE(lit, shown * 3 / 4) << "of the free floor cells drawn lit; a dark one: " << std::hex << dark;
}

}  // namespace

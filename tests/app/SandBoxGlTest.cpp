// The sandbox set-up in the running game on the kit data and the real GL
// device: its preview renders into its viewport of the back buffer with
// only the depth cleared, so the screen's 2D background stays around it;
// then both pages and Start, into the free game's city view; the restaurant
// page's name fields readable on their picture. PNG copies of the pictures
// go to ZM_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include "KitGameGl.h"
#include "city/City.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/money/GroupArray.h"
#include "shell/input/Mouse.h"
#include "support/SdlEvents.h"
#include "support/ShotCopy.h"

namespace {

using kit_game::KitGame;

constexpr int settle_frames = 5;

class SandBoxGl : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    }
};

bool in_viewport(int x, int y) {
    return x >= SandBoxP::preview_x1 && y >= SandBoxP::preview_y1;
}

// The bobbing arrow beside the cuisine buttons moves between frames.
bool under_arrow(int x, int y) {
    return x >= 18 && x <= 48 && y >= 150 && y <= 190;
}

TEST_F(SandBoxGl, ThePreviewDrawsOnlyInsideItsViewportOverTheBackground) {
    std::vector<uint32_t> with_chef, without_chef, restaurant, started;
    int frame = 0, player_firms = -1, shown_after_start = -1;
    uint8_t view_mode = 0;
    KitGame game;
    const bool ran = game.run(
        [&] {
            ++frame;
            if (frame == 1) sand_box_panel.show();
            if (frame == settle_frames) {
                with_chef = KitGame::back_buffer();
                sand_box_panel.clear_preview();
            } else if (frame == 2 * settle_frames) {
                without_chef = KitGame::back_buffer();
                sand_box_panel.setup_preview_lights();
                sand_box_panel.set_player_name("Lou");
                sand_box_panel.go_to_page(2);
            } else if (frame == 3 * settle_frames) {
                restaurant = KitGame::back_buffer();
                sand_box_panel.set_company_name("Chez Lou");
                sand_box_panel.press_start();
            } else if (frame == 5 * settle_frames) {
                started = KitGame::back_buffer();
                player_firms = 0;
                for (int n = 1; n <= firm_array.size(); ++n)
                    if (const Firm* f = firm_array.get(n);
                        f && !f->is_ai_firm() && f->city_id == city_view.city_id)
                        ++player_firms;
                shown_after_start = sand_box_panel.is_shown() ? 1 : 0;
                view_mode = uint8_t(sys.view_mode);
                return false;
            }
            return true;
        },
        40 * settle_frames);
    ASSERT_TRUE(ran);
    const int w = display_mode.width, h = display_mode.height;
    ASSERT_EQ(with_chef.size(), size_t(w) * size_t(h));
    ASSERT_EQ(without_chef.size(), with_chef.size());
    test_support::save_shot_copy("sandbox-chef", with_chef, w, h);
    test_support::save_shot_copy("sandbox-restaurant", restaurant, w, h);
    test_support::save_shot_copy("sandbox-started", started, w, h);

    int changed_inside = 0, changed_outside = 0, black_outside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            const bool changed = (with_chef[i] & 0xFFFFFF) != (without_chef[i] & 0xFFFFFF);
            if (in_viewport(x, y))
                changed_inside += changed;
            else if (!under_arrow(x, y))
                changed_outside += changed;
            // The side panel beside the viewport keeps its picture.
            if (!in_viewport(x, y) && x < 200 && y > 100 && y < 140 && (with_chef[i] & 0xFFFFFF) == 0)
                ++black_outside;
        }
    EXPECT_GT(changed_inside, 20) << "the character's pixels";
    EXPECT_EQ(changed_outside, 0);
    EXPECT_EQ(black_outside, 0);

    // Start: the free game runs in the city view with the player's
    // restaurant in the home city.
    EXPECT_EQ(shown_after_start, 0);
    EXPECT_EQ(view_mode, view_modes::city);
    EXPECT_EQ(player_firms, 1) << "French: the player's restaurant in Paris";
}

// Moves of at most 7 pixels a step (below the mouse's acceleration) from
// where the cursor is to (x, y); false when SDL refuses an event.
bool move_mouse_to(int x, int y) {
    int cx = mouse.x, cy = mouse.y;
    while (cx != x || cy != y) {
        const int dx = std::clamp(x - cx, -7, 7), dy = std::clamp(y - cy, -7, 7);
        SDL_Event e = sdl_events::motion(dx, dy);
        if (SDL_PushEvent(&e) != 1) return false;
        cx += dx;
        cy += dy;
    }
    return true;
}

bool push(SDL_Event e) {
    return SDL_PushEvent(&e) == 1;
}

// The player's clicks through the window pump: Next on the chef page, then
// Start on the restaurant page (the same place at the bottom left).
TEST_F(SandBoxGl, NextThenStartClickedBeginTheFreeGame) {
    int frame = 0, at = 0, page_after_next = 0, player_firms = -1;
    bool shown_after_start = true;
    uint8_t view_mode = 0;
    KitGame game;
    const int button_x = 200, button_y = 600 - 50;
    const bool ran = game.run(
        [&] {
            ++frame;
            if (frame == 1) {
                sand_box_panel.show();
                return true;
            }
            if (!at) {
                // The window scales relative moves: steer a frame at a time.
                if (std::abs(mouse.x - button_x) <= 4 && std::abs(mouse.y - button_y) <= 4) {
                    at = frame;
                    return true;
                }
                return move_mouse_to(button_x, button_y);
            }
            const int t = frame - at;
            if (t == 3 || t == 23) return push(sdl_events::button(SDL_BUTTON_LEFT, true));
            if (t == 5 || t == 25) return push(sdl_events::button(SDL_BUTTON_LEFT, false));
            if (t == 15) page_after_next = sand_box_panel.get_page();
            if (t == 45) {
                shown_after_start = sand_box_panel.is_shown();
                view_mode = uint8_t(sys.view_mode);
                player_firms = 0;
                for (int n = 1; n <= firm_array.size(); ++n)
                    if (const Firm* f = firm_array.get(n); f && !f->is_ai_firm()) ++player_firms;
                return false;
            }
            return true;
        },
        300);
    ASSERT_TRUE(ran) << "frame " << frame << ", the cursor at " << at;
    EXPECT_EQ(page_after_next, 2);
    EXPECT_FALSE(shown_after_start);
    EXPECT_EQ(view_mode, view_modes::city);
    EXPECT_EQ(player_firms, 1) << "French: the player's restaurant in Paris";
}

// The relative luminance of a 0xAARRGGBB pixel, and the contrast of two.
double luminance(uint32_t px) {
    auto channel = [](uint32_t c) {
        const double v = double(c & 0xFF) / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(px >> 16) + 0.7152 * channel(px >> 8) + 0.0722 * channel(px);
}

double contrast(uint32_t a, uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// In a rectangle of a text on a flat field: the field's colour (the most
// common one), the contrast of the text pixel that stands out most, and how
// many pixels differ from the field.
struct TextOnField {
    uint32_t field = 0;
    double contrast = 1;
    int text_pixels = 0;
};

TextOnField text_on_field(const std::vector<uint32_t>& shot, int w, int x1, int y1, int x2, int y2) {
    std::map<uint32_t, int> counts;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) ++counts[shot[size_t(y) * size_t(w) + size_t(x)] & 0xFFFFFF];
    TextOnField t;
    t.field = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                  return a.second < b.second;
              })->first;
    for (const auto& [px, n] : counts) {
        if (px == t.field) continue;
        t.text_pixels += n;
        t.contrast = std::max(t.contrast, contrast(px, t.field));
    }
    return t;
}

// The restaurant page's two name fields share one picture: the company-name
// box writes white on it and the closed drop-down the chosen name in black;
// both must stand out from it.
TEST_F(SandBoxGl, TheCompanyNameAndTheDropDownsNameReadOnTheirFields) {
    std::vector<uint32_t> shot;
    int frame = 0;
    KitGame game;
    const bool ran = game.run(
        [&] {
            ++frame;
            if (frame == 1) {
                sand_box_panel.show();
                sand_box_panel.set_player_name("Lou");
                sand_box_panel.go_to_page(2);
            } else if (frame == 2 * settle_frames) {
                shot = KitGame::back_buffer();
                return false;
            }
            return true;
        },
        40 * settle_frames);
    ASSERT_TRUE(ran);
    const int w = display_mode.width;
    ASSERT_EQ(shot.size(), size_t(w) * size_t(display_mode.height));
    test_support::save_shot_copy("sandbox-name-fields", shot, w, display_mode.height);
    struct Field {
        const char* what;
        int x1, y1, x2, y2;
    } const fields[] = {{"the company-name box", 12, 118, 200, 132},
                        {"the drop-down's chosen name", 32, 143, 184, 156}};
    for (const Field& f : fields) {
        const TextOnField t = text_on_field(shot, w, f.x1, f.y1, f.x2, f.y2);
        EXPECT_GT(t.text_pixels, 20) << f.what << ": a name is written there";
        EXPECT_GE(t.contrast, 4.0) << f.what << std::hex << " on 0x" << t.field;
    }
}

}  // namespace

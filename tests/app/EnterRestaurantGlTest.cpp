// Into the player's restaurant from the city and out again as a player
// does it, in the running game on the kit data: the mouse steered onto the
// restaurant's building and double-clicked, the keys M and Space, all put
// into SDL's queue and delivered by the platform's window pump.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "KitGameGl.h"
#include "PushedInput.h"
#include "city/City.h"
#include "firm/Firm.h"
#include "interior/Floor.h"
#include "screens/ingame/InGame.h"
#include "shell/input/Mouse.h"
#include "support/SdlEvents.h"

namespace {

using pushed_input::push;
using pushed_input::steer_mouse_to;
using pushed_input::tap;

using kit_game::KitGame;
using kit_game::mouse_to_the_middle;

bool double_click() {
    for (int n = 0; n < 2; ++n)
        if (!push(sdl_events::button(SDL_BUTTON_LEFT, true)) ||
            !push(sdl_events::button(SDL_BUTTON_LEFT, false)))
            return false;
    return true;
}

const Firm* shown_firm() {
    const Floor* f = city_view.city_mode == 1 ? city_view.get_floor() : nullptr;
    return f ? f->get_firm() : nullptr;
}

class EnterRestaurantGl : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    }
};

// Double click on the building: inside; M: back in the city; a double click
// again: inside once more; then M, M (the map shown by the first goes) and
// Space from the city: inside the player's restaurant again.
TEST_F(EnterRestaurantGl, ADoubleClickEntersThePlayersRestaurantAgainAfterMLeftItAndSpaceToo) {
    enum class Stage { aim, clicked, leave, left, leave_again, map_hidden, space, spaced, done };
    Stage stage = Stage::aim;
    int frame = 0, in_stage = 0, entries = 0;
    const Firm* players = nullptr;
    std::vector<std::string> seen;  // what each stage saw, in order
    std::string failure;
    const auto next = [&](Stage s, const char* what) {
        seen.push_back(what);
        stage = s;
        in_stage = 0;
        return true;
    };
    const auto stop = [&](const char* why) {
        failure = why;
        return false;
    };
    KitGame game;
    const bool ran = game.run(
        [&] {
            ++in_stage;
            if (++frame == 1) {
                if (!mouse_to_the_middle()) return stop("SDL refused the mouse's moves");
                const City* city = city_view.get_city();
                for (int n = 1; city && n <= city->get_firm_count() && !players; ++n)
                    if (const Firm* f = city->get_firm(n); f && !f->is_ai_firm()) players = f;
                if (!players) return stop("no restaurant of the player's");
                // A new game may open inside; the city first.
                if (shown_firm()) city_view.set_city(city_view.city_id);
                return true;
            }
            switch (stage) {
                case Stage::aim: {
                    if (city_view.is_camera_moving() || in_stage < 5)
                        return in_stage < 400 || stop("the camera kept moving");
                    // Off the footprint's middle, where a small upgrade may
                    // stand, and inside the building's walls.
                    int x = 0, y = 0;
                    const float x1 = 256.0f * float(players->cell_x),
                                x2 = 256.0f * float(players->get_x2() + 1);
                    const float y1 = 256.0f * float(players->cell_y),
                                y2 = 256.0f * float(players->get_y2() + 1);
                    const Vector3 aim{x1 + 0.8f * (x2 - x1), y1 + 0.8f * (y2 - y1), players->matrix[14] + 80};
                    if (!KitGame::screen_point(aim, &x, &y)) return stop("the restaurant is off the screen");
                    if (std::abs(mouse.x - x) > 2 || std::abs(mouse.y - y) > 2)
                        return in_stage < 300 ? steer_mouse_to(x, y) : stop("the cursor did not get there");
                    if (!double_click()) return stop("SDL refused the clicks");
                    return next(Stage::clicked, "double-clicked on the building");
                }
                case Stage::clicked:
                    if (shown_firm() != players)
                        return in_stage < 50 || stop("the double click did not enter");
                    ++entries;
                    return next(entries == 1 ? Stage::leave : Stage::leave_again, "inside");
                case Stage::leave:
                    if (!tap(SDL_SCANCODE_M)) return stop("SDL refused M");
                    return next(Stage::left, "M");
                case Stage::left:
                    if (shown_firm() || city_view.city_mode != 0)
                        return in_stage < 50 || stop("M did not leave the restaurant");
                    return next(Stage::aim, "in the city");
                case Stage::leave_again:
                    // The first M still shows the map: the next hides it, the
                    // one after leaves.
                    if (!tap(SDL_SCANCODE_M) || !tap(SDL_SCANCODE_M)) return stop("SDL refused M");
                    return next(Stage::map_hidden, "M, M");
                case Stage::map_hidden:
                    if (shown_firm()) return in_stage < 50 || stop("M, M did not leave the restaurant");
                    return next(Stage::space, "in the city again");
                case Stage::space:
                    if (!tap(SDL_SCANCODE_SPACE)) return stop("SDL refused Space");
                    return next(Stage::spaced, "Space");
                case Stage::spaced:
                    if (shown_firm() != players) return in_stage < 50 || stop("Space did not enter");
                    return next(Stage::done, "inside by Space");
                case Stage::done:
                    return false;
            }
            return false;
        },
        2000);
    std::string trail;
    for (const std::string& s : seen) trail += s + "; ";
    ASSERT_TRUE(ran) << "after: " << trail;
    ASSERT_EQ(failure, "") << "after: " << trail;
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(stage, Stage::done) << trail;
}

}  // namespace

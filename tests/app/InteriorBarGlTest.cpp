// Furnishing the player's restaurant in the running kit game through the
// window's own input: the bottom bar's interior button opens the bar, a
// table set picked in its grid follows the mouse over the dining room and
// a click buys it (asset entry 3 of the restaurant and the company up by
// its price); then the wall page's other texture goes onto the storey at
// once. On the way the bar with its set preview is read back from the GL
// back buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "KitGameGl.h"
#include "firm/Firm.h"
#include "firm/money/Franchise.h"
#include "firm/money/GroupArray.h"
#include "game/world/ItemSetRes.h"
#include "interior/Floor.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "screens/design/Design.h"
#include "screens/ingame/BotBar.h"
#include "shell/input/Mouse.h"
#include "support/ShotCopy.h"
#include "vecmath/VecMath.h"

namespace {

using kit_game::KitGame;

bool push(SDL_Event e) {
    return SDL_PushEvent(&e) == 1;
}

bool steer_mouse_to(int x, int y) {
    int cx = mouse.x, cy = mouse.y;
    while (cx != x || cy != y) {
        const int dx = std::clamp(x - cx, -7, 7), dy = std::clamp(y - cy, -7, 7);
        if (!push(sdl_events::motion(dx, dy))) return false;
        cx += dx;
        cy += dy;
    }
    return true;
}

bool click() {
    return push(sdl_events::button(SDL_BUTTON_LEFT, true)) &&
           push(sdl_events::button(SDL_BUTTON_LEFT, false));
}

bool tap(SDL_Scancode key) {
    return push(sdl_events::key(key, true)) && push(sdl_events::key(key, false));
}

// The screen point over the middle of a storey cell.
bool cell_point(const Floor& floor, int x, int y, int* sx, int* sy) {
    Matrix m;
    std::memcpy(&m, floor.matrix, sizeof m);
    Vector3 p{float(16 * x + 8), float(16 * y + 8), 0};
    point_transform(p, m);
    return KitGame::screen_point(p, sx, sy);
}

int entry_of(const InterIn& bar, int value) {
    for (int n = bar.first_item; n < bar.page_end(); ++n)
        if (bar.item_buttons[size_t(n)].get_user_value() == value) return n;
    return -1;
}

int list_button_of(const std::deque<Button>& list, int value) {
    for (size_t n = 0; n < list.size(); ++n)
        if (list[n].get_user_value() == value) return int(n);
    return -1;
}

struct FurnishRun {
    std::string failure;
    std::vector<uint32_t> placing;
    int set = 0, placed_before = 0, placed_after = 0;
    float price = 0, firm_assets[2] = {}, group_assets[2] = {};
    int16_t wall_before = 0, wall_after = 0, wall_picked = 0;
    int tool_mode_while_placing = 0;
    int target_x = -1, target_y = -1;
    bool green_mark = false;
};

bool run_furnish(FurnishRun* r) {
    int frame = 0, stage = 0, stage_frames = 0;
    KitGame kit;
    InterIn& bar = interior_panel;
    auto stop = [&](const char* why) {
        r->failure = std::string(why) + " (stage " + std::to_string(stage) + ")";
        return false;
    };
    auto next = [&] {
        ++stage;
        stage_frames = 0;
        return true;
    };
    auto click_at = [&](int x, int y) {
        if (std::abs(mouse.x - x) > 2 || std::abs(mouse.y - y) > 2) return steer_mouse_to(x, y) ? 0 : -1;
        return click() ? 1 : -1;
    };
    auto click_button = [&](const Button& b) { return click_at((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2); };
    return kit.run(
        [&] {
            ++frame;
            ++stage_frames;
            if (stage_frames > 400) return stop("a stage took too long");
            Floor* floor = city_view.get_floor();
            Firm* firm = city_view.get_firm();
            switch (stage) {
                case 0: {
                    if (frame < 3) return true;
                    // Space goes into the player's restaurant.
                    if (!floor || !firm) {
                        if (stage_frames % 100 == 1 && !tap(SDL_SCANCODE_SPACE))
                            return stop("SDL refused a key");
                        return true;
                    }
                    // The camera on its way to the storey.
                    int cx = 0, cy = 0;
                    if (!cell_point(*floor, floor->get_width() / 2, floor->get_height() / 2, &cx, &cy))
                        return true;
                    const int done = click_button(bot_menu_bar.button(BotBar::bt_interior));
                    if (done < 0) return stop("SDL refused the mouse");
                    return done ? next() : true;
                }
                case 1: {
                    if (!bar.is_shown() || stage_frames < 3) return true;
                    if (bar.category_value() != 1 || bar.item_buttons.empty())
                        return stop("no sets on offer");
                    r->set = item_set_res.find_set("TABLE4");
                    const int n = entry_of(bar, r->set);
                    if (n < 0) return stop("the table set is not on the page");
                    const int done = click_button(bar.item_buttons[size_t(n)]);
                    if (done < 0) return stop("SDL refused the mouse");
                    return done ? next() : true;
                }
                case 2: {
                    if (city_view.city_mode != 5) return true;
                    // A free spot of the storey on the screen above the bar.
                    if (r->target_x < 0) {
                        for (int y = 1; y < floor->get_height() && r->target_x < 0; ++y)
                            for (int x = 1; x < floor->get_width() && r->target_x < 0; ++x) {
                                int px = 0, py = 0;
                                if (!cell_point(*floor, x, y, &px, &py) || py < 80 || py > bar.y1 - 40 ||
                                    px < 40 || px > 760)
                                    continue;
                                const Room* room = room_array.get(floor->find_room_at(x, y));
                                const int fits = room ? room->check_item_set_placement(r->set, 0, x, y)
                                                      : floor->check_item_set_placement(r->set, 0, x, y);
                                if (fits) r->target_x = x, r->target_y = y;
                            }
                        if (r->target_x < 0) return stop("no free spot on the screen");
                    }
                    int sx = 0, sy = 0;
                    if (!cell_point(*floor, r->target_x, r->target_y, &sx, &sy)) return stop("the spot went");
                    if (std::abs(mouse.x - sx) > 2 || std::abs(mouse.y - sy) > 2)
                        return steer_mouse_to(sx, sy) ? true : stop("SDL refused the mouse");
                    // A refusal on the next frame's check would leave its number.
                    if (stage_frames == 19) floor->last_refusal = 0;
                    if (stage_frames < 20) return true;
                    r->placing = KitGame::back_buffer();
                    r->tool_mode_while_placing = city_view.city_mode;
                    r->green_mark = floor->last_refusal == 0;
                    r->placed_before = floor->get_placed_room_count();
                    r->price = item_set_res.get_set(r->set)->get_total_value();
                    r->firm_assets[0] = firm->money().get_asset(3);
                    r->group_assets[0] = group_array.get(firm->get_group_id())->get_asset(3);
                    return click() ? next() : stop("SDL refused the mouse");
                }
                case 3: {
                    if (stage_frames < 5) return true;
                    r->placed_after = floor->get_placed_room_count();
                    r->firm_assets[1] = firm->money().get_asset(3);
                    r->group_assets[1] = group_array.get(firm->get_group_id())->get_asset(3);
                    const int n = list_button_of(bar.category_buttons, 4);
                    if (n < 0) return stop("no building category");
                    const int done = click_button(bar.category_buttons[size_t(n)]);
                    if (done < 0) return stop("SDL refused the mouse");
                    return done ? next() : true;
                }
                case 4: {
                    if (bar.category_value() != 4) return true;
                    if (bar.group_value() == InterIn::group_walls) return next();
                    const int n = list_button_of(bar.group_buttons, InterIn::group_walls);
                    if (n < 0) return stop("no wall page");
                    const int done = click_button(bar.group_buttons[size_t(n)]);
                    return done < 0 ? stop("SDL refused the mouse") : true;
                }
                case 5: {
                    r->wall_before = floor->wall_texture;
                    for (int n = bar.first_item; n < bar.page_end(); ++n) {
                        const Button& b = bar.item_buttons[size_t(n)];
                        if (b.get_user_value() == r->wall_before) continue;
                        r->wall_picked = int16_t(b.get_user_value());
                        const int done = click_button(b);
                        if (done < 0) return stop("SDL refused the mouse");
                        return done ? next() : true;
                    }
                    return stop("no other wall on the page");
                }
                case 6:
                    if (stage_frames < 5) return true;
                    r->wall_after = floor->wall_texture;
                    return false;
                default:
                    return false;
            }
        },
        3000);
}

class InteriorBarGl : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    }
};

TEST_F(InteriorBarGl, ATableSetPickedInTheBarIsPlacedAndPaidAndAWallTextureGoesOnAtOnce) {
    FurnishRun r;
    ASSERT_TRUE(run_furnish(&r)) << r.failure;
    ASSERT_TRUE(r.failure.empty()) << r.failure;
    EXPECT_EQ(r.tool_mode_while_placing, 5);
    EXPECT_TRUE(r.green_mark) << "the storey takes the set where the mouse is";
    EXPECT_EQ(r.placed_after, r.placed_before + 1);
    EXPECT_GT(r.price, 0);
    EXPECT_FLOAT_EQ(r.firm_assets[1], r.firm_assets[0] + r.price);
    EXPECT_FLOAT_EQ(r.group_assets[1], r.group_assets[0] + r.price);
    EXPECT_NE(r.wall_picked, r.wall_before);
    EXPECT_EQ(r.wall_after, r.wall_picked);
    ASSERT_EQ(r.placing.size(), size_t(800 * 600));
    test_support::save_shot_copy("interior-bar-placing", r.placing, 800, 600);
}

}  // namespace

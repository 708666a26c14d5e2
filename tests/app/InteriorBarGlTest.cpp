// Furnishing the player's restaurant in the running kit game through the
// window's own input: the bottom bar's interior button opens the bar, a
// table set picked in its grid follows the mouse over the dining room and
// a click buys it (asset entry 3 of the restaurant and the company up by
// its price); then the wall page's other texture goes onto the storey at
// once. On the way the bar with its set preview is read back from the GL
// back buffer. Then the bar's move tool carries a table set elsewhere and
// its sell tool sells it with a double click, not with two single clicks
// (the tool's hint once asked for a click).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "KitGameGl.h"
#include "PushedInput.h"
#include "StagedRun.h"
#include "core/text/TxtRes.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "firm/Firm.h"
#include "firm/money/Franchise.h"
#include "firm/money/GroupArray.h"
#include "game/world/ItemSetRes.h"
#include "interior/Floor.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "screens/design/Design.h"
#include "screens/ingame/BotBar.h"
#include "shell/input/Mouse.h"
#include "support/ShotCopy.h"
#include "vecmath/VecMath.h"

namespace {

using pushed_input::click;
using pushed_input::click_near;
using pushed_input::double_click;
using pushed_input::push;
using pushed_input::steer_mouse_to;
using pushed_input::tap;

using kit_game::KitGame;
using pushed_input::StagedRun;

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

// Space into the player's restaurant, then the bottom bar's interior
// button once the camera is on its way to the storey.
bool open_the_bar(StagedRun& run, Floor* floor, Firm* firm) {
    if (run.frame < 3) return true;
    if (!floor || !firm) {
        if (run.stage_frames % 100 == 1 && !tap(SDL_SCANCODE_SPACE)) return run.stop("SDL refused a key");
        return true;
    }
    int cx = 0, cy = 0;
    if (!cell_point(*floor, floor->get_width() / 2, floor->get_height() / 2, &cx, &cy)) return true;
    return run.click_then_next(bot_menu_bar.button(BotBar::bt_interior));
}

// A cell on the screen above the bar where the storey takes the set, other
// than (skip_x, skip_y).
bool free_spot(Floor& floor, int16_t set_record, int skip_x, int skip_y, int* out_x, int* out_y) {
    for (int y = 1; y < floor.get_height(); ++y)
        for (int x = 1; x < floor.get_width(); ++x) {
            if (x == skip_x && y == skip_y) continue;
            int px = 0, py = 0;
            if (!cell_point(floor, x, y, &px, &py) || py < 80 || py > interior_panel.y1 - 40 || px < 40 ||
                px > 760)
                continue;
            const Room* room = room_array.get(floor.find_room_at(x, y));
            if (room ? room->check_item_set_placement(set_record, 0, x, y)
                     : floor.check_item_set_placement(set_record, 0, x, y)) {
                *out_x = x, *out_y = y;
                return true;
            }
        }
    return false;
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
    StagedRun run(&r->failure);
    KitGame kit;
    InterIn& bar = interior_panel;
    return kit.run(
        [&] {
            if (!run.begin_frame(400)) return false;
            Floor* floor = city_view.get_floor();
            Firm* firm = city_view.get_firm();
            switch (run.stage) {
                case 0:
                    return open_the_bar(run, floor, firm);
                case 1: {
                    if (!bar.is_shown() || run.stage_frames < 3) return true;
                    if (bar.category_value() != 1 || bar.item_buttons.empty())
                        return run.stop("no sets on offer");
                    r->set = item_set_res.find_set("TABLE4");
                    const int n = entry_of(bar, r->set);
                    if (n < 0) return run.stop("the table set is not on the page");
                    return run.click_then_next(bar.item_buttons[size_t(n)]);
                }
                case 2: {
                    if (city_view.city_mode != 5) return true;
                    // A free spot of the storey on the screen above the bar.
                    if (r->target_x < 0 &&
                        !free_spot(*floor, int16_t(r->set), -1, -1, &r->target_x, &r->target_y))
                        return run.stop("no free spot on the screen");
                    int sx = 0, sy = 0;
                    if (!cell_point(*floor, r->target_x, r->target_y, &sx, &sy))
                        return run.stop("the spot went");
                    if (std::abs(mouse.x - sx) > 2 || std::abs(mouse.y - sy) > 2)
                        return steer_mouse_to(sx, sy) ? true : run.stop("SDL refused the mouse");
                    // A refusal on the next frame's check would leave its number.
                    if (run.stage_frames == 19) floor->last_refusal = 0;
                    if (run.stage_frames < 20) return true;
                    r->placing = KitGame::back_buffer();
                    r->tool_mode_while_placing = city_view.city_mode;
                    r->green_mark = floor->last_refusal == 0;
                    r->placed_before = floor->get_placed_room_count();
                    r->price = item_set_res.get_set(r->set)->get_total_value();
                    r->firm_assets[0] = firm->money().get_asset(3);
                    r->group_assets[0] = group_array.get(firm->get_group_id())->get_asset(3);
                    return click() ? run.next() : run.stop("SDL refused the mouse");
                }
                case 3: {
                    if (run.stage_frames < 5) return true;
                    r->placed_after = floor->get_placed_room_count();
                    r->firm_assets[1] = firm->money().get_asset(3);
                    r->group_assets[1] = group_array.get(firm->get_group_id())->get_asset(3);
                    const int n = list_button_of(bar.category_buttons, 4);
                    if (n < 0) return run.stop("no building category");
                    return run.click_then_next(bar.category_buttons[size_t(n)]);
                }
                case 4: {
                    if (bar.category_value() != 4) return true;
                    if (bar.group_value() == InterIn::group_walls) return run.next();
                    const int n = list_button_of(bar.group_buttons, InterIn::group_walls);
                    if (n < 0) return run.stop("no wall page");
                    return click_near(bar.group_buttons[size_t(n)]) < 0 ? run.stop("SDL refused the mouse")
                                                                        : true;
                }
                case 5: {
                    r->wall_before = floor->wall_texture;
                    for (int n = bar.first_item; n < bar.page_end(); ++n) {
                        const Button& b = bar.item_buttons[size_t(n)];
                        if (b.get_user_value() == r->wall_before) continue;
                        r->wall_picked = int16_t(b.get_user_value());
                        return run.click_then_next(b);
                    }
                    return run.stop("no other wall on the page");
                }
                case 6:
                    if (run.stage_frames < 5) return true;
                    r->wall_after = floor->wall_texture;
                    return false;
                default:
                    return false;
            }
        },
        3000);
}

// The placed set of the floor that an actor at (sx, sy) belongs to; 0
// when the point shows none.
int32_t set_under(Floor& floor, int sx, int sy) {
    Plane* mesh = city_view.pick_actor(sx, sy, nullptr, ~0u, ~uint64_t(0));
    const Actor* a = mesh ? mesh->get_actor() : nullptr;
    if (!a || a->get_owner_kind() != BaseView::kind_item) return 0;
    const Item* item = static_cast<const Item*>(a->get_owner());
    if (item && item->parent_item_id) item = item_array.get(item->parent_item_id);
    if (!item || item->floor_id != floor.id) return 0;
    return item->placed_room_id;
}

struct MoveSellRun {
    std::string failure;
    int placed_before_sale = 0, placed_after_clicks = 0, placed_after_sale = 0;
    std::string hint;
    int32_t moved_from = 0, moved_to = 0;
    int16_t from_x = 0, from_y = 0, to_x = 0, to_y = 0;
    int mode_when_moving = 0, mode_when_selling = 0;
    float write_offs[2] = {};
    bool moved_gone = false;
    std::vector<uint32_t> selling;
};

// A screen point of one of a set's cells that shows that set.
bool set_point(Floor& floor, const PlacedRoom& set, int* sx, int* sy) {
    for (int y = set.y1; y <= set.y2; ++y)
        for (int x = set.x1; x <= set.x2; ++x) {
            if (!cell_point(floor, x, y, sx, sy) || *sy < 80 || *sy > interior_panel.y1 - 40 || *sx < 40 ||
                *sx > 760)
                continue;
            // The set under the point and a few pixels round it, which
            // the steered pointer may miss by.
            bool shows = true;
            for (const int d : {-3, 0, 3})
                for (const int e : {-3, 0, 3}) shows = shows && set_under(floor, *sx + d, *sy + e) == set.id;
            if (shows) return true;
        }
    return false;
}

bool run_move_and_sell(MoveSellRun* r) {
    StagedRun run(&r->failure);
    KitGame kit;
    InterIn& bar = interior_panel;
    int target_x = -1, target_y = -1;
    bool added_set = false;
    return kit.run(
        [&] {
            if (!run.begin_frame(400)) return false;
            Floor* floor = city_view.get_floor();
            Firm* firm = city_view.get_firm();
            switch (run.stage) {
                case 0:
                    return open_the_bar(run, floor, firm);
                case 1: {
                    if (!bar.is_shown() || run.stage_frames < 10) return true;
                    return run.click_then_next(bar.adjust_item_button);
                }
                case 2: {
                    // The move tool on: a set of the storey that shows under its middle.
                    if (city_view.city_mode != 4)
                        return run.stage_frames < 20 || run.stop("the move tool is not on");
                    r->mode_when_moving = city_view.city_mode;
                    // The camera settles on the storey first.
                    if (run.stage_frames < 60) return true;
                    int sx = 0, sy = 0;
                    for (int n = floor->get_placed_room_count(); n >= 1 && !r->moved_from; --n) {
                        const PlacedRoom* set = placed_room_array.get(floor->get_placed_room(n));
                        if (set && set_point(*floor, *set, &sx, &sy)) {
                            r->moved_from = set->id;
                            r->from_x = set->x1, r->from_y = set->y1;
                        }
                    }
                    if (r->moved_from) return run.next();
                    // None in sight: a table set put down where the screen shows it.
                    if (!added_set) {
                        const int16_t record = int16_t(item_set_res.find_set("TABLE4"));
                        int x = 0, y = 0;
                        if (!free_spot(*floor, record, -1, -1, &x, &y)) return run.stop("no room for a set");
                        added_set = floor->add_item_set(record, 0, x, y, 1, 0) != 0;
                        if (!added_set) return run.stop("the set could not be added");
                    }
                    return run.stage_frames < 120 || run.stop("no set shows on the screen");
                }
                case 3: {
                    const PlacedRoom* set = placed_room_array.get(r->moved_from);
                    int sx = 0, sy = 0;
                    if (!set || !set_point(*floor, *set, &sx, &sy))
                        return run.stop("the set went out of sight");
                    return run.click_then_next(sx, sy);
                }
                case 4: {
                    if (!city_view.carries_item())
                        return run.stage_frames < 20 ||
                               run.stop("the set was not taken up: mode " +
                                        std::to_string(city_view.city_mode) + ", mouse " +
                                        std::to_string(mouse.x) + "," + std::to_string(mouse.y) +
                                        ", set there " + std::to_string(set_under(*floor, mouse.x, mouse.y)) +
                                        " of " + std::to_string(r->moved_from));
                    // A free spot for it elsewhere on the screen.
                    if (target_x < 0 &&
                        !free_spot(*floor, city_view.set_id, r->from_x, r->from_y, &target_x, &target_y))
                        return run.stop("no free spot for the set");
                    int sx = 0, sy = 0;
                    if (!cell_point(*floor, target_x, target_y, &sx, &sy)) return run.stop("the spot went");
                    if (std::abs(mouse.x - sx) > 2 || std::abs(mouse.y - sy) > 2)
                        return steer_mouse_to(sx, sy) ? true : run.stop("SDL refused the mouse");
                    if (run.stage_frames < 20) return true;
                    return click() ? run.next() : run.stop("SDL refused the mouse");
                }
                case 5: {
                    if (city_view.carries_item())
                        return run.stage_frames < 20 || run.stop("the set was not put down");
                    const int32_t last = floor->get_placed_room(floor->get_placed_room_count());
                    const PlacedRoom* moved = placed_room_array.get(last);
                    if (!moved) return run.stop("no set after the move");
                    r->moved_to = moved->id;
                    r->to_x = moved->x1, r->to_y = moved->y1;
                    return run.click_then_next(bar.delete_item_button);
                }
                case 6: {
                    if (city_view.city_mode != 3)
                        return run.stage_frames < 20 || run.stop("the sell tool is not on");
                    r->mode_when_selling = city_view.city_mode;
                    const PlacedRoom* set = placed_room_array.get(r->moved_to);
                    int sx = 0, sy = 0;
                    if (!set || !set_point(*floor, *set, &sx, &sy)) {
                        if (run.stage_frames < 30) return true;
                        return run.stop("the moved set does not show");
                    }
                    if (std::abs(mouse.x - sx) > 2 || std::abs(mouse.y - sy) > 2)
                        return steer_mouse_to(sx, sy) ? true : run.stop("SDL refused the mouse");
                    if (run.stage_frames < 40) return true;
                    r->selling = KitGame::back_buffer();
                    r->placed_before_sale = floor->get_placed_room_count();
                    r->write_offs[0] = firm->money().get_month_sum(8);
                    r->hint = txt_inter.inter_instruct_4();
                    // Two clicks further apart than a double click sell nothing.
                    return click() ? run.next() : run.stop("SDL refused the mouse");
                }
                case 7:
                    if (run.stage_frames < 5) return true;
                    std::this_thread::sleep_for(std::chrono::milliseconds(400));
                    return click() ? run.next() : run.stop("SDL refused the mouse");
                case 8:
                    if (run.stage_frames < 10) return true;
                    r->placed_after_clicks = floor->get_placed_room_count();
                    return double_click() ? run.next() : run.stop("SDL refused the mouse");
                case 9:
                    if (run.stage_frames < 10) return true;
                    r->placed_after_sale = floor->get_placed_room_count();
                    r->write_offs[1] = firm->money().get_month_sum(8);
                    r->moved_gone = placed_room_array.get(r->moved_to) == nullptr;
                    return false;
                default:
                    return false;
            }
        },
        4000);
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

TEST_F(InteriorBarGl, TheMoveToolCarriesATableSetElsewhereAndTheSellToolSellsItWithADoubleClick) {
    MoveSellRun r;
    ASSERT_TRUE(run_move_and_sell(&r)) << r.failure;
    ASSERT_TRUE(r.failure.empty()) << r.failure;
    EXPECT_EQ(r.mode_when_moving, 4);
    EXPECT_EQ(r.mode_when_selling, 3);
    EXPECT_TRUE(r.to_x != r.from_x || r.to_y != r.from_y) << "the set stands elsewhere";
    EXPECT_NE(r.hint.find("Double-click"), std::string::npos) << "the sell tool's hint: " << r.hint;
    EXPECT_EQ(r.placed_after_clicks, r.placed_before_sale) << "two single clicks sell nothing";
    EXPECT_EQ(r.placed_after_sale, r.placed_before_sale - 1) << "the moved set sold";
    EXPECT_TRUE(r.moved_gone);
    EXPECT_GT(r.write_offs[1], r.write_offs[0]) << "sold at the write-off";
    ASSERT_EQ(r.selling.size(), size_t(800 * 600));
    test_support::save_shot_copy("interior-bar-selling", r.selling, 800, 600);
}

}  // namespace

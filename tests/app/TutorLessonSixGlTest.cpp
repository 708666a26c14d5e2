// Lesson 6's double clicks in the running kit game, with the city view's
// own camera and picking: at step 8 the delete tool takes a double click
// on the toilets but the lesson swallows one on the dining room; at step
// 11 a double click on the reception desk is swallowed and one on a table
// opens the item detail panel, which moves the lesson on. The mouse is
// steered and clicked through SDL's queue as a player does it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "KitGameGl.h"
#include "PushedInput.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "firm/Firm.h"
#include "game/Tutorial.h"
#include "interior/Floor.h"
#include "interior/InteriorTables.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "screens/design/Design.h"
#include "screens/ingame/BotBar.h"
#include "screens/ingame/TutorIn.h"
#include "shell/input/Mouse.h"
#include "vecmath/VecMath.h"

namespace {

using pushed_input::click;
using pushed_input::double_click;
using pushed_input::push;
using pushed_input::steer_mouse_to;
using pushed_input::tap;

using kit_game::KitGame;

constexpr int dining_kind = 2, toilet_kind = 3;
constexpr int mode_normal = 1, mode_delete_room = 8;

// The screen point of a point of the storey, in cells and height.
bool floor_point(const Floor& floor, float x, float y, float z, int* sx, int* sy) {
    Matrix m;
    std::memcpy(&m, floor.matrix, sizeof m);
    Vector3 p{16 * x, 16 * y, z};
    point_transform(p, m);
    return KitGame::screen_point(p, sx, sy);
}

// Inside the 3D view, away from the bars, the interior panel and the
// tutorial window.
bool clear_of_screens(int sx, int sy) {
    const Panel& w = tutorial_panel;
    if (sy < 80 || sy > bot_menu_bar.y1 - 30 || sx < 40 || sx > 760) return false;
    if (sx >= w.x1 - 10 && sx <= w.x2 + 10 && sy >= w.y1 - 10 && sy <= w.y2 + 10) return false;
    return !(interior_panel.is_shown() && sy >= interior_panel.y1 - 10);
}

// A point over an inner cell of a room of the kind, clear of the screens.
bool room_point(Floor& floor, int kind, int* sx, int* sy) {
    for (int n = floor.get_room_count(); n >= 1; --n) {
        const Room* r = floor.get_room(n);
        if (!r || r->kind != kind) continue;
        for (int y = r->y1 + 2; y <= r->y2 - 2; ++y)
            for (int x = r->x1 + 2; x <= r->x2 - 2; ++x)
                if (floor.find_room_at(x, y) == r->id && floor_point(floor, x + 0.5f, y + 0.5f, 0, sx, sy) &&
                    clear_of_screens(*sx, *sy))
                    return true;
    }
    return false;
}

const Item* item_under(int sx, int sy) {
    Plane* mesh = city_view.pick_actor(sx, sy, nullptr, ~0u, ~uint64_t(0));
    const Actor* a = mesh ? mesh->get_actor() : nullptr;
    if (!a || a->get_owner_kind() != BaseView::kind_item) return nullptr;
    return static_cast<const Item*>(a->get_owner());
}

// A point that picks an item of the storey whose record has the class, a
// few pixels round it too.
bool item_point(const Floor& floor, int item_class, int* sx, int* sy, int32_t* item_id) {
    for (int id = 1; id <= item_array.size(); ++id) {
        const Item* item = item_array.get(id);
        if (!item || item->floor_id != floor.id || item->item_number < 1 ||
            item_res.get_item(item->item_number)->item_class != item_class)
            continue;
        for (const float z : {20.0f, 10.0f, 30.0f}) {
            if (!floor_point(floor, (item->x1 + item->x2 + 1) / 2.0f, (item->y1 + item->y2 + 1) / 2.0f, z, sx,
                             sy) ||
                !clear_of_screens(*sx, *sy))
                continue;
            bool shows = true;
            for (const int d : {-2, 0, 2})
                for (const int e : {-2, 0, 2}) shows = shows && item_under(*sx + d, *sy + e) == item;
            if (shows) {
                *item_id = item->id;
                return true;
            }
        }
    }
    return false;
}

struct LessonRun {
    std::string failure;
    int rooms_before = 0, rooms_after_dining = 0, rooms_after_toilets = 0;
    int step_after_dining = 0, step_after_toilets = 0;
    bool detail_after_desk = true, detail_after_table = false;
    int step_after_desk = 0, step_after_table = 0;
    int32_t detail_item = 0, table = 0;
};

bool run_lesson(LessonRun* r) {
    int frame = 0, stage = 0, stage_frames = 0;
    int sx = 0, sy = 0;
    KitGame kit;
    auto stop = [&](const std::string& why) {
        r->failure = why + " (stage " + std::to_string(stage) + ")";
        return false;
    };
    auto next = [&] {
        ++stage;
        stage_frames = 0;
        return true;
    };
    // Steers to the point, then double-clicks it: -1 refused, 0 on the way, 1 done.
    auto double_click_at = [&](int x, int y) {
        if (std::abs(mouse.x - x) > 1 || std::abs(mouse.y - y) > 1) return steer_mouse_to(x, y) ? 0 : -1;
        return double_click() ? 1 : -1;
    };
    return kit.run(
        [&] {
            ++frame;
            ++stage_frames;
            if (stage_frames > 400) return stop("a stage took too long");
            Floor* floor = city_view.get_floor();
            switch (stage) {
                case 0:
                    if (frame < 3) return true;
                    if (!floor) {
                        if (stage_frames % 100 == 1 && !tap(SDL_SCANCODE_SPACE))
                            return stop("SDL refused a key");
                        return true;
                    }
                    // The lesson as the scenario's script runs it.
                    tutorial.start(6);
                    tutorial_panel.show();
                    while (tutorial.get_step_no() < 8) tutorial.next_step();
                    return next();
                case 1:
                    // The lesson's restaurant entered and its camera come to rest.
                    if (!floor || city_view.is_camera_moving() || stage_frames < 30) return true;
                    city_view.set_mode(mode_delete_room);
                    tutorial_panel.values.room_count = int16_t(city_view.get_firm()->get_room_count());
                    r->rooms_before = tutorial_panel.values.room_count;
                    return next();
                case 2: {
                    if (!room_point(*floor, dining_kind, &sx, &sy))
                        return stop("no dining room on the screen");
                    const int done = double_click_at(sx, sy);
                    if (done < 0) return stop("SDL refused the mouse");
                    return done ? next() : true;
                }
                case 3: {
                    if (stage_frames < 10) return true;
                    r->rooms_after_dining = city_view.get_firm()->get_room_count();
                    r->step_after_dining = tutorial.get_step_no();
                    if (!room_point(*floor, toilet_kind, &sx, &sy)) return stop("no toilets on the screen");
                    const int done = double_click_at(sx, sy);
                    if (done < 0) return stop("SDL refused the mouse");
                    return done ? next() : true;
                }
                case 4:
                    if (stage_frames < 10) return true;
                    r->rooms_after_toilets = city_view.get_firm()->get_room_count();
                    r->step_after_toilets = tutorial.get_step_no();
                    while (tutorial.get_step_no() < 11) tutorial.next_step();
                    city_view.set_mode(mode_normal);
                    // The camera over the dining room's front, by the desk.
                    for (int id = 1; id <= item_array.size(); ++id) {
                        const Item* item = item_array.get(id);
                        if (!item || item->floor_id != floor->id || item->item_number < 1 ||
                            item_res.get_item(item->item_number)->item_class != 13)
                            continue;
                        Matrix m;
                        std::memcpy(&m, floor->matrix, sizeof m);
                        Vector3 p{16.0f * item->x1, 16.0f * item->y1, 0};
                        point_transform(p, m);
                        city_view.move_camera_to(p.x, p.y, true);
                        break;
                    }
                    return next();
                case 5: {
                    if (stage_frames < 10) return true;
                    int32_t desk = 0;
                    if (!item_point(*floor, 13, &sx, &sy, &desk))
                        return stop("no reception desk on the screen");
                    const int done = double_click_at(sx, sy);
                    if (done < 0) return stop("SDL refused the mouse");
                    return done ? next() : true;
                }
                case 6: {
                    if (stage_frames < 10) return true;
                    r->detail_after_desk = item_detail_panel.is_shown();
                    r->step_after_desk = tutorial.get_step_no();
                    if (!item_point(*floor, 2, &sx, &sy, &r->table)) return stop("no table on the screen");
                    const int done = double_click_at(sx, sy);
                    if (done < 0) return stop("SDL refused the mouse");
                    return done ? next() : true;
                }
                case 7:
                    if (stage_frames < 10) return true;
                    r->detail_after_table = item_detail_panel.is_shown();
                    r->detail_item = item_detail_panel.item_id;
                    r->step_after_table = tutorial.get_step_no();
                    return false;
                default:
                    return false;
            }
        },
        3000);
}

TEST(TutorLessonSixGl, DoubleClicksOnRoomsAndItemsGoThroughOnlyWhereTheStepSays) {
    if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    LessonRun r;
    ASSERT_TRUE(run_lesson(&r));
    ASSERT_EQ(r.failure, "");
    EXPECT_EQ(r.rooms_after_dining, r.rooms_before) << "the dining room stands";
    EXPECT_EQ(r.step_after_dining, 8);
    EXPECT_EQ(r.rooms_after_toilets, r.rooms_before - 1) << "the toilets removed";
    EXPECT_EQ(r.step_after_toilets, 9);
    EXPECT_FALSE(r.detail_after_desk) << "a double click on the desk swallowed";
    EXPECT_EQ(r.step_after_desk, 11);
    EXPECT_TRUE(r.detail_after_table) << "the table's detail panel";
    EXPECT_EQ(r.detail_item, r.table);
    EXPECT_EQ(r.step_after_table, 12);
}

}  // namespace

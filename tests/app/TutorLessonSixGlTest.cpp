// Lesson 6's double clicks in the running kit game, with the city view's
// own camera and picking: at step 8 the delete tool takes a double click
// on the toilets but the lesson swallows one on the dining room; at step
// 11 a double click on the reception desk is swallowed and one on a table
// opens the item detail panel, which moves the lesson on. At step 9 the
// flower stand goes into the toilets, the kit's own or new ones drawn
// where those were removed, its preview showing under the mouse; at step
// 16 a double click on a ceiling lamp opens its details and one on a table
// is swallowed; step 9 is also played through with the item tool, wall
// items on their walls, until Next shows. The mouse is steered and
// clicked through SDL's queue as a player does it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "KitGameGl.h"
#include "PushedInput.h"
#include "StagedRun.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/view/CameraSetting.h"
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
constexpr int mode_normal = 1, mode_place_item = 2, mode_add_room = 7, mode_delete_room = 8;
constexpr int class_light = 9, class_table = 2, class_desk = 13;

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
        const float mount = float(item_res.get_item(item->item_number)->mount_height);
        for (const float z : {mount + 20.0f, mount + 10.0f, mount + 30.0f}) {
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

// The world point of a point of the storey, in cells.
Vector3 world_point(const Floor& floor, float x, float y) {
    Matrix m;
    std::memcpy(&m, floor.matrix, sizeof m);
    Vector3 p{16 * x, 16 * y, 0};
    point_transform(p, m);
    return p;
}

// Stage 0 of a run: into the kit's restaurant (Space until its floor
// shows), then lesson 6 started as the scenario's script starts it and
// moved on to `step`; the mouse leaves the screen's corner, where it would
// scroll the camera. False while on the way; `refused` when SDL took no event.
bool lesson_at_step(const pushed_input::StagedRun& run, int step, bool* refused) {
    *refused = false;
    if (run.frame < 3) return false;
    if (!city_view.get_floor()) {
        *refused = run.stage_frames % 100 == 1 && !tap(SDL_SCANCODE_SPACE);
        return false;
    }
    tutorial.start(6);
    tutorial_panel.show();
    while (tutorial.get_step_no() < step) tutorial.next_step();
    *refused = !steer_mouse_to(400, 300);
    return !*refused;
}

// Steers the mouse to the point, then double-clicks it: -1 refused, 0 on
// the way, 1 done.
int double_click_at(int x, int y) {
    if (std::abs(mouse.x - x) > 1 || std::abs(mouse.y - y) > 1) return steer_mouse_to(x, y) ? 0 : -1;
    return double_click() ? 1 : -1;
}

// The camera over the cell, looking down at it (from above, so that no
// wall of the rooms around stands between) or at the lesson's angle.
void look_at(const Floor& floor, float x, float y, bool from_above) {
    const Vector3 p = world_point(floor, x, y);
    city_view.move_camera_to(p.x, p.y, true);
    if (!from_above) return;
    CameraSetting c = city_view.get_camera_setting();
    c.pitch = 1.45f;
    city_view.set_camera_setting(c);
}

const Room* last_room_of_kind(Floor& floor, int kind) {
    for (int n = floor.get_room_count(); n >= 1; --n)
        if (const Room* r = floor.get_room(n); r && r->kind == kind) return r;
    return nullptr;
}

bool room_holds(const Room& room, int record) {
    for (int n = 1; n <= room.items.size(); ++n)
        if (const Item* item = item_array.get(room.get_item(n)); item && item->item_number == record)
            return true;
    return false;
}

// Pixels round the point that changed from one frame to the other: the
// item tool's preview and mark drawn under the mouse.
int changed_pixels(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after, int sx, int sy) {
    int n = 0;
    const int w = display_mode.width, h = display_mode.height;
    if (before.size() != size_t(w) * size_t(h) || after.size() != before.size()) return 0;
    for (int y = std::max(0, sy - 5); y <= std::min(h - 1, sy + 5); ++y)
        for (int x = std::max(0, sx - 5); x <= std::min(w - 1, sx + 5); ++x) {
            const uint32_t a = before[size_t(y) * size_t(w) + size_t(x)],
                           b = after[size_t(y) * size_t(w) + size_t(x)];
            int change = 0;
            for (const int shift : {0, 8, 16})
                change += std::abs(int((b >> shift) & 0xFF) - int((a >> shift) & 0xFF));
            if (change > 40) ++n;
        }
    return n;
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
    pushed_input::StagedRun run(&r->failure);
    int &stage = run.stage, &stage_frames = run.stage_frames;
    int sx = 0, sy = 0;
    KitGame kit;
    auto stop = [&](const std::string& why) { return run.stop(why); };
    auto next = [&] { return run.next(); };
    return kit.run(
        [&] {
            if (!run.begin_frame(400)) return false;
            Floor* floor = city_view.get_floor();
            bool refused = false;
            switch (stage) {
                case 0:
                    // The lesson as the scenario's script runs it.
                    if (!lesson_at_step(run, 8, &refused)) return refused ? stop("SDL refused a key") : true;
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
                            item_res.get_item(item->item_number)->item_class != class_desk)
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
                    if (!item_point(*floor, class_desk, &sx, &sy, &desk))
                        return stop("no reception desk on the screen");
                    const int done = double_click_at(sx, sy);
                    if (done < 0) return stop("SDL refused the mouse");
                    return done ? next() : true;
                }
                case 6: {
                    if (stage_frames < 10) return true;
                    r->detail_after_desk = item_detail_panel.is_shown();
                    r->step_after_desk = tutorial.get_step_no();
                    if (!item_point(*floor, class_table, &sx, &sy, &r->table))
                        return stop("no table on the screen");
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

struct FurnishRun {
    std::string failure;
    int step_after_removal = 0;
    int preview_pixels = 0;  // changed under the mouse by the item tool
    int step = 0;
    bool stand_in_toilets = false;
};

// Step 9 with the flower stand for the toilets: the kit's own toilets, or
// (redraw) new ones drawn by mouse over the cells of those removed at step 8.
bool furnish_toilets(bool redraw, FurnishRun* r) {
    pushed_input::StagedRun run(&r->failure);
    int &stage = run.stage, &stage_frames = run.stage_frames;
    int sx = 0, sy = 0;
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::vector<uint32_t> before;
    int stand = 0;
    KitGame kit;
    auto stop = [&](const std::string& why) { return run.stop(why); };
    auto next = [&](int to) { return run.go_to(to); };
    auto steered_to = [&](int x, int y, bool* refused) {
        *refused = false;
        if (std::abs(mouse.x - x) <= 1 && std::abs(mouse.y - y) <= 1) return true;
        *refused = !steer_mouse_to(x, y);
        return false;
    };
    return kit.run(
        [&] {
            if (!run.begin_frame(400)) return false;
            Floor* floor = city_view.get_floor();
            bool refused = false;
            switch (stage) {
                case 0:
                    if (!lesson_at_step(run, redraw ? 8 : 9, &refused))
                        return refused ? stop("SDL refused a key") : true;
                    stand = item_res.find_item("FLOWER01");
                    if (stand < 1) return stop("no flower stand in the kit");
                    return next(1);
                case 1: {
                    if (!floor || city_view.is_camera_moving() || stage_frames < 30) return true;
                    const Room* toilets = last_room_of_kind(*floor, toilet_kind);
                    if (!toilets) return stop("no toilets");
                    x1 = toilets->x1, y1 = toilets->y1, x2 = toilets->x2, y2 = toilets->y2;
                    if (!redraw) return next(7);
                    city_view.set_mode(mode_delete_room);
                    tutorial_panel.values.room_count = int16_t(city_view.get_firm()->get_room_count());
                    return next(2);
                }
                case 2:
                    if (!room_point(*floor, toilet_kind, &sx, &sy)) return stop("no toilets on the screen");
                    if (!steered_to(sx, sy, &refused)) return refused ? stop("SDL refused the mouse") : true;
                    if (!double_click()) return stop("SDL refused the mouse");
                    return next(3);
                case 3:
                    if (stage_frames < 10) return true;
                    r->step_after_removal = tutorial.get_step_no();
                    if (last_room_of_kind(*floor, toilet_kind)) return stop("the toilets stand");
                    // The new toilets are drawn from the old ones' front corner.
                    city_view.room_kind = toilet_kind;
                    city_view.set_mode(mode_add_room);
                    look_at(*floor, (x1 + x2 + 1) / 2.0f, (y1 + y2 + 1) / 2.0f, true);
                    return next(4);
                case 4:
                    if (stage_frames < 20 || city_view.is_camera_moving()) return true;
                    if (!floor_point(*floor, x1 + 0.5f, y1 + 0.5f, 0, &sx, &sy) || !clear_of_screens(sx, sy))
                        return stop("the toilets' first corner is not on the screen");
                    if (!steered_to(sx, sy, &refused)) return refused ? stop("SDL refused the mouse") : true;
                    if (!push(sdl_events::button(SDL_BUTTON_LEFT, true)))
                        return stop("SDL refused the mouse");
                    return next(5);
                case 5:
                    if (stage_frames < 3) return true;
                    if (!floor_point(*floor, x2 + 0.5f, y2 + 0.5f, 0, &sx, &sy) || !clear_of_screens(sx, sy))
                        return stop("the toilets' last corner is not on the screen");
                    if (!steered_to(sx, sy, &refused)) return refused ? stop("SDL refused the mouse") : true;
                    if (stage_frames < 10) return true;
                    if (!push(sdl_events::button(SDL_BUTTON_LEFT, false)))
                        return stop("SDL refused the mouse");
                    return next(6);
                case 6:
                    if (stage_frames < 10) return true;
                    if (!last_room_of_kind(*floor, toilet_kind)) return stop("no new toilets drawn");
                    city_view.set_mode(mode_normal);
                    return next(7);
                case 7: {
                    const Room* toilets = last_room_of_kind(*floor, toilet_kind);
                    if (stage_frames == 1)
                        look_at(*floor, (toilets->x1 + toilets->x2 + 1) / 2.0f,
                                (toilets->y1 + toilets->y2 + 1) / 2.0f, true);
                    if (stage_frames < 20 || city_view.is_camera_moving()) return true;
                    // The toilets' middle cell, which nothing of the kit's takes.
                    if (!floor_point(*floor, (toilets->x1 + toilets->x2) / 2 + 0.5f,
                                     (toilets->y1 + toilets->y2) / 2 + 0.5f, 0, &sx, &sy) ||
                        !clear_of_screens(sx, sy))
                        return stop("the toilets' middle is not on the screen");
                    if (!steered_to(sx, sy, &refused)) return refused ? stop("SDL refused the mouse") : true;
                    if (stage_frames < 30) return true;
                    before = KitGame::back_buffer();
                    // The interior bar's entry hands the stand to the item tool so.
                    city_view.drop_preview(city_view.item_preview);
                    city_view.item_id = int16_t(stand);
                    city_view.set_mode(mode_place_item);
                    return next(8);
                }
                case 8:
                    if (stage_frames < 10) return true;
                    r->preview_pixels = changed_pixels(before, KitGame::back_buffer(), sx, sy);
                    {
                        auto px = before;
                        FILE* f = std::fopen("/tmp/lesson6-a.ppm", "wb");
                        std::fprintf(f, "P6 800 600 255\n");
                        for (uint32_t p : px) {
                            unsigned char c[3] = {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)};
                            std::fwrite(c, 1, 3, f);
                        }
                        std::fclose(f);
                        std::fprintf(stderr, "at %d %d mode %d\n", sx, sy, city_view.city_mode);
                    }  // DbeforeG
                    {
                        auto px = KitGame::back_buffer();
                        FILE* f = std::fopen("/tmp/lesson6-b.ppm", "wb");
                        std::fprintf(f, "P6 800 600 255\n");
                        for (uint32_t p : px) {
                            unsigned char c[3] = {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)};
                            std::fwrite(c, 1, 3, f);
                        }
                        std::fclose(f);
                        std::fprintf(stderr, "at %d %d mode %d\n", sx, sy, city_view.city_mode);
                    }  // DKitGame::back_buffer()G
                    if (!click()) return stop("SDL refused the mouse");
                    return next(9);
                case 9: {
                    if (stage_frames < 10) return true;
                    const Room* toilets = last_room_of_kind(*floor, toilet_kind);
                    r->stand_in_toilets = toilets && room_holds(*toilets, stand);
                    r->step = tutorial.get_step_no();
                    return false;
                }
                default:
                    return false;
            }
        },
        3000);
}

// An item the interior bar hands to the item tool, put down with a click
// at a point of the storey (cells and height), seen from above a cell of
// the storey a little inside the room; it must land in a room of the kind.
struct Furnishing {
    const char* item;
    float x, y, z;
    float camera_x, camera_y;
    int room_kind;
};

struct FurnishingRun {
    std::string failure;
    std::vector<std::string> missing;  // the items no room of their kind took
    bool next_shown = false;
    int step = 0;
};

// Step 9 played with the item tool: both rooms furnished, then Next.
bool furnish_both_rooms(const std::vector<Furnishing>& list, FurnishingRun* r) {
    pushed_input::StagedRun run(&r->failure);
    int &stage = run.stage, &stage_frames = run.stage_frames;
    size_t at = 0;
    int sx = 0, sy = 0, record = 0;
    KitGame kit;
    auto stop = [&](const std::string& why) { return run.stop(why + " (item " + std::to_string(at) + ")"); };
    auto next = [&](int to) { return run.go_to(to); };
    return kit.run(
        [&] {
            if (!run.begin_frame(400)) return false;
            Floor* floor = city_view.get_floor();
            bool refused = false;
            switch (stage) {
                case 0:
                    if (!lesson_at_step(run, 9, &refused)) return refused ? stop("SDL refused a key") : true;
                    return next(1);
                case 1: {
                    if (!floor || city_view.is_camera_moving() || stage_frames < 30) return true;
                    if (at == list.size()) return next(5);
                    const Furnishing& f = list[at];
                    record = item_res.find_item(f.item);
                    if (record < 1) return stop(std::string("no ") + f.item + " in the kit");
                    city_view.set_mode(mode_normal);
                    look_at(*floor, f.camera_x, f.camera_y, true);
                    return next(2);
                }
                case 2: {
                    if (stage_frames < 20 || city_view.is_camera_moving()) return true;
                    const Furnishing& f = list[at];
                    if (!floor_point(*floor, f.x, f.y, f.z, &sx, &sy) || !clear_of_screens(sx, sy))
                        return stop(std::string("no place for ") + f.item + " on the screen");
                    if (std::abs(mouse.x - sx) > 1 || std::abs(mouse.y - sy) > 1)
                        return steer_mouse_to(sx, sy) ? true : stop("SDL refused the mouse");
                    city_view.drop_preview(city_view.item_preview);
                    city_view.item_id = int16_t(record);
                    city_view.set_mode(mode_place_item);
                    return next(3);
                }
                case 3:
                    if (stage_frames < 10) return true;
                    if (!click()) return stop("SDL refused the mouse");
                    return next(4);
                case 4: {
                    if (stage_frames < 10) return true;
                    bool placed = false;
                    for (int n = 1; n <= floor->get_room_count() && !placed; ++n)
                        if (const Room* room = floor->get_room(n); room && room->kind == list[at].room_kind)
                            placed = room_holds(*room, record);
                    if (!placed) r->missing.push_back(list[at].item);
                    ++at;
                    return next(1);
                }
                case 5:
                    if (stage_frames < 10) return true;
                    r->next_shown = tutorial_panel.next_button.is_visible() != 0;
                    if (!tap(SDL_SCANCODE_RETURN)) return stop("SDL refused a key");
                    return next(6);
                case 6:
                    if (stage_frames < 10) return true;
                    r->step = tutorial.get_step_no();
                    return false;
                default:
                    return false;
            }
        },
        6000);
}

struct LightRun {
    std::string failure;
    bool detail_after_table = true, detail_after_lamp = false;
    int step_after_table = 0, step_after_lamp = 0;
    int32_t lamp = 0, detail_item = 0;
};

// Step 16 with a ceiling lamp of step 10 in the dining room.
bool pick_light(LightRun* r) {
    pushed_input::StagedRun run(&r->failure);
    int &stage = run.stage, &stage_frames = run.stage_frames;
    int sx = 0, sy = 0;
    KitGame kit;
    auto stop = [&](const std::string& why) { return run.stop(why); };
    auto next = [&] { return run.next(); };
    return kit.run(
        [&] {
            if (!run.begin_frame(400)) return false;
            Floor* floor = city_view.get_floor();
            bool refused = false;
            switch (stage) {
                case 0:
                    if (!lesson_at_step(run, 16, &refused)) return refused ? stop("SDL refused a key") : true;
                    return next();
                case 1: {
                    if (!floor || city_view.is_camera_moving() || stage_frames < 30) return true;
                    const int lamp = item_res.find_item("LAMP01");
                    const Room* dining = last_room_of_kind(*floor, dining_kind);
                    if (lamp < 1 || !dining) return stop("no ceiling lamp or dining room");
                    for (int y = dining->y1 + 6; y < dining->y2 - 2 && !r->lamp; ++y)
                        for (int x = dining->x1 + 6; x < dining->x2 - 2 && !r->lamp; ++x)
                            if (floor->check_placement_of(lamp, 0, x, y))
                                r->lamp = floor->add_item(int16_t(lamp), 0, x, y, 1, 0);
                    const Item* placed = item_array.get(r->lamp);
                    if (!placed) return stop("no place for the lamp");
                    look_at(*floor, placed->x1 + 0.5f, placed->y1 + 0.5f, false);
                    return next();
                }
                case 2: {
                    if (stage_frames < 20 || city_view.is_camera_moving()) return true;
                    int32_t table = 0;
                    if (!item_point(*floor, class_table, &sx, &sy, &table))
                        return stop("no table on the screen");
                    const int done = double_click_at(sx, sy);
                    if (done < 0) return stop("SDL refused the mouse");
                    return done ? next() : true;
                }
                case 3: {
                    if (stage_frames < 10) return true;
                    r->detail_after_table = item_detail_panel.is_shown();
                    r->step_after_table = tutorial.get_step_no();
                    int32_t light = 0;
                    if (!item_point(*floor, class_light, &sx, &sy, &light))
                        return stop("no lamp on the screen");
                    if (light != r->lamp) return stop("another light picked");
                    const int done = double_click_at(sx, sy);
                    if (done < 0) return stop("SDL refused the mouse");
                    return done ? next() : true;
                }
                case 4:
                    if (stage_frames < 10) return true;
                    r->detail_after_lamp = item_detail_panel.is_shown();
                    r->detail_item = item_detail_panel.item_id;
                    r->step_after_lamp = tutorial.get_step_no();
                    return false;
                default:
                    return false;
            }
        },
        3000);
}

TEST(TutorLessonSixGl, TheFlowerStandGoesIntoTheKitsToiletsSeenFromAbove) {
    if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    FurnishRun r;
    ASSERT_TRUE(furnish_toilets(false, &r));
    ASSERT_EQ(r.failure, "");
    EXPECT_GE(r.preview_pixels, 40) << "the stand's preview shows under the mouse";
    EXPECT_TRUE(r.stand_in_toilets);
    EXPECT_EQ(r.step, 9);
}

TEST(TutorLessonSixGl, TheFlowerStandGoesIntoToiletsDrawnWhereTheRemovedOnesStood) {
    if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    FurnishRun r;
    ASSERT_TRUE(furnish_toilets(true, &r));
    ASSERT_EQ(r.failure, "");
    EXPECT_EQ(r.step_after_removal, 9);
    EXPECT_GE(r.preview_pixels, 40) << "the stand's preview shows under the mouse";
    EXPECT_TRUE(r.stand_in_toilets);
    EXPECT_EQ(r.step, 9);
}

TEST(TutorLessonSixGl, AtStepNineBothRoomsAreFurnishedWithTheItemToolAndNextShows) {
    if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    // The dining room's own wall is the one beside the open floor (the
    // walls it shares hold the other rooms' items); the kit's toilets have
    // their door, and their wall beside the open floor takes the mirror.
    const std::vector<Furnishing> list = {
        {"FLOWER01", 20.5f, 10.5f, 0, 20.5f, 10.5f, dining_kind},
        {"MIRROR01", 25.0f, 12.5f, 80, 21.0f, 12.5f, dining_kind},
        {"DOOR02", 25.0f, 8.5f, 80, 21.0f, 8.5f, dining_kind},
        {"FLOWER01", 20.5f, 25.5f, 0, 20.5f, 25.5f, toilet_kind},
        {"MIRROR01", 25.0f, 26.5f, 80, 21.0f, 26.5f, toilet_kind},
    };
    FurnishingRun r;
    ASSERT_TRUE(furnish_both_rooms(list, &r));
    ASSERT_EQ(r.failure, "");
    EXPECT_TRUE(r.missing.empty()) << "not put down: " << (r.missing.empty() ? "" : r.missing.front());
    EXPECT_TRUE(r.next_shown) << "both rooms furnished";
    EXPECT_EQ(r.step, 10);
}

TEST(TutorLessonSixGl, AtStepSixteenALampsDoubleClickOpensItsDetailsAndATablesIsSwallowed) {
    if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    LightRun r;
    ASSERT_TRUE(pick_light(&r));
    ASSERT_EQ(r.failure, "");
    EXPECT_FALSE(r.detail_after_table) << "a double click on a table swallowed";
    EXPECT_EQ(r.step_after_table, 16);
    EXPECT_TRUE(r.detail_after_lamp) << "the lamp's detail panel";
    EXPECT_EQ(r.detail_item, r.lamp);
    EXPECT_EQ(r.step_after_lamp, 16) << "step 16 goes on with Next";
}

}  // namespace

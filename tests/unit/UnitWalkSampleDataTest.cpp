// A walk on the kit restaurant's ground floor as its template furnishes it
// (no drawing): from the dining room through the kitchen's door to a chair
// put in the kitchen, frame by frame, and at game speed 4 in sub-steps of at
// most 15 units.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "firm/FirmFile.h"
#include "firm/FirmFileArray.h"
#include "game/tables/UnitConstants.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemPlacement.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "support/SampleData.h"
#include "system/Sys.h"
#include "unit/UnitArray.h"
#include "unit/UnitOrders.h"

namespace {

class UnitWalkSampleData : public test_support::SampleDataTest {
  protected:
    void SetUp() override {
        SampleDataTest::SetUp();
        if (IsSkipped()) return;
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        room_res.init();
        item_res.init();
        firm_file_array.load();
        floor_id = floor_array.create_floor(0, 1, 48, 32);
        ground = floor_array.get(floor_id);
        FirmFile file;
        ASSERT_TRUE(file.load(firm_file_array.find("VARLEN32"), 1));
        for (const FirmFileRoom& r : file.rooms)
            if (r.storey == 1) {
                ASSERT_NE(ground->add_room(r.room_type, r.x1, r.y1, r.x2, r.y2, 0), 0);
            }
        for (const FirmFileItem& i : file.items)
            if (i.storey == 1) ground->add_item(i.item, i.facing, i.x, i.y, 0, 0);
        sys.frame_ms = 20;
        sys.now = 10000;
        sys.frame_rate = 50;
        walk_run_mult = 400;
    }
    void TearDown() override {
        unit_array.clear();
        floor_array.delete_all();
        room_array.delete_all();
        item_array.delete_all();
        firm_file_array.clear();
        item_res.deinit();
        room_res.deinit();
        game_set.deinit();
        SampleDataTest::TearDown();
    }
    // A dining chair whose use point (gx, gy) lies on the floor; 0 none.
    int32_t dining_chair(int16_t& gx, int16_t& gy) const {
        const int16_t dining = ground->find_room_at(10, 10);
        for (int n = 1; n <= ground->get_item_count(); ++n) {
            const Item* i = item_array.get(ground->get_item(n));
            ItemPlacement p;
            if (i->item_type == 7 && i->room_id == dining && item_array.get_placement(i->id, &p) &&
                p.get_use_point(1, 2, 2, &gx, &gy, nullptr, ORDER_SIT_FRONT, 0) && ground->contains(gx, gy))
                return i->id;
        }
        return 0;
    }
    int16_t floor_id = 0;
    Floor* ground = nullptr;
};

struct Walked {
    std::vector<std::pair<float, float>> positions;  // after each frame
    int16_t end_x = 0, end_y = 0;
    bool passed_door = false;  // the order of passing a door was current
    int door_passes = 0;       // the times it became current
    bool done = false;
};

// Sends a guest from the kitchen to the destination and runs frames until
// the order is over; with a sub-step, each frame's distance is walked in
// passes of at most that many units, as a restaurant splits it.
Walked walk(Floor& ground, const UnitDestination& to, float sub_step) {
    Walked w;
    const int16_t id = ground.add_unit(Unit::type_customer, 10, 25, {}, 0, 0);
    Unit& u = *unit_array.get(id);
    EXPECT_EQ(u.move_to(to), 2);
    bool was_passing = false;
    for (int frame = 0; frame < 3000 && !w.done; ++frame) {
        float left = u.get_walk_speed();
        unit_array.set_walk_sub_step(sub_step > 0 ? std::min(sub_step, left) : 0);
        u.process_frame();
        while (sub_step > 0 && u.move_again && (left -= sub_step) > 0) {
            unit_array.set_walk_sub_step(std::min(sub_step, left));
            u.move_again = 0;
            u.process_order();
        }
        sys.now += sys.frame_ms;
        w.passed_door = w.passed_door || u.destination.order == ORDER_PASS_DOOR;
        w.door_passes += !was_passing && u.destination.order == ORDER_PASS_DOOR;
        was_passing = u.destination.order == ORDER_PASS_DOOR;
        w.positions.emplace_back(u.pos_x, u.pos_y);
        // A guest with a task sits on in the timed pose.
        w.done = (!u.destination.holds_order() && !u.has_pending_destination()) || u.is_seated_action();
    }
    unit_array.set_walk_sub_step(0);
    w.end_x = u.get_loc_x();
    w.end_y = u.get_loc_y();
    ground.remove_unit(ground.find_unit(id));
    return w;
}

Walked walk_to_chair(Floor& ground, int32_t chair, float sub_step) {
    const Item* c = item_array.get(chair);
    return walk(ground, UnitDestination(ORDER_SIT_FRONT, chair, c->x1, c->y1, 0), sub_step);
}

// The kit's walking speeds are position units a second: a guest (WALKRMUL),
// a skilled waiter (WALKMULT) and the story's hero (WALKIMUL) cross a
// 16-unit cell in well under a second at game speed 1, and a frame's step
// stays below the 15-unit cap.
TEST_F(UnitWalkSampleData, TheKitsWalkingSpeedsCrossACellWellUnderASecond) {
    const float fixture_mult = walk_mult, fixture_run_mult = walk_run_mult;
    game_play_res.load(game_play_res_path, 0);
    load_unit_constants();
    const struct {
        const char* key;
        float speed;
    } speeds[] = {{"WALKRMUL", walk_run_mult},
                  {"WALKMULT", walk_mult},
                  {"WALKIMUL", game_play_res.get_float("UNIT", "WALKIMUL")}};
    for (const auto& s : speeds) {
        SCOPED_TRACE(s.key);
        const float cell_seconds = float(Unit::cell_size) / s.speed;
        EXPECT_LT(cell_seconds, 0.5f);
        EXPECT_GT(cell_seconds, 0.1f) << "not a blur either";
        EXPECT_LT(s.speed * float(sys.frame_ms) / 1000, 15.0f);
    }
    // A guest at the kit's own speed walks from the kitchen to a dining
    // chair in seconds.
    int16_t gx = 0, gy = 0;
    const int32_t chair = dining_chair(gx, gy);
    ASSERT_NE(chair, 0);
    sys.speed = 1;
    const Walked w = walk_to_chair(*ground, chair, 0);
    game_play_res.deinit();
    walk_mult = fixture_mult, walk_run_mult = fixture_run_mult;
    ASSERT_TRUE(w.done);
    const auto [x0, y0] = w.positions.front();
    const auto [x1, y1] = w.positions.back();
    const float cells = std::hypot(x1 - x0, y1 - y0) / float(Unit::cell_size);
    const float seconds = float(w.positions.size() * sys.frame_ms) / 1000;
    EXPECT_LT(seconds, 20.0f) << cells << " cells as the crow flies";
}

TEST_F(UnitWalkSampleData, AGuestWalksThroughTheKitchenDoorToAChairAndArrives) {
    ASSERT_NE(ground->find_room_at(10, 25), ground->find_room_at(10, 10));
    int16_t gx = 0, gy = 0;
    const int32_t chair = dining_chair(gx, gy);
    ASSERT_NE(chair, 0);

    sys.speed = 1;
    const Walked whole = walk_to_chair(*ground, chair, 0);
    ASSERT_TRUE(whole.done);
    EXPECT_TRUE(whole.passed_door);
    // Each frame moves at most a step, and the way leads over the doorway.
    bool over_doorway = false;
    for (size_t i = 1; i < whole.positions.size(); ++i) {
        const auto [x, y] = whole.positions[i];
        EXPECT_LE(std::fabs(x - whole.positions[i - 1].first), 8.01f);
        EXPECT_LE(std::fabs(y - whole.positions[i - 1].second), 8.01f);
        over_doorway = over_doorway || ground->get_kind(int(x) / 16, int(y) / 16) == cell::UNIT_ON_FRAME ||
                       ground->get_kind(int(x) / 16, int(y) / 16) == cell::DOOR_FRAME;
    }
    EXPECT_TRUE(over_doorway);
    EXPECT_EQ(whole.end_x, gx);
    EXPECT_EQ(whole.end_y, gy);

    sys.speed = 4;
    const Walked fast = walk_to_chair(*ground, chair, UnitArray::max_walk_sub_step);
    ASSERT_TRUE(fast.done);
    EXPECT_EQ(fast.end_x, whole.end_x);
    EXPECT_EQ(fast.end_y, whole.end_y);
    EXPECT_LT(fast.positions.size() * 2, whole.positions.size()) << "walked at four times the pace";
}

// The toilets lie beyond the dining room: from the kitchen the way passes
// the kitchen's door once, into the dining room, and goes on from there. A
// door passed from the spot beyond its open doorway took the walker back
// into the kitchen, for ever.
TEST_F(UnitWalkSampleData, FromTheKitchenToTheToiletsTheKitchenDoorIsPassedOnce) {
    const int16_t kitchen = ground->find_room_at(10, 25), dining = ground->find_room_at(10, 10);
    const int16_t toilets = ground->find_room_at(36, 25);
    ASSERT_TRUE(kitchen && dining && toilets);
    ASSERT_TRUE(kitchen != dining && toilets != kitchen && toilets != dining);
    int16_t gx = 0, gy = 0;
    ASSERT_TRUE(ground->get_best_passable_floor_location(36, 25, gx, gy, toilets, 10, 0));

    sys.speed = 1;
    const Walked w = walk(*ground, UnitDestination(ORDER_MOVE, 0, gx, gy, 0), 0);
    ASSERT_TRUE(w.done) << w.door_passes << " doors passed, at " << w.end_x << "," << w.end_y;
    EXPECT_EQ(w.door_passes, 1);
    EXPECT_EQ(w.end_x, gx);
    EXPECT_EQ(w.end_y, gy);
}

}  // namespace

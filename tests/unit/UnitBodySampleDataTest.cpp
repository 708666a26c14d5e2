// A guest's day on the kit's two-storey restaurant (the "UPSTAIRS"
// template with its grand staircase, no drawing): from the kitchen into the
// dining room to sit on a chair, up again, up the stairs to storey 2 and
// back down, frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "city/BuildingFixture.h"
#include "core/data/GameSet.h"
#include "engine/model/AnimDef.h"
#include "firm/FirmFileArray.h"
#include "game/calendar/GameClock.h"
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
#include "unit/UnitStairs.h"

namespace {

namespace fs = std::filesystem;

class UnitBodySampleData : public building_test::BuildingFixture {
  protected:
    void SetUp() override {
        const char* sample = test_support::sample_data_folder();
        if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        BuildingFixture::SetUp();
        // The kit's tables and templates beside the fixture's buildings.
        fs::copy(fs::path(sample) / "RESOURCE" / "STD.SET", "RESOURCE/STD.SET");
        fs::copy(fs::path(sample) / "FIRM", "FIRM");
        set_parameters(std::string(building_test::price_parameters) +
                       "{UNIT}\r\n[UPSTAIR]0.6\r\n[DOWNSTAI]0.8\r\n");
        forget_stair_factors();
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        room_res.init();
        item_res.init();
        firm_file_array.load();
        firm = add_firm(2, 2, 0, building_test::rest_3x2, 2, 1, 0);
        const int n = firm_file_array.find("UPSTAIRS");
        ASSERT_NE(n, 0);
        firm->apply_firm_file(n);
        lower = firm->get_floor(1);
        upper = firm->get_floor(2);
        sys.frame_ms = 20;
        sys.now = 10000;
        sys.speed = 1;
        sys.frame_rate = 50;
        walk_run_mult = 400;
        game_clock.minute = 600;
    }
    void TearDown() override {
        if (!firm) return;
        unit_array.clear();
        floor_array.delete_all();
        room_array.delete_all();
        item_array.delete_all();
        firm_file_array.clear();
        item_res.deinit();
        room_res.deinit();
        game_set.deinit();
        forget_stair_factors();
        BuildingFixture::TearDown();
    }
    static void frame(Unit& u) {
        u.process_frame();
        sys.now += sys.frame_ms;
        game_clock.minute += 0.1f;
    }
    // The staircase of the floor.
    static int32_t staircase_on(const Floor& f) {
        for (int n = f.get_item_count(); n >= 1; --n)
            if (const Item* i = item_array.get(f.get_item(n)); i && i->item_class == 14) return i->id;
        return 0;
    }
    // Frames until the unit has no order left, nor one waiting; -1 after n
    // frames. The game clock goes a minute in 10 frames.
    static int run(Unit& u, int n, std::set<int32_t>* orders = nullptr) {
        for (int i = 1; i <= n; ++i) {
            frame(u);
            if (orders) orders->insert(u.destination.order);
            if (!u.destination.holds_order() && !u.has_pending_destination()) return i;
        }
        return -1;
    }

    Firm* firm = nullptr;
    Floor *lower = nullptr, *upper = nullptr;
};

TEST_F(UnitBodySampleData, AGuestSitsInTheDiningRoomStandsUpClimbsToStoreyTwoAndBack) {
    const int16_t dining = lower->find_room_at(10, 10), kitchen = lower->find_room_at(10, 25);
    ASSERT_NE(dining, 0);
    ASSERT_NE(kitchen, dining);
    Unit& u = *unit_array.get(lower->add_unit(Unit::type_customer, 10, 25, {}, 0, 0));
    u.task.task_id = -1;  // kept off its own tasks: the test's orders alone move it

    // A chair of the dining room.
    ItemPlacement chair;
    for (int n = lower->get_item_count(); n >= 1 && !chair.item; --n) {
        const Item* i = item_array.get(lower->get_item(n));
        if (i->item_type == 7 && i->room_id == dining) item_array.get_placement(i->id, &chair);
    }
    ASSERT_NE(chair.item, nullptr);
    ASSERT_EQ(u.go_sit_on_item(chair, 0), 2);
    std::set<int32_t> orders;
    ASSERT_GT(run(u, 3000, &orders), 0) << "seated";
    EXPECT_TRUE(orders.count(ORDER_PASS_DOOR)) << "through the kitchen's door";
    EXPECT_TRUE(u.control_flags & Unit::flag_seated);
    EXPECT_EQ(u.action.id, 30) << "after the timed pose of a guest with a task";
    EXPECT_EQ(u.destination.order, ORDER_SEATED);
    EXPECT_GE(u.seat_kind, 1);
    EXPECT_LE(u.seat_kind, 2);

    ASSERT_EQ(u.go_stand_up(), 2);
    ASSERT_GT(run(u, 500), 0) << "standing";
    EXPECT_FALSE(u.control_flags & Unit::flag_seated);
    EXPECT_TRUE(u.control_flags & Unit::flag_free_standing);
    EXPECT_EQ(u.action.id, 0);

    const int32_t below = staircase_on(*lower), above = staircase_on(*upper);
    ASSERT_NE(below, 0);
    ASSERT_NE(above, 0);
    ItemPlacement p;
    item_array.get_placement(below, &p);
    ASSERT_EQ(u.move_to(UnitDestination(ORDER_USE_STAIR_UP, below, p.x1, p.y1, 0)), 2);
    float highest = 0;
    for (int i = 0; i < 3000 && u.floor_id == lower->id; ++i) {
        frame(u);
        highest = std::max(highest, u.pos_z);
    }
    ASSERT_EQ(u.floor_id, upper->id) << "on storey 2";
    EXPECT_FLOAT_EQ(highest, 160) << "a storey's height climbed";
    ASSERT_GT(run(u, 10), 0);
    EXPECT_EQ(u.pos_z, 0);
    EXPECT_NE(upper->find_unit(int16_t(u.unit_number)), 0);
    EXPECT_EQ(lower->find_unit(int16_t(u.unit_number)), 0);

    item_array.get_placement(above, &p);
    ASSERT_EQ(u.move_to(UnitDestination(ORDER_USE_STAIR_DOWN, above, p.x1, p.y1, 0)), 2);
    ASSERT_GT(run(u, 3000), 0) << "down again";
    EXPECT_EQ(u.floor_id, lower->id) << "back on storey 1";
    EXPECT_EQ(u.pos_z, 0);
    EXPECT_EQ(lower->find_room_at(u.get_loc_x(), u.get_loc_y()), dining);
}

// Every action of the body orders finds its clip in the people's set.
class UnitBodyClipsSampleData : public test_support::SampleDataTest {};

TEST_F(UnitBodyClipsSampleData, ThePeoplesSetPlaysEveryBodyAction) {
    if (IsSkipped()) return;
    AnimDef people;
    people.load("ANIM\\", "PEOPLE", true);
    std::vector<int> actions;
    for (int a = 20; a <= 67; ++a) actions.push_back(a);
    for (int a = 159; a <= 171; ++a) actions.push_back(a);
    for (int a = 328; a <= 331; ++a) actions.push_back(a);
    for (int a = 391; a <= 393; ++a) actions.push_back(a);
    for (const int a : actions) {
        int clip = 0, linked = 0;
        people.find_action(&clip, &linked, a, 6, nullptr);
        EXPECT_NE(clip, 0) << "action " << a;
    }
}

}  // namespace

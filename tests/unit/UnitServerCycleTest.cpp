// The waiter's whole cycle on one storey: ready drinks wait for the batch,
// are fetched from the kitchen's pick-up counter through the kitchen door
// and served at their table, then the waiter clears a table of its used
// pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServerFixture.h"
#include "core/data/GamePlayRes.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodOrder.h"
#include "firm/food/FoodOrderArray.h"
#include "game/calendar/GameClock.h"
#include "game/tables/StaffConstants.h"
#include "interior/items/ItemKinds.h"
#include "unit/UnitStairs.h"
#include "unit/people/UnitServer.h"

namespace {

using namespace walk_test;

using namespace server_test;

class UnitServerCycle : public ServerFixture {
  protected:
    void SetUp() override {
        ServerFixture::SetUp();
        server_ddcp = 0, server_ddcf = 0, server_ddct = 2;  // two orders a trip
        counter_id = ground->add_item(counter, 0, 10, 18, 0, 0);
        table_id = ground->add_item(table_record, 0, 30, 16, 0, 0);
        waiter = add_waiter(30, 5);
    }
    // Frames, a game minute every 50, until done() holds (at most n).
    template <class Done>
    bool run(int n, Done done) {
        for (int i = 0; i < n; ++i) {
            waiter->process_frame();
            sys.now += sys.frame_ms;
            if (i % 50 == 49) game_clock.minute += 1;
            if (done()) return true;
        }
        return false;
    }
    UnitServer* waiter = nullptr;
    int32_t counter_id = 0, table_id = 0;
};

TEST_F(UnitServerCycle, TheWaiterFetchesBothDrinksFromTheCounterAndServesThem) {
    FoodOrder* first = ready_order(table_id);
    ASSERT_TRUE(run(20, [&] { return waiter->task.task_step == 48; }));
    EXPECT_EQ(waiter->task.task_id, unit_task::server_serve);
    EXPECT_EQ(waiter->get_order_capacity(), 2);
    run(40, [] { return false; });
    EXPECT_EQ(waiter->get_carried_count(), 0) << "one of two: waits for the second";
    FoodOrder* second = ready_order(table_id);
    ASSERT_TRUE(run(5, [&] { return waiter->get_carried_count() == 2; }));
    EXPECT_EQ(first->get_waiter(), waiter->unit_number);

    ASSERT_TRUE(run(3000, [&] { return waiter->task.task_step == 51; }))
        << "at step " << waiter->task.task_step;
    EXPECT_EQ(first->get_state(), FoodOrder::picked_up);
    EXPECT_EQ(second->get_state(), FoodOrder::picked_up) << "the same counter: both picked at once";
    EXPECT_EQ(waiter->work_item_id, 0) << "the counter is let go";
    EXPECT_EQ(item_array.get(counter_id)->find_user_slot(int16_t(waiter->unit_number)), 0);

    ASSERT_TRUE(run(3000, [&] { return waiter->get_carried_count() == 0; }))
        << "at step " << waiter->task.task_step;
    for (const FoodOrder* o : {first, second}) {
        EXPECT_EQ(o->get_state(), FoodOrder::served);
        EXPECT_EQ(o->get_served_flag(), 1);
        EXPECT_EQ(o->get_waiter(), 0);
    }
    EXPECT_NEAR(waiter->get_loc_x(), 30, 2) << "at the table";
    EXPECT_EQ(item_array.get(table_id)->as_table_base()->drink_id, 1);

    // Then a table left with a used piece is cleared.
    ItemTable* t = item_array.get(table_id)->as_table_base();
    t->place_attached_item(5, used_piece);
    const int16_t dirty = firm->get_dirty_dish_count();
    ASSERT_TRUE(run(3000, [&] { return t->get_attached_item(5) == nullptr; }))
        << "at step " << waiter->task.task_step;
    EXPECT_EQ(firm->get_dirty_dish_count(), dirty + 1);
    ASSERT_TRUE(run(200, [&] { return waiter->task.task_step == 47 || waiter->task.task_step == 48; }));
    EXPECT_EQ(t->waiter, 0) << "released";
    EXPECT_EQ(waiter->work_item_id, 0);
}

// Two storeys with a staircase at (20, 10) on both: a waiter kept to storey
// 2 climbs there first (task 13), and the cycle goes on upstairs.
class UnitServerStoreys : public WalkFixture {
  protected:
    void SetUp() override {
        WalkFixture::SetUp();
        tall = add_firm(8, 3, 0, building_test::rest_3x2, 2, 1, 0);
        ASSERT_NE(tall->get_floor(2), nullptr);
        ASSERT_NE(tall->get_floor(1)->add_item(staircase, 0, 20, 10, 0, 0), 0);
        ASSERT_NE(tall->get_floor(2)->add_item(staircase, 0, 20, 10, 0, 0), 0);
        set_parameters("{UNIT}\r\n[UPSTAIR]1\r\n[DOWNSTAI]1\r\n{USERVER}\r\n[DelivDel]5\r\n");
        forget_stair_factors();
        game_clock.minute = 600;
        server_ddcp = 0, server_ddcf = 0, server_ddct = 1;
        waiter = static_cast<UnitServer*>(
            unit_array.get(tall->get_floor(1)->add_unit(Unit::type_server, 30, 20, {}, 0, 0)));
    }
    void TearDown() override {
        forget_stair_factors();
        WalkFixture::TearDown();
    }
    Firm* tall = nullptr;
    UnitServer* waiter = nullptr;
};

TEST_F(UnitServerStoreys, AWaiterKeptToStoreyTwoClimbsThereFirst) {
    waiter->assigned_storey = 2;
    bool went_by_task_13 = false;
    int frame = 0;
    for (; frame < 4000 && !(waiter->task.task_id == unit_task::server_serve && waiter->task.task_step == 48);
         ++frame) {
        waiter->process_frame();
        sys.now += sys.frame_ms;
        went_by_task_13 = went_by_task_13 || waiter->task.task_id == unit_task::server_go_floor;
    }
    ASSERT_LT(frame, 4000) << "task " << waiter->task.task_id << " step " << waiter->task.task_step;
    EXPECT_TRUE(went_by_task_13);
    EXPECT_EQ(waiter->get_floor(), tall->get_floor(2));
    EXPECT_EQ(waiter->task_stack_depth, 0) << "the serving task resumed";
    EXPECT_EQ(waiter->assigned_storey, 2);
}

}  // namespace

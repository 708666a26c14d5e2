// The staff at work on the kit's restaurants (no drawing): every use point
// of the templates' furniture is a cell people can stand on; on the
// two-storey "UPSTAIRS", with the kit's parameters and a fake clock, two
// waiters serve drinks made ready in the kitchen (one for storey 2, which
// the porter takes to the food lift), a waiter clears a table's used piece,
// the porter washes the dirty dishes and the receptionist greets the guest
// waiting at the desk.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "firm/FirmFileArray.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodOrder.h"
#include "firm/food/FoodOrderArray.h"
#include "game/calendar/GameClock.h"
#include "game/tables/StaffConstants.h"
#include "game/tables/UnitConstants.h"
#include "game/world/BeverageRes.h"
#include "interior/ByteGrid.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/goods/FoodLift.h"
#include "interior/goods/FoodLiftArray.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemKinds.h"
#include "interior/items/ItemPlacement.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "system/Sys.h"
#include "unit/KitRestaurantFixture.h"
#include "unit/UnitArray.h"
#include "unit/UnitOrders.h"
#include "unit/people/UnitKitchenPorter.h"
#include "unit/people/UnitReceptionist.h"
#include "unit/people/UnitServer.h"

namespace {

using StaffWorkSampleData = kit_test::KitRestaurantFixture;

TEST_F(StaffWorkSampleData, EveryUsePointOfTheFurnitureIsAPlaceToStand) {
    for (const auto& [name, storeys] : {std::pair{"UPSTAIRS", 2}, std::pair{"VARLEN32", 1}}) {
        SCOPED_TRACE(name);
        const Firm* firm = furnished(name, int16_t(storeys));
        ASSERT_NE(firm, nullptr);
        for (int s = 1; s <= storeys; ++s) {
            const Floor* f = firm->get_floor(s);
            for (int n = 1; n <= f->get_item_count(); ++n) {
                ItemPlacement p;
                item_array.get_placement(f->get_item(n), &p);
                for (int k = 1; k <= ItemPlacement::max_use_points; ++k) {
                    int16_t x = 0, y = 0;
                    uint8_t direction = 0;
                    if (!p.get_use_point(k, 1, 1, &x, &y, &direction)) continue;
                    EXPECT_TRUE(cell::is_passable(f->get_kind(x, y)))
                        << "storey " << s << ": use point " << k << " of item type " << p.item_type << " at ("
                        << p.x1 << ", " << p.y1 << ") facing " << int(p.facing) << " is (" << x << ", " << y
                        << "), of cell kind " << int(f->get_kind(x, y));
                }
            }
        }
    }
}

// The kit's parameters and a frame clock from 10:00.
class StaffWorkKitRestaurant : public StaffWorkSampleData {
  protected:
    void SetUp() override {
        StaffWorkSampleData::SetUp();
        if (!ready) return;
        use_kit_parameters(600);
        firm = furnished("UPSTAIRS", 2);
        ASSERT_NE(firm, nullptr);
        lower = firm->get_floor(1);
        upper = firm->get_floor(2);
        firm->get_food_menu()->add_drink(1, 2.0f);
    }
    void TearDown() override {
        if (ready) FoodLift::free_constants();
        StaffWorkSampleData::TearDown();
    }
    // The floor's first item of the type, or of a table when type is 0.
    static Item* first_item(const Floor& f, int16_t type) {
        for (int n = 1; n <= f.get_item_count(); ++n)
            if (Item* i = item_array.get(f.get_item(n));
                i && (type ? i->item_type == type : !!i->as_table_base()))
                return i;
        return nullptr;
    }
    Unit* hire(Floor& f, int16_t type, int x, int y) {
        return unit_array.get(f.add_unit(type, int16_t(x), int16_t(y), {}, 0, 0));
    }
    // A drink of a guest off the floor, ready now in the kitchen.
    FoodOrder* ready_order(const Item& table, int16_t kitchen) {
        const auto guest = int16_t(unit_array.add(Unit::type_customer, false)->unit_number);
        const int16_t n = food_order_array.create_order(firm->id, guest, table.id, nullptr,
                                                        firm->get_food_menu()->get_drink(1), 1, 2, 0);
        FoodOrder* o = food_order_array.get(n);
        o->set_state(FoodOrder::ready);
        o->set_kitchen_room(kitchen);
        o->set_ready_minute(game_clock.minute);
        return o;
    }
    // Frames of everyone, a game minute every 50, until done() holds (at most n).
    template <class Done>
    bool run(int n, Done done) {
        for (int i = 0; i < n; ++i) {
            for (Unit* u : staff) {
                u->process_frame();
                seen.insert(u->destination.order);
            }
            sys.now += sys.frame_ms;
            if (i % 50 == 49) game_clock.minute += 1;
            if (done()) return true;
        }
        return false;
    }

    Firm* firm = nullptr;
    Floor *lower = nullptr, *upper = nullptr;
    std::vector<Unit*> staff;
    std::set<int32_t> seen;
};

TEST_F(StaffWorkKitRestaurant, OrdersAreServedOnBothStoreysTablesClearedDishesWashedAndTheGuestGreeted) {
    const Item* counter = first_item(*lower, 14);
    ASSERT_NE(counter, nullptr);
    const int16_t kitchen = counter->room_id;
    ASSERT_NE(first_item(*lower, 60), nullptr) << "the food lift";
    Item* below = first_item(*lower, 0);
    Item* above = first_item(*upper, 0);
    ASSERT_NE(below, nullptr);
    ASSERT_NE(above, nullptr);

    auto* down_waiter = static_cast<UnitServer*>(hire(*lower, Unit::type_server, 10, 10));
    auto* up_waiter = static_cast<UnitServer*>(hire(*upper, Unit::type_server, 10, 12));
    up_waiter->assigned_storey = 2;
    UnitKitchenPorter* porter = hire(*lower, Unit::type_kitchen_porter, 8, 26)->as_kitchen_porter();
    staff = {down_waiter, up_waiter, porter};

    FoodOrder* here = ready_order(*below, kitchen);
    FoodOrder* there = ready_order(*above, kitchen);
    const int16_t drink = UnitServer::dish_item_of_order(*there);
    ASSERT_NE(drink, 0) << "the drink's model";
    // Whether the right hand holds an item of that record.
    const auto in_right_hand = [](const Unit& u, int16_t record) {
        for (const CarriedSlot& s : u.carried_group2)
            if (const Item* i = item_array.get(s.item_id); i && i->item_number == record) return true;
        return false;
    };
    const auto tray_in_right_hand = [](Unit& u) {
        int32_t id = 0;
        char letter = 0;
        return u.find_carried_item_of_type(73, id, letter) && letter == 'r';
    };
    bool through_lift = false, picked = false, porter_carried = false;
    ASSERT_TRUE(
        run(12000,
            [&] {
                through_lift = through_lift || there->get_food_lift() != 0;
                if (porter->destination.order == ORDER_PUT_ON_LIFT && porter->count_items_group2() == 2)
                    porter_carried = in_right_hand(*porter, drink) && tray_in_right_hand(*porter);
                picked = picked || (here->get_state() == FoodOrder::picked_up && here->get_waiter() != 0);
                return here->get_state() == FoodOrder::served && there->get_state() == FoodOrder::served;
            }))
        << "states " << here->get_state() << " and " << there->get_state() << "; waiter steps "
        << down_waiter->task.task_step << " and " << up_waiter->task.task_step << ", porter step "
        << porter->task.task_step;
    EXPECT_TRUE(picked) << "state 3 with its waiter";
    EXPECT_TRUE(through_lift) << "storey 2's order went up the food lift";
    EXPECT_TRUE(porter_carried) << "the porter took the drink on a tray from the counter to the lift";
    EXPECT_TRUE(seen.count(ORDER_PUT_ON_LIFT));
    EXPECT_TRUE(seen.count(ORDER_TAKE_FROM_LIFT));
    for (const FoodOrder* o : {here, there}) {
        EXPECT_EQ(o->get_served_flag(), 1);
        EXPECT_EQ(o->get_waiter(), 0);
    }
    EXPECT_EQ(below->as_table_base()->drink_id, 1);
    EXPECT_EQ(above->as_table_base()->drink_id, 1);

    // A used piece on the ground floor's table is cleared; the porter
    // washes the dishes.
    int16_t piece = 0;
    for (int32_t n = 1; n <= item_res.get_count() && !piece; ++n)
        if (item_res.get_item(n)->item_type == 119) piece = int16_t(n);
    ASSERT_NE(piece, 0);
    ItemTable* t = below->as_table_base();
    ASSERT_NE(t->place_attached_item(5, piece), 0);
    firm->change_dirty_dish_count(3);
    ASSERT_TRUE(run(12000, [&] { return t->get_attached_item(5) == nullptr; }))
        << "waiter step " << down_waiter->task.task_step;
    ASSERT_TRUE(run(12000, [&] { return firm->get_dirty_dish_count() == 0; }))
        << "porter task " << porter->task.task_id << " step " << porter->task.task_step << ", "
        << firm->get_dirty_dish_count() << " dishes";

    // The guest waiting in the desk's slot 1 is greeted.
    Item* desk = first_item(*lower, 110);
    ASSERT_NE(desk, nullptr);
    ItemPlacement p;
    item_array.get_placement(desk->id, &p);
    int16_t gx = 0, gy = 0, rx = 0, ry = 0;
    ASSERT_TRUE(p.get_use_point(1, 1, 1, &gx, &gy, nullptr));
    ASSERT_TRUE(p.get_use_point(2, 1, 1, &rx, &ry, nullptr));
    UnitReceptionist* r = hire(*lower, Unit::type_receptionist, rx, ry)->as_receptionist();
    Unit* guest = hire(*lower, Unit::type_customer, gx, gy);
    guest->task.task_id = unit_task::customer_enter;
    guest->task.task_step = 5;
    desk->users[0] = int16_t(guest->unit_number);
    staff = {r, guest};
    ASSERT_TRUE(run(3000, [&] { return r->partner_unit_id == guest->unit_number; }))
        << "receptionist task " << r->task.task_id << " step " << r->task.task_step;
    EXPECT_TRUE(run(3000, [&] { return r->partner_unit_id == 0; })) << "greeted";
    EXPECT_TRUE(seen.count(ORDER_GREETING));
    EXPECT_TRUE(seen.count(ORDER_GREETED));
}

}  // namespace

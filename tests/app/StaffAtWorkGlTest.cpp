// The running game on the kit data and the real GL device, with people the
// test puts into the player's first restaurant: a guest sits down at a
// table and holds a drink; a waiter hired by the test takes the guest's
// drink order on a tray from the kitchen's pick-up counter to the table.
// The camera follows each in turn. A held item shows at its actor's screen
// point: the frame with it and the frame after it is put down differ there,
// and the item's wood shows (every kit item wears the table's wood). A PNG
// copy of each frame with the item goes to ZM_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "HeldShot.h"
#include "KitGameGl.h"
#include "city/City.h"
#include "engine/model/Actor.h"
#include "firm/Firm.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodOrder.h"
#include "firm/food/FoodOrderArray.h"
#include "game/calendar/GameClock.h"
#include "game/characters/ModelRes.h"
#include "game/characters/StaffRes.h"
#include "interior/Floor.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemKinds.h"
#include "interior/items/ItemPlacement.h"
#include "support/ShotCopy.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/UnitOrders.h"
#include "unit/people/UnitServer.h"

namespace {

using kit_game::KitGame;
using namespace held_shot;

class StaffAtWorkGl : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    }
};

TEST_F(StaffAtWorkGl, AGuestSitsHoldingADrinkAndAWaiterCarriesItsOrderOnATray) {
    enum class Stage {
        set_up,
        sitting,
        holding,
        ordering,
        fetching,
        carrying,
        serving
    } stage = Stage::set_up;
    Firm* firm = nullptr;
    Floor* ground = nullptr;
    Unit* guest = nullptr;
    UnitServer* waiter = nullptr;
    FoodOrder* order = nullptr;
    int16_t kitchen = 0;
    int wait = 0;
    HeldShot drink, tray;
    bool served = false;
    std::string why;  // what stopped the run early
    const auto stop = [&why](const char* reason) {
        why = reason;
        return false;
    };
    std::set<int32_t> seen_orders;

    // The player's first restaurant with a pick-up counter, shown; a guest
    // on the way to a dining chair.
    const auto set_up = [&] {
        firm = players_restaurant_with_counter();
        if (!firm) return stop("no restaurant of the player's with a counter");
        ground = firm->get_floor(1);
        kitchen = first_item(*ground, type_counter)->room_id;
        city_view.enter_firm_floor(firm->id, 1);
        ItemPlacement chair;
        for (int n = ground->get_item_count(); n >= 1 && !chair.item; --n) {
            const Item* i = item_array.get(ground->get_item(n));
            if (i->item_type == type_chair && i->room_id != kitchen) item_array.get_placement(i->id, &chair);
        }
        int16_t x = 0, y = 0;
        if (!chair.item || !ground->find_random_free_spot(x, y, chair.item->room_id))
            return stop("no dining chair with room beside it");
        guest = unit_array.get(ground->add_unit(Unit::type_customer, x, y, {}, 0, 0));
        if (!guest) return stop("no guest");
        // Led as a script leads it: the test's orders alone move it, not a
        // customer's own tasks.
        guest->control_flags |= Unit::flag_script_control;
        if (guest->go_sit_on_item(chair, 0) == 0) return stop("the guest cannot go to the chair");
        city_view.camera_follow_unit(int(guest->unit_number), 250, 0.8f);
        return true;
    };
    // The guest's drink ready in the kitchen long enough for a waiter not
    // to wait for more; the waiter hired in the kitchen.
    const auto order_drink = [&] {
        FoodMenu* menu = firm->get_food_menu();
        if (menu->get_drink_count() == 0) menu->add_drink(1, 2.0f);
        Item* seat = item_array.get(guest->seat_item_id);
        const ItemTable* table = seat ? seat->get_table() : nullptr;
        if (!table) return stop("the guest's chair has no table");
        order = food_order_array.get(food_order_array.create_order(
            firm->id, int16_t(guest->unit_number), table->id, nullptr, menu->get_drink(1), 1, 2, 0));
        if (!order) return stop("no order");
        order->set_state(FoodOrder::ready);
        order->set_kitchen_room(kitchen);
        order->set_ready_minute(game_clock.minute - 60);
        // Hired as the kit's waiter of the STAFF table, with that person's looks.
        UnitLook look;
        const int32_t record = staff_record_of_kind(StaffRes::waiter, &look);
        if (!record) return stop("no waiter in the STAFF table");
        int16_t x = 0, y = 0;
        if (!ground->find_random_free_spot(x, y, kitchen)) return stop("no room in the kitchen");
        waiter = static_cast<UnitServer*>(
            unit_array.get(ground->add_unit(Unit::type_server, x, y, look, record, 0)));
        if (!waiter || !waiter->get_body_model()) return stop("no waiter with a body");
        city_view.camera_follow_unit(int(waiter->unit_number), 300, 0.8f);
        return true;
    };

    KitGame game;
    const bool ran = game.run(
        [&] {
            switch (stage) {
                case Stage::set_up:
                    stage = Stage::sitting;
                    return set_up();
                case Stage::sitting:
                    if (!(guest->control_flags & Unit::flag_seated) || !guest->is_seated_action())
                        return true;
                    if (!guest->attach_item_of_type(type_held_drink, 'r', 10, nullptr, 0))
                        return stop("the guest cannot hold a drink");
                    stage = Stage::holding;
                    return true;
                case Stage::holding:
                    if (drink.step(right_hand_actor(*guest, type_held_drink),
                                   [&] { guest->release_hand('r', 10, 1); }))
                        stage = Stage::ordering;
                    return true;
                case Stage::ordering:
                    stage = Stage::fetching;
                    return order_drink();
                case Stage::fetching:
                    // On the way from the counter to the table with the tray:
                    // the game held still for the two pictures.
                    seen_orders.insert(waiter->destination.order);
                    if (order->get_state() != FoodOrder::picked_up ||
                        waiter->destination.order == ORDER_TAKE_FOOD ||
                        !right_hand_actor(*waiter, type_tray)) {
                        wait = 0;
                        return order->get_state() != FoodOrder::served ||
                               stop("served before it was seen carried");
                    }
                    if (++wait < 10) return true;
                    sys.speed = 0;
                    stage = Stage::carrying;
                    return true;
                case Stage::carrying:
                    if (tray.step(right_hand_actor(*waiter, type_tray),
                                  [&] { waiter->release_hand('r', 10, 1); })) {
                        waiter->hold_order_dish(order);
                        sys.speed = 1;
                        stage = Stage::serving;
                    }
                    return true;
                case Stage::serving:
                    served = order->get_state() == FoodOrder::served && order->get_served_flag() == 1;
                    return !served;
            }
            return false;
        },
        6000);
    ASSERT_TRUE(ran && why.empty()) << why << "; stopped at stage " << int(stage) << ", waiter orders "
                                    << testing::PrintToString(seen_orders);
    test_support::save_shot_copy("seated-guest-holding-a-drink", drink.with, display_mode.width,
                                 display_mode.height);
    test_support::save_shot_copy("waiter-carrying-a-tray", tray.with, display_mode.width,
                                 display_mode.height);
    drink.expect_shown("the seated guest's drink");
    tray.expect_shown("the waiter's tray");
    EXPECT_TRUE(served) << "the waiter took the drink to its table";
}

}  // namespace

// The fixture's restaurant with what a waiter works with: ITEM records of a
// table (2 x 2, its use point two cells above), a used piece (type 119), a
// table setting (117) and a pick-up counter (14); "USERVER" "DelivDel" 5;
// one drink on the menu and a guest who orders it.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "WalkFixture.h"
#include "core/data/GamePlayRes.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodOrder.h"
#include "firm/food/FoodOrderArray.h"
#include "game/calendar/GameClock.h"
#include "interior/goods/FoodLiftArray.h"
#include "unit/people/UnitServer.h"

namespace server_test {

enum : int16_t { table_record = 6, used_piece, setting, counter };

class ServerFixture : public walk_test::WalkFixture {
  protected:
    void SetUp() override {
        // Records 6 to 9; a test's own follow them.
        extra_items.insert(extra_items.begin(),
                           {with_use_point(item_test::item_row(2, 1, 2, 2)), item_test::item_row(18, 119),
                            item_test::item_row(18, 117), with_use_point(item_test::item_row(3, 14, 1, 1))});
        WalkFixture::SetUp();
        // Read once per run: the first test to need it fixes it for all.
        const std::string text = "{USERVER}\r\n[DelivDel]5\r\n";
        game_play_res.deinit();
        game_play_res.parse_text(text.c_str(), uint32_t(text.size()));
        ASSERT_FLOAT_EQ(server_delivery_delay(), 5);
        game_clock.minute = 600;
        firm->get_food_menu()->add_drink(1, 2.0f);
        guest = person(44, 5);
    }
    void TearDown() override {
        food_order_array.delete_all();
        food_lift_array.delete_all();
        WalkFixture::TearDown();
    }
    static writers::ItemRow with_use_point(writers::ItemRow r) {
        r.points = "1";
        r.spots[0][0] = "0", r.spots[0][1] = "-2";
        return r;
    }
    // The guest's drink, ready now at the table, cooked in the kitchen.
    FoodOrder* ready_order(int32_t table) {
        const int16_t n = food_order_array.create_order(firm->id, int16_t(guest->unit_number), table, nullptr,
                                                        firm->get_food_menu()->get_drink(1), 6, 2.0f, 0);
        FoodOrder* o = food_order_array.get(n);
        o->set_state(FoodOrder::ready);
        o->set_kitchen_room(kitchen_id);
        o->set_ready_minute(game_clock.minute);
        return o;
    }
    UnitServer* add_waiter(int x, int y) { return static_cast<UnitServer*>(person(x, y, Unit::type_server)); }

    Unit* guest = nullptr;
};

}  // namespace server_test

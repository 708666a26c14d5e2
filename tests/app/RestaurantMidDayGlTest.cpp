// The running game on the kit data and the real GL device at noon in the
// player's first restaurant, with a chef, a captain, a waiter, a kitchen
// porter and a receptionist and three guests coming in at the door; the
// guests' own tasks lead them (greeted, seated, ordering through the
// captain), the chef cooks and the waiter takes a dish to a seated guest.
// The game runs fast until then, and holds still for the picture: the tray
// shows at the waiter's hand (the frame after it is put down differs
// there). A PNG copy goes to ZM_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "HeldShot.h"
#include "KitGameGl.h"
#include "city/City.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodOrder.h"
#include "firm/food/RecipeArray.h"
#include "game/calendar/GameClock.h"
#include "game/characters/StaffRes.h"
#include "game/tables/UnitConstants.h"
#include "interior/FloorArray.h"
#include "support/ShotCopy.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitCustomer.h"
#include "unit/people/UnitServer.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerEmitterArray.h"

namespace {

using kit_game::KitGame;
using namespace held_shot;

constexpr int guest_count = 3;
constexpr int fast_speed = 2;

class RestaurantMidDayGl : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    }
};

// The waiter's dish order on the tray, on its way to the table; null none.
const FoodOrder* carried_dish(UnitServer& w) {
    for (int16_t n = 1; n <= w.get_carried_count(); ++n)
        if (CarriedOrder* e = w.get_carried_order(n, true);
            e && (e->state == CarriedOrder::carried || e->state == CarriedOrder::serving))
            if (const FoodOrder* o = UnitServer::entry_food_order(*e); o && o->has_dish()) return o;
    return nullptr;
}

int seated_customers(const Firm& firm) {
    int n = 0;
    for (int i = 1; i <= firm.get_staff_count(); ++i)
        if (Unit* u = firm.get_staff(i); u && u->as_customer() && (u->control_flags & Unit::flag_seated)) ++n;
    return n;
}

TEST_F(RestaurantMidDayGl, SeatedGuestsAndAWaiterCarryingADishInTheGuestsOwnDay) {
    enum class Stage { set_up, waiting, carrying, done } stage = Stage::set_up;
    Firm* firm = nullptr;
    Floor* ground = nullptr;
    UnitServer* waiter = nullptr;
    HeldShot tray;
    int seated = 0;
    std::string why;
    const auto stop = [&why](const char* reason) {
        why = reason;
        return false;
    };

    // The restaurant open all day at noon, its menu with every dish of its
    // cuisine and two drinks, its staff hired and the guests at the door.
    const auto set_up = [&] {
        firm = players_restaurant_with_counter();
        if (!firm) return stop("no restaurant of the player's with a counter");
        City* city = city_view.get_city();
        ground = firm->get_floor(1);
        game_clock.minute = 720;
        // People walk about four times the kit's speeds, as in the headless
        // restaurant day, and the guests wait for their food as long as it
        // takes: the picture wants them seated when the dish comes.
        walk_run_mult = 400;
        walk_mult = 600;
        wait_order_limit_1 = wait_later_limit_1 = 600;
        wait_order_limit_2 = wait_later_limit_2 = 1200;
        firm->set_times(0, 1439, 1438);
        firm->set_open_state(1);
        FoodMenu* menu = firm->get_food_menu();
        for (int32_t r = 1; r <= recipe_res.get_recipe_count(); ++r)
            if (recipe_res.get_recipe(r)->classes[0] == firm->get_cuisine())
                menu->add_dish(recipe_array.add_recipe(int(r), 1, 0), 6.0f, 0, nullptr, 0);
        if (menu->get_dish_count() == 0) return stop("no dish of the restaurant's cuisine");
        menu->add_drink(1, 2.0f);
        menu->add_drink(2, 3.0f);
        // Hired as the kit's people of the STAFF table, with their looks.
        const std::pair<int16_t, int> hires[] = {{Unit::type_chef, StaffRes::chef},
                                                 {Unit::type_captain, StaffRes::captain},
                                                 {Unit::type_server, StaffRes::waiter},
                                                 {Unit::type_kitchen_porter, StaffRes::porter},
                                                 {Unit::type_receptionist, StaffRes::receptionist}};
        for (const auto& [type, kind] : hires) {
            UnitLook look;
            const int32_t record = staff_record_of_kind(kind, &look);
            int16_t x = 0, y = 0, f = 0, room = 0;
            if (!record || !firm->find_unit_location(type, x, y, f, room))
                return stop("no such person or no place for them");
            Unit* u = unit_array.get(floor_array.get(f)->add_unit(type, x, y, look, record, 0));
            if (!u || !u->get_body_model()) return stop("staff not hired with a body");
            if (type == Unit::type_server) waiter = static_cast<UnitServer*>(u);
        }
        const int16_t emitter = walker_emitter_array.add_emitter(city->id, 0, 0);
        const Item* door = item_array.get(firm->get_door());
        for (int g = 0; g < guest_count; ++g) {
            int16_t x = 0, y = 0;
            if (!door ||
                !ground->get_best_passable_floor_location(door->x1 - 4, door->y1 + 1, x, y, -1, 10, 0))
                return stop("no room inside the door");
            const int32_t v = visitor_array.add_visitor();
            Visitor* visitor = visitor_array.get(v);
            visitor->city = city->id;
            visitor->home_emitter = emitter;
            visitor->expectation1 = 50;
            visitor->customer_unit = ground->add_unit(Unit::type_customer, x, y, {}, v, 0);
            if (!visitor->customer_unit) return stop("no guest");
        }
        city_view.enter_firm_floor(firm->id, 1);
        city_view.camera_follow_unit(int(waiter->unit_number), 300, 0.8f);
        sys.speed = fast_speed;
        return true;
    };

    KitGame game;
    const bool ran = game.run(
        [&] {
            switch (stage) {
                case Stage::set_up:
                    stage = Stage::waiting;
                    return set_up();
                case Stage::waiting:
                    if (!carried_dish(*waiter) || !right_hand_actor(*waiter, type_tray)) return true;
                    seated = seated_customers(*firm);
                    sys.speed = 0;
                    stage = Stage::carrying;
                    return true;
                case Stage::carrying:
                    if (tray.step(right_hand_actor(*waiter, type_tray),
                                  [&] { waiter->release_hand('r', 10, 1); }))
                        stage = Stage::done;
                    return stage != Stage::done;
                case Stage::done:
                    return false;
            }
            return false;
        },
        4000);
    ASSERT_TRUE(ran && why.empty()) << why << "; stopped at stage " << int(stage);
    test_support::save_shot_copy("restaurant-mid-day", tray.with, display_mode.width, display_mode.height);
    EXPECT_GE(seated, 1) << "guests seated while the dish is carried";
    tray.expect_shown("the waiter's tray with the dish");
}

}  // namespace

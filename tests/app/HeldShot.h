// What the GL tests of people at work in the kit restaurant share: item
// types, a floor's first item of a type, the actor of a held item, a held
// item's picture compared with the frame after it was put down, and the
// restaurant at noon with its staff and guests.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "KitGameGl.h"
#include "city/City.h"
#include "engine/model/Actor.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodOrder.h"
#include "firm/food/RecipeArray.h"
#include "game/calendar/GameClock.h"
#include "game/characters/StaffRes.h"
#include "game/tables/UnitConstants.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitServer.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerEmitterArray.h"
#include "view/city/CityView.h"

namespace held_shot {

using kit_game::KitGame;

constexpr int16_t type_counter = 14, type_chair = 7, type_tray = 73, type_held_drink = 75;
constexpr int settle_frames = 3;

// The floor's first item of the type.
inline Item* first_item(const Floor& f, int16_t type) {
    for (int n = 1; n <= f.get_item_count(); ++n)
        if (Item* i = item_array.get(f.get_item(n)); i && i->item_type == type) return i;
    return nullptr;
}

// The shown city's first restaurant of the player's with a pick-up counter
// on its first storey; null none.
inline Firm* players_restaurant_with_counter() {
    City* city = city_view.get_city();
    for (int n = 1; city && n <= city->get_firm_count(); ++n) {
        Firm* f = city->get_firm(n);
        if (f && !f->is_ai_firm() && f->get_floor(1) && first_item(*f->get_floor(1), type_counter)) return f;
    }
    return nullptr;
}

// The STAFF table's first person of the kind and that person's looks;
// record 0 when there is none.
inline int32_t staff_record_of_kind(int kind, UnitLook* look) {
    for (int32_t n = 1; n <= staff_res.get_table_count(); ++n)
        if (const StaffRecord* info = staff_res.get_staff_info(n); info->kind == kind) {
            look->head = info->head;
            look->body = info->model;
            return n;
        }
    return 0;
}

// The right hand's actor of an item of the type; null none.
inline Actor* right_hand_actor(const Unit& u, int16_t type) {
    for (int s = 0; s < Unit::carried_slots; ++s)
        if (const Item* i = item_array.get(u.carried_group2[s].item_id); i && i->item_type == type)
            return u.get_carried_actor(false, s);
    return nullptr;
}

inline bool woody(uint32_t c) {
    const int r = int(c >> 16 & 0xFF), g = int(c >> 8 & 0xFF), b = int(c & 0xFF);
    return r > g && g > b && r >= 24;
}

// A held item's frame and the frame after it was put down, compared around
// the item's screen point: how many pixels changed, and how many of those
// showed the item's wood.
struct HeldShot {
    static constexpr int around = 12;
    std::vector<uint32_t> with;
    int changed = 0, wood = 0;
    int wait = 0;
    bool taken = false;
    int x = -1, y = -1;

    // Some frames after the start, the picture and the item's point; then
    // put_down, and some frames later the second picture. True once both
    // are taken.
    template <class PutDown>
    bool step(Actor* item, PutDown put_down) {
        if (++wait < settle_frames) return false;
        if (with.empty()) {
            if (!item) return false;
            Sphere s;
            item->get_bounding_sphere(&s, true);
            with = KitGame::back_buffer();
            if (!KitGame::screen_point(s.centre, &x, &y)) return false;
            put_down();
            wait = 0;
            return false;
        }
        const std::vector<uint32_t> without = KitGame::back_buffer();
        for (int py = std::max(0, y - around); py <= std::min(display_mode.height - 1, y + around); ++py)
            for (int px = std::max(0, x - around); px <= std::min(display_mode.width - 1, x + around); ++px) {
                const size_t n = size_t(py) * size_t(display_mode.width) + size_t(px);
                if ((with[n] & 0xFFFFFF) == (without[n] & 0xFFFFFF)) continue;
                ++changed;
                wood += woody(with[n]);
            }
        taken = true;
        return true;
    }
    void expect_shown(const char* what) const {
        SCOPED_TRACE(what);
        ASSERT_TRUE(taken);
        EXPECT_GE(changed, 10) << "of the pixels around " << x << ", " << y << " once put down";
        EXPECT_GE(wood, 5) << "of them in the item's wood";
    }
};

// The waiter's dish order on the tray, on its way to the table; null none.
inline const FoodOrder* carried_dish(UnitServer& w) {
    for (int16_t n = 1; n <= w.get_carried_count(); ++n)
        if (CarriedOrder* e = w.get_carried_order(n, true);
            e && (e->state == CarriedOrder::carried || e->state == CarriedOrder::serving))
            if (const FoodOrder* o = UnitServer::entry_food_order(*e); o && o->has_dish()) return o;
    return nullptr;
}

// The player's restaurant with a counter at noon, open all day, its menu
// with every dish of its cuisine and the drinks given, a chef, a captain, a
// waiter, a kitchen porter and a receptionist hired as the kit's people of
// the STAFF table with their looks, and the guests inside the door; the
// view inside it and the game fast. People walk about four times the kit's
// speeds, as in the headless restaurant day, and the guests wait for their
// food as long as it takes.
struct MidDayRestaurant {
    Firm* firm = nullptr;
    Floor* ground = nullptr;
    UnitServer* waiter = nullptr;
    std::vector<Unit*> staff;
    std::string why;  // what was missing, when `open` answers false

    // The drinks as (beverage, price).
    bool open(std::initializer_list<std::pair<int16_t, float>> drinks, int guests) {
        firm = players_restaurant_with_counter();
        if (!firm) return stop("no restaurant of the player's with a counter");
        City* city = city_view.get_city();
        ground = firm->get_floor(1);
        game_clock.minute = 720;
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
        for (const auto& [beverage, price] : drinks) menu->add_drink(beverage, price);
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
            if (!u) return stop("staff not hired");
            staff.push_back(u);
            if (type == Unit::type_server) waiter = static_cast<UnitServer*>(u);
        }
        const int16_t emitter = walker_emitter_array.add_emitter(city->id, 0, 0);
        const Item* door = item_array.get(firm->get_door());
        for (int g = 0; g < guests; ++g) {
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
        sys.speed = 2;
        return true;
    }

  private:
    bool stop(const char* reason) {
        why = reason;
        return false;
    }
};

}  // namespace held_shot

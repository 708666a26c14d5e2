// The kit's one-storey 3 x 2 restaurant "VARLEN32" (dining room with tables,
// chairs, a booth and the reception desk, a kitchen with its stations) in
// the kit city Paris, with the kit's parameters, tables and a frame clock
// from 12:00: a game minute passes every 50 frames.
// Its menu holds a dish of every course of the restaurant's cuisine and
// two drinks. Guests are added at the door as visitors' customers.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "firm/FirmFileArray.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodOrder.h"
#include "firm/food/FoodOrderArray.h"
#include "firm/food/IngredientArray.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Group.h"
#include "game/calendar/GameClock.h"
#include "game/characters/CityRes.h"
#include "game/characters/UnitNameRes.h"
#include "game/tables/StaffConstants.h"
#include "game/tables/UnitConstants.h"
#include "game/world/BeverageRes.h"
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
#include "support/SampleData.h"
#include "system/Sys.h"
#include "unit/KitRestaurantFixture.h"
#include "unit/UnitArray.h"
#include "unit/opinions/OpinionArray.h"
#include "unit/people/UnitCustomer.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerArray.h"
#include "unit/streets/WalkerEmitterArray.h"

namespace guest_test {

class GuestFixture : public kit_test::KitRestaurantFixture {
  protected:
    void SetUp() override {
        KitRestaurantFixture::SetUp();
        if (!ready) return;
        ingred_res.init();
        recipe_res.init();
        beverage_res.init();
        unit_name_res.init();
        city_res.init();
        use_kit_parameters(720);
        Firm::load_rating_constants();
        Group::load_constants();
        // The meal periods; the clock stays at 12:00.
        game_clock.init(2000, 1, 1);
        game_clock.minute = 720;
        city->city_res_id = int16_t(city_res.find_city("Paris"));
        firm = furnished("VARLEN32", 1);
        ASSERT_NE(firm, nullptr);
        firm->set_times(0, 1439, 1438);
        firm->set_open_state(1);
        floor = firm->get_floor(1);
        emitter = walker_emitter_array.add_emitter(city_id, 0, 0);
        FoodMenu* menu = firm->get_food_menu();
        ASSERT_NE(menu, nullptr);
        for (int32_t r = 1; r <= recipe_res.get_recipe_count(); ++r) {
            const RecipeRecord* rec = recipe_res.get_recipe(r);
            if (rec->classes[0] != firm->get_cuisine()) continue;
            const int16_t id = recipe_array.add_recipe(int(r), 1, 0);
            menu->add_dish(id, 6.0f, 0, nullptr, 0);
        }
        menu->add_drink(1, 2.0f);
        menu->add_drink(2, 3.0f);
    }
    void TearDown() override {
        if (ready) {
            unit_array.clear();
            opinion_array.clear();
            walker_array.clear();
            walker_emitter_array.clear();
            visitor_array.clear();
            firm_array.clear();
            occupier_array.deinit();
            recipe_array.delete_all();
            ingredient_array.delete_all();
            FoodLift::free_constants();
            city_res.deinit();
            unit_name_res.deinit();
            beverage_res.deinit();
            recipe_res.deinit();
            ingred_res.deinit();
        }
        KitRestaurantFixture::TearDown();
    }

    // A visitor of the city with a budget and a quality expectation.
    int32_t add_visitor(int16_t budget = 50, uint8_t expects = 0) {
        const int32_t id = visitor_array.add_visitor();
        Visitor* v = visitor_array.get(id);
        v->city = city_id;
        v->home_emitter = v->current_emitter = 0;
        v->home_emitter = emitter;
        v->expectation1 = budget;
        v->expectation2 = expects;
        return id;
    }
    // Visitors going out together, the first leading.
    std::vector<int32_t> add_party(int n) {
        std::vector<int32_t> ids;
        VisitorParty party;
        for (int k = 0; k < n; ++k) {
            ids.push_back(add_visitor());
            party.members[k] = ids.back();
            party.roles[k] = k ? VisitorParty::role_companion : VisitorParty::role_leader;
        }
        party.count = n;
        for (int k = 0; k < n; ++k) {
            Visitor* v = visitor_array.get(ids[size_t(k)]);
            v->in_party = 1;
            v->party_member = k ? 1 : 0;
            v->party = party;
        }
        return ids;
    }
    // The visitor's customer just inside the door, beside the way to the desk.
    UnitCustomer* enter(int32_t visitor) {
        const Item* door = item_array.get(firm->get_door());
        int16_t x = 0, y = 0;
        if (!door || !floor->get_best_passable_floor_location(door->x1 - 4, door->y1 + 1, x, y, -1, 10, 0))
            return nullptr;
        const int16_t id = floor->add_unit(Unit::type_customer, x, y, {}, visitor, 0);
        visitor_array.get(visitor)->customer_unit = id;
        Unit* u = unit_array.get(id);
        return u ? u->as_customer() : nullptr;
    }
    Unit* hire(int16_t type) {
        int16_t x = 0, y = 0, f = 0, room = 0;
        if (!firm->find_unit_location(type, x, y, f, room)) return nullptr;
        return unit_array.get(floor_array.get(f)->add_unit(type, x, y, {}, 0, 0));
    }
    // The floor's first item of the class.
    Item* first_of_class(int16_t item_class) const {
        for (int n = 1; n <= floor->get_item_count(); ++n)
            if (Item* i = item_array.get(floor->get_item(n)); i && i->item_class == item_class) return i;
        return nullptr;
    }
    // Frames of the restaurant's people, a game minute every 50, until
    // done() holds (at most n frames); false when it never did.
    template <class Done>
    bool run(int n, Done done) {
        for (int i = 0; i < n; ++i) {
            firm->process_units();
            sys.now += sys.frame_ms;
            sys.game_time += uint32_t(sys.frame_ms);
            if (++frame % 50 == 0) game_clock.minute += 1;
            if (done()) return true;
        }
        return false;
    }

    Firm* firm = nullptr;
    Floor* floor = nullptr;
    int16_t emitter = 0;
    int frame = 0;
};

}  // namespace guest_test

// Restaurants of the kit's "SandBoxPARIS" (one storey: dining room with a
// table for three, a table, the booth and the desk; the kitchen) in the kit
// city Paris, each with a chef, a captain, a waiter, a kitchen porter and a
// receptionist and a menu of a dish per course of its cuisine and two
// drinks, on the kit's sample data with a frame clock at game speed 1
// ("PROGAME" "PROSPEED" game minutes a real second, 20 ms frames). Guests
// come in at the door as visitors' customers. For the benchmarks of
// restaurants with guests.
#pragma once
#include <string>
#include <vector>

#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/FirmFileArray.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/food/FoodOrderArray.h"
#include "firm/food/IngredientArray.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/calendar/GameClock.h"
#include "game/characters/CityRes.h"
#include "game/characters/UnitNameRes.h"
#include "game/tables/StaffConstants.h"
#include "game/tables/UnitConstants.h"
#include "game/world/BeverageRes.h"
#include "game/world/BuildingRes.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/goods/FoodLift.h"
#include "interior/goods/FoodLiftArray.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "system/Sys.h"
#include "unit/PathFinder.h"
#include "unit/UnitArray.h"
#include "unit/opinions/OpinionArray.h"
#include "unit/people/UnitCustomer.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerArray.h"
#include "unit/streets/WalkerEmitterArray.h"
#include "writers/DataWriters.h"
#include "writers/ImageWriters.h"

namespace guest_world {

inline constexpr uint32_t frame_ms = 20;

// False when the kit lacks the restaurant, its building or its city.
inline bool set_up(int restaurants, std::vector<Firm*>& out) {
    game_play_res.load(game_play_res_path, 0);
    load_unit_constants();
    load_staff_constants();
    // The kit's walking factors move people a fiftieth of a unit a frame;
    // these are the tests' 8 to 12 units a frame, so that the work goes on.
    walk_run_mult = 400;
    walk_mult = 600;
    Firm::load_rating_constants();
    Group::load_constants();
    FoodLift::load_constants();
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    ingred_res.init();
    recipe_res.init();
    building_res.init();
    room_res.init();
    item_res.init();
    beverage_res.init();
    unit_name_res.init();
    city_res.init();
    firm_file_array.load();
    game_clock.init(2000, 1, 1);
    group_array.add_group(1, "You");
    constexpr int city_width = 64, city_height = 48;
    const int16_t city_id = int16_t(city_array.add_city(city_width, city_height, 0));
    const int16_t paris = int16_t(city_res.find_city("Paris"));
    city_array.get(city_id)->city_res_id = paris;
    // This city is larger than the kit's map of Paris, whose land-level
    // bitmap has a pixel for each cell of that map: the copy gets one of this
    // city's size, all plain land (level 1).
    if (paris)
        writers::save(std::string("CITY/") + city_res.get(paris)->name + "_LV.BMP",
                      plat::make_bmp24(city_width, city_height,
                                       std::vector<uint32_t>(size_t(city_width) * city_height, 0xFFFFFFFF)));
    // The building of the template's 3 x 2 footprint.
    int16_t building = 0;
    for (int32_t n = 1; n <= building_res.count() && !building; ++n)
        if (const BuildingRecord* b = building_res.get(n); b->footprint_width == 3 && b->footprint_depth == 2)
            building = int16_t(n);
    const auto layout = int16_t(firm_file_array.find("SandBoxPARIS"));
    if (!building || !layout || !city_array.get(city_id)->city_res_id) return false;
    sys.frame_ms = frame_ms;
    sys.frame_rate = 50;
    sys.speed = 1;
    sys.now = 10000;
    game_clock.minute = 720;
    for (int r = 0; r < restaurants; ++r) {
        const int16_t id =
            occupier_array.add_firm(city_id, int16_t(2 + 4 * (r % 10)), int16_t(2 + 3 * (r / 10)), 0,
                                    building, 1, 1, 1, 1, 1, 0, "Bench", 0, layout, 0);
        Firm* firm = occupier_array.get(id)->as_firm();
        if (!firm || !firm->get_floor(1) || !firm->get_door()) return false;
        firm->set_times(0, 1439, 1438);
        firm->set_open_state(1);
        FoodMenu* menu = firm->get_food_menu();
        for (int32_t n = 1; n <= recipe_res.get_recipe_count(); ++n)
            if (recipe_res.get_recipe(n)->classes[0] == firm->get_cuisine())
                menu->add_dish(recipe_array.add_recipe(int(n), 1, 0), 6.0f, 0, nullptr, 0);
        menu->add_drink(1, 2.0f);
        menu->add_drink(2, 3.0f);
        for (const int16_t type : {Unit::type_chef, Unit::type_captain, Unit::type_server,
                                   Unit::type_kitchen_porter, Unit::type_receptionist}) {
            int16_t x = 0, y = 0, f = 0, room = 0;
            if (!firm->find_unit_location(type, x, y, f, room)) return false;
            floor_array.get(f)->add_unit(type, x, y, {}, 0, 0);
        }
        out.push_back(firm);
    }
    return true;
}

inline void tear_down() {
    unit_array.clear();
    opinion_array.clear();
    walker_array.clear();
    walker_emitter_array.clear();
    visitor_array.clear();
    food_order_array.delete_all();
    food_lift_array.delete_all();
    occupier_array.deinit();
    firm_array.clear();
    floor_array.delete_all();
    room_array.delete_all();
    item_array.delete_all();
    food_menu_array.delete_all();
    recipe_array.delete_all();
    ingredient_array.delete_all();
    city_array.deinit();
    group_array.delete_all();
    firm_file_array.clear();
    city_res.deinit();
    unit_name_res.deinit();
    beverage_res.deinit();
    item_res.deinit();
    room_res.deinit();
    building_res.deinit();
    recipe_res.deinit();
    ingred_res.deinit();
    game_set.deinit();
    FoodLift::free_constants();
    path_finder.free();
    game_play_res.deinit();
}

// A party of `size` visitors coming in at the door of the restaurant
// (beside the way to the desk); the customers made.
inline int add_party(Firm& firm, int size) {
    std::vector<int32_t> ids;
    VisitorParty party;
    for (int k = 0; k < size && k < VisitorParty::max_members; ++k) {
        ids.push_back(visitor_array.add_visitor());
        party.members[k] = ids.back();
        party.roles[k] = k ? VisitorParty::role_companion : VisitorParty::role_leader;
        party.count = k + 1;
    }
    const Item* door = item_array.get(firm.get_door());
    Floor* floor = firm.get_floor(1);
    int made = 0;
    for (const int32_t id : ids) {
        Visitor* v = visitor_array.get(id);
        v->city = firm.city_id;
        v->expectation1 = 50;
        v->in_party = size > 1;
        v->party_member = id != ids.front();
        if (size > 1) v->party = party;
        int16_t x = 0, y = 0;
        if (!floor->get_best_passable_floor_location(door->x1 - 4, door->y1 + 1, x, y, -1, 10, 0)) continue;
        v->customer_unit = floor->add_unit(Unit::type_customer, x, y, {}, id, 0);
        made += v->customer_unit != 0;
    }
    return made;
}

// One frame of the restaurants' people; the clock at game speed 1.
inline void frame(const std::vector<Firm*>& firms) {
    for (Firm* f : firms) f->process_units();
    sys.now += frame_ms;
    game_clock.minute += GameClock::speed * float(frame_ms) / 1000.0f;
}

}  // namespace guest_world

// The kit's new game filled in code (staff hired in every restaurant with
// room for them, the city's people at its emitters, a second city, the streets run for a
// few game hours, messages) saved, loaded into an emptied model and saved
// again: the sections come back but for what a load changes on purpose, and
// a second load gives the same bytes again.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "city/City.h"
#include "city/CityArray.h"
#include "core/memory/File.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/FirmBlock.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/RecipeArray.h"
#include "game/Game.h"
#include "game/KitGameSuite.h"
#include "game/calendar/GameClock.h"
#include "game/calendar/MessageArray.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "save/GameFile.h"
#include "save/GameFileArray.h"
#include "save/SaveSections.h"
#include "screens/frontend/FrontEnd.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/streets/CarArray.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerArray.h"
#include "unit/streets/WalkerEmitter.h"
#include "view/city/CityView.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes write_body() {
    File f;
    f.create_memory(1);
    EXPECT_EQ(GameFile::write_body(f), 1);
    return f.take_memory();
}

// The body's sections, each from its marker to the next.
std::vector<Bytes> sections_of(const Bytes& body) {
    const Bytes marker = {4, 0, 0xEE, 0xEB, 0xAC, 0x2F};
    std::vector<size_t> at;
    for (size_t i = 0; i + marker.size() <= body.size(); ++i)
        if (std::equal(marker.begin(), marker.end(), body.begin() + long(i))) at.push_back(i);
    std::vector<Bytes> out;
    for (size_t k = 0; k + 1 < at.size(); ++k)
        out.emplace_back(body.begin() + long(at[k]), body.begin() + long(at[k + 1]));
    return out;
}

std::string section_name(int k) {
    return k < save_sections::part1_count ? save_sections::part1[k].name
                                          : save_sections::part2[k - save_sections::part1_count].name;
}

// Names of the sections from 1.4 on that differ (the clock and the system
// object hold the real-time stamps a load renews).
std::set<std::string> differing(const std::vector<Bytes>& a, const std::vector<Bytes>& b) {
    std::set<std::string> out;
    for (size_t k = 3; k < std::min(a.size(), b.size()); ++k)
        if (a[k] != b[k]) out.insert(section_name(int(k)));
    return out;
}

class KitGameRoundTrip : public game_test::KitGameSuite {
  protected:
    void SetUp() override {
        if (!folder) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        start_new_game();
        main_menu.Panel::hide();
        sys.view_mode = view_modes::city;
        sys.speed = 1;
    }
    void TearDown() override {
        if (!folder) return;
        end_game();
        ManagerTest::TearDown();
    }
    static void frame() {
        sys.frame_ms = 100;
        sys.now += 100;
        sys.game_step = 100;
        sys.game_time += 100;
        game_clock.advance();
        city_view.process();
    }
};

TEST_F(KitGameRoundTrip, AFilledGameSavesLoadsAndSavesTheSameSections) {
    City* city = city_view.get_city();
    ASSERT_NE(city, nullptr);
    int restaurants = 0;
    for (int n = 1; n <= firm_array.size(); ++n) {
        Firm* firm = firm_array.get(n);
        if (!firm) continue;
        ++restaurants;
        if (FoodMenu* menu = firm->get_food_menu()) {
            for (int32_t r = 1; r <= recipe_res.get_recipe_count(); ++r)
                if (recipe_res.get_recipe(r)->classes[0] == firm->get_cuisine())
                    menu->add_dish(recipe_array.add_recipe(int(r), 1, 0), 6.0f, 0, nullptr, 0);
            menu->add_drink(1, 2.0f);
        }
        // The demand the month step works out, so that parties come by the
        // hour and not only walkers that pass the door.
        if (!firm->is_ai_firm())
            firm->block().set(FirmBlock::demand_value, float(city->get_restaurant_demand(firm->id)) / 30.0f);
        for (const int16_t type : {Unit::type_chef, Unit::type_captain, Unit::type_server,
                                   Unit::type_kitchen_porter, Unit::type_receptionist}) {
            int16_t x = 0, y = 0, f = 0, room = 0;
            if (firm->find_unit_location(type, x, y, f, room))
                floor_array.get(f)->add_unit(type, x, y, {}, 0, 0);
        }
    }
    ASSERT_GT(city->population, 0) << "the kit city's people";
    const int16_t city_id = city->id;
    const int32_t people = city->population;
    for (int e = 1; e <= city->get_walker_emitter_count(); ++e) {
        WalkerEmitter* emitter = city->get_walker_emitter(e);
        for (int k = emitter->get_share(); k > 0; --k) {
            Visitor* v = visitor_array.get(visitor_array.add_visitor(city->id));
            v->set_age_gender(0, 100);
            v->home_emitter = v->current_emitter = emitter->id;
            emitter->add_visitor(v->id);
            city->add_visitor(v->id);
        }
    }
    // A second, empty city of 40 by 40 with people of its own.
    const int16_t second = city_array.add_city(40, 40, 1);
    ASSERT_NE(second, 0);
    for (int k = 0; k < 6; ++k) {
        Visitor* v = visitor_array.get(visitor_array.add_visitor(second));
        v->set_age_gender(0, 100);
        city_array.get(second)->add_visitor(v->id);
    }
    for (const char* text : {"First note", "Second note", "Third note"})
        message_array.add_message(1, text, 0);
    // A game minute a second for a few game hours: people out, cars driving.
    game_clock.minute = 600;
    const float kit_speed = game_clock.speed;
    game_clock.speed = 1;
    for (int i = 0; i < 3000; ++i) frame();
    game_clock.speed = kit_speed;

    int walkers = 0, cars = 0;
    for (int n = 1; n <= walker_array.size(); ++n) walkers += walker_array.is_deleted(n) ? 0 : 1;
    for (int n = 1; n <= car_array.size(); ++n) cars += car_array.is_deleted(n) ? 0 : 1;
    const int units = unit_array.get_live_count();
    std::set<int16_t> kinds;
    for (int n = 1; n <= unit_array.size(); ++n)
        if (const Unit* u = unit_array.get(n)) kinds.insert(u->type);
    for (const int16_t type : {Unit::type_customer, Unit::type_chef, Unit::type_captain, Unit::type_server,
                               Unit::type_kitchen_porter, Unit::type_receptionist})
        EXPECT_TRUE(kinds.count(type)) << "no unit of type " << type;
    RecordProperty("restaurants", restaurants);
    RecordProperty("units", units);
    RecordProperty("walkers", walkers);
    RecordProperty("cars", cars);
    int cities = 0;
    for (int n = 1; n <= city_array.size(); ++n) cities += city_array.is_deleted(n) ? 0 : 1;
    EXPECT_EQ(cities, 2);
    EXPECT_GE(restaurants, 3);
    EXPECT_GE(units, 5);
    EXPECT_GT(walkers, 0);
    EXPECT_GE(message_array.get_used_count(), 3);

    const std::vector<Bytes> saved = sections_of(write_body());
    GameFile g("SAVE\\ZM0001.SAV");
    ASSERT_EQ(g.save("round trip"), 1) << game_file_array.get_error();
    sys.view_mode = view_modes::none;
    game.deinit_ingame_data();
    game.init_ingame_data();
    ASSERT_EQ(g.load(0), 1) << game_file_array.get_error();
    // The saved head has no room for the population: the city table gives
    // it again, or the loaded streets would stay empty.
    ASSERT_NE(city_array.get(city_id), nullptr);
    EXPECT_EQ(city_array.get(city_id)->population, people);
    const std::vector<Bytes> loaded = sections_of(write_body());
    EXPECT_EQ(unit_array.get_live_count(), units);
    ASSERT_EQ(g.save("round trip"), 1) << game_file_array.get_error();
    game.deinit_ingame_data();
    game.init_ingame_data();
    ASSERT_EQ(g.load(0), 1) << game_file_array.get_error();
    const std::vector<Bytes> again = sections_of(write_body());

    ASSERT_EQ(saved.size(), size_t(40));
    ASSERT_EQ(loaded.size(), size_t(40));
    ASSERT_EQ(again.size(), size_t(40));
    // Scene links cleared (without a scene a decoration's model is not put
    // back either), clips looked up again and parties counted anew, places'
    // curves emptied, poses restarted, messages read again, events of units
    // dropped, orders of guests who have left kept without their dish or
    // drink.
    const std::set<std::string> on_purpose = {"item_array",    "car_array",          "water_array",
                                              "floor_array",   "street_light_array", "traffic_light_array",
                                              "decor_array",   "unit_array",         "walker_array",
                                              "message_array", "food_order_array"};
    for (const std::string& name : differing(saved, loaded))
        EXPECT_TRUE(on_purpose.count(name)) << name << " changed in the load";
    EXPECT_TRUE(differing(loaded, again).empty()) << "a loaded game saves and loads to the same bytes";
}

}  // namespace

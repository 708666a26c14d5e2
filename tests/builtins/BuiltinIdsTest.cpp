#include <gtest/gtest.h>

#include "builtins/BuiltinIds.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/PlaceBui.h"
#include "core/data/GamePlayRes.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/GroupArray.h"
#include "interior/Place.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/VisitorArray.h"
#include "view/PlaceView.h"

namespace {

namespace ids = builtin_ids;

// Two cities, three restaurants (two with name record 5), units with names,
// two visitor groups, places in place buildings.
class BuiltinIds : public ::testing::Test {
  protected:
    void SetUp() override {
        // Restaurants' buildings read their land-value parameters.
        static const char parameters[] = "{BUILDING}\n[LACOCON1]1\n[LACOCON2]1\n[AVLACORG]2\n[ACLACOCO]1\n";
        game_play_res.parse_text(parameters, sizeof parameters - 1);
        group_array.add_group(1, "Player");
        group_array.add_group(2, "Rival");
        city_array.add_city();
        city_array.add_city();
        city_array.get(1)->city_res_id = 4;
        city_array.get(2)->city_res_id = 4;
        for (int16_t record : {5, 5, 6}) {
            const int16_t occupier = occupier_array.add_firm(1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, "", 0, 0, 0);
            occupier_array.get(occupier)->as_firm()->name_record = record;
        }
        for (const char* name : {"Mia", "Leo", "mia"}) unit_array.add(Unit::kind_none, false)->name = name;
        unit_array.get(1)->firm_occupier = 3;
        visitor_array.add_visitor();
        visitor_array.add_visitor();
        visitor_array.get(2)->name = "Tourists";
        places[0].name_record = 8;
        places[1].name_record = 8;
        places[2].name_record = 9;
        add_place_building(1, &places[0]);
        add_place_building(2, nullptr);
        add_place_building(2, &places[1]);
        add_place_building(1, &places[2]);
    }
    void TearDown() override {
        place_view.place = nullptr;
        unit_array.clear();
        visitor_array.clear();
        occupier_array.deinit();
        firm_array.clear();
        city_array.deinit();
        group_array.delete_all();
        game_play_res.deinit();
    }
    static void add_place_building(int16_t city, Place* place) {
        const int16_t id = occupier_array.add_place_building(city, 0, 0, 0, 0);
        occupier_array.get(id)->as_place_building()->place = place;
    }
    Place places[3];
};

TEST_F(BuiltinIds, UnitNumbers) {
    Unit* owner = unit_array.get(2);
    place_view.place = &places[0];
    places[0].player_unit = 3;
    struct Row {
        int32_t id;
        uint8_t owner_kind;
        void* owner;
        int32_t number;
    } rows[] = {
        {0, 1, owner, 2},      {0, 2, owner, 2},    // the owner's unit
        {0, 3, &places[0], 0}, {0, 4, nullptr, 0},  // a place or the game is no unit
        {-1, 4, nullptr, 3},                        // the shown place's player unit
        {1, 4, nullptr, 1},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ids::resolve_unit_number(r.id, r.owner_kind, r.owner), r.number)
            << r.id << " " << int(r.owner_kind);
        EXPECT_EQ(ids::find_unit(r.id, r.owner_kind, r.owner), unit_array.get(r.number));
    }
    place_view.place = nullptr;
    EXPECT_EQ(ids::resolve_unit_number(-1, 4, nullptr), 0) << "no place shown";
}

TEST_F(BuiltinIds, RestaurantsAreSearchedFromTheLast) {
    EXPECT_EQ(ids::find_firm_by_name_record(5), firm_array.get(2));
    EXPECT_EQ(ids::find_firm_by_name_record(6), firm_array.get(3));
    // A record no firm carries names no restaurant, not the first firm.
    EXPECT_EQ(ids::find_firm_by_name_record(7), nullptr);
    EXPECT_EQ(ids::find_firm_by_name_record(0), nullptr);
    // An empty name is a customer's own restaurant; only for owner kind 2.
    EXPECT_EQ(ids::find_firm("", 2, unit_array.get(1)), firm_array.get(3));
    EXPECT_EQ(ids::find_firm("", 1, unit_array.get(1)), nullptr);
    EXPECT_EQ(ids::find_firm("", 2, unit_array.get(2)), nullptr) << "a customer outside a restaurant";
    EXPECT_EQ(ids::find_firm("Nowhere", 4, nullptr), nullptr);
}

TEST_F(BuiltinIds, CitiesPlacesCompanyCustomersVisitors) {
    EXPECT_EQ(ids::find_city_by_record(4), 2);
    EXPECT_EQ(ids::find_city_by_record(3), 0);
    // Cities from the last, buildings from the last, skipping one without a place.
    EXPECT_EQ(ids::find_place_by_name_record(8), &places[1]);
    EXPECT_EQ(ids::find_place_by_name_record(9), &places[2]);
    EXPECT_EQ(ids::find_place_by_name_record(1), nullptr);
    EXPECT_EQ(ids::get_player_group(), group_array.get(1));
    EXPECT_EQ(ids::find_customer_by_name("MIA"), unit_array.get(3));
    EXPECT_EQ(ids::find_customer_by_name("Zoe"), nullptr);
    EXPECT_EQ(ids::find_visitor_by_name("tourists"), 2);
    EXPECT_EQ(ids::find_visitor_by_name("Nobody"), 0);
}

TEST_F(BuiltinIds, PlayerCompanyMustBeAPlayerCompany) {
    group_array.delete_all();
    group_array.add_group(2, "Rival");
    EXPECT_EQ(ids::get_player_group(), nullptr);
}

}  // namespace

#include "CityCells.h"
#include "CityWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "city/buildings/Building.h"
#include "city/buildings/PlaceBui.h"
#include "city/roads/Road.h"
#include "city/roads/TrafficLightArray.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/FirmUpgradeArray.h"
#include "game/calendar/MessageArray.h"
#include "interior/InteriorTables.h"
#include "unit/UnitArray.h"
#include "unit/opinions/OpinionArray.h"
#include "view/city/CityView.h"

namespace {

using city_test::CityWorld;

class OccupierArrayTest : public CityWorld {
  protected:
    void SetUp() override {
        CityWorld::SetUp();
        city = add_city();
    }
    void TearDown() override {
        opinion_array.clear();
        unit_array.clear();
        traffic_light_array.deinit();
        message_array.deinit();
        firm_upgrade_array.delete_all();
        firm_upgrade_item_res.clear();
        CityWorld::TearDown();
    }
    int16_t add_firm(int16_t x, int16_t y, uint8_t facing, int16_t type, int16_t company, int16_t view = 30) {
        return occupier_array.add_firm(city->id, x, y, facing, type, 2, 2, company, 1, 0, 0, "", 0, 0, view);
    }
    Firm* firm(int16_t id) const { return occupier_array.get(id)->as_firm(); }
    // Two ground-floor upgrades that come with a steak house of 3 x 3.
    static void add_upgrade_records() {
        for (int i = 0; i < 2; ++i) {
            FirmUpgradeRecord* r = firm_upgrade_item_res.add_record();
            r->kind = 0;
            r->placement = FirmUpgradeRecord::placement_ground;
            r->size_x = 3;
            r->size_y = 3;
        }
    }
    city_test::Cells cells_of(int16_t id) const { return city_test::cells_of(*city, id); }
    static std::set<std::pair<int, int>> rectangle(int x, int y, int size_x, int size_y) {
        std::set<std::pair<int, int>> out;
        for (int i = x; i < x + size_x; ++i)
            for (int j = y; j < y + size_y; ++j) out.insert({i, j});
        return out;
    }

    City* city = nullptr;
};

TEST_F(OccupierArrayTest, EachKindIsListedInItsOwnListsAndCells) {
    struct Case {
        const char* what;
        int16_t id;
        uint8_t kind;
        int roads, bridges, places, buildings, firms, spaces;
        std::set<std::pair<int, int>> cells;
    };
    write_places({{"HALL", "2", "3"}});
    const int16_t place_type = 1;
    const Case cases[] = {
        {"road",
         occupier_array.add_road(city->id, 0, 0, 0x280010),
         OCCUPIER_ROAD,
         1,
         0,
         0,
         0,
         0,
         0,
         {{0, 0}}},
        {"bridge",
         occupier_array.add_bridge(city->id, 1, 0, 0x280010),
         OCCUPIER_BRIDGE,
         2,
         1,
         0,
         0,
         0,
         0,
         {{1, 0}}},
        {"place building", occupier_array.add_place_building(city->id, 2, 0, 2, place_type),
         OCCUPIER_PLACE_BUILDING, 2, 1, 1, 0, 0, 0, rectangle(2, 0, 3, 2)},
        {"building", occupier_array.add_building(city->id, 5, 0, 0, 2, 5, 0), OCCUPIER_BUILDING, 2, 1, 1, 1,
         0, 0, rectangle(5, 0, 4, 4)},
        {"restaurant", add_firm(9, 0, 0, 1, player), OCCUPIER_FIRM, 2, 1, 1, 2, 1, 0, rectangle(9, 0, 3, 3)},
        {"empty space", occupier_array.add_empty_space(city->id, 12, 0, 2, 1, 0, 4), OCCUPIER_EMPTY_SPACE, 2,
         1, 1, 2, 1, 1, rectangle(12, 0, 2, 1)},
        {"dummy building", occupier_array.add_dummy_building(city->id, 0, 5, 0, 1, 3, 10.0f, 3, 0, 0),
         OCCUPIER_DUMMY_BUILDING, 2, 1, 1, 2, 1, 1, rectangle(0, 5, 3, 3)},
        {"dummy restaurant", occupier_array.add_dummy_firm(city->id, 4, 5, 4, 3, 2, player, 0, 1, 0, 0, 0, 2),
         OCCUPIER_DUMMY_FIRM, 2, 1, 1, 2, 1, 1, rectangle(4, 5, 3, 4)},
    };
    int16_t expected_id = 0;
    for (const Case& t : cases) {
        EXPECT_EQ(t.id, ++expected_id) << t.what;
        const Occupier* o = occupier_array.get(t.id);
        EXPECT_EQ(o->kind, t.kind) << t.what;
        EXPECT_EQ(o->id, t.id) << t.what;
        EXPECT_EQ(cells_of(t.id), t.cells) << t.what;
    }
    const Case& last = cases[std::size(cases) - 1];
    EXPECT_EQ(city->get_road_count(), last.roads);
    EXPECT_EQ(city->get_bridge_count(), last.bridges);
    EXPECT_EQ(city->get_place_building_count(), last.places);
    EXPECT_EQ(city->get_building_count(), last.buildings);
    EXPECT_EQ(city->get_firm_count(), last.firms);
    EXPECT_EQ(city->get_empty_space_count(), last.spaces);
    EXPECT_EQ(static_cast<Occupier*>(city->get_road(2)), occupier_array.get(2))
        << "a bridge answers as a road";
    EXPECT_EQ(static_cast<Occupier*>(city->get_building(2)), occupier_array.get(5))
        << "a restaurant is a building";
    EXPECT_EQ(firm_array.get_id(1), 5);
    EXPECT_EQ(group_array.get(player)->get_firm_id(1), 5);
    // Entries outside a list name nothing.
    for (int n : {0, last.roads + 1, -1}) {
        EXPECT_EQ(city->get_road(n), nullptr) << n;
        EXPECT_EQ(city->get_bridge(n), nullptr) << n;
        EXPECT_EQ(city->get_place_building(n), nullptr) << n;
        EXPECT_EQ(city->get_building(n), nullptr) << n;
        EXPECT_EQ(city->get_firm(n), nullptr) << n;
        EXPECT_EQ(city->get_empty_space(n), nullptr) << n;
    }

    // Removal takes each out of every list it was in and clears its cells.
    for (int16_t id = 8; id >= 1; --id) occupier_array.remove(id);
    EXPECT_EQ(city->get_road_count() + city->get_bridge_count() + city->get_place_building_count() +
                  city->get_building_count() + city->get_firm_count() + city->get_empty_space_count(),
              0);
    EXPECT_EQ(firm_array.size(), 0);
    EXPECT_EQ(group_array.get(player)->get_firm_count(), 0);
    for (int16_t id = 1; id <= 8; ++id) EXPECT_TRUE(cells_of(id).empty()) << id;
}

TEST_F(OccupierArrayTest, ABuildingsDefaultUpgradesAreRegisteredUnderItsOwnId) {
    FirmUpgradeRecord* r = firm_upgrade_item_res.add_record();
    r->kind = 5;  // for sale: plain buildings
    r->placement = FirmUpgradeRecord::placement_ground;
    r->size_x = 4;
    r->size_y = 4;
    occupier_array.add_road(city->id, 0, 0, 0x25);
    const int16_t id = occupier_array.add_building(city->id, 4, 4, 0, 2, 5, 0);
    const Building* b = occupier_array.get(id)->as_building();
    ASSERT_EQ(b->get_upgrade_count(), 1);
    EXPECT_EQ(firm_upgrade_array.get(b->get_upgrade_id(1))->building_id, id);
    occupier_array.remove(id);
    EXPECT_EQ(firm_upgrade_array.get_used_count(), 0) << "the building's upgrades go with it";
}

TEST_F(OccupierArrayTest, ClosingARestaurantLeavesAPlotOnItsSite) {
    // Type 5 is 4 wide and 3 deep: facing east its site is 3 x 4 cells.
    const int16_t id = add_firm(6, 2, 2, 5, player, 40);
    ASSERT_EQ(cells_of(id), rectangle(6, 2, 3, 4));
    EXPECT_EQ(occupier_array.close_firm(id), id) << "the plot takes the freed id";
    const EmptySpace* plot = occupier_array.get(id)->as_empty_space();
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->plot_size_x, 4);
    EXPECT_EQ(plot->plot_size_y, 3);
    EXPECT_EQ(plot->get_size_x(), 3);
    EXPECT_EQ(plot->get_size_y(), 4);
    EXPECT_EQ(plot->rotation, 2);
    EXPECT_EQ(plot->view_value, 40);
    EXPECT_EQ(plot->sale_type, 1);
    EXPECT_EQ(cells_of(id), rectangle(6, 2, 3, 4));
    EXPECT_EQ(city->get_firm_count(), 0);
    EXPECT_EQ(city->get_empty_space_count(), 1);

    const int16_t road = occupier_array.add_road(city->id, 0, 0, 0x25);
    EXPECT_EQ(occupier_array.close_firm(road), 0) << "no restaurant";
    EXPECT_EQ(occupier_array.close_firm(99), 0);
    EXPECT_NE(occupier_array.get(road), nullptr);
}

TEST_F(OccupierArrayTest, RebuildingKeepsTheFrontWhereItWas) {
    struct Case {
        uint8_t facing;
        int16_t result_x, result_y;
        bool done;
    } cases[] = {{0, 8, 8, true}, {2, 7, 8, true}, {4, 8, 7, true}, {6, 8, 8, true}, {1, 8, 8, false}};
    for (const Case& t : cases) {
        // Depth 3 (type 1) to depth 4 (type 3).
        const int16_t id = add_firm(8, 8, t.facing, 1, player, 25);
        opinion_array.add(1, 0, id);
        opinion_array.add(2, 0, id);
        const int message = firm(id)->add_message(3, "Old news");
        EXPECT_EQ(occupier_array.change_firm_building(id, 3, 2, 2, 2, 1, 1, "Rebuilt", 0, 0), t.done ? id : 0)
            << int(t.facing);
        const Firm* f = firm(id);
        EXPECT_EQ(f->cell_x, t.result_x) << int(t.facing);
        EXPECT_EQ(f->cell_y, t.result_y) << int(t.facing);
        if (t.done) {
            EXPECT_EQ(f->building_type, 3);
            EXPECT_EQ(f->rotation, t.facing);
            EXPECT_EQ(f->view_value, 25);
            EXPECT_EQ(f->get_group_id(), player);
            EXPECT_STREQ(f->get_name(), "Rebuilt");
            EXPECT_EQ(cells_of(id), rectangle(t.result_x, t.result_y, f->get_size_x(), f->get_size_y()));
            EXPECT_EQ(f->get_opinion_count(), 0);
            EXPECT_EQ(opinion_array.get_live_count(), 0) << "the old restaurant's opinions are deleted";
            EXPECT_EQ(message_array.get(message), nullptr) << "and its messages";
            EXPECT_EQ(city->get_firm_count(), 1);
            EXPECT_EQ(firm_array.size(), 1);
        } else {
            EXPECT_EQ(f->building_type, 1) << "an odd facing changes nothing";
            EXPECT_EQ(opinion_array.get_live_count(), 2);
            EXPECT_NE(message_array.get(message), nullptr);
        }
        occupier_array.remove(id);
        EXPECT_EQ(opinion_array.get_live_count(), 0) << int(t.facing);
    }
    EXPECT_EQ(occupier_array.change_firm_building(occupier_array.add_road(city->id, 0, 0, 0x25), 3, 2, 2, 1,
                                                  0, 0, "", 0, 0),
              0);
}

TEST_F(OccupierArrayTest, OnlyThePlayersCompanyForgetsARemovedRestaurant) {
    const int16_t own = add_firm(0, 0, 0, 1, player);
    const int16_t rivals = add_firm(4, 0, 0, 1, rival);
    for (int16_t id : {own, rivals}) opinion_array.add(1, 0, id);
    const int message = firm(own)->add_message(3, "Old news");
    occupier_array.remove(own);
    EXPECT_EQ(message_array.get(message), nullptr) << "its messages name an id the next occupier may take";
    occupier_array.remove(rivals);
    EXPECT_EQ(group_array.get(player)->get_firm_count(), 0);
    ASSERT_EQ(group_array.get(rival)->get_firm_count(), 1) << "an AI company keeps the id";
    EXPECT_EQ(group_array.get(rival)->get_firm(1), nullptr) << "and finds no restaurant there";
    EXPECT_EQ(opinion_array.get_live_count(), 0);
    EXPECT_EQ(firm_array.size(), 0);
}

TEST_F(OccupierArrayTest, ARestaurantMayCloseWithoutATableNameOrASpecialChef) {
    const int16_t id = add_firm(0, 0, 0, 1, player);
    struct Case {
        const char* what;
        int16_t name_record;
        int8_t staff_kind;
        bool special;
        bool closable;
    } cases[] = {
        {"no staff", 0, Unit::kind_none, false, true},
        {"named from the table, no staff", 4, Unit::kind_none, false, false},
        {"a plain chef", 0, Unit::kind_chef, false, true},
        {"a special chef", 0, Unit::kind_chef, true, false},
        {"a special flag on another kind", 0, Unit::kind_none, true, true},
    };
    for (const Case& t : cases) {
        unit_array.clear();
        firm(id)->set_name_record(t.name_record);
        for (Unit* u : {unit_array.add(Unit::kind_none, false), unit_array.add(t.staff_kind, t.special)}) {
            u->firm_occupier = id;
            firm(id)->add_staff_id(int16_t(u->unit_number));
        }
        unit_array.add(Unit::kind_chef, true)->firm_occupier = 0;  // a special chef elsewhere
        EXPECT_EQ(occupier_array.check_firm_closable(id), t.closable) << t.what;
    }
    EXPECT_FALSE(occupier_array.check_firm_closable(0));
}

TEST_F(OccupierArrayTest, AJunctionRoadComesAndGoesWithItsLights) {
    struct Case {
        const char* what;
        int32_t code;
        int lights;
    } cases[] = {
        {"a size-2 tee: north, east and west", 0x2B, 3},
        {"a size-2 crossing", 0x2F, 4},
        {"a straight size-2 road", 0x25, 0},
        {"a size-1 crossing", 0x1F, 0},
    };
    for (const Case& t : cases) {
        for (const bool bridge : {false, true}) {
            const int16_t id = bridge ? occupier_array.add_bridge(city->id, 2, 2, t.code)
                                      : occupier_array.add_road(city->id, 2, 2, t.code);
            EXPECT_EQ(city->get_traffic_light_count(), t.lights) << t.what;
            const Road* road = occupier_array.get(id)->as_road();
            EXPECT_EQ(road->traffic_light_id != 0, t.lights > 0) << t.what;
            occupier_array.remove(id);
            EXPECT_EQ(city->get_traffic_light_count(), 0) << t.what;
            EXPECT_EQ(traffic_light_array.get(1), nullptr) << t.what;
            EXPECT_EQ(city->get_road_count() + city->get_bridge_count(), 0) << t.what;
        }
    }
}

TEST_F(OccupierArrayTest, RemovalReleasesThePlaceBuildingsAndTheUpgradesSceneActors) {
    write_places({{"BOOTH", "1", "1"}});
    const int16_t place = occupier_array.add_place_building(city->id, 0, 0, 0, 1);
    const int place_actor = city_view.actor_list.add(nullptr, false);
    occupier_array.get(place)->as_place_building()->actor_id = place_actor;
    add_upgrade_records();
    const int16_t restaurant = add_firm(4, 4, 0, 1, player);
    Building* b = occupier_array.get(restaurant)->as_building();
    ASSERT_EQ(b->get_upgrade_count(), 2);
    const int first = city_view.actor_list.add(nullptr, false),
              second = city_view.actor_list.add(nullptr, false);
    b->upgrade_actors[0] = first;
    b->upgrade_actors[1] = second;
    const int kept = city_view.actor_list.add(nullptr, false);

    occupier_array.remove(place);
    occupier_array.remove(restaurant);
    EXPECT_EQ(city_view.actor_list.get(place_actor), nullptr);
    EXPECT_EQ(city_view.actor_list.get(first), nullptr);
    EXPECT_EQ(city_view.actor_list.get(second), nullptr);
    EXPECT_NE(city_view.actor_list.get(kept), nullptr) << "an actor of no occupier";
    EXPECT_EQ(firm_upgrade_array.get_used_count(), 0);
    city_view.actor_list.del(kept);
}

// Ids are int16: with the last id taken every kind of add gives 0 and
// makes, lists, marks and registers nothing; a freed id is taken again.
TEST_F(OccupierArrayTest, AFullArrayRefusesEveryKindUntilAnIdIsFreed) {
    write_places({{"HALL", "2", "3"}});
    // Sites of no city: no cells, no lists.
    for (int n = 1; n <= OccupierArray::max_occupiers; ++n)
        occupier_array.add_dummy_building(0, 0, 0, 0, 1, 3, 10.0f, 3, 0, 0);
    ASSERT_EQ(occupier_array.size(), OccupierArray::max_occupiers);
    ASSERT_TRUE(occupier_array.is_full());
    EXPECT_EQ(occupier_array.get_free_id_count(), 0);
    const int firms = firm_array.size();
    const int company_firms = group_array.get(player)->get_firm_count();
    const struct {
        const char* what;
        std::function<int16_t()> add;
    } cases[] = {
        {"a junction road", [&] { return occupier_array.add_road(city->id, 2, 2, 0x2F); }},
        {"a junction bridge", [&] { return occupier_array.add_bridge(city->id, 2, 2, 0x2F); }},
        {"a place building", [&] { return occupier_array.add_place_building(city->id, 2, 0, 2, 1); }},
        {"a building", [&] { return occupier_array.add_building(city->id, 5, 0, 0, 2, 5, 0); }},
        {"a restaurant", [&] { return add_firm(9, 0, 0, 1, player); }},
        {"an empty space", [&] { return occupier_array.add_empty_space(city->id, 12, 0, 2, 1, 0, 4); }},
        {"a dummy building",
         [&] { return occupier_array.add_dummy_building(city->id, 0, 5, 0, 1, 3, 10.0f, 3, 0, 0); }},
        {"a dummy restaurant",
         [&] { return occupier_array.add_dummy_firm(city->id, 4, 5, 4, 3, 2, player, 0, 1, 0, 0, 0, 2); }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.add(), 0) << c.what;
        EXPECT_EQ(occupier_array.size(), OccupierArray::max_occupiers) << c.what;
        EXPECT_EQ(occupier_array.get(-32768), nullptr) << c.what << ": no wrapped id";
        EXPECT_TRUE(cells_of(0).size() == size_t(city->width) * size_t(city->height))
            << c.what << ": no cell";
        EXPECT_EQ(city->get_road_count() + city->get_bridge_count() + city->get_place_building_count() +
                      city->get_building_count() + city->get_firm_count() + city->get_empty_space_count(),
                  0)
            << c.what;
        EXPECT_EQ(city->get_traffic_light_count(), 0) << c.what;
        EXPECT_EQ(firm_array.size(), firms) << c.what;
        EXPECT_EQ(group_array.get(player)->get_firm_count(), company_firms) << c.what;
    }
    occupier_array.remove(5);
    EXPECT_FALSE(occupier_array.is_full());
    EXPECT_EQ(occupier_array.get_free_id_count(), 1);
    EXPECT_EQ(occupier_array.add_road(city->id, 0, 0, 0x280010), 5);
    EXPECT_TRUE(occupier_array.is_full());
}

TEST_F(OccupierArrayTest, FootprintsOffTheMapWriteNoCell) {
    const int16_t id = add_firm(18, 14, 0, 1, player);  // 3 x 3 reaching x 20 on a 20-wide map
    EXPECT_TRUE(cells_of(id).empty());
    occupier_array.remove(id);
    EXPECT_TRUE(occupier_array.is_deleted(id));
}

}  // namespace

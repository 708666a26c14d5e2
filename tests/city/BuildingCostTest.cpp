// Prices of buildings and plots with the fixture's parameters: perUnit 1000,
// VIEWMULT 100, perUnit1 5000, perUnit2 3000, ratios 1, 1.5, 1.25, 2, 0.5,
// MAINCON1 20, LACOCON1 0.01, LACOCON2 0.5, AVLACORG 2, ACLACOCO 1.5.
#include "BuildingFixture.h"
#include "CityWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace building_test;

class BuildingCostTest : public BuildingFixture {
  protected:
    EmptySpace* add_plot(int16_t x, int16_t y, uint8_t size_x, uint8_t size_y, uint8_t facing, int16_t view) {
        return occupier_array
            .get(occupier_array.add_empty_space(city_id, x, y, size_x, size_y, facing, view))
            ->as_empty_space();
    }
};

TEST_F(BuildingCostTest, BuildCostByStoreysSizeAndKind) {
    const Building* b = add_building(1, 1, 0, house_1x1, 1, 30);
    const EmptySpace* plot = add_plot(5, 5, 1, 1, 0, 30);
    const struct {
        int16_t storeys;
        int8_t width, depth, kind;
        float cost;
    } cases[] = {
        {0, 2, 2, 0, 5000 * 4 + 3000},               // no storey counts as one
        {1, 2, 2, 0, 5000 * 4 + 3000},               //
        {3, 2, 2, 0, (5000 + 2 * 3000) * 4 + 3000},  // two further storeys
        {1, 3, 4, 1, 5000 * 12 * 1.5f + 3000},       //
        {2, 1, 1, 4, 8000 * 0.5f + 3000},            //
        {1, 1, 1, 5, 5000 + 3000},                   // kinds 5 and above: ratio 1
        {1, 1, 1, 7, 5000 + 3000},                   //
        {1, 1, 1, -1, 5000 + 3000},                  //
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.storeys << " storeys " << int(c.width) << "x" << int(c.depth)
                                        << " kind " << int(c.kind));
        EXPECT_FLOAT_EQ(b->get_build_cost(c.storeys, c.width, c.depth, c.kind), c.cost);
        EXPECT_FLOAT_EQ(plot->get_build_cost(c.storeys, c.width, c.depth, c.kind), c.cost);
    }
}

TEST_F(BuildingCostTest, MaintenanceByCellsStoreysAndKind) {
    const Building* b = add_building(1, 1, 0, house_1x1, 1);
    const Firm* french = add_firm(6, 6, 0, rest_3x2, 1, 1, 1);
    const Firm* ai_seafood = add_firm(10, 1, 0, rest_3x2, 1, 2, 3);  // plays as kind 6
    const EmptySpace* plot = add_plot(12, 8, 1, 1, 0, 0);
    const struct {
        int8_t kind;
        float building, restaurant, ai_restaurant, plot;
    } cases[] = {
        // Kind 0 on a restaurant is the kind it plays as.
        {0, 24 * 20, 24 * 20 * 1.5f, 24 * 20, 24 * 20},
        {3, 24 * 20 * 2, 24 * 20 * 2, 24 * 20 * 2, 24 * 20 * 2},
        {4, 24 * 20 * 0.5f, 24 * 20 * 0.5f, 24 * 20 * 0.5f, 24 * 20 * 0.5f},
        {9, 24 * 20, 24 * 20, 24 * 20, 24 * 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        EXPECT_FLOAT_EQ(b->get_maintenance_cost(2, 3, 4, c.kind), c.building);
        EXPECT_FLOAT_EQ(french->get_maintenance_cost(2, 3, 4, c.kind), c.restaurant);
        EXPECT_FLOAT_EQ(ai_seafood->get_maintenance_cost(2, 3, 4, c.kind), c.ai_restaurant);
        EXPECT_FLOAT_EQ(plot->get_maintenance_cost(2, 3, 4, c.kind), c.plot);
    }
}

TEST_F(BuildingCostTest, LandPriceOfBuildingsAndPlots) {
    // Size x, size y, level 1, view (a building's 0 became 50).
    const Building* shop = add_building(1, 1, 0, shop_2x2, 1);
    EXPECT_FLOAT_EQ(shop->get_land_price(), 2 * 2 * 1000 + 50 * 100);
    const Building* tall = add_building(4, 4, 2, tall_3x4, 1, 7);
    EXPECT_FLOAT_EQ(tall->get_land_price(), 4 * 3 * 1000 + 7 * 100);
    const EmptySpace* plot = add_plot(10, 1, 3, 2, 2, 0);
    EXPECT_FLOAT_EQ(plot->get_land_price(), 2 * 3 * 1000) << "a plot's view of 0 stays 0";
}

// Land is priced with the multiplier of the city's record in the city table,
// the last record included; a city without a record prices at 1.
TEST_F(BuildingCostTest, LandPriceTakesTheMultiplierOfTheCitysRecord) {
    using city_test::town;
    folder->write(
        "RESOURCE/STD.SET",
        writers::make_data_set("STD", "Test data", {{"CITY", city_test::city_table({town, town, town})}}));
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    city_res.init();
    ASSERT_EQ(city_res.count(), 3);
    for (int n = 1; n <= 3; ++n) city_res.get(n)->rent_index = 1.5f * float(n);
    const struct {
        int16_t record;
        float multiplier;
    } cases[] = {{0, 1}, {1, 1.5f}, {2, 3}, {3, 4.5f}, {4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        const int16_t other = city_array.add_city(8, 8, c.record);
        const EmptySpace* plot =
            occupier_array.get(occupier_array.add_empty_space(other, 1, 1, 2, 2, 0, 0))->as_empty_space();
        EXPECT_FLOAT_EQ(plot->get_land_price(), 2 * 2 * 1000 * c.multiplier);
        const Building* shop =
            occupier_array.get(occupier_array.add_building(other, 4, 4, 0, shop_2x2, 1, 0))->as_building();
        EXPECT_FLOAT_EQ(shop->get_land_price(), (2 * 2 * 1000 + 50 * 100) * c.multiplier);
    }
    city_res.deinit();
    game_set.deinit();
}

TEST_F(BuildingCostTest, LandValueIndexByCostAndArea) {
    const struct {
        int16_t type;
        float cost;
        int index;
    } cases[] = {
        {shop_2x2, 0, 25},           // (200 / 4) x 0.5
        {tall_3x4, 0, 8},            // 200 / 12 x 0.5 = 8.33, truncated
        {house_1x1, 0, 100},         // 100, the cap
        {shop_2x2, 4000, 35},        // 4000 / 4 x 0.01 + 25
        {shop_2x2, 1000000, 100},    //
        {shop_2x2, -10000, 0},       // -25 + 25
        {no_fade_2x2, -20000, -25},  // below 0 stays below 0
    };
    for (const auto& c : cases) {
        Building* b = add_building(1, 1, 0, c.type, 1);
        b->building_cost = c.cost;
        EXPECT_EQ(b->get_land_value_index(), c.index) << "type " << c.type << " cost " << c.cost;
        occupier_array.remove(b->id);
    }
}

TEST_F(BuildingCostTest, AreaLandValueAveragesTheBuildingsCellsInsideTheCity) {
    // At the map's corner with a margin of 2 the window is x, y -2 .. 3;
    // only cells 0 .. 3 lie in the city.
    Building* corner = add_building(0, 0, 0, shop_2x2, 1);       // 4 cells of 25
    const Building* near = add_building(3, 0, 0, house_1x1, 1);  // 1 cell of 100
    add_building(3, 3, 0, house_1x1, 1);                         // 1 cell of 100
    add_building(4, 0, 0, house_1x1, 1);                         // outside the window
    add_plot(0, 3, 2, 1, 0, 0);                                  // no building
    EXPECT_EQ(corner->get_area_land_value(), (4 * 25 + 100 + 100) / 6);
    // The neighbour's own window (x 1 .. 5, y 0 .. 2): 2 corner cells and
    // the two houses at y 0.
    EXPECT_EQ(near->get_area_land_value(), (2 * 25 + 100 + 100) / 4);
    EXPECT_FLOAT_EQ(corner->get_neighbour_cost(), 0.0f) << "a city's neighbour factor is 0";
    city->neighbour_factor = 2.0f;
    EXPECT_FLOAT_EQ(corner->get_neighbour_cost(), 50 * 1.5f * 2.0f);
}

TEST_F(BuildingCostTest, EachPriceKeepsItsParametersButBuildingsRereadTheLandValueOnes) {
    const Building* b = add_building(1, 1, 0, shop_2x2, 1);
    const EmptySpace* plot = add_plot(8, 8, 2, 2, 0, 0);
    EXPECT_FLOAT_EQ(b->get_build_cost(1, 1, 1, 0), 5000 + 50 * 100);
    EXPECT_EQ(b->get_land_value_index(), 25);
    std::string doubled = price_parameters;
    doubled.replace(doubled.find("[perUnit1]5000"), 14, "[perUnit1]9000");
    doubled.replace(doubled.find("[LACOCON2]0.5"), 13, "[LACOCON2]1.0");
    game_play_res.deinit();
    game_play_res.parse_text(doubled.c_str(), uint32_t(doubled.size()));
    EXPECT_FLOAT_EQ(b->get_build_cost(1, 1, 1, 0), 5000 + 50 * 100) << "kept from its first use";
    EXPECT_FLOAT_EQ(plot->get_build_cost(1, 1, 1, 0), 9000) << "the plot's price reads its own";
    EXPECT_EQ(b->get_land_value_index(), 25) << "until a building is set up";
    add_building(12, 8, 0, house_1x1, 1);
    EXPECT_EQ(b->get_land_value_index(), 50);
}

}  // namespace

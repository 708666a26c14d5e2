// The map writer's dummy sections from a city's buildings and restaurants:
// a building goes into the dummy buildings, a restaurant into the dummy
// firms with build type 0 and no layout file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BuildingFixture.h"
#include "MapFixture.h"
#include "city/mapfile/CityFile.h"
#include "city/mapfile/CityFileArray.h"
#include "city/mapfile/CityMapLayouts.h"
#include "firm/Firm.h"

namespace {

using namespace citymap;

class CityFileBuildingsTest : public building_test::BuildingFixture {
  protected:
    void TearDown() override {
        city_file_array.deinit();
        BuildingFixture::TearDown();
    }
};

TEST_F(CityFileBuildingsTest, BuildingsAndRestaurantsAreWrittenAsDummies) {
    add_building(1, 1, 0, building_test::house_1x1, 3, 4);
    folder->write_text("SCRIPT/FIRM/AiFirm03.TXT", "[FIRMRAT]40\r\n");
    add_firm(6, 6, 2, building_test::rest_3x2, 1, 2, 3, 5)->load_script("AiFirm03", 1);
    add_building(10, 2, 4, building_test::tall_3x4, 2);
    CityFile* entry = city_file_array.get(city_file_array.add_file(nullptr));
    std::strcpy(entry->file_name, "CITY\\W.MAP");
    ASSERT_EQ(entry->save(city), 1);
    int damaged = 0;
    const CityMap m = map_fixture::parse_map(folder->read("CITY/W.MAP"), &damaged);
    ASSERT_EQ(damaged, -1);

    // From the last occupier to the first.
    ASSERT_EQ(m.dummy_buildings.size(), 2u);
    EXPECT_STREQ(m.dummy_buildings[0].model, "TALL");
    EXPECT_EQ(m.dummy_buildings[0].direction, 4);
    EXPECT_EQ(m.dummy_buildings[0].x, 10);
    EXPECT_STREQ(m.dummy_buildings[1].model, "HOUSE");
    EXPECT_EQ(m.dummy_buildings[1].storeys, 3);
    EXPECT_EQ(m.dummy_buildings[1].view, 4);
    EXPECT_STREQ(m.dummy_buildings[1].name_key, "") << "no building-name table here";
    ASSERT_EQ(m.dummy_firms.size(), 1u);
    const DummyFirmRecord& f = m.dummy_firms[0];
    EXPECT_STREQ(f.model, "REST32");
    EXPECT_EQ(f.x, 6);
    EXPECT_EQ(f.direction, 2);
    EXPECT_EQ(f.storeys, 1) << "the storeys the restaurant occupies";
    EXPECT_EQ(f.company, 2);
    EXPECT_EQ(f.view, 5);
    EXPECT_EQ(f.restaurant_kind, 3) << "an AI company's restaurant keeps its kind";
    EXPECT_EQ(f.build_type, 0);
    EXPECT_STREQ(f.layout_file, "");
    EXPECT_STREQ(f.ai_script, "AiFirm03") << "an AI company's restaurant keeps its script";
    EXPECT_TRUE(m.empty_spaces.empty());
}

}  // namespace

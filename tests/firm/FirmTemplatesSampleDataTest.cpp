// The kit's restaurant templates as the game lists them: every one is a
// template whose lines all name the kit's rooms and items; each city has its
// sandbox template, each footprint of the building table its "VARLEN"
// template, and the kit map's restaurants name templates that exist.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "city/mapfile/CityFile.h"
#include "city/mapfile/CityMapBytes.h"
#include "city/mapfile/CityMapLayouts.h"
#include "core/data/GameSet.h"
#include "core/memory/File.h"
#include "firm/FirmFile.h"
#include "firm/FirmFileArray.h"
#include "game/characters/CityRes.h"
#include "game/world/BuildingRes.h"
#include "interior/InteriorTables.h"
#include "interior/rooms/RoomRes.h"
#include "support/SampleData.h"

namespace {

class FirmTemplatesSampleData : public test_support::SampleDataTest {
  protected:
    void SetUp() override {
        SampleDataTest::SetUp();
        if (IsSkipped()) return;
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        room_res.init();
        item_res.init();
        city_res.init();
        building_res.init();
        testing::internal::CaptureStderr();
        firm_file_array.load();
        said = testing::internal::GetCapturedStderr();
    }
    void TearDown() override {
        firm_file_array.clear();
        building_res.deinit();
        city_res.deinit();
        item_res.deinit();
        room_res.deinit();
        game_set.deinit();
        SampleDataTest::TearDown();
    }
    std::string said;
};

TEST_F(FirmTemplatesSampleData, EveryTemplateReadsWholeWithTheKitsTables) {
    EXPECT_EQ(said, "") << "no template is left out";
    ASSERT_GT(firm_file_array.size(), 0);
    for (int n = 1; n <= firm_file_array.size(); ++n) {
        const FirmFileEntry* e = firm_file_array.get(n);
        SCOPED_TRACE(e->path);
        FirmFile header;
        const std::vector<uint8_t> bytes = File::read_whole(e->path);
        ASSERT_TRUE(header.parse_header(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        FirmFile f;
        ASSERT_TRUE(f.load(n, header.storeys));
        EXPECT_EQ(f.skipped, 0);
        EXPECT_FALSE(f.rooms.empty());
        bool door = false, station = false, counter = false;
        for (const FirmFileItem& i : f.items) {
            const ItemInfo* item = item_res.get_item(i.item);
            const int type = item->item_type;
            door = door || (i.storey == 1 && item->item_class == 10);
            station = station || type == 15;
            counter = counter || type == 14;
        }
        EXPECT_TRUE(door && station && counter);
        std::set<int> starts;
        for (const FirmFileStart& s : f.starts) starts.insert(s.unit_type);
        EXPECT_EQ(starts, (std::set<int>{2, 5, 9, 11})) << "chef, captain, kitchen porter and receptionist";
    }
}

TEST_F(FirmTemplatesSampleData, CitiesFootprintsAndTheMapsRestaurantsHaveTheirTemplates) {
    for (int32_t n = 1; n <= city_res.count(); ++n) {
        const std::string name = std::string("SandBox") + city_res.get(n)->name;
        EXPECT_NE(firm_file_array.find(name.c_str()), 0) << name;
    }
    std::set<std::pair<int, int>> varlen;
    for (int n = 1; n <= firm_file_array.size(); ++n) {
        const FirmFileEntry* e = firm_file_array.get(n);
        if (std::string(e->path).rfind("FIRM\\VARLEN", 0) == 0)
            varlen.insert({e->footprint_x, e->footprint_y});
    }
    for (int32_t n = 1; n <= building_res.count(); ++n) {
        const BuildingRecord* b = building_res.get(n);
        EXPECT_TRUE(varlen.count({b->footprint_width, b->footprint_depth}))
            << b->model_name << " " << int(b->footprint_width) << "x" << int(b->footprint_depth);
    }
    // The map's dummy restaurants.
    const std::vector<uint8_t> bytes = File::read_whole("CITY\\PARIS.MAP");
    CityFile file;
    const int head = file.read_header(bytes.data(), bytes.size());
    citymap::MapIn in(bytes.data() + head, bytes.size() - size_t(head));
    citymap::CityMap map;
    map.width = file.width;
    map.height = file.height;
    ASSERT_EQ(citymap::read_sections(in, file.version, map), -1);
    ASSERT_EQ(map.dummy_firms.size(), 4u);
    for (const citymap::DummyFirmRecord& r : map.dummy_firms) {
        const int n = firm_file_array.find(r.layout_file);
        ASSERT_NE(n, 0) << r.layout_file;
        const FirmFileEntry* e = firm_file_array.get(n);
        const BuildingRecord* b = building_res.get(building_res.find_building(r.model));
        EXPECT_EQ(e->footprint_x, b->footprint_width) << r.layout_file;
        EXPECT_EQ(e->footprint_y, b->footprint_depth) << r.layout_file;
        // Every line fits a restaurant of the map's storeys.
        FirmFile f;
        ASSERT_TRUE(f.load(n, r.storeys));
        EXPECT_EQ(f.skipped, 0) << r.layout_file;
    }
}

}  // namespace

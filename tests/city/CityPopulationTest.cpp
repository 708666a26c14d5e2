#include "CityWorld.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "city/buildings/Building.h"
#include "city/buildings/PlaceBui.h"
#include "city/roads/Road.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "game/characters/RestaurantNameRes.h"
#include "interior/InteriorTables.h"

namespace {

using city_test::CityWorld;

class CityPopulationTest : public CityWorld {
  protected:
    void SetUp() override {
        CityWorld::SetUp();
        writers::DbfWriter names;
        names.field("NAME", 'C', 32).field("TEXT", 'C', 64);
        names.row({"Chez Nous", ""}).row({"La Cosa Nostra", ""});
        folder->write("RESOURCE/RESTNAME.DBF", names.bytes());
        restaurant_name_res.init();
        city = add_city();
    }
    void TearDown() override {
        restaurant_name_res.deinit();
        CityWorld::TearDown();
    }
    // A road along row y from x 0 to the map's east edge.
    void add_road_row(int16_t y) {
        for (int16_t x = 0; x < city->width; ++x) occupier_array.add_road(city->id, x, y, 0x280010);
    }
    bool road_at(int x, int y) const {
        if (x < 0 || y < 0 || x >= city->width || y >= city->height) return false;
        const Occupier* o = occupier_array.get(*city->get_cell(int16_t(x), int16_t(y)));
        return o && const_cast<Occupier*>(o)->as_road();
    }
    // The restaurant's cell on its facing side holds a road.
    bool faces_a_road(const Occupier& o, uint8_t facing) const {
        switch (facing) {
            case 6:
                return road_at(o.cell_x - 1, o.cell_y);
            case 0:
                return road_at(o.cell_x, o.cell_y - 1);
            case 2:
                return road_at(o.get_x2() + 1, o.cell_y);
            case 4:
                return road_at(o.cell_x, o.get_y2() + 1);
        }
        return false;
    }

    City* city = nullptr;
};

TEST_F(CityPopulationTest, DummiesBecomeRealUnderTheirIds) {
    firm_file_array.add("FIRM\\VARLEN01.FRM", 3, 3);
    firm_file_array.add("FIRM\\CORNER.FRM", 3, 3);
    for (int16_t i = 0; i < 6; ++i) occupier_array.add_road(city->id, i, 15, 0x280010);
    const int16_t dummy_building =
        occupier_array.add_dummy_building(city->id, 0, 0, 2, 5, 3, 1234.5f, 3, 2, 60);
    for (int16_t i = 6; i < 10; ++i) occupier_array.add_road(city->id, i, 15, 0x280010);
    const int16_t dummy_firm =
        occupier_array.add_dummy_firm(city->id, 5, 5, 4, 3, 2, player, 1, 3, 2, 45, 2, 2);
    const int16_t ai_dummy = occupier_array.add_dummy_firm(city->id, 10, 0, 0, 1, 1, rival, 3, 2, 1, 0, 0, 1);
    std::snprintf(occupier_array.get(dummy_firm)->as_dummy_firm()->layout_file, DummyFirm::layout_file_size,
                  "%s", "corner.frm");
    occupier_array.get(ai_dummy)->as_dummy_firm()->set_name("AiFirm01");
    ASSERT_EQ(dummy_building, 7);
    ASSERT_EQ(dummy_firm, 12);
    const City* other = add_city(8, 8);
    const int16_t elsewhere = occupier_array.add_dummy_building(other->id, 0, 0, 0, 1, 1, 0, 1, 0, 0);

    city->realize_dummies();

    const Firm* f = occupier_array.get(dummy_firm)->as_firm();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->cell_x, 5);
    EXPECT_EQ(f->cell_y, 5);
    EXPECT_EQ(f->rotation, 4);
    EXPECT_EQ(f->building_type, 3);
    EXPECT_EQ(f->storeys, 2);
    EXPECT_EQ(f->get_firm_storeys(), 2);
    EXPECT_EQ(f->get_restaurant_kind(), 1);
    EXPECT_EQ(f->get_cuisine(), 3);
    EXPECT_EQ(f->get_price_range(), 2);
    EXPECT_EQ(f->view_value, 45);
    EXPECT_EQ(f->get_firm_template(), 2) << "the layout file's name, case ignored";
    EXPECT_STREQ(f->get_name(), "La Cosa Nostra");
    EXPECT_EQ(f->get_name_record(), 2);
    for (int16_t x = 5; x <= 7; ++x)
        for (int16_t y = 5; y <= 8; ++y) EXPECT_EQ(*city->get_cell(x, y), dummy_firm);

    const Firm* ai = occupier_array.get(ai_dummy)->as_firm();
    ASSERT_NE(ai, nullptr);
    EXPECT_STREQ(ai->get_ai_script_name(), "AiFirm01");
    EXPECT_STREQ(ai->get_name(), "") << "name record 0 leaves the name empty";

    Building* b = occupier_array.get(dummy_building)->as_building();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->as_firm(), nullptr);
    EXPECT_EQ(b->rotation, 2);
    EXPECT_EQ(b->storeys, 3);
    EXPECT_EQ(b->building_cost, 1234.5f);
    EXPECT_EQ(b->sale_type, 3);
    EXPECT_EQ(b->building_name_id, 2);
    EXPECT_EQ(b->view_value, 60);
    EXPECT_EQ(*city->get_cell(0, 0), dummy_building);
    EXPECT_EQ(*city->get_cell(2, 3), dummy_building);  // 3 x 4 facing east

    EXPECT_EQ(city->get_firm_count(), 2);
    EXPECT_EQ(city->get_building_count(), 3);
    EXPECT_NE(occupier_array.get(elsewhere)->as_dummy_building(), nullptr) << "another city's dummy stays";
}

TEST_F(CityPopulationTest, ADummyRestaurantOfAMissingCompanyStaysAPlaceholderWithOneWarning) {
    const int16_t a = occupier_array.add_dummy_firm(city->id, 0, 0, 0, 1, 1, 9, 0, 1, 0, 0, 0, 2);
    const int16_t b = occupier_array.add_dummy_firm(city->id, 4, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 2);
    const int16_t good = occupier_array.add_dummy_firm(city->id, 8, 0, 0, 1, 1, player, 0, 1, 0, 0, 0, 2);
    ::testing::internal::CaptureStderr();
    city->realize_dummies();
    const std::string out = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(occupier_array.get(a)->as_dummy_firm(), nullptr);
    EXPECT_NE(occupier_array.get(b)->as_dummy_firm(), nullptr);
    EXPECT_NE(occupier_array.get(good)->as_firm(), nullptr);
    EXPECT_EQ(*city->get_cell(0, 0), a) << "its cells stay marked";
    size_t warnings = 0;
    for (size_t at = out.find("stay empty"); at != std::string::npos; at = out.find("stay empty", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, 1u) << out;
    EXPECT_NE(out.find("2 restaurant sites"), std::string::npos) << out;
}

TEST_F(CityPopulationTest, AnAiScriptNameFromAMapNamesAFileOfTheScriptFolderOnly) {
    struct Case {
        const char* name;
        const char* kept;
    } cases[] = {
        {"AiFirm01", "AiFirm01"}, {"..", ""},       {"..\\..\\BOOT", ""},
        {"C:EVIL", ""},           {"SUB/FILE", ""}, {"", ""},
    };
    for (const Case& t : cases) {
        const int16_t dummy = occupier_array.add_dummy_firm(city->id, 0, 0, 0, 1, 1, rival, 0, 1, 0, 0, 0, 2);
        std::snprintf(occupier_array.get(dummy)->as_dummy_firm()->ai_script, DummyFirm::ai_script_size, "%s",
                      t.name);
        ::testing::internal::CaptureStderr();
        city->realize_dummies();
        const std::string out = ::testing::internal::GetCapturedStderr();
        const Firm* f = occupier_array.get(dummy)->as_firm();
        ASSERT_NE(f, nullptr) << t.name;
        EXPECT_STREQ(f->get_ai_script_name(), t.kept) << t.name;
        EXPECT_EQ(out.find("is not used") != std::string::npos, t.name[0] && !t.kept[0]) << t.name << out;
        occupier_array.remove(dummy);
    }
}

TEST_F(CityPopulationTest, InitialRestaurantsStandOnlyBesideARoadAndFaceIt) {
    add_road_row(8);
    for (uint32_t seed : {1u, 7u, 99u}) {
        misc.set_seed(seed);
        city->create_initial_firms();
        ASSERT_EQ(city->get_firm_count(), 2) << seed;
        for (int n = 1; n <= city->get_firm_count(); ++n) {
            const Firm* f = city->get_firm(n);
            EXPECT_TRUE(f->rotation == 0 || f->rotation == 4) << "the road runs along a row";
            EXPECT_TRUE(faces_a_road(*f, f->rotation)) << seed << " " << int(f->rotation);
            EXPECT_EQ(f->building_type, 11);
            EXPECT_STREQ(f->get_name(), "BV Steak House");
            EXPECT_EQ(f->get_group_id(), player);
        }
        while (city->get_firm_count()) occupier_array.remove(city->get_firm(1)->id);
    }
    const City* roadless = add_city(12, 12);
    const_cast<City*>(roadless)->create_initial_firms();
    EXPECT_EQ(roadless->get_firm_count(), 0) << "no road, no restaurant";
}

TEST_F(CityPopulationTest, TheFirstPopulationFillsToItsTargets) {
    write_places({{"HALL", "2", "2"}});
    add_road_row(8);
    misc.set_seed(3);
    city->create_initial_buildings();
    EXPECT_EQ(city->get_place_building_count(), 2);
    EXPECT_EQ(city->get_firm_count(), 2);
    EXPECT_EQ(city->get_building_count() - city->get_firm_count(), 3);
    for (int n = 1; n <= city->get_building_count(); ++n) {
        Building* b = city->get_building(n);
        if (b->as_firm()) continue;
        EXPECT_EQ(b->building_type, 2);
        EXPECT_EQ(b->storeys, 5);
        EXPECT_EQ(b->view_value, 50) << "view 0 becomes 50";
        EXPECT_TRUE(road_at(b->cell_x - 1, b->cell_y) || road_at(b->cell_x, b->cell_y - 1) ||
                    road_at(b->cell_x + 4, b->cell_y) || road_at(b->cell_x, b->cell_y + 4));
    }
    ASSERT_EQ(city->get_walker_emitter_count(), city->get_building_count()) << "one source a building";
    for (int n = 1; n <= city->get_walker_emitter_count(); ++n) {
        const WalkerEmitter* e = city->get_walker_emitter(n);
        EXPECT_GE(e->weight, 20);
        EXPECT_LE(e->weight, 200);
        EXPECT_EQ(e->kind, WalkerEmitter::kind_residential);
        EXPECT_GE(e->x, 0.0f);
        EXPECT_LE(e->x, 256.0f * city->width);
    }
}

TEST_F(CityPopulationTest, TheCityArraysModesRealiseOrPopulate) {
    write_places({{"HALL", "2", "2"}});
    misc.set_seed(4);
    const City* populated = city_array.get(city_array.add_city_default(16, 16, 2));
    EXPECT_EQ(populated->get_place_building_count(), 2) << "mode 2: place buildings need no road";
    const City* plain = city_array.get(city_array.add_city_default(16, 16, 0));
    EXPECT_EQ(plain->get_place_building_count(), 0);
    // Mode 1 on a city without a map: nothing to realise, nothing placed.
    const City* realised = city_array.get(city_array.add_city_default(16, 16, 1));
    EXPECT_EQ(realised->get_place_building_count() + realised->get_building_count(), 0);
}

TEST_F(CityPopulationTest, ABuildingTypeLargerThanTheTestedSiteStillLandsOnFreeCells) {
    // Types 2 and 11 reach beyond the 4 x 4 site the placement tests.
    buildings[1] = {"PLAIN", 6, 2};
    buildings[10] = {"STEAK", 2, 6};
    write_buildings(buildings);
    add_road_row(8);
    for (uint32_t seed : {2u, 5u, 8u}) {
        misc.set_seed(seed);
        city->create_initial_buildings();
        int covered = 0;
        for (int n = 1; n <= city->get_building_count(); ++n) {
            Building* b = city->get_building(n);
            ASSERT_LE(b->get_x2(), city->width - 1) << seed;
            ASSERT_LE(b->get_y2(), city->height - 1) << seed;
            for (int16_t x = b->cell_x; x <= b->get_x2(); ++x)
                for (int16_t y = b->cell_y; y <= b->get_y2(); ++y) {
                    EXPECT_EQ(*city->get_cell(x, y), b->id) << seed << " overlaps at " << x << ", " << y;
                    ++covered;
                }
        }
        EXPECT_EQ(covered, 12 * city->get_building_count()) << seed;
        while (city->get_building_count()) occupier_array.remove(city->get_building(1)->id);
        walker_emitter_array.clear();
    }
}

TEST_F(CityPopulationTest, RestaurantPairsTakeThePlotsAndFormTwoFranchises) {
    firm_file_array.add("FIRM\\VarLen33.FRM", 3, 3);
    // 3 x 3 plots take "HCRT3x2" (type 1), 3 x 4 ones "HCRT3x3" (type 3).
    for (int16_t i = 0; i < 4; ++i) occupier_array.add_empty_space(city->id, int16_t(4 * i), 0, 3, 3, 2, 0);
    occupier_array.add_empty_space(city->id, 0, 6, 3, 4, 8, 0);
    occupier_array.add_empty_space(city->id, 4, 6, 5, 5, 0, 0);  // no building of that size
    misc.set_seed(11);
    city->create_restaurant_pairs();
    ASSERT_EQ(city->get_firm_count(), 4);
    EXPECT_EQ(city->get_empty_space_count(), 2);
    const char* names[] = {"Le Coq Bavard 1", "Le Coq Bavard 2", "Le Cochon d'Or 1", "Le Cochon d'Or 2"};
    int templated = 0;
    for (int n = 1; n <= 4; ++n) {
        const Firm* f = city->get_firm(n);
        EXPECT_STREQ(f->get_name(), names[n - 1]);
        EXPECT_EQ(f->get_group_id(), player);
        EXPECT_GE(f->get_cuisine(), 1);
        EXPECT_LE(f->get_cuisine(), 3);
        templated += f->get_firm_template() == 1;
    }
    EXPECT_EQ(templated, 4) << "the first pass finds a template for each 3 x 3 plot";
    ASSERT_EQ(franchise_array.size(), 2);
    EXPECT_STREQ(franchise_array.get(1)->get_name(), "Brovant Restaurant 1");
    EXPECT_STREQ(franchise_array.get(2)->get_name(), "Brovant Restaurant 2");
    EXPECT_EQ(city->get_firm(1)->get_franchise_id(), 1) << "the founder";
    EXPECT_EQ(city->get_firm(2)->get_franchise_id(), 1);
    EXPECT_EQ(city->get_firm(3)->get_franchise_id(), 2);
    EXPECT_EQ(city->get_firm(4)->get_franchise_id(), 2);
}

}  // namespace

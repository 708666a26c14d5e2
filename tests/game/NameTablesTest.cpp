#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "CharacterTables.h"
#include "game/characters/AdRes.h"
#include "game/characters/BuildingNameRes.h"
#include "game/characters/CityRes.h"
#include "game/characters/CookContCompNameRes.h"
#include "game/characters/CookContNameRes.h"
#include "game/characters/CountryRes.h"
#include "game/characters/RestaurantNameRes.h"
#include "game/characters/SDateRes.h"
#include "game/characters/UnitNameRes.h"

namespace {

using game_test::Row;
using game_test::text_table;

std::string triples(const std::vector<int>& values) {
    std::string s;
    for (int v : values) {
        std::string cell = std::to_string(v);
        s += std::string(3 - cell.size(), ' ') + cell;
    }
    return s;
}

Row city_row(const std::string& name, const std::string& shown, const std::string& country) {
    return {name,
            shown,
            "",
            country,
            triples({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 75}),
            "  200000",
            "   40",
            " -3",
            "  1.25",
            triples({60, 40}),
            triples({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
            triples({20, 20, 15, 15, 10, 10, 10}),
            triples({1, 2, 3, 4, 5, 6, 7}),
            triples({7, 6, 5, 4, 3, 2, 1}),
            triples({40, 30, 20, 10}),
            triples({1, 2, 3, 4}),
            triples({4, 3, 2, 255})};
}

class NameTablesTest : public game_test::CharacterTables {
  protected:
    void SetUp() override {
        CharacterTables::SetUp();
        write_model("GUIDO.AM1");
        write_set({
            {"UNIT", game_test::unit_kinds(game_test::kit_unit_codes)},
            {"ANIMATE", game_test::animate_table({})},
            {"M_CLASS", text_table({20, 1, 1, 1, 20, 20}, {{"CHEF", "M"}})},
            {"M_TEX", text_table({20, 8, 20, 3}, {})},
            {"M_UNIQ", text_table({20, 8, 20, 1, 1, 20, 20, 4, 20}, {{"CHEF", "STORY", "GUIDO", "P"}})},
            {"M_BODY", text_table({20, 8, 20, 8, 1, 20, 20, 20}, {})},
            {"M_HEAD", text_table({20, 8, 20, 20, 1, 20}, {})},
            {"COUNTRY", text_table({8, 20}, {{"FR", "France"}, {"IT", "Italy"}})},
            {"NAME", text_table({15, 15, 1, 7, 1, 1, 1}, {{"Armand", "Armand", "Y", "fr", "M", "S", "R"},
                                                          {"Renee",
                                                           "Ren\x82"
                                                           "e",
                                                           "y", "IT", "F", "s", "n"},
                                                          {"Dupont", "Dupont", "N", "XX", "X", "P", "y"},
                                                          {"armand", "ARMAND", "", "FR", "M", "S", ""}})},
            {"CITY", text_table({24, 24, 48, 8, 39, 8, 5, 3, 6, 6, 36, 21, 21, 21, 12, 12, 12},
                                {city_row("PARIS", "Paris", "FR"), city_row("ROMA", "Rome", "ZZ"),
                                 city_row(std::string(24, 'L'), "Long", "IT")})},
            {"CCNAME", text_table({8, 100, 200, 1}, {{"CC1", "Grand Prix", "", "T"},
                                                     {"CC2", "Coppa", "", "m"},
                                                     {"CC3", "Plate", "", "p"},
                                                     {"CC4", "Nothing", "", "X"}})},
            {"CCCOMNAM",
             text_table({8, 100, 20}, {{"GUIDO", "Guido the cook", "guido"}, {"NOONE", "No one", "X"}})},
            {"AD", text_table({8, 1, 32, 67, 3, 3}, {{"RADIO", "", "Radio spot", "", " 10", "  5"},
                                                     {"PAPER", "", "Newspaper", "", " -4", " -2"}})},
            {"SDATE", text_table({32, 4, 2, 2, 1}, {{"Bastille Day", "1789", " 7", "14", "2"}})},
        });
        writers::DbfWriter buildings;
        buildings.field("CODE", 'C', 8).field("NAME", 'C', 48);
        buildings.row({"BLD001", "Corner house"}).row({"LONGCODE", "Old mill"});
        folder->write("RESOURCE/BUILDNAM.DBF", buildings.bytes());
        writers::DbfWriter restaurants;
        restaurants.field("NAME", 'C', 32).field("TEXT", 'C', 64);
        restaurants.row({"Treize \x85 table", "Thirteen  at   table"}).row({"La Cosa Nostra", ""});
        folder->write("RESOURCE/RESTNAME.DBF", restaurants.bytes());

        unit_res.init();
        animation_res.init();
        model_head_body_res.init();
        model_res.init();
        country_res.init();
        unit_name_res.init();
        city_res.init();
        building_name_res.init();
        restaurant_name_res.init();
        cook_cont_name_res.init();
        cook_cont_comp_name_res.init();
        ad_res.init();
        s_date_res.init();
    }
    void TearDown() override {
        for (ResTable* t : std::initializer_list<ResTable*>{
                 &country_res, &unit_name_res, &city_res, &building_name_res, &restaurant_name_res,
                 &cook_cont_name_res, &cook_cont_comp_name_res, &ad_res, &s_date_res})
            t->deinit();
        CharacterTables::TearDown();
    }
};

TEST_F(NameTablesTest, CountriesAndCharacterNames) {
    EXPECT_EQ(country_res.find("it"), 2);
    EXPECT_EQ(country_res.find("DE"), 0);
    EXPECT_STREQ(country_res.get(1)->name, "France");

    ASSERT_EQ(unit_name_res.count(), 4);
    const UnitNameRecord& armand = *unit_name_res.get_record(1);
    EXPECT_EQ(armand.country, 1) << "country codes ignore case";
    EXPECT_EQ(armand.first_name, 'Y');
    EXPECT_EQ(armand.gender, 1);
    EXPECT_EQ(armand.usage, 'S');
    EXPECT_EQ(armand.reserved, 1) << "'R' reserves a name";
    const UnitNameRecord& renee = *unit_name_res.get_record(2);
    EXPECT_STREQ(renee.display_name,
                 "Ren\xE9"
                 "e")
        << "shown names pass the high-character map";
    EXPECT_EQ(renee.first_name, 'y');
    EXPECT_EQ(renee.gender, 2);
    EXPECT_EQ(renee.reserved, 0);
    const UnitNameRecord& dupont = *unit_name_res.get_record(3);
    EXPECT_EQ(dupont.country, 0) << "an unknown country";
    EXPECT_EQ(dupont.first_name, 0);
    EXPECT_EQ(dupont.gender, 0);
    EXPECT_EQ(dupont.reserved, 1);
    EXPECT_EQ(unit_name_res.get_record(4)->reserved, 0);

    EXPECT_EQ(unit_name_res.find_name("Armand"), 1);
    EXPECT_EQ(unit_name_res.find_name("armand"), 4) << "keys compare with case";
    EXPECT_EQ(unit_name_res.find_name("ARMAND"), 0);
}

TEST_F(NameTablesTest, CitiesKeepTheirFiguresAndAreFoundByName) {
    ASSERT_EQ(city_res.count(), 3);
    const CityRecord& paris = *city_res.get(1);
    EXPECT_EQ(paris.country, 1);
    EXPECT_STREQ(paris.display_name, "Paris");
    EXPECT_EQ(paris.values_a[0], 1);
    EXPECT_EQ(paris.values_a[12], 75);
    EXPECT_EQ(paris.base_value, 200000);
    EXPECT_EQ(paris.value_b, 40);
    EXPECT_EQ(paris.value_c, -3);
    EXPECT_FLOAT_EQ(paris.rent_index, 1.25f);
    EXPECT_EQ(paris.values_d[1], 40);
    EXPECT_EQ(paris.values_e[11], 12);
    EXPECT_EQ(paris.values_f[2], 15);
    EXPECT_EQ(paris.values_g[6], 7);
    EXPECT_EQ(paris.values_h[0], 7);
    EXPECT_EQ(paris.values_i[3], 10);
    EXPECT_EQ(paris.values_j[3], 4);
    EXPECT_EQ(paris.values_k[3], 255);
    EXPECT_EQ(city_res.get(2)->country, 0) << "a country not in COUNTRY";
    EXPECT_EQ(std::string(city_res.get(3)->name), std::string(23, 'L')) << "a 24-character name keeps 23";

    struct Case {
        const char* text;
        int exact, prefix;
    };
    const Case cases[] = {
        {"PARIS", 1, 1}, {"paris", 0, 1}, {"Paris_LV.BMP", 0, 1}, {"romance", 0, 2},
        {"ROM", 0, 0},   {"", 0, 0},      {"LYON", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(city_res.find_city(c.text), c.exact);
        EXPECT_EQ(city_res.find_city_prefix(c.text), c.prefix);
    }
}

TEST_F(NameTablesTest, BuildingRestaurantContestAndOtherNames) {
    EXPECT_EQ(building_name_res.find_name("BLD001"), 1);
    EXPECT_EQ(building_name_res.find_name("bld001"), 0);
    EXPECT_STREQ(building_name_res.get(2)->code, "LONGCOD") << "8-character codes keep 7";
    EXPECT_EQ(building_name_res.find_name("LONGCOD"), 2);

    EXPECT_EQ(restaurant_name_res.find_name("Treize \xE0 table"), 1);
    EXPECT_STREQ(restaurant_name_res.get(1)->text, "Thirteen at table");
    EXPECT_EQ(restaurant_name_res.find_name("la cosa nostra"), 0);

    struct Award {
        int n, award;
    };
    for (Award a : {Award{1, 3}, Award{2, 1}, Award{3, 2}, Award{4, 0}})
        EXPECT_EQ(cook_cont_name_res.get(a.n)->award, a.award);
    EXPECT_EQ(cook_cont_name_res.find_code("CC2"), 2);
    EXPECT_EQ(cook_cont_name_res.find_name("Plate"), 3);
    EXPECT_EQ(cook_cont_name_res.find_name("plate"), 0);

    EXPECT_EQ(cook_cont_comp_name_res.get(1)->model, 1) << "the unique model, found without case";
    EXPECT_EQ(cook_cont_comp_name_res.get(2)->model, 0);
    EXPECT_EQ(cook_cont_comp_name_res.find_name("NOONE"), 2);

    EXPECT_STREQ(ad_res.get(1)->name, "Radio spot");
    EXPECT_EQ(ad_res.get(1)->value2, -5);
    EXPECT_EQ(ad_res.get(2)->value1, -4);
    EXPECT_EQ(ad_res.get(2)->value2, -2);
    const SDateRecord& date = *s_date_res.get(1);
    EXPECT_STREQ(date.name, "Bastille Day");
    EXPECT_EQ(date.year, 1789);
    EXPECT_EQ(date.month, 7);
    EXPECT_EQ(date.day, 14);
    EXPECT_EQ(date.value, 2);
    EXPECT_EQ(date.number, 1);
}

// Records whose bytes are flipped are read as they are, and the table says so.
TEST_F(NameTablesTest, FlippedRestaurantRecordsAreReported) {
    writers::DbfWriter restaurants;
    restaurants.field("NAME", 'C', 32).field("TEXT", 'C', 64);
    restaurants.row({"Treize \x85 table", ""}).row({"La Cosa Nostra", ""}).row({"Chez Armand", ""});
    writers::Bytes file = restaurants.bytes();
    const size_t header = file[8] | file[9] << 8, record = file[10] | file[11] << 8;
    for (size_t i = header + record; i < header + 3 * record; ++i) file[i] = uint8_t(~file[i]);
    folder->write("RESOURCE/RESTNAME.DBF", file);
    testing::internal::CaptureStderr();
    restaurant_name_res.init();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Damaged table RESOURCE\\RESTNAME.DBF: 2 of its 3 records begin with neither a blank "
                        "nor '*' (the first is record 2)"),
              std::string::npos)
        << said;
    ASSERT_EQ(restaurant_name_res.count(), 3);
    EXPECT_EQ(restaurant_name_res.find_name("Treize \xE0 table"), 1);
}

// Restaurant and building names as another program writes them, its text in
// code page 850 as the high-character map expects.
TEST_F(NameTablesTest, ReadsNameFilesWrittenByPythonDbf) {
    const std::string script = R"(
import sys, dbf
t = dbf.Table(sys.argv[1], 'name C(32); text C(64)', dbf_type='db3', codepage='cp850')
t.open(dbf.READ_WRITE)
t.append(('Treize \u00e0 table', 'Caf\u00e9  cr\u00e8me'))
t.close()
t = dbf.Table(sys.argv[2], 'code C(8); name C(48)', dbf_type='db3', codepage='cp850')
t.open(dbf.READ_WRITE)
t.append(('B1', 'Mill'))
t.append(('B2', 'Tower'))
t.close()
)";
    std::ofstream("write.py") << script;
    ASSERT_EQ(
        std::system("/usr/bin/python3 -W ignore write.py RESOURCE/RESTNAME.DBF RESOURCE/BUILDNAM.DBF 2>&1"),
        0)
        << "python3-dbf is needed (scripts/setup installs it)";
    restaurant_name_res.init();
    building_name_res.init();
    ASSERT_EQ(restaurant_name_res.count(), 1);
    EXPECT_EQ(restaurant_name_res.find_name("Treize \xE0 table"), 1);
    EXPECT_STREQ(restaurant_name_res.get(1)->text, "Caf\xE9 cr\xE8me");
    EXPECT_EQ(building_name_res.find_name("B2"), 2);
    EXPECT_STREQ(building_name_res.get(2)->name, "Tower");
}

TEST_F(NameTablesTest, SpecialDatesLoadOnlyOnce) {
    write_set({{"SDATE", text_table({32, 4, 2, 2, 1}, {{"A"}, {"B"}})}});
    s_date_res.init();
    EXPECT_EQ(s_date_res.count(), 1) << "the first load is kept";
    country_res.deinit();
    write_set({{"COUNTRY", text_table({8, 20}, {})}});
    country_res.init();
    EXPECT_EQ(country_res.count(), 0);
    EXPECT_EQ(country_res.find("FR"), 0);
}

}  // namespace

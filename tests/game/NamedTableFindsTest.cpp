// The finds of the firm-name, place, place-name and item-type tables on
// small tables written for each case: first or last match, case or not.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/data/GameSet.h"
#include "firm/FirmNRes.h"
#include "interior/InteriorTables.h"
#include "interior/PNameRes.h"
#include "support/ScratchFolder.h"
#include "writers/GameTables.h"
#include "writers/NameTables.h"

namespace {

class NamedTableFinds : public ::testing::Test {
  protected:
    void TearDown() override {
        firm_name_res.deinit();
        item_res.deinit();
        place_res.deinit();
        place_name_res.deinit();
        game_set.deinit();
    }
    void open_set(const std::vector<writers::ArchiveEntry>& tables) {
        dir.write("RESOURCE/STD.SET", writers::make_data_set("STD", "standard", tables));
        game_set.deinit();
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
    }
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
};

TEST_F(NamedTableFinds, FirmNamesByKeyExactlyFirstMatch) {
    const std::string long_name(48, 'N');
    open_set({{"FIRMNAME", writers::firm_name_table()
                               .row({"F", "Maison"})
                               .row({"I", "Trattoria"})
                               .row({"F", long_name})
                               .row({"f", "Petit"})
                               .bytes()}});
    firm_name_res.init();
    ASSERT_EQ(firm_name_res.count(), 4);
    const struct {
        const char* key;
        int record;
    } rows[] = {{"F", 1}, {"f", 4}, {"I", 2}, {"AM", 0}, {"F ", 0}, {"", 0}};
    for (const auto& r : rows) EXPECT_EQ(firm_name_res.find_name(r.key), r.record) << "'" << r.key << "'";
    EXPECT_STREQ(firm_name_res.get_name_record(2)->name, "Trattoria");
    EXPECT_EQ(firm_name_res.get_name_record(3)->name, long_name) << "48 characters kept whole";
    EXPECT_EQ(firm_name_res.get_name_record(4)->number, 4);
}

TEST_F(NamedTableFinds, PlacesByNameWithoutCaseLastMatch) {
    dir.write("RESOURCE/PLACE.DBF", writers::place_table()
                                        .row({"INTRO_HALL", "6", "4"})
                                        .row({"ARENA", "8", "12"})
                                        .row({"intro_hall", "2", "3"})
                                        .bytes());
    place_res.init();
    ASSERT_EQ(place_res.count(), 3);
    const struct {
        const char* name;
        int record;
    } rows[] = {{"Intro_Hall", 3}, {"arena", 2}, {"HALL", 0}, {"", 0}};
    for (const auto& r : rows) EXPECT_EQ(place_res.find_place(r.name), r.record) << r.name;
    const PlaceRecord& arena = *place_res.get(2);
    EXPECT_EQ(arena.number, 2);
    EXPECT_EQ(arena.size_x, 8);
    EXPECT_EQ(arena.size_y, 12);
}

TEST_F(NamedTableFinds, PlaceNamesByKeyExactlyFirstMatch) {
    dir.write("RESOURCE/PLACENAM.DBF", writers::place_name_table()
                                           .row({"Intro", "Intro", "3", "2", "4"})
                                           .row({"intro", "Second", "0", "0", "0"})
                                           .row({"Arena", "Ar\x82na", "10", "-12", "6"})
                                           .row({"Intro", "Third", "0", "0", "0"})
                                           .bytes());
    place_name_res.init();
    ASSERT_EQ(place_name_res.count(), 4);
    const struct {
        const char* key;
        int record;
    } rows[] = {{"Intro", 1}, {"intro", 2}, {"INTRO", 0}, {"Arena", 3}, {"", 0}};
    for (const auto& r : rows) EXPECT_EQ(place_name_res.find_name(r.key), r.record) << r.key;
    const PlaceNameRecord& arena = *place_name_res.get(3);
    EXPECT_STREQ(arena.display_name, "Ar\xE9na") << "shown through the high-character map";
    EXPECT_EQ(arena.entry_x, 10);
    EXPECT_EQ(arena.entry_y, -12);
    EXPECT_EQ(arena.entry_facing, 6);
}

// The two place files as another program writes them, numbers right-aligned
// and the shown name in code page 850.
TEST_F(NamedTableFinds, ReadsPlaceFilesWrittenByPythonDbf) {
    const std::string script = R"(
import sys, dbf
t = dbf.Table(sys.argv[1], 'name C(32); sizex N(2,0); sizey N(2,0)', dbf_type='db3', codepage='cp850')
t.open(dbf.READ_WRITE)
t.append(('Intro_Hall', 6, 4))
t.append(('Arena', 12, 8))
t.close()
t = dbf.Table(sys.argv[2], 'key C(32); name C(64); entryx N(4,0); entryy N(4,0); facing C(1)',
              dbf_type='db3', codepage='cp850')
t.open(dbf.READ_WRITE)
t.append(('Arena', 'Ar\u00e8ne', 10, -3, '6'))
t.close()
)";
    std::ofstream(dir.path("write.py")) << script;
    std::filesystem::create_directories(dir.path("RESOURCE"));
    ASSERT_EQ(
        std::system("/usr/bin/python3 -W ignore write.py RESOURCE/PLACE.DBF RESOURCE/PLACENAM.DBF 2>&1"), 0)
        << "python3-dbf is needed (scripts/setup installs it)";
    place_res.init();
    place_name_res.init();
    ASSERT_EQ(place_res.count(), 2);
    EXPECT_EQ(place_res.find_place("ARENA"), 2);
    EXPECT_EQ(place_res.get(2)->size_x, 12);
    EXPECT_EQ(place_res.get(2)->size_y, 8);
    ASSERT_EQ(place_name_res.count(), 1);
    EXPECT_EQ(place_name_res.find_name("Arena"), 1);
    const PlaceNameRecord& arena = *place_name_res.get(1);
    EXPECT_STREQ(arena.display_name, "Ar\xE8ne");
    EXPECT_EQ(arena.entry_x, 10);
    EXPECT_EQ(arena.entry_y, -3);
    EXPECT_EQ(arena.entry_facing, 6);
}

TEST_F(NamedTableFinds, ItemTypesByNameWithoutCaseFirstMatch) {
    open_set(
        {{"ITEMCLAS", writers::item_class_table().row({"DISH", "Dishes"}).row({"TABLE", "Tables"}).bytes()},
         {"ITEMTYPE", writers::item_type_table()
                          .row({"DISH", "Food Plate", ""})
                          .row({"TABLE", "Table", ""})
                          .row({"DISH", "food plate", ""})
                          .bytes()},
         {"ITEM", writers::item_table()
                      .row({"PLATE01", "Plate", "", "FOOD PLATE", "", "", "", "", "1.00"})
                      .row({"TABLE01", "Table", "", "table", "", "", "", "", "100.00"})
                      .row({"ODD01", "Odd", "", "Nothing", "", "", "", "", "0"})
                      .row({"BARE01", "Bare", "", "", "", "", "", "", "0"})
                      .bytes()}});
    item_res.init();
    ASSERT_EQ(item_res.get_item_type_count(), 3);
    const struct {
        const char* name;
        int type;
    } rows[] = {{"FOOD PLATE", 1}, {"table", 2}, {"Food", 0}, {"", 0}};
    for (const auto& r : rows) EXPECT_EQ(item_res.find_item_type(r.name), r.type) << r.name;
    // Each item's type by the name in its row; an unknown or blank one is none.
    const int16_t types[] = {1, 2, 0, 0};
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(item_res.get_item(n)->item_type, types[n - 1]) << item_res.get_item(n)->code;
    item_res.deinit();
    EXPECT_EQ(item_res.get_item_type_count(), 0) << "freed with the items";
}

}  // namespace

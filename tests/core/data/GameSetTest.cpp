#include "core/data/GameSet.h"

#include "platform/system/Path.h"
#include "support/SampleData.h"
#include "support/TempFolder.h"
#include "writers/DataWriters.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using writers::ArchiveEntry;
using writers::Bytes;
using writers::DbfWriter;

namespace {

Bytes table_of(const std::string& value) {
    DbfWriter w;
    w.field("VALUE", 'C', 12).row({value}).row({value + "2"});
    return w.bytes();
}

class GameSetTest : public TempFolder {
  protected:
    void put_set(const std::string& file, const std::string& name, const std::string& description = "") {
        put("RESOURCE/" + file, writers::make_data_set(name, description,
                                                       {{"ITEM", table_of(name + " item")},
                                                        {"ITEMCLAS", table_of(name + " class")}}));
    }
    static std::string value(Database* t, int n) {
        return std::string(reinterpret_cast<const char*>(t->read(n)), 12);
    }
    GameSet sets;
};

}  // namespace

TEST_F(GameSetTest, NoSetFiles) {
    sets.init();
    EXPECT_EQ(sets.get_set_count(), 0);
    EXPECT_EQ(sets.find_set("STD"), 0);
    EXPECT_EXIT(sets.open_set(sets.find_set("STD")), ::testing::ExitedWithCode(254),
                "Error Loading data set 0: no such set");
}

TEST_F(GameSetTest, SetsListInNameOrderUnderTheirHeaderNames) {
    put_set("std2.SET", "std2");
    put_set("STD.SET", "STD", "The   standard   set  ");
    put_set("OTHER.SET", "MAIN");
    sets.init();
    ASSERT_EQ(sets.get_set_count(), 3);
    EXPECT_STREQ(sets.get_set(1)->name, "MAIN");
    EXPECT_STREQ(sets.get_set(2)->name, "STD");
    EXPECT_STREQ(sets.get_set(2)->description, "The standard set");
    EXPECT_STREQ(sets.get_set(3)->name, "std2");
    EXPECT_EQ(sets.find_set("STD"), 2);
    EXPECT_EQ(sets.find_set("std"), 0);
    // The file is looked up under the HEADER name.
    EXPECT_EXIT(sets.open_set(1), ::testing::ExitedWithCode(254), "Error opening file RESOURCE.MAIN\\.SET");
}

TEST_F(GameSetTest, TablesByNameFromTheOpenSet) {
    put_set("STD.SET", "STD");
    sets.init();
    sets.open_set(sets.find_set("STD"));
    EXPECT_TRUE(sets.is_set_open());
    Database* item = sets.open_table("ITEM");
    EXPECT_EQ(item->get_rec_count(), 2);
    const uint8_t* first = item->read(1);
    EXPECT_EQ(value(item, 1), "STD item    ");
    Database* cls = sets.open_table("ITEMCLAS");
    EXPECT_EQ(cls, item);  // the one table object, now on the other table
    EXPECT_EQ(value(cls, 2), "STD class2  ");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(first), 3), "STD");
    EXPECT_EXIT(sets.open_table("NOPE"), ::testing::ExitedWithCode(254), "Error Loading NOPE");
    EXPECT_EXIT(sets.open_table("RELEASE"), ::testing::ExitedWithCode(254),
                "Open Beta Version Resource Incompatible !");
    sets.close_set();
    EXPECT_EXIT(sets.open_table("ITEM"), ::testing::ExitedWithCode(254), "Error Loading ITEM");
    sets.deinit();
    sets.deinit();
    EXPECT_EQ(sets.get_set_count(), 0);
}

TEST_F(GameSetTest, DamagedSetsFail) {
    put("RESOURCE/NOHEAD.SET", writers::make_resx({{"ITEM", table_of("x")}}));
    EXPECT_EXIT(sets.init(), ::testing::ExitedWithCode(254),
                "Error Loading HEADER \\(RESOURCE.NOHEAD\\.SET\\)");
    std::filesystem::remove("RESOURCE/NOHEAD.SET");

    put_set("ESCAPE.SET", "..\\STD");
    put("RESOURCE/TABLE.SET", writers::make_resx({{"HEADER", table_of("x")}}));  // HEADER too short
    EXPECT_EXIT(sets.init(), ::testing::ExitedWithCode(254),
                "Error Loading HEADER \\(RESOURCE.TABLE\\.SET\\)");
    std::filesystem::remove("RESOURCE/TABLE.SET");
    plat::forget_path_cache();
    sets.init();
    EXPECT_EXIT(sets.open_set(1), ::testing::ExitedWithCode(254), "Error Loading data set \\.\\..STD");
}

// The sample data kit's sets open as the start-up does it.
using GameSetSampleTest = test_support::SampleDataTest;

TEST_F(GameSetSampleTest, KitSetsOpen) {
    GameSet sets;
    sets.init();
    EXPECT_GT(sets.find_set("STD"), 0);
    EXPECT_GT(sets.find_set("INTERFAC"), 0);
    sets.open_set(sets.find_set("STD"));
    EXPECT_TRUE(sets.is_set_open());
    sets.deinit();
}

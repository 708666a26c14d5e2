// The place and place-name tables: their records from the files, the finds
// by name (case and duplicates), and the kit's tables.
#include <gtest/gtest.h>

#include <string>

#include "core/memory/Err.h"
#include "interior/PNameRes.h"
#include "interior/PlaceRes.h"
#include "platform/system/Path.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "writers/DataWriters.h"

namespace {

using writers::DbfWriter;

class PlaceTablesTest : public ::testing::Test {
  protected:
    void TearDown() override {
        place_res.deinit();
        place_name_res.deinit();
        plat::forget_path_cache();
    }
    void put_places(const DbfWriter& w) {
        dir.write("RESOURCE/PLACE.DBF", w.bytes());
        plat::forget_path_cache();
        place_res.init();
    }
    void put_names(const DbfWriter& w) {
        dir.write("RESOURCE/PLACENAM.DBF", w.bytes());
        plat::forget_path_cache();
        place_name_res.init();
    }
    static DbfWriter place_columns() {
        DbfWriter w;
        w.field("NAME", 'C', 32).field("SIZEX", 'N', 2).field("SIZEY", 'N', 2);
        return w;
    }
    static DbfWriter name_columns() {
        DbfWriter w;
        w.field("KEY", 'C', 32).field("NAME", 'C', 64).field("ENTRYX", 'N', 4).field("ENTRYY", 'N', 4);
        w.field("FACING", 'C', 1);
        return w;
    }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
};

TEST_F(PlaceTablesTest, PlaceRecordsAndTheFindFromTheLastWithoutCase) {
    put_places(place_columns()
                   .row({"Hall", "3", "2"})
                   .row({"Shop", "1", "1"})
                   .row({"HALL", "5", "4"})
                   .row({"Hall Annex", "2", "-1"}));
    ASSERT_EQ(place_res.count(), 4);
    const PlaceRecord* r = place_res.get(4);
    EXPECT_EQ(r->number, 4);
    EXPECT_STREQ(r->name, "Hall Annex");
    EXPECT_EQ(r->size_x, 2);
    EXPECT_EQ(r->size_y, -1);

    const struct {
        const char* name;
        int16_t found;
    } cases[] = {
        {"Hall", 3},        // two records of that name without case: the later
        {"hall", 3},        //
        {"shop", 2},        // case ignored
        {"Hall Annex", 4},  // the whole name, blanks included
        {"Hal", 0},         // no prefixes
        {"Hall Annexe", 0}, {"", 0}, {nullptr, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(place_res.find_place(c.name), c.found) << (c.name ? c.name : "(null)");
}

TEST_F(PlaceTablesTest, PlaceNameRecordsAndTheExactFindOfTheFirst) {
    // \x82 is code page 850's e acute, shown as ISO 8859-1's \xE9.
    put_names(name_columns()
                  .row({"Intro", "The Beginning", "10", "12", "4"})
                  .row({"Caf\x82", "Caf\x82 Arena", "-3", "7", "9"})
                  .row({"Intro", "Second intro", "1", "1", "2"})
                  .row({"Ending", "The End", "", "", ""}));
    ASSERT_EQ(place_name_res.count(), 4);
    const PlaceNameRecord* intro = place_name_res.get(1);
    EXPECT_EQ(intro->number, 1);
    EXPECT_STREQ(intro->name, "Intro");
    EXPECT_STREQ(intro->display_name, "The Beginning");
    EXPECT_EQ(intro->entry_x, 10);
    EXPECT_EQ(intro->entry_y, 12);
    EXPECT_EQ(intro->entry_facing, 4);
    const PlaceNameRecord* cafe = place_name_res.get(2);
    EXPECT_STREQ(cafe->display_name, "Caf\xE9 Arena") << "the shown name through the character map";
    EXPECT_STREQ(cafe->name, "Caf\x82") << "the key stays as the file spells it";
    EXPECT_EQ(cafe->entry_x, -3);
    EXPECT_EQ(cafe->entry_facing, 0) << "a facing digit past 7 is north";
    const PlaceNameRecord* ending = place_name_res.get(4);
    EXPECT_EQ(ending->entry_x, 0);
    EXPECT_EQ(ending->entry_facing, 0) << "blank fields are 0";

    const struct {
        const char* name;
        int16_t found;
    } cases[] = {
        {"Intro", 1},  // the first of equal keys
        {"intro", 0},  // case counts
        {"Ending", 4}, {"Caf\x82", 2}, {"Ending ", 0}, {"", 0}, {nullptr, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(place_name_res.find_name(c.name), c.found) << (c.name ? c.name : "(null)");
}

TEST_F(PlaceTablesTest, EmptyTablesFindNothing) {
    put_places(place_columns());
    put_names(name_columns());
    EXPECT_EQ(place_res.count(), 0);
    EXPECT_EQ(place_res.find_place("Hall"), 0);
    EXPECT_EQ(place_name_res.count(), 0);
    EXPECT_EQ(place_name_res.find_name("Intro"), 0);
}

[[noreturn]] void throw_report(const char* text) {
    throw FatalReport{text};
}

TEST_F(PlaceTablesTest, AMissingTableIsAFatalErrorNamingTheFile) {
    err.set_exit_hook(throw_report);
    std::string said;
    try {
        place_name_res.init();
    } catch (const FatalReport& r) {
        said = r.text;
    }
    err.set_exit_hook(nullptr);
    EXPECT_NE(said.find("PLACENAM.DBF"), std::string::npos) << said;
    EXPECT_EQ(place_name_res.count(), 0);
}

class KitPlaceTablesTest : public test_support::SampleDataTest {
  protected:
    void TearDown() override {
        place_res.deinit();
        place_name_res.deinit();
        SampleDataTest::TearDown();
    }
};

// The story scenes and the contest hall that scripts and the kit's map name.
TEST_F(KitPlaceTablesTest, TheKitsPlacesHaveTheirNames) {
    if (IsSkipped()) return;
    place_res.init();
    place_name_res.init();
    for (const char* name : {"Intro", "Ending", "ContestHall"}) {
        const int16_t place = place_res.find_place(name);
        ASSERT_NE(place, 0) << name;
        EXPECT_GT(place_res.get(place)->size_x, 0) << name;
        EXPECT_GT(place_res.get(place)->size_y, 0) << name;
        EXPECT_NE(place_name_res.find_name(name), 0) << name;
    }
}

}  // namespace

// The place table's records smaller than a cell, its models from the
// decoration folder and their release five records a tick, an empty place
// file, and the room table's values.
#include <gtest/gtest.h>

#include <string>

#include "CountingLoader.h"
#include "core/data/GameSet.h"
#include "interior/InteriorTables.h"
#include "interior/rooms/RoomRes.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "writers/GameTables.h"
#include "writers/NameTables.h"

namespace {

class PlaceTables : public ::testing::Test {
  protected:
    void SetUp() override { item_res.set_loader(&loader); }
    void TearDown() override {
        place_res.deinit();
        item_res.set_loader(nullptr);
        sys.now = saved_now;
    }
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    interior_test::CountingLoader loader;
    uint32_t saved_now = sys.now;
};

TEST_F(PlaceTables, PlacesSmallerThanACellAreLeftOutWithOneWarningNamingTheFile) {
    dir.write("RESOURCE/PLACE.DBF", writers::place_table()
                                        .row({"HALL", "6", "4"})
                                        .row({"FLAT", "6", "0"})
                                        .row({"THIN", "0", "3"})
                                        .row({"BACK", "-2", "5"})
                                        .row({"ARENA", "8", "8"})
                                        .row({"BLANK", "", ""})
                                        .bytes());
    testing::internal::CaptureStderr();
    place_res.init();
    const std::string out = testing::internal::GetCapturedStderr();
    ASSERT_EQ(place_res.count(), 2);
    EXPECT_STREQ(place_res.get(1)->name, "HALL");
    EXPECT_STREQ(place_res.get(2)->name, "ARENA");
    EXPECT_EQ(place_res.get(2)->number, 2) << "numbered again";
    EXPECT_EQ(place_res.find_place("arena"), 2);
    EXPECT_EQ(place_res.find_place("FLAT"), 0);
    EXPECT_NE(out.find("RESOURCE\\PLACE.DBF: 4 places"), std::string::npos) << out;
    EXPECT_EQ(out.find("PLACE.DBF", out.find("PLACE.DBF") + 1), std::string::npos) << "one warning: " << out;
}

TEST_F(PlaceTables, AnEmptyPlaceFile) {
    dir.write("RESOURCE/PLACE.DBF", writers::place_table().bytes());
    testing::internal::CaptureStderr();
    place_res.init();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(place_res.is_loaded());
    EXPECT_EQ(place_res.count(), 0);
    EXPECT_EQ(place_res.find_place("HALL"), 0);
    place_res.process();
}

TEST_F(PlaceTables, ModelsByNameFromTheDecorationFolderReleasedFiveATick) {
    writers::DbfWriter places = writers::place_table();
    for (int n = 1; n <= 12; ++n) {
        const std::string name = "HALL" + std::to_string(n);
        places.row({name, "4", "4"});
        if (n != 12) dir.write("MODEL/EXTERIOR/DECOR/" + name + ".SMO", {0});
    }
    dir.write("RESOURCE/PLACE.DBF", places.bytes());
    place_res.init();
    sys.now = 0xFFFFFFFFu - 1000;
    for (int n = 1; n <= 11; ++n) ASSERT_NE(place_res.get_model(n), nullptr) << n;
    EXPECT_EQ(loader.loads.front(), "MODEL\\EXTERIOR\\DECOR\\HALL1.SMO");
    EXPECT_EQ(place_res.get_model(12), nullptr);
    EXPECT_EQ(place_res.get_model(12), nullptr);
    const test_support::Bytes log = dir.read("ItemErrs.txt");
    EXPECT_EQ(std::string(log.begin(), log.end()), "Cannot find Place : HALL12\r\n") << "logged once";

    // The actors stamp record 3 directly, every frame.
    const uint32_t start = sys.now;
    sys.now = start + PlaceRes::hold_time - 20;
    for (int tick = 0; tick < 3; ++tick) place_res.process();
    EXPECT_EQ(loader.freed, 0) << "not yet due";
    sys.now = start + PlaceRes::hold_time;
    place_res.get(3)->cache.touch(sys.now);
    // The cursor stands at 4 now: 4-8, then 9-11 and 1, then 2 (3 is in use).
    const int freed_after[] = {5, 9, 10, 10};
    for (int freed : freed_after) {
        place_res.process();
        EXPECT_EQ(loader.freed, freed);
    }
    EXPECT_TRUE(place_res.get(3)->cache.is_loaded());
    place_res.deinit();
    EXPECT_EQ(loader.freed, 11) << "deinit frees the rest";
}

TEST(RoomTable, ValuesAndShownNames) {
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    dir.write("RESOURCE/STD.SET",
              writers::make_data_set("STD", "standard",
                                     {{"ROOM", writers::room_table()
                                                   .row({"KITCHEN", "Kitchen", "5000", "10", "0", "5"})
                                                   .row({"CAFE", "Caf\x82", "300", "-1", "999", ""})
                                                   .bytes()}}));
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    room_res.init();
    ASSERT_EQ(room_res.count(), 2);
    const RoomInfo& kitchen = *room_res.get(1);
    EXPECT_EQ(kitchen.price, 5000);
    EXPECT_EQ(kitchen.value[0], 10);
    EXPECT_EQ(kitchen.value[1], 0);
    EXPECT_EQ(kitchen.value[2], 5);
    const RoomInfo& cafe = *room_res.get(2);
    EXPECT_STREQ(cafe.name, "Caf\xE9") << "shown through the high-character map";
    EXPECT_EQ(cafe.value[0], -1);
    EXPECT_EQ(cafe.value[1], 999);
    EXPECT_EQ(cafe.value[2], 0);
    EXPECT_EQ(RoomRes::placement_code("CAFE"), 2);
    EXPECT_EQ(RoomRes::placement_code("cafe"), 0) << "room codes compare exactly";
    room_res.deinit();
    game_set.deinit();
}

}  // namespace

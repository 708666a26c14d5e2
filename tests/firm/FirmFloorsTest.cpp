// A restaurant's storeys: one floor per storey in the building's own axes,
// the extra floor, furnishing from its template, where new units start,
// and what `deinit` takes down (once).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "city/BuildingFixture.h"
#include "core/data/GameSet.h"
#include "firm/FirmFileArray.h"
#include "firm/food/FoodMenuArray.h"
#include "game/calendar/MessageArray.h"
#include "interior/FloorArray.h"
#include "interior/FoodLiftArray.h"
#include "interior/Room.h"
#include "interior/RoomArray.h"
#include "interior/RoomRes.h"
#include "writers/DataWriters.h"
#include "writers/GameTables.h"

namespace {

using building_test::BuildingFixture;
using building_test::rest_3x2;
using building_test::tall_3x4;

constexpr int16_t kitchen = 1, dining = 2;

class FirmFloors : public BuildingFixture {
  protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        folder->write("RESOURCE/STD.SET",
                      writers::make_data_set("STD", "standard",
                                             {{"ROOM", writers::room_table()
                                                           .row({"KITCHEN", "Kitchen", "5000", "0", "0", "0"})
                                                           .row({"DINING", "Dining", "3000", "0", "0", "0"})
                                                           .bytes()}}));
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        room_res.init();
    }
    void TearDown() override {
        occupier_array.deinit();
        firm_file_array.clear();
        food_lift_array.delete_all();
        food_menu_array.delete_all();
        message_array.deinit();
        floor_array.delete_all();
        room_array.delete_all();
        room_res.deinit();
        game_set.deinit();
        BuildingFixture::TearDown();
    }
    // Writes FIRM/<name>.FRM and lists the folder again; the template's number.
    int16_t write_template(const std::string& name, const std::string& text) {
        folder->write_text("FIRM/" + name + ".FRM", text);
        firm_file_array.load();
        return int16_t(firm_file_array.find(name.c_str()));
    }
    Firm* firm(int16_t x, int16_t y, uint8_t facing, int16_t storeys, int16_t firm_template = 0,
               int16_t type = rest_3x2) {
        const int16_t id = occupier_array.add_firm(city_id, x, y, facing, type, storeys, storeys, 1, 1, 1, 0,
                                                   "Chez Test", 0, firm_template, 0);
        return occupier_array.get(id)->as_firm();
    }
    static int rooms_of_kind(const Floor& f, int16_t kind) {
        int n = 0;
        for (int i = 1; i <= f.get_room_count(); ++i) n += f.get_room(i)->kind == kind;
        return n;
    }
};

TEST_F(FirmFloors, OneFloorPerStoreyInTheBuildingsOwnAxesWhateverItFaces) {
    // The 3 x 2 building covers 3 x 2 city cells facing 0 or 4, 2 x 3
    // facing 2 or 6; its floors are 48 x 32 cells every time.
    const uint8_t facings[] = {0, 2, 4, 6};
    int16_t x = 0;
    for (const uint8_t facing : facings) {
        SCOPED_TRACE("facing " + std::to_string(facing));
        const Firm* f = firm(x, 0, facing, 2);
        x = int16_t(x + 4);
        EXPECT_EQ(f->get_site_size_x(), facing % 4 ? 2 : 3);
        ASSERT_EQ(f->get_floor_count(), 2);
        EXPECT_EQ(f->get_first_storey(), 1);
        for (int n = 1; n <= 2; ++n) {
            const Floor* floor = f->get_floor(n);
            ASSERT_NE(floor, nullptr);
            EXPECT_EQ(floor->id, f->get_floor_id(n));
            EXPECT_EQ(floor->storey, n) << "listed in storey order";
            EXPECT_EQ(floor->occupier_id, f->id);
            EXPECT_EQ(floor->get_width(), 48);
            EXPECT_EQ(floor->get_height(), 32);
            EXPECT_EQ(floor->get_firm(), f);
        }
        EXPECT_EQ(f->get_floor(0), nullptr);
        EXPECT_EQ(f->get_floor(3), nullptr);
    }
    // A deeper building turned east: 48 x 64 in its own axes.
    const Firm* tall = firm(0, 5, 2, 1, 0, tall_3x4);
    EXPECT_EQ(tall->get_floor(1)->get_width(), 48);
    EXPECT_EQ(tall->get_floor(1)->get_height(), 64);
}

TEST_F(FirmFloors, TheExtraFloorIsMadeOnFirstUseOffTheStoreyList) {
    Firm* f = firm(0, 0, 2, 2);
    Floor* extra = f->get_extra_floor();
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->storey, 0);
    EXPECT_EQ(extra->occupier_id, f->id);
    EXPECT_EQ(extra->get_width(), 48);
    EXPECT_EQ(extra->get_height(), 32);
    EXPECT_EQ(f->get_floor_count(), 2);
    EXPECT_EQ(f->get_extra_floor(), extra) << "made once";
    EXPECT_EQ(f->block().get<int16_t>(FirmBlock::extra_floor), extra->id);
    // Without storeys there is nothing to take the size from.
    EXPECT_EQ(firm(6, 6, 0, 0)->get_extra_floor(), nullptr);
}

TEST_F(FirmFloors, TheTemplatesRoomsGoOnTheirStoreysAndRefusedLinesAreCountedInOneWarning) {
    const int16_t n = write_template("TWO",
                                     "FRM 1\nSIZE 3 2 2\n"
                                     "ROOM 1 KITCHEN 0 20 15 31\n"
                                     "ROOM 1 DINING 0 0 47 19\n"
                                     "ROOM 2 DINING 0 0 47 31\n"
                                     "ROOM 1 KITCHEN 40 20 60 31\n"  // off the grid: refused
                                     "ROOM 1 DINING 0 0 1 1\n"       // under 3 x 3: refused
                                     "ROOM 3 DINING 0 0 9 9\n"       // no storey 3
                                     "ROOM 1 CELLAR 0 0 9 9\n");     // unknown code
    ASSERT_NE(n, 0);
    const float cash = group_array.get(1)->get_cash();
    testing::internal::CaptureStderr();
    const Firm* f = firm(0, 0, 0, 2, n);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(f->get_firm_template(), n);
    EXPECT_EQ(f->get_room_count(), 3);
    EXPECT_EQ(rooms_of_kind(*f->get_floor(1), kitchen), 1);
    EXPECT_EQ(rooms_of_kind(*f->get_floor(1), dining), 1);
    EXPECT_EQ(rooms_of_kind(*f->get_floor(2), dining), 1);
    EXPECT_EQ(group_array.get(1)->get_cash(), cash) << "no charge";
    EXPECT_NE(said.find("FIRM\\TWO.FRM"), std::string::npos) << said;
    EXPECT_NE(said.find(": 4 lines were left out"), std::string::npos) << said;
    EXPECT_EQ(said.find("left out", said.find("left out") + 1), std::string::npos) << "one warning: " << said;
}

TEST_F(FirmFloors, AMissingTemplateLeavesTheStoreysEmpty) {
    const int16_t n = write_template("GONE", "FRM 1\nSIZE 3 2 1\nROOM 1 KITCHEN 0 20 15 31\n");
    std::filesystem::remove(folder->path("FIRM/GONE.FRM"));
    testing::internal::CaptureStderr();
    const Firm* f = firm(0, 0, 0, 1, n);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot be read"), std::string::npos) << said;
    ASSERT_EQ(f->get_floor_count(), 1);
    EXPECT_EQ(f->get_room_count(), 0);
}

// Where a unit starts, by template and unit type; x and y come in as -1,
// floor and room as 0.
TEST_F(FirmFloors, WhereANewUnitStarts) {
    const std::string kitchen_at_back = "ROOM 1 KITCHEN 0 20 15 31\nROOM 1 DINING 0 0 47 19\n";
    const struct {
        const char* what;
        std::string lines;
        int unit_type;
        int storey;                          // 0: none found
        bool in_kitchen;                     // the spot must lie in a kitchen's inner cells
        int16_t start_x = -1, start_y = -1;  // the template's spot, when it gives one
    } cases[] = {
        {"the template's spot", kitchen_at_back + "START 2 1 3 28\n", 2, 1, true, 3, 28},
        {"another type's spot is none of its", kitchen_at_back + "START 9 1 5 28\n", 2, 1, true},
        {"a spot off the grid", kitchen_at_back + "START 2 1 3 40\n", 2, 1, true},
        {"a chef in the kitchen", kitchen_at_back, 2, 1, true},
        {"a kitchen porter in the kitchen", kitchen_at_back, 9, 1, true},
        {"a waiter anywhere on the first storey", kitchen_at_back, 7, 1, false},
        {"the first kitchen from the first storey up", "ROOM 2 KITCHEN 0 0 15 15\n", 2, 2, true},
        {"no kitchen: the first storey", "ROOM 1 DINING 0 0 47 31\n", 2, 1, false},
        {"a kitchen without a free 2 x 2 block: the first storey", "ROOM 1 KITCHEN 0 0 2 2\n", 9, 1, false},
    };
    int16_t x = 0, y = 0;
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "T" + std::to_string(++number);
        const int16_t n = write_template(name, "FRM 1\nSIZE 3 2 2\n" + c.lines);
        const Firm* f = firm(x, y, 0, 2, n);
        x = int16_t(x + 4);
        if (x > 12) x = 0, y = int16_t(y + 3);
        int16_t cx = -1, cy = -1, floor_id = 0, room = 0;
        ASSERT_TRUE(f->find_unit_location(c.unit_type, cx, cy, floor_id, room));
        const Floor* floor = floor_array.get(floor_id);
        ASSERT_NE(floor, nullptr);
        EXPECT_EQ(floor, f->get_floor(c.storey));
        EXPECT_EQ(room, floor->find_room_at(cx, cy)) << cx << "," << cy;
        if (c.start_x >= 0) {
            EXPECT_EQ(cx, c.start_x);
            EXPECT_EQ(cy, c.start_y);
            continue;
        }
        // A free 2 x 2 block, in the kitchen's inner cells when one is meant.
        EXPECT_TRUE(floor->is_area_free(cx, cy, cx + 1, cy + 1, 1)) << cx << "," << cy;
        const Room* r = room_array.get(room);
        if (c.in_kitchen) {
            EXPECT_TRUE(r && r->kind == kitchen && r->holds_block(cx, cy)) << cx << "," << cy;
        }
    }
}

TEST_F(FirmFloors, WithoutAFloorNoUnitStartsAndTheOutputsStayAsTheyCame) {
    const Firm* f = firm(0, 0, 0, 0);
    ASSERT_EQ(f->get_floor_count(), 0);
    int16_t x = -1, y = -1, floor_id = 0, room = 0;
    EXPECT_FALSE(f->find_unit_location(2, x, y, floor_id, room));
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    EXPECT_EQ(floor_id, 0);
    EXPECT_EQ(room, 0);
}

TEST_F(FirmFloors, DeinitTakesDownWhatTheRestaurantOwnsAndASecondRunNothing) {
    const int16_t n =
        write_template("K", "FRM 1\nSIZE 3 2 2\nROOM 1 KITCHEN 0 20 15 31\nROOM 2 DINING 0 0 9 9\n");
    Firm* f = firm(0, 0, 0, 2, n);
    const int16_t floor1 = f->get_floor_id(1), floor2 = f->get_floor_id(2);
    const int16_t extra = f->get_extra_floor()->id;
    const int16_t room = f->get_room_id(1), menu = f->get_food_menu_id();
    ASSERT_NE(menu, 0);
    const int message = f->add_message(1, "hello");
    const int16_t lift = food_lift_array.create_lift(f->id);
    f->add_food_lift_id(lift);

    f->deinit();
    EXPECT_EQ(f->get_floor_count(), 0);
    for (const int16_t id : {floor1, floor2, extra}) EXPECT_TRUE(floor_array.is_deleted(id)) << id;
    EXPECT_EQ(f->block().get<int16_t>(FirmBlock::extra_floor), 0);
    EXPECT_EQ(room_array.get(room), nullptr);
    EXPECT_EQ(f->get_room_count(), 0);
    EXPECT_EQ(food_menu_array.get(menu), nullptr);
    EXPECT_EQ(f->get_food_menu_id(), 0);
    EXPECT_EQ(message_array.get(message), nullptr);
    EXPECT_EQ(f->get_message_count(), 0);
    EXPECT_TRUE(food_lift_array.is_deleted(lift));
    EXPECT_EQ(f->get_food_lift_id(), 0);

    // A second restaurant takes the freed numbers; a second run leaves them.
    const Firm* other = firm(6, 6, 0, 2, n);
    Floor* taken = floor_array.get(floor1);
    ASSERT_NE(taken, nullptr);
    ASSERT_EQ(taken->occupier_id, other->id);
    const int16_t other_lift = food_lift_array.create_lift(other->id);
    f->deinit();
    EXPECT_EQ(floor_array.get(floor1), taken);
    EXPECT_EQ(other->get_floor_count(), 2);
    EXPECT_EQ(other->get_room_count(), 2);
    EXPECT_NE(food_menu_array.get(other->get_food_menu_id()), nullptr);
    EXPECT_FALSE(food_lift_array.is_deleted(other_lift));
}

}  // namespace

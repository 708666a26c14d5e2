// A restaurant's storeys: one floor per storey in the building's own axes,
// the extra floor, furnishing from its template, where new units start,
// and what `deinit` takes down (once).
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "city/BuildingFixture.h"
#include "firm/FirmFileArray.h"
#include "firm/food/FoodMenuArray.h"
#include "game/calendar/MessageArray.h"
#include "interior/FloorArray.h"
#include "interior/ItemFixture.h"
#include "interior/goods/FoodLiftArray.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "writers/DataWriters.h"
#include "writers/GameTables.h"

namespace {

using building_test::BuildingFixture;
using building_test::rest_3x2;
using building_test::tall_3x4;

constexpr int16_t kitchen = 1, dining = 2;

// ITEM records: the five entrance doors, then seats and tables (class 2),
// a stove, a radio and a food lift; the decoration, comfort and music
// ratings, price and upkeep percent where they matter.
enum : int16_t { steak_door = 1, french_door, music_door, seafood_door, italian_door };
enum : int16_t { table = 6, chair, booth_left, booth_right, stove, radio, lift_ground, lift_upper };

writers::ItemRow item(const char* code, int item_class, int item_type, int sx, int sy,
                      std::array<const char*, 3> ratings = {"0", "0", "0"}, const char* price = "0",
                      const char* upkeep = "0") {
    writers::ItemRow r = item_test::item_row(item_class, item_type, sx, sy);
    r.code = r.name = code;
    for (int k = 0; k < 3; ++k) r.rating[k] = ratings[size_t(k)];
    r.price = price;
    r.upkeep = upkeep;
    return r;
}

class FirmFloors : public BuildingFixture {
  protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        item_test::open_item_tables(
            *folder,
            {item("sh_autodoor", 10, 10, 2, 1), item("L_door", 10, 10, 2, 1), item("MU_door", 10, 10, 2, 1),
             item("sf_autodoor", 10, 10, 4, 1), item("IT_door", 10, 10, 2, 1),
             item("TABLE", 2, 3, 2, 2, {"60", "0", "0"}, "100", "10"),
             item("CHAIR", 2, 7, 1, 1, {"0", "80", "0"}, "20", "5"),
             item("BOOTH_L", 2, 4, 2, 1, {"20", "40", "0"}), item("BOOTH_R", 2, 5, 2, 1, {"0", "250", "0"}),
             item("STOVE", 3, 15, 2, 2, {"0", "0", "0"}, "300", "2"),
             item("RADIO", 6, 56, 1, 1, {"-30", "0", "70"}), item("LIFT01", 8, 60, 2, 2),
             item("LIFT02", 8, 61, 2, 2)},
            writers::room_table()
                .row({"KITCHEN", "Kitchen", "5000", "0", "0", "0"})
                .row({"DINING", "Dining", "3000", "0", "0", "0"})
                .bytes());
    }
    void TearDown() override {
        occupier_array.deinit();
        firm_file_array.clear();
        food_lift_array.delete_all();
        food_menu_array.delete_all();
        message_array.deinit();
        floor_array.delete_all();
        room_array.delete_all();
        item_test::close_item_tables();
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

TEST_F(FirmFloors, TheTemplateIsLaidOutStoreyByStoreyAndRefusedLinesAreCountedInOneWarning) {
    const int16_t n = write_template("TWO",
                                     "FRM 1\nSIZE 3 2 2\n"
                                     "ROOM 1 KITCHEN 0 20 15 31\n"
                                     "ROOM 1 DINING 0 0 47 19\n"
                                     "ROOM 2 DINING 0 0 47 31\n"
                                     "ITEM 1 IT_door 0 23 0\n"
                                     "ITEM 1 STOVE 0 2 28\n"
                                     "ITEM 2 TABLE 0 4 4\n"
                                     "ROOM 1 KITCHEN 40 20 60 31\n"  // off the grid: refused
                                     "ROOM 1 DINING 0 0 1 1\n"       // under 3 x 3: refused
                                     "ITEM 1 TABLE 0 47 31\n"        // reaches off the grid: refused
                                     "ROOM 3 DINING 0 0 9 9\n"       // no storey 3
                                     "ITEM 3 TABLE 0 4 4\n"          // no storey 3
                                     "ROOM 1 CELLAR 0 0 9 9\n"       // unknown code
                                     "ITEM 1 SOFA 0 4 4\n");         // unknown code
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
    EXPECT_EQ(f->get_floor(1)->get_item_count(), 2);
    EXPECT_EQ(f->get_floor(2)->get_item_count(), 1);
    const Item* stove_item = item_array.get(f->get_floor(1)->find_item_at(2, 28));
    ASSERT_NE(stove_item, nullptr);
    EXPECT_EQ(stove_item->room_id, f->get_floor(1)->find_room_at(2, 28)) << "in the kitchen laid out first";
    const Item* door = item_array.get(f->get_door());
    ASSERT_NE(door, nullptr) << "the template's door is the entrance";
    EXPECT_EQ(door->item_number, italian_door);
    EXPECT_EQ(f->count_items(10, 0), 1) << "and no other";
    EXPECT_EQ(group_array.get(1)->get_cash(), cash) << "no charge";
    EXPECT_NE(said.find("FIRM\\TWO.FRM"), std::string::npos) << said;
    EXPECT_NE(said.find(": 7 lines were left out"), std::string::npos) << said;
    EXPECT_EQ(said.find("left out", said.find("left out") + 1), std::string::npos) << "one warning: " << said;
}

TEST_F(FirmFloors, AMissingTemplateLeavesOnlyTheDoor) {
    const int16_t n = write_template("GONE", "FRM 1\nSIZE 3 2 1\nROOM 1 KITCHEN 0 20 15 31\n");
    std::filesystem::remove(folder->path("FIRM/GONE.FRM"));
    testing::internal::CaptureStderr();
    const Firm* f = firm(0, 0, 0, 1, n);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot be read"), std::string::npos) << said;
    ASSERT_EQ(f->get_floor_count(), 1);
    EXPECT_EQ(f->get_room_count(), 0);
    EXPECT_EQ(f->count_items(0, 0), 1);
    EXPECT_NE(f->get_door(), 0);
}

// Without a door from a template: the door of its kind on storey 1, row 0
// of the floor's own axes, centred, facing 0, whichever way the building
// faces (here east: the storeys 48 x 32 on a site of 2 x 3 city cells).
TEST_F(FirmFloors, TheEntranceDoorOfItsKindStandsCentredOnRowZero) {
    const int16_t blank = write_template("BLANK", "FRM 1\nSIZE 3 2 1\nROOM 1 DINING 0 0 47 31\n");
    const struct {
        uint8_t kind;
        int16_t firm_template;
        int16_t door;
        int16_t x;
    } cases[] = {
        {0, 0, steak_door, 23},   {1, 0, french_door, 23},    {2, 0, music_door, 23},
        {3, 0, seafood_door, 22}, {4, 0, italian_door, 23},   {5, 0, french_door, 23},
        {6, 0, french_door, 23},  {2, blank, music_door, 23},
    };
    int16_t x = 0, y = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " template " + std::to_string(c.firm_template));
        const int16_t id = occupier_array.add_firm(city_id, x, y, 2, rest_3x2, 1, 1, 1, 1, 1, c.kind, "Door",
                                                   0, c.firm_template, 0);
        x = int16_t(x + 3);
        if (x > 13) x = 0, y = int16_t(y + 4);
        const Firm* f = occupier_array.get(id)->as_firm();
        const Floor* ground = f->get_floor(1);
        ASSERT_NE(ground, nullptr);
        EXPECT_EQ(ground->get_width(), 48);
        EXPECT_EQ(ground->get_height(), 32);
        const Item* door = item_array.get(f->get_door());
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(door->item_number, c.door);
        EXPECT_EQ(door->floor_id, ground->id);
        EXPECT_EQ(door->facing, 0);
        EXPECT_EQ(door->y1, 0);
        EXPECT_EQ(door->x1, c.x);
        EXPECT_EQ(door->x1 + door->x2, 47) << "centred";
        EXPECT_EQ(f->count_items(0, 0), 1);
    }
}

// A furnished restaurant: a door, a table with two chairs, a booth, a stove
// and the food lift on storey 1, a radio on storey 2 (and the lift's upper
// item, which comes with the lift).
class FurnishedFirm : public FirmFloors {
  protected:
    void SetUp() override {
        FirmFloors::SetUp();
        const int16_t n = write_template("FULL",
                                         "FRM 1\nSIZE 3 2 2\n"
                                         "ROOM 1 KITCHEN 0 20 15 31\nROOM 1 DINING 0 0 47 19\n"
                                         "ITEM 1 L_door 0 23 0\nITEM 1 TABLE 0 4 4\n"
                                         "ITEM 1 CHAIR 2 3 4\nITEM 1 CHAIR 6 6 4\n"
                                         "ITEM 1 BOOTH_L 4 10 3\nITEM 1 BOOTH_R 0 10 6\n"
                                         "ITEM 1 STOVE 0 2 28\nITEM 1 LIFT01 0 12 22\n"
                                         "ITEM 2 RADIO 0 5 5\n");
        shop = firm(0, 0, 0, 2, n);
    }
    Firm* shop = nullptr;
};

TEST_F(FurnishedFirm, ItemsCountByClassAndTypeOverBothStoreys) {
    ASSERT_EQ(shop->get_floor(1)->get_item_count(), 8);
    ASSERT_EQ(shop->get_floor(2)->get_item_count(), 2);
    const struct {
        int item_class, item_type, count;
    } cases[] = {
        {0, 0, 10}, {2, 0, 5}, {2, 7, 2},  {2, 4, 1},  {2, 3, 1},  {0, 7, 2},
        {10, 0, 1}, {8, 0, 2}, {8, 61, 1}, {6, 56, 1}, {2, 15, 0}, {99, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shop->count_items(c.item_class, c.item_type), c.count)
            << c.item_class << "/" << c.item_type;
    EXPECT_NE(shop->get_food_lift_id(), 0);
}

TEST_F(FurnishedFirm, SeatsRatingsAndUpkeepComeFromTheItems) {
    shop->process_new_day(1);
    EXPECT_EQ(shop->get_seat_count(), 4) << "two chairs and the booth's two sides";
    shop->update_environment_rating();
    // Means over the items with a rating: decoration (60 + 20 - 30) / 3,
    // comfort (80 + 80 + 40 + 250) / 4 kept at 100, music 70 alone.
    EXPECT_EQ(shop->get_decoration_rating(), 16);
    EXPECT_EQ(shop->get_comfort_rating(), 100);
    EXPECT_EQ(shop->get_music_rating(), 70);
    // Table 10 % of 100, chairs 5 % of 20 each, stove 2 % of 300.
    EXPECT_FLOAT_EQ(shop->get_upkeep_cost(), 10 + 2 * 1 + 6);
    // An empty restaurant has none of them.
    Firm* empty = firm(8, 8, 0, 1, write_template("EMPTY", "FRM 1\nSIZE 3 2 1\nITEM 1 L_door 0 23 0\n"));
    empty->process_new_day(1);
    empty->update_environment_rating();
    EXPECT_EQ(empty->get_seat_count(), 0);
    EXPECT_EQ(empty->get_decoration_rating(), 0);
    EXPECT_EQ(empty->get_comfort_rating(), 0);
    EXPECT_EQ(empty->get_music_rating(), 0);
    EXPECT_EQ(empty->get_upkeep_cost(), 0);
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

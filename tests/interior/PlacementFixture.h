// A restaurant of two storeys (48 x 32 cells each) on the building fixture's
// city, with item tables whose class and type numbers are the ones the
// placement rules go by, a four-chair table set, the kit's T_INTER texts,
// a write-off share of 0.25 and a hook recording hints and refreshes.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "InteriorFixture.h"
#include "city/BuildingFixture.h"
#include "core/text/TxtRes.h"
#include "firm/money/Franchise.h"
#include "firm/money/FranchiseArray.h"
#include "game/world/ItemSetRes.h"
#include "interior/InteriorTables.h"
#include "interior/goods/FoodLiftArray.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemKinds.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "unit/UnitArray.h"
#include "writers/NameTables.h"
#include "writers/TxrWriter.h"

namespace placement_test {

// ITEM records of the fixture.
enum : int16_t {
    table = 1,      // 2 x 2, top 30, 100
    chair,          // seat, 20
    lamp,           // 'O', 5
    counter,        // 3 x 1, price includes the 'O' items on it, top 40, 200
    picture,        // 'W', 50
    ceiling_light,  // 'C', class 9, 30
    room_door,      // class 5, type 54, 80
    entrance,       // class 10, 2 x 1, 150
    lift_ground,    // class 8, type 60, 2 x 2, 500
    lift_upper,     // class 8, type 61, 2 x 2, 500
    staircase,      // class 14, 8 x 9, 1000
    sink,           // 2 x 1, use spots on sides 1 (front) and 3 (back), 60
    stove,          // kitchens only, 2 x 2, 300
    bench,          // on the ground only, 2 x 1, 40
    record_count = bench
};
// Types with their own rules.
enum : int {
    type_booth = 4,
    type_table = 3,
    type_chair = 7,
    type_on_top = 30,
    type_with_tops = 31,
    type_wall = 32,
    type_spots = 40,
    type_kitchen = 41,
    type_ground = 42,
    type_stairs = 50,
    type_room_door = 54,
    type_entrance = 10,
    type_lift_ground = 60,
    type_lift_upper = 61,
    type_ceiling = 64
};
constexpr int16_t table_set = 1, corner_set = 2;
constexpr float write_off = 0.25f;

inline writers::ItemRow row(const std::string& code, int item_class, int item_type, int sx, int sy,
                            const std::string& price, const std::string& top = "0") {
    writers::ItemRow r;
    r.code = code;
    r.name = code;
    r.item_class = "C" + std::to_string(item_class);
    r.type = "T" + std::to_string(item_type);
    r.size_x = std::to_string(sx);
    r.size_y = std::to_string(sy);
    r.price = price;
    r.top_height = top;
    return r;
}

class PlacementFixture : public building_test::BuildingFixture {
  protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        set_parameters(std::string(building_test::price_parameters) + "{ITEM$$$$}\r\n[writeOff]0.25\r\n");
        Floor::load_constants();
        write_tables();
        firm = add_firm(0, 0, 0, building_test::rest_3x2, 2, 1, 0);
        ground = firm->get_floor(1);
        upper = firm->get_floor(2);
        interior_hooks::install(&hooks);
    }
    void TearDown() override {
        interior_hooks::install(nullptr);
        Floor::clear_write_off_override();
        floor_array.delete_all();
        room_array.delete_all();
        placed_room_array.delete_all();
        food_lift_array.delete_all();
        item_array.delete_all();
        unit_array.clear();
        franchise_array.delete_all();
        item_set_res.deinit();
        item_res.deinit();
        room_res.deinit();
        txt_inter.deinit();
        game_set.deinit();
        Floor::free_constants();
        BuildingFixture::TearDown();
    }

    void write_tables() {
        using writers::item_type_row;
        writers::DbfWriter classes = writers::item_class_table();
        for (int c = 1; c <= 19; ++c) classes.row({"C" + std::to_string(c), "Class"});
        std::map<int, writers::Values> special = {
            {type_on_top, item_type_row("C1", "T30", "", 'O', "NNNNNNN", {"ANY"})},
            {type_with_tops, item_type_row("C3", "T31", "", 'G', "NNYNNNN", {"ANY"})},
            {type_wall, item_type_row("C3", "T32", "", 'W', "NNNNNNN", {"ANY"})},
            {type_spots, item_type_row("C3", "T40", "", 'G', "YNNNNNN", {"ANY"})},
            {type_kitchen, item_type_row("C3", "T41", "", 'G', "NNNNNNN", {"KITCHEN"})},
            {type_ground, item_type_row("C3", "T42", "", 'G', "NNNNNNN", {"GROUND"})},
            {type_room_door, item_type_row("C5", "T54", "", 'W', "NNNNNNN", {"ANY"})},
            {type_ceiling, item_type_row("C9", "T64", "", 'C', "NNNNNNN", {"ANY"})},
        };
        for (const auto& [number, type] : extra_types) special[number] = type;
        writers::DbfWriter types = writers::item_type_table();
        for (int t = 1; t <= 122; ++t) {
            const auto it = special.find(t);
            types.row(it != special.end()
                          ? it->second
                          : item_type_row("C1", "T" + std::to_string(t), "", 'G', "NNNNNNN", {"ANY"}));
        }
        std::vector<writers::ItemRow> rows = {
            row("TABLE", 2, type_table, 2, 2, "100", "30"),
            row("CHAIR", 2, type_chair, 1, 1, "20"),
            row("LAMP", 3, type_on_top, 1, 1, "5"),
            row("COUNTER", 3, type_with_tops, 3, 1, "200", "40"),
            row("PICTURE", 3, type_wall, 1, 1, "50"),
            row("CEILLIGHT", 9, type_ceiling, 1, 1, "30"),
            row("ROOMDOOR", 5, type_room_door, 1, 1, "80"),
            row("ENTRANCE", 10, type_entrance, 2, 1, "150"),
            row("LIFT1", 8, type_lift_ground, 2, 2, "500"),
            row("LIFT2", 8, type_lift_upper, 2, 2, "500"),
            row("STAIRS", 14, type_stairs, 8, 9, "1000"),
            row("SINK", 3, type_spots, 2, 1, "60"),
            row("STOVE", 3, type_kitchen, 2, 2, "300"),
            row("BENCH", 3, type_ground, 2, 1, "40"),
        };
        rows.insert(rows.end(), extra_items.begin(), extra_items.end());
        // The sink's spots: in front (north at facing 0) and behind.
        rows[sink - 1].points = "3";
        rows[sink - 1].spots[0][0] = "0", rows[sink - 1].spots[0][1] = "-2";
        rows[sink - 1].spots[2][0] = "0", rows[sink - 1].spots[2][1] = "1";
        writers::DbfWriter items = writers::item_table();
        for (const auto& r : rows) items.row(writers::item_row(r));

        // A 4 x 4 table for four: the table in the middle, a chair on each side.
        const writers::SetRow four =
            writers::table_with_four_chairs("TABLE4", "Table for four", "TABLE", "CHAIR");
        // A 3 x 2 corner: a counter along the back, a chair in front of its
        // left end and a lamp on its right end.
        writers::SetRow corner{"TABLES", "DINING", "CORNER", "Corner", "ANY", "3", "2", {}, ""};
        corner.items = {
            {"COUNTER", "0", "0", "0", "N"}, {"CHAIR", "0", "1", "0", "N"}, {"LAMP", "2", "0", "0", "N"}};

        writers::DbfWriter sets =
            writers::set_table().row(writers::set_row(four)).row(writers::set_row(corner));
        for (const writers::SetRow& s : extra_sets) sets.row(writers::set_row(s));
        folder->write(
            "RESOURCE/STD.SET",
            writers::make_data_set(
                "STD", "standard",
                {{"ROOM", writers::room_table()
                              .row({"KITCHEN", "Kitchen", "5000", "0", "0", "0"})
                              .row({"CAFE", "Cafe", "300", "0", "0", "0"})
                              .bytes()},
                 {"ITEMCLAS", classes.bytes()},
                 {"ITEMTYPE", types.bytes()},
                 {"ITEM", items.bytes()},
                 {"SETCLASS", writers::set_class_table().row({"TABLES", "Tables"}).bytes()},
                 {"SETTYPE", writers::set_type_table()
                                 .row(writers::set_type_row("TABLES", "DINING", "Dining", 'O', {"ANY"}))
                                 .bytes()},
                 {"SET", sets.bytes()}}));
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        room_res.init();
        item_res.init();
        item_set_res.init();
        const TxtListTable& inter = txt_list[4];
        folder->write_text("RESOURCE/T_INTER.TXR", make_txr_text("INTER", inter.lines, inter.count));
        txt_inter.load("RESOURCE\\T_INTER.TXR");
    }

    // The hint the refusal showed: its T_INTER text, rating -1.
    static std::string hint_of(const char* category, int number) {
        return std::string(txt_inter.find_raw(category, number)) + " -1";
    }
    // The item's kind; the item must exist.
    static Item& item(int32_t id) {
        Item* i = item_array.get(id);
        EXPECT_NE(i, nullptr) << id;
        return *i;
    }

    Firm* firm = nullptr;
    Floor* ground = nullptr;
    Floor* upper = nullptr;
    interior_test::RecordingHooks hooks;
    // Records, types and sets a derived fixture adds (set in its
    // constructor): items after the fixture's own, types in place of the
    // plain ones.
    std::vector<writers::ItemRow> extra_items;
    std::map<int, writers::Values> extra_types;
    // SET records after the fixture's two.
    std::vector<writers::SetRow> extra_sets;
};

}  // namespace placement_test

// A restaurant of one storey (48 x 32 cells) for walking people: open floor
// around a kitchen (2..20 x 12..22) whose room door of type 54 at (10, 12)
// has its use points at (10, 10) outside and (10, 13) inside, an archway of type 53 in the kitchen's
// bottom wall at (4, 22) and a chair at (15, 16) in the kitchen whose use
// point is the block above it. ITEM record 4 is a booth's left side (class
// 2, type 4) with its use point above it, record 5 a staircase (class 14,
// 8 x 9 cells) with use points 1 and 3 above it, not placed either.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "city/BuildingFixture.h"
#include "core/data/GameSet.h"
#include "firm/FirmBlock.h"
#include "game/tables/UnitConstants.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/ItemFixture.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "writers/NameTables.h"

namespace walk_test {

// ITEM records and the rooms' kinds.
enum : int16_t { room_door = 1, archway, chair, booth, staircase };
constexpr int16_t kitchen = 1, cafe = 2;

// A unit that records its task's notifications.
class Notified : public Unit {
  public:
    void notify_task(int16_t result) override { results.push_back(result); }
    std::vector<int16_t> results;
};

class WalkFixture : public building_test::BuildingFixture {
  protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        write_tables();
        sys.frame_ms = 20;
        sys.speed = 1;
        sys.now = 10000;
        sys.frame_rate = 50;
        walk_run_mult = 400;  // 8 units a 20 ms frame
        walk_mult = 600;
        firm = add_firm(0, 0, 0, building_test::rest_3x2, storeys, 1, 0);
        ground = firm->get_floor(1);
        kitchen_id = ground->add_room(kitchen, 2, 12, 20, 22, 0);
        door_id = ground->add_item(room_door, 0, 10, 12, 0, 0);
        arch_id = ground->add_item(archway, 0, 4, 22, 0, 0);
        ground->set_cell_kind(4, 22, 5, 22, cell::DOOR_FRAME);
        chair_id = ground->add_item(chair, 0, 15, 16, 0, 0);
    }
    void TearDown() override {
        unit_array.clear();
        floor_array.delete_all();
        room_array.delete_all();
        item_array.delete_all();
        item_res.deinit();
        room_res.deinit();
        game_set.deinit();
        BuildingFixture::TearDown();
    }

    void write_tables() {
        writers::DbfWriter classes = writers::item_class_table();
        for (int c = 1; c <= 19; ++c) classes.row({"C" + std::to_string(c), "Class"});
        writers::DbfWriter types = writers::item_type_table();
        for (int t = 1; t <= 122; ++t) {
            const bool door = t == 53 || t == 54;
            const bool carried =
                std::find(carried_types.begin(), carried_types.end(), t) != carried_types.end();
            types.row(writers::item_type_row(door ? "C5" : "C2", "T" + std::to_string(t), "",
                                             door ? 'W' : 'G', carried ? "YYNNNNN" : "YNNNNNN", {"ANY"}));
        }
        using item_test::item_row;
        writers::ItemRow d = item_row(5, 54, 2, 1);
        d.points = "2";
        d.spots[0][0] = "0", d.spots[0][1] = "-2";
        d.spots[1][0] = "0", d.spots[1][1] = "1";
        writers::ItemRow c = item_row(2, 7);
        c.points = "1";
        c.spots[0][0] = "0", c.spots[0][1] = "-2";
        writers::ItemRow b = item_row(2, 4);
        b.points = "1";
        b.spots[0][0] = "0", b.spots[0][1] = "-2";
        writers::ItemRow st = item_row(14, 60, 8, 9);
        st.points = "3";
        st.spots[0][0] = "4", st.spots[0][1] = "-2";
        st.spots[1][0] = "0", st.spots[1][1] = "-2";
        st.spots[2][0] = "0", st.spots[2][1] = "-2";
        writers::DbfWriter items = writers::item_table();
        for (const auto& r : {d, item_row(5, 53, 2, 1), c, b, st}) items.row(writers::item_row(r));
        for (const auto& r : extra_items) items.row(writers::item_row(r));
        std::vector<writers::ArchiveEntry> tables = {
            {"ROOM", writers::room_table()
                         .row({"KITCHEN", "Kitchen", "5000", "0", "0", "0"})
                         .row({"CAFE", "Cafe", "300", "0", "0", "0"})
                         .bytes()},
            {"ITEMCLAS", classes.bytes()},
            {"ITEMTYPE", types.bytes()},
            {"ITEM", items.bytes()}};
        tables.insert(tables.end(), extra_tables.begin(), extra_tables.end());
        folder->write("RESOURCE/STD.SET", writers::make_data_set("STD", "standard", tables));
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        room_res.init();
        item_res.init();
    }

    // Set before SetUp: the restaurant's storeys, ITEM records from 6 on
    // and more tables of the set.
    int16_t storeys = 1;
    std::vector<writers::ItemRow> extra_items;
    std::vector<writers::ArchiveEntry> extra_tables;
    // Item types a person can hold.
    std::vector<int> carried_types;

    // A customer is kept off its own tasks, so that the test's orders alone
    // move it.
    Unit* person(int x, int y, int16_t type = Unit::type_customer) {
        Unit* u = unit_array.get(ground->add_unit(type, int16_t(x), int16_t(y), {}, 0, 0));
        if (u && type == Unit::type_customer) u->task.task_id = no_own_task;
        return u;
    }
    static constexpr int32_t no_own_task = -1;
    // Processed in the background, per_pass of `staff` people a frame.
    void background(int16_t staff, int16_t per_pass) {
        firm->block().set<int8_t>(FirmBlock::process_mode, 2);
        firm->block().set<int16_t>(FirmBlock::units_per_pass, per_pass);
        // The people on the floor count among the restaurant's list.
        for (int16_t i = 1; firm->get_staff_count() < staff; ++i) firm->add_staff_id(int16_t(1000 + i));
    }
    // Frames until the unit has no order left, nor one waiting (at most n).
    static int run_until_done(Unit& u, int n) {
        for (int i = 1; i <= n; ++i) {
            u.process_frame();
            sys.now += sys.frame_ms;
            if (!u.destination.holds_order() && !u.has_pending_destination()) return i;
        }
        return -1;
    }

    Firm* firm = nullptr;
    Floor* ground = nullptr;
    int16_t kitchen_id = 0;
    int32_t door_id = 0, arch_id = 0, chair_id = 0;
};

}  // namespace walk_test

// The interior sections: items by ITEM record, floors and places, rooms,
// placed sets, food lifts and bought upgrades; their bytes, load repairs and
// refusals, and a whole interior written, read and written again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/data/GamePlayRes.h"
#include "core/memory/File.h"
#include "firm/FirmUpgradeArray.h"
#include "game/world/TextureRes.h"
#include "interior/FloorArray.h"
#include "interior/ItemFixture.h"
#include "interior/Place.h"
#include "interior/goods/FoodLiftArray.h"
#include "interior/items/ItemKinds.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "interior/rooms/RoomArray.h"
#include "platform/system/ByteOrder.h"
#include "save/InteriorSections.h"
#include "save/SaveCodec.h"
#include "view/CurveArray.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Section = int (*)(File&);
namespace ss = save_sections;

// The ITEM records: a plain item (class 5 type 53), a door, a table, a
// table piece, a seat of class 2 type 6, a light, a food lift item.
enum Record : int16_t { plain = 1, door, table, piece, seat, light, lift_item, record_count = lift_item };

constexpr int floor_textures = 10, wall_textures = 30;
// A chunk's length word.
constexpr size_t word = 2;
constexpr size_t dump = word + DynArray::header_bytes;

Bytes write(Section save) {
    File f;
    f.create_memory(1);
    EXPECT_EQ(save(f), 1);
    return f.take_memory();
}

// 1 when the section reads and takes all of its bytes.
int read(Section load, Bytes bytes) {
    const size_t size = bytes.size();
    File f;
    f.open_memory(std::move(bytes), 1);
    return load(f) && size_t(f.tell()) == size ? 1 : 0;
}

void clear_interiors() {
    item_array.delete_all();
    floor_array.delete_all();
    room_array.delete_all();
    placed_room_array.delete_all();
    food_lift_array.delete_all();
    firm_upgrade_array.delete_all();
}

writers::Bytes textures(int count) {
    writers::DbfWriter t = writers::texture_table();
    for (int i = 1; i <= count; ++i) t.row(writers::texture_row("T" + std::to_string(i), "", 1, 1, {"ANY"}));
    return t.bytes();
}

class InteriorSectionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        item_test::open_item_tables(
            dir,
            {item_test::item_row(5, 53), item_test::item_row(10, 1), item_test::item_row(2, 7, 2, 2),
             item_test::item_row(18, 117), item_test::item_row(2, 6), item_test::item_row(9, 64),
             item_test::item_row(8, 60)},
            writers::room_table().row({"DINING", "Dining"}).bytes(), nullptr,
            {{"FLOOR_T", textures(floor_textures)}, {"WALL_T", textures(wall_textures)}});
        floor_texture_res.init("FLOOR_T", nullptr);
        wall_texture_res.init("WALL_T", nullptr);
        set_max_area(3);
    }
    void TearDown() override {
        clear_interiors();
        curve_array.clear();
        Place::free_constants();
        game_play_res.deinit();
        floor_texture_res.deinit();
        wall_texture_res.deinit();
        item_test::close_item_tables();
    }
    static void set_max_area(int n) {
        const std::string text =
            "{PLACE}\r\n[maxArea]" + std::to_string(n) + "\r\n{ITEM$$$$}\r\n[writeOff]0\r\n";
        game_play_res.deinit();
        game_play_res.parse_text(text.data(), uint32_t(text.size()));
        Place::load_constants();
    }
    static Item* new_item(int16_t record) {
        const int32_t id = item_array.enter(ItemArray::create_item(record));
        return item_array.get(id);
    }
    static Place* new_place(int16_t w, int16_t h) {
        return floor_array.get(floor_array.create_place(0, w, h))->as_place();
    }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
};

// A damaged copy of a section's bytes and whether it still reads.
struct Damage {
    const char* what;
    std::function<void(Bytes&)> change;
    bool reads;
};

void expect_damage(Section load, const Bytes& good, const std::vector<Damage>& cases) {
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.what);
        clear_interiors();
        Bytes bytes = good;
        d.change(bytes);
        EXPECT_EQ(read(load, bytes), d.reads ? 1 : 0);
    }
    clear_interiors();
}

// --- items ---

TEST_F(InteriorSectionsTest, ItemsGoByTheirItemRecordAndAPlainOneIsItsEightyBytes) {
    new_item(plain)->x2 = 3;
    // Count, flag, the ITEM record, the base's chunk, the empty free list.
    const Bytes saved = write(ss::save_items);
    ASSERT_EQ(saved.size(), (word + 4) + (word + 1) + (word + 2) + (word + Item::record_size) + 4);
    EXPECT_EQ(le::get_i32(saved.data() + word), 1);
    EXPECT_EQ(le::get_i16(saved.data() + 9 + word), plain);
    clear_interiors();
    ASSERT_EQ(read(ss::load_items, saved), 1);
    EXPECT_EQ(typeid(*item_array.get(1)), typeid(Item));
    EXPECT_EQ(item_array.get(1)->x2, 3);

    const size_t record_at = 9 + word, id_at = record_at + 2 + word + 4;
    expect_damage(
        ss::load_items, saved,
        {
            {"as written", [](Bytes&) {}, true},
            {"ITEM record 0", [&](Bytes& b) { le::put_u16(b.data() + record_at, 0); }, false},
            {"ITEM record past the table",
             [&](Bytes& b) { le::put_u16(b.data() + record_at, record_count + 1); }, false},
            {"ITEM record -1", [&](Bytes& b) { le::put_u16(b.data() + record_at, 0xFFFF); }, false},
            {"own number 2 at record 1", [&](Bytes& b) { le::put_u32(b.data() + id_at, 2); }, false},
            {"cut inside the base", [](Bytes& b) { b.resize(b.size() - 30); }, false},
        });
}

TEST_F(InteriorSectionsTest, AnItemOfNoItemRecordFailsTheSaveItsLoadWouldRefuse) {
    item_array.enter(ItemArray::create_kind(2, 7));
    File f;
    f.create_memory(1);
    EXPECT_EQ(ss::save_items(f), 0);
}

TEST_F(InteriorSectionsTest, ItemsOfEveryKindKeepTheirNumbersEmptySlotsAndFreeList) {
    for (int16_t r : {plain, door, table, piece, seat, light, lift_item}) new_item(r);
    auto* t = static_cast<ItemTable*>(item_array.get(3));
    t->attached[1] = 4;
    t->customer = 12;
    item_array.get(2)->as_door()->add_waiting(77);
    item_array.delete_item(5);
    item_array.delete_item(7);  // the last: its number stays as an empty record
    const Bytes saved = write(ss::save_items);
    clear_interiors();
    ASSERT_EQ(read(ss::load_items, saved), 1);
    ASSERT_EQ(item_array.size(), 7);
    EXPECT_TRUE(item_array.is_deleted(5));
    EXPECT_TRUE(item_array.is_deleted(7));
    ASSERT_NE(item_array.get(3)->as_table_base(), nullptr);
    EXPECT_EQ(item_array.get(3)->as_table_base()->get_attached_id(2), 4);
    EXPECT_EQ(item_array.get(3)->as_table_base()->customer, 12);
    EXPECT_EQ(item_array.get(2)->as_door()->get_waiting(1), 77);
    EXPECT_NE(item_array.get(4)->as_table_attachment(), nullptr);
    EXPECT_NE(item_array.get(6)->as_light(), nullptr);
    EXPECT_EQ(write(ss::save_items), saved);
    EXPECT_EQ(item_array.enter(ItemArray::create_item(plain)), 7) << "the last freed number first";
    EXPECT_EQ(item_array.enter(ItemArray::create_item(plain)), 5);
}

// --- floors and places ---

TEST_F(InteriorSectionsTest, AFloorWithoutGridWritesItsBlockAndSixListsOnly) {
    floor_array.create_floor(0, 1, 0, 0);
    const Bytes saved = write(ss::save_floors);
    const size_t block_at = (word + 2) + (word + 1) + (word + 1) + word;
    EXPECT_EQ(saved.size(), block_at + Floor::block_size + Floor::list_count * dump + 4);
    EXPECT_EQ(saved[block_at - word - 1], Floor::kind_floor);
    EXPECT_EQ(le::get_u32(saved.data() + block_at + Floor::grid_slot_at), 0u);

    clear_interiors();
    ASSERT_EQ(read(ss::load_floors, saved), 1);
    ASSERT_NE(floor_array.get(1), nullptr);
    EXPECT_EQ(floor_array.get(1)->as_place(), nullptr);

    expect_damage(
        ss::load_floors, saved,
        {
            {"kind 3", [&](Bytes& b) { b[block_at - word - 1] = 3; }, false},
            {"kind 0", [&](Bytes& b) { b[block_at - word - 1] = 0; }, false},
            {"own number 2", [&](Bytes& b) { le::put_u16(b.data() + block_at + Floor::id_at, 2); }, false},
            {"a grid of 1000 x 1000 the file does not hold",
             [&](Bytes& b) {
                 le::put_u32(b.data() + block_at + Floor::grid_slot_at, 1);
                 le::put_u16(b.data() + block_at + Floor::width_at, 1000);
                 le::put_u16(b.data() + block_at + Floor::height_at, 1000);
             },
             false},
            {"a grid wider than a floor",
             [&](Bytes& b) {
                 le::put_u32(b.data() + block_at + Floor::grid_slot_at, 1);
                 le::put_u16(b.data() + block_at + Floor::width_at, Floor::max_grid_side + 1);
                 le::put_u16(b.data() + block_at + Floor::height_at, 0);
             },
             false},
            {"a list of int16 ids read as int32",
             [&](Bytes& b) { le::put_u32(b.data() + block_at + Floor::block_size + word + 16, 4); }, false},
        });
}

TEST_F(InteriorSectionsTest, TexturesTheTablesNoLongerHaveBecomeOne) {
    struct Case {
        int16_t floor_texture, wall_texture, floor_after, wall_after;
    } cases[] = {
        {12, 5, 1, 5},
        {floor_textures, wall_textures, floor_textures, wall_textures},
        {floor_textures + 1, wall_textures + 1, 1, 1},
        {3, 40, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor_texture);
        Floor& f = *floor_array.get(floor_array.create_floor(0, 1, 4, 4));
        f.floor_texture = c.floor_texture;
        f.wall_texture = c.wall_texture;
        const int16_t r = room_array.add_room();
        room_array.get(r)->floor_texture = c.floor_texture;
        room_array.get(r)->wall_texture = c.wall_texture;
        const Bytes floors = write(ss::save_floors), rooms = write(ss::save_rooms);
        clear_interiors();
        ASSERT_EQ(read(ss::load_floors, floors), 1);
        ASSERT_EQ(read(ss::load_rooms, rooms), 1);
        EXPECT_EQ(floor_array.get(1)->floor_texture, c.floor_after);
        EXPECT_EQ(floor_array.get(1)->wall_texture, c.wall_after);
        EXPECT_EQ(room_array.get(1)->floor_texture, c.floor_after);
        EXPECT_EQ(room_array.get(1)->wall_texture, c.wall_after);
        clear_interiors();
    }
}

TEST_F(InteriorSectionsTest, APlaceWritesItsAreasAndComesBackWithSceneScriptFlagAndNoCurves) {
    Place& p = *new_place(6, 5);
    p.set_script_name("Intro");
    p.script_flag = 0;
    p.create_scene();
    p.get_area(2)->append(1, 1, 3, 2);
    p.add_curve_id(4);
    p.add_decor(9);
    p.add_sub_place(2, 2);
    const Bytes saved = write(ss::save_floors);
    // The place's floor part and its own block follow the flag and kind.
    const size_t floor_at = (word + 2) + (word + 1) + (word + 1);
    const size_t place_at = floor_at + word + Floor::block_size + word + 30 + Floor::list_count * dump;
    // The curve, decoration and sub-place lists hold one id each.
    const size_t areas_at =
        place_at + word + Place::block_size + (dump + word + 2) + (dump + word + 4) + (dump + word + 2);
    EXPECT_EQ(le::get_u32(saved.data() + place_at + word + Place::areas_at), 1u);
    // Area 1 empty: its count chunk only; area 2 one rectangle; area 3 empty.
    EXPECT_EQ(le::get_u16(saved.data() + areas_at), 4);
    EXPECT_EQ(le::get_i32(saved.data() + areas_at + word), 0);
    EXPECT_EQ(le::get_i32(saved.data() + areas_at + 6 + word), 1);
    EXPECT_EQ(le::get_u16(saved.data() + areas_at + 12), 8);
    EXPECT_EQ(le::get_i32(saved.data() + areas_at + 22 + word), 0);

    clear_interiors();
    ASSERT_EQ(read(ss::load_floors, saved), 1);
    Place* back = floor_array.get(1)->as_place();
    ASSERT_NE(back, nullptr);
    EXPECT_NE(back->get_scene(), nullptr) << "a new scene";
    EXPECT_EQ(back->script_flag, 1) << "the script runs again";
    EXPECT_FALSE(back->has_script());
    EXPECT_EQ(back->get_curve_count(), 0) << "its script makes them again";
    EXPECT_EQ(back->get_decor_id(1), 9);
    ASSERT_EQ(back->get_sub_place_count(), 1);
    EXPECT_NE(back->get_sub_place(1), nullptr);
    ASSERT_EQ(back->get_area_count(), 3);
    EXPECT_EQ(back->get_area(1)->size(), 0);
    ASSERT_EQ(back->get_area(2)->size(), 1);
    EXPECT_EQ(back->get_area(2)->get(1)->x2, 3);
    EXPECT_EQ(back->get_area(2)->get_capacity(), 1 + RectList::step);

    expect_damage(ss::load_floors, saved,
                  {
                      {"the floor part's room list of int32 ids",
                       [&](Bytes& b) {
                           le::put_u32(b.data() + floor_at + word + Floor::block_size + word + 30 + word + 16,
                                       4);
                       },
                       false},
                      {"a script name without its end",
                       [&](Bytes& b) {
                           std::fill(b.begin() + ptrdiff_t(place_at + word + Place::script_name_at),
                                     b.begin() + ptrdiff_t(place_at + word + Place::script_at), 'A');
                       },
                       false},
                      {"an area of more rectangles than bytes",
                       [&](Bytes& b) { le::put_u32(b.data() + areas_at + 6 + word, 5000); }, false},
                  });

    // A script name outside SCRIPT\RPG\ is dropped.
    clear_interiors();
    Bytes outside = saved;
    std::memcpy(outside.data() + place_at + word + Place::script_name_at, "..\\..\\X\0", 8);
    ASSERT_EQ(read(ss::load_floors, outside), 1);
    EXPECT_STREQ(floor_array.get(1)->as_place()->get_script_name(), "");
}

TEST_F(InteriorSectionsTest, APlaceWrittenUnderAnotherAreaCountFailsAtTheNextMarker) {
    new_place(4, 4)->get_area(3)->append(0, 0, 1, 1);
    File f;
    f.create_memory(1);
    ASSERT_EQ(ss::save_floors(f), 1);
    ASSERT_EQ(SaveCodec::write_marker(f), 1);
    const Bytes saved = f.take_memory();
    clear_interiors();
    for (int areas : {2, 4}) {
        SCOPED_TRACE(areas);
        set_max_area(areas);
        File in;
        in.open_memory(saved, 1);
        EXPECT_FALSE(ss::load_floors(in) && SaveCodec::read_marker(in));
        clear_interiors();
    }
}

// --- rooms and placed sets ---

TEST_F(InteriorSectionsTest, ARoomKeepsItsListsAndLosesItsRunTimeLink) {
    const int16_t a = room_array.add_room();
    const int16_t b = room_array.add_room();
    room_array.add_room();
    room_array.remove(a);
    Room& r = *room_array.get(b);
    int view_sector = 0;
    r.sector = &view_sector;
    r.items.add(31);
    r.items.add(32);
    r.placed_rooms.add(4);
    Bytes saved = write(ss::save_rooms);
    const size_t block_at = (word + 2) + (word + 1) + (word + 1) + word;
    le::put_u32(saved.data() + block_at + Room::sector_at, 0xDEADBEEF);
    clear_interiors();
    ASSERT_EQ(read(ss::load_rooms, saved), 1);
    EXPECT_TRUE(room_array.is_deleted(1));
    const Room& back = *room_array.get(2);
    EXPECT_EQ(back.sector, nullptr);
    EXPECT_EQ(back.get_item(2), 32);
    EXPECT_EQ(back.placed_rooms.get(1), 4);
    EXPECT_EQ(room_array.add_room(), 1) << "the freed number";

    expect_damage(ss::load_rooms, saved,
                  {{"own number 3 at 2", [&](Bytes& b) { le::put_u16(b.data() + block_at, 3); }, false}});
}

TEST_F(InteriorSectionsTest, PlacedSetsKeepTheirNumbersAroundADeletedOne) {
    for (int i = 0; i < 3; ++i) placed_room_array.add_record();
    placed_room_array.remove(2);
    PlacedRoom& set = *placed_room_array.get(3);
    set.set_record = 5;
    set.items[0] = 11, set.items[1] = 12, set.items[2] = 13;
    set.item_count = 3;
    const Bytes saved = write(ss::save_placed_rooms);
    // Count, then flags 0, 1, 0 with the two records.
    const size_t second_flag = (word + 4) + (word + 1) + (word + PlacedRoom::block_size);
    EXPECT_EQ(saved[second_flag + word], 1);
    clear_interiors();
    ASSERT_EQ(read(ss::load_placed_rooms, saved), 1);
    EXPECT_FALSE(placed_room_array.is_deleted(1));
    EXPECT_TRUE(placed_room_array.is_deleted(2));
    const PlacedRoom& back = *placed_room_array.get(3);
    EXPECT_EQ(back.item_count, 3);
    EXPECT_EQ(back.items[2], 13);
    for (int i = 3; i < PlacedRoom::max_items; ++i) EXPECT_EQ(back.items[i], 0) << i;
    EXPECT_EQ(placed_room_array.add_record(), 2);

    const size_t third = second_flag + (word + 1) + (word + 1) + word;
    expect_damage(
        ss::load_placed_rooms, saved,
        {
            {"own number 2 at 3", [&](Bytes& b) { le::put_u32(b.data() + third, 2); }, false},
            {"nine items", [&](Bytes& b) { le::put_u16(b.data() + third + PlacedRoom::item_count_at, 9); },
             false},
            {"eight items", [&](Bytes& b) { le::put_u16(b.data() + third + PlacedRoom::item_count_at, 8); },
             true},
            {"-1 items", [&](Bytes& b) { le::put_u16(b.data() + third + PlacedRoom::item_count_at, 0xFFFF); },
             false},
        });
}

// --- food lifts and upgrades ---

TEST_F(InteriorSectionsTest, ALiftOnThreeStoreysKeepsItsItemsInOrder) {
    const int16_t id = food_lift_array.create_lift(7);
    for (int32_t item : {30, 10, 20}) food_lift_array.get(id)->add_item_id(item);
    const Bytes saved = write(ss::save_food_lifts);
    clear_interiors();
    ASSERT_EQ(read(ss::load_food_lifts, saved), 1);
    const FoodLift& back = *food_lift_array.get(1);
    EXPECT_EQ(back.firm_id, 7);
    ASSERT_EQ(back.get_item_count(), 3);
    EXPECT_EQ(back.get_item_id(1), 30);
    EXPECT_EQ(back.get_item_id(2), 10);
    EXPECT_EQ(back.get_item_id(3), 20);
    EXPECT_EQ(write(ss::save_food_lifts), saved);

    const size_t lift_at = (word + 2) + (word + 1) + word;
    expect_damage(ss::load_food_lifts, saved,
                  {
                      {"own number 2", [&](Bytes& b) { le::put_u16(b.data() + lift_at, 2); }, false},
                      {"more ids than bytes",
                       [&](Bytes& b) { le::put_u32(b.data() + lift_at + 4 + word + 12, 100); }, false},
                  });
}

TEST_F(InteriorSectionsTest, UpgradesWithTheSecondRemovedKeepItsNumberFree) {
    for (int16_t record : {4, 5, 6}) {
        int32_t n = 0;
        FirmUpgrade* u = firm_upgrade_array.add_loaded(&n);
        u->id = int16_t(n);
        u->record = record;
        u->building_id = 40;
    }
    firm_upgrade_array.delete_record(2);
    const Bytes saved = write(ss::save_firm_upgrades);
    const size_t body = word + 6;
    EXPECT_EQ(le::get_i16(saved.data() + word), 3);
    EXPECT_EQ(saved[4 + word], 0);
    EXPECT_EQ(saved[4 + 3 + body + word], 1);
    EXPECT_EQ(saved[4 + 6 + body + word], 0);
    // The free list: count 1, then number 2 and its spare bytes.
    EXPECT_EQ(le::get_i32(saved.data() + saved.size() - 14), 1);
    EXPECT_EQ(le::get_i32(saved.data() + saved.size() - 8), 2);
    clear_interiors();
    ASSERT_EQ(read(ss::load_firm_upgrades, saved), 1);
    EXPECT_EQ(firm_upgrade_array.get(3)->record, 6);
    EXPECT_TRUE(firm_upgrade_array.is_deleted(2));
    int32_t next = 0;
    firm_upgrade_array.add_loaded(&next);
    EXPECT_EQ(next, 2) << "the next bought upgrade";

    expect_damage(ss::load_firm_upgrades, saved,
                  {{"own number 1 at 3",
                    [&](Bytes& b) { le::put_u16(b.data() + 4 + 6 + body + word + 1 + word, 1); }, false}});
}

// --- a whole interior ---

constexpr Section saves[] = {ss::save_items,        ss::save_floors,     ss::save_rooms,
                             ss::save_placed_rooms, ss::save_food_lifts, ss::save_firm_upgrades};
constexpr Section loads[] = {ss::load_items,        ss::load_floors,     ss::load_rooms,
                             ss::load_placed_rooms, ss::load_food_lifts, ss::load_firm_upgrades};

Bytes write_interiors() {
    File f;
    f.create_memory(1);
    for (Section s : saves) EXPECT_EQ(s(f), 1);
    return f.take_memory();
}

int read_interiors(Bytes bytes) {
    File f;
    f.open_memory(std::move(bytes), 1);
    for (size_t i = 0; i < std::size(loads); ++i)
        if (!loads[i](f)) {
            ADD_FAILURE() << "section " << i << " at " << f.tell();
            return 0;
        }
    return 1;
}

TEST_F(InteriorSectionsTest, AWholeInteriorReadsBackAndWritesTheSameBytes) {
    // Two storeys, the first with a room, a table with a piece and a seat,
    // a door and a lift item; the second with the lift's other item.
    const int16_t one = floor_array.create_floor(0, 1, 12, 10);
    const int16_t gone = floor_array.create_floor(0, 2, 4, 4);
    const int16_t two = floor_array.create_floor(0, 2, 12, 10);
    Floor& f1 = *floor_array.get(one);
    Floor& f2 = *floor_array.get(two);
    f1.floor_texture = 3;
    const int16_t room = f1.add_room(1, 1, 1, 8, 8, 0);
    ASSERT_NE(room, 0);
    const int32_t t = f1.add_item(table, 0, 3, 3, 0);
    ASSERT_NE(t, 0);
    ASSERT_NE(item_array.get(t)->as_table_base()->place_attached_item(2, piece), 0);
    ASSERT_NE(f1.add_item(seat, 0, 5, 3, 0), 0);
    ASSERT_NE(f1.add_item(door, 0, 10, 5, 0), 0);
    const int32_t up = f1.add_item(lift_item, 0, 10, 2, 0);
    const int32_t down = f2.add_item(lift_item, 0, 10, 2, 0);
    ASSERT_NE(up, 0);
    ASSERT_NE(down, 0);
    item_array.delete_item(f1.add_item(plain, 0, 6, 6, 0));
    const int16_t lift = food_lift_array.create_lift(3);
    food_lift_array.get(lift)->add_item_id(up);
    food_lift_array.get(lift)->add_item_id(down);
    const int32_t set = placed_room_array.add_record();
    placed_room_array.get(set)->items[0] = t;
    placed_room_array.get(set)->item_count = 1;
    room_array.get(room)->placed_rooms.add(set);
    // A place with areas, a sub-place and a script.
    Place& p = *new_place(8, 8);
    p.set_script_name("Arena");
    p.get_area(1)->append(0, 0, 7, 7);
    // Every loaded place has its script marked for loading.
    p.add_sub_place(3, 3)->script_flag = 1;
    int32_t upgrade = 0;
    FirmUpgrade* bought = firm_upgrade_array.add_loaded(&upgrade);
    bought->id = int16_t(upgrade);

    floor_array.delete_floor(gone);
    const int16_t place = p.id;
    const uint8_t lift_cell = f2.get_kind(10, 2);
    const Bytes saved = write_interiors();
    const int floors = floor_array.size(), items = item_array.size();
    clear_interiors();
    ASSERT_EQ(read_interiors(saved), 1);
    const Bytes again = write_interiors();
    EXPECT_EQ(again.size(), saved.size());
    const auto [at, _] = std::mismatch(saved.begin(), saved.end(), again.begin(), again.end());
    EXPECT_TRUE(at == saved.end()) << "first difference at byte " << (at - saved.begin());
    EXPECT_EQ(floor_array.size(), floors);
    EXPECT_EQ(item_array.size(), items);
    EXPECT_TRUE(floor_array.is_deleted(gone));
    EXPECT_EQ(floor_array.get(two)->get_kind(10, 2), lift_cell);
    EXPECT_EQ(floor_array.get(one)->get_room_count(), 1);
    EXPECT_EQ(floor_array.get(place)->as_place()->get_sub_place_count(), 1);
    // New objects take the numbers they would have taken before the save.
    EXPECT_EQ(floor_array.create_floor(0, 3, 2, 2), gone);
    EXPECT_EQ(item_array.enter(ItemArray::create_item(plain)), items);
}

}  // namespace

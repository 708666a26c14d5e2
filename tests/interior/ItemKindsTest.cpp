// The item factory by class and type, each kind's saved bytes, and the
// kinds' own work: tables and their pieces, doors, lights, televisions.
#include <gtest/gtest.h>

#include "ItemFixture.h"

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/mesh/Plane.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "engine/texture/TextureFixture.h"
#include "firm/Firm.h"
#include "game/tables/UnitConstants.h"
#include "game/world/TextureRes.h"
#include "interior/items/ItemKinds.h"
#include "interior/items/ItemTv.h"
#include "platform/system/ByteOrder.h"
#include "writers/ImageWriters.h"

namespace {

using item_test::item_row;
using item_test::ItemFixture;
using item_test::load_body;
using item_test::saved_body;

struct KindCase {
    int16_t item_class, item_type;
    std::type_index kind;
    std::vector<int> chunks;  // the lengths of the chunks after the base's, bases first
};

const KindCase kind_cases[] = {
    {1, 1, typeid(ItemClass1), {4, 0}},
    {2, 6, typeid(ItemClass2Type6), {12}},
    {2, 7, typeid(ItemTable), {12, 44}},
    {2, 30, typeid(ItemTable), {12, 44}},
    {5, 53, typeid(Item), {}},
    {5, 54, typeid(ItemRoomDoor), {2}},
    {5, 55, typeid(ItemRoomDoor), {2}},
    {6, 56, typeid(ItemTv), {1}},
    {6, 57, typeid(Item), {}},
    {7, 3, typeid(ItemClass7), {4, 4}},
    {8, 60, typeid(ItemFoodLift), {2}},
    {8, 61, typeid(ItemFoodLift), {2}},
    {9, 64, typeid(ItemLight), {12}},
    {10, 1, typeid(ItemDoor), {5, DynArray::header_bytes}},
    {12, 78, typeid(ItemClass12), {4}},
    {12, 77, typeid(Item), {}},
    {13, 1, typeid(ItemClass13), {0}},
    {14, 1, typeid(ItemClass14), {0}},
    {15, 109, typeid(ItemClass15), {16}},
    {15, 110, typeid(Item), {}},
    {18, 117, typeid(ItemClass18), {4}},
    {18, 120, typeid(ItemClass18), {4}},
    {18, 122, typeid(ItemClass18), {4}},
    {18, 121, typeid(Item), {}},
    {18, 116, typeid(Item), {}},
    {19, 1, typeid(ItemClass19), {30}},
    {3, 1, typeid(Item), {}},
    {11, 1, typeid(Item), {}},
};

int live_items() {
    int n = 0;
    for (int id = 1; id <= item_array.size(); ++id) n += item_array.is_deleted(id) ? 0 : 1;
    return n;
}

class ItemKinds : public ItemFixture {
  protected:
    void SetUp() override {
        std::vector<writers::ItemRow> rows;
        for (const KindCase& c : kind_cases) rows.push_back(item_row(c.item_class, c.item_type));
        open(rows);
    }
};

TEST_F(ItemKinds, FactoryMakesTheKindOfClassAndType) {
    int record = 0;
    for (const KindCase& c : kind_cases) {
        std::unique_ptr<Item> item(ItemArray::create_item(++record));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(std::type_index(typeid(*item)), c.kind)
            << "class " << c.item_class << " type " << c.item_type;
        EXPECT_EQ(item->item_class, c.item_class);
        EXPECT_EQ(item->item_type, c.item_type);
        EXPECT_EQ(item->item_number, record);
        EXPECT_EQ(item->id, 0);
    }
    EXPECT_EQ(ItemArray::create_item(0), nullptr);
    EXPECT_EQ(ItemArray::create_item(record + 1), nullptr);
}

TEST(ItemKindSizes, OwnBytesOfEachKind) {
    EXPECT_EQ(ItemClass18::own_size, 4);
    EXPECT_EQ(ItemClass1::own_size, 0);
    EXPECT_EQ(ItemClass7::own_size, 4);
    EXPECT_EQ(ItemClass2Type6::own_size, 12);
    EXPECT_EQ(ItemTable::own_size, 44);
    EXPECT_EQ(ItemRoomDoor::own_size, 2);
    EXPECT_EQ(ItemTv::own_size, 1);
    EXPECT_EQ(ItemFoodLift::own_size, 2);
    EXPECT_EQ(ItemLight::own_size, 12);
    EXPECT_EQ(ItemDoor::own_size, 5);
    EXPECT_EQ(ItemClass12::own_size, 4);
    EXPECT_EQ(ItemClass13::own_size, 0);
    EXPECT_EQ(ItemClass14::own_size, 0);
    EXPECT_EQ(ItemClass15::own_size, 16);
    EXPECT_EQ(ItemClass19::own_size, 30);
}

TEST_F(ItemKinds, EveryKindSavesItsChunksAfterItsBasesAndRefusesAShortBody) {
    int record = 0;
    for (const KindCase& c : kind_cases) {
        std::unique_ptr<Item> item(ItemArray::create_item(++record));
        item->id = record;
        item->x2 = 5;
        const std::vector<uint8_t> saved = saved_body(*item);
        // The base's chunk of 80 bytes, then each kind's length word and bytes.
        ASSERT_GE(saved.size(), 2u + Item::record_size);
        EXPECT_EQ(le::get_u16(saved.data()), Item::record_size) << "class " << c.item_class;
        size_t at = 2 + Item::record_size;
        for (int length : c.chunks) {
            ASSERT_LE(at + 2, saved.size()) << "class " << c.item_class;
            EXPECT_EQ(le::get_u16(saved.data() + at), length) << "class " << c.item_class;
            at += 2 + size_t(length);
        }
        EXPECT_EQ(at, saved.size()) << "class " << c.item_class << ": nothing after the kind's chunks";

        std::unique_ptr<Item> back(ItemArray::create_item(record));
        ASSERT_TRUE(load_body(*back, saved)) << "class " << c.item_class;
        EXPECT_EQ(saved_body(*back), saved) << "class " << c.item_class;

        for (size_t cut = 0; cut < saved.size(); ++cut) {
            std::unique_ptr<Item> part(ItemArray::create_item(record));
            EXPECT_FALSE(load_body(*part, {saved.begin(), saved.begin() + ptrdiff_t(cut)}))
                << "class " << c.item_class << " cut " << cut;
        }
    }
}

TEST(ItemKindBodies, FieldsAtTheirOffsetsAndRunTimeLinksCleared) {
    ItemTable table;
    table.linked_table_id = 0x11223344;
    table.customer = 5, table.attendant = 6, table.waiter = 7;
    table.attached[0] = 81, table.attached[7] = 88;
    table.drink_id = ItemTable::drink_water_poured;
    const std::vector<uint8_t> b = saved_body(table);
    // Past the base's chunk, the first kind's chunk and the table's length word.
    const uint8_t* own = b.data() + 2 + Item::record_size + 2 + ItemClass2Type6::own_size + 2;
    EXPECT_EQ(le::get_i32(own), 0x11223344);
    EXPECT_EQ(le::get_i16(own + 4), 5);
    EXPECT_EQ(le::get_i16(own + 8), 7);
    EXPECT_EQ(le::get_i32(own + 10), 81);
    EXPECT_EQ(le::get_i32(own + 38), 88);
    EXPECT_EQ(le::get_i16(own + 42), -1);

    ItemClass19 lamp;
    EXPECT_EQ(lamp.minutes[0], 360.0f);
    EXPECT_EQ(lamp.minutes[3], 1200.0f);
    EXPECT_EQ(lamp.last_update, -1.0f);
    lamp.actor_link = 99;
    lamp.colour = 0x123456;
    const std::vector<uint8_t> l = saved_body(lamp);
    const size_t lamp_own = 2 + Item::record_size + 2;
    EXPECT_EQ(le::get_i32(l.data() + lamp_own), 99);
    EXPECT_EQ(le::get_f32(l.data() + lamp_own + 9 + 4), 660.0f);
    ItemClass19 back;
    ASSERT_TRUE(load_body(back, l));
    EXPECT_EQ(back.actor_link, 0);
    EXPECT_EQ(back.colour, 0x123456);

    ItemLight light;
    light.radius = 3.5f;
    const std::vector<uint8_t> g = saved_body(light);
    const size_t light_own = 2 + Item::record_size + 2;
    EXPECT_EQ(le::get_f32(g.data() + light_own), 3.5f);
    EXPECT_EQ(le::get_f32(g.data() + light_own + 4), 1.0f);
    EXPECT_EQ(le::get_u32(g.data() + light_own + 8), 0u);  // the light slot
}

TEST(ItemDoorBody, WaitingListRoundTripAndBadListsRefused) {
    ItemDoor empty;
    const std::vector<uint8_t> none = saved_body(empty);
    // Base chunk, the 5-byte chunk and the list's 29-byte header chunk only.
    ASSERT_EQ(none.size(),
              size_t(2 + Item::record_size + 2 + ItemDoor::own_size + 2 + DynArray::header_bytes));
    const size_t list_at = 2 + Item::record_size + 2 + ItemDoor::own_size;
    EXPECT_EQ(le::get_u16(none.data() + list_at), DynArray::header_bytes);
    EXPECT_EQ(le::get_i32(none.data() + list_at + 2 + 4), 10) << "growth";
    EXPECT_EQ(le::get_i32(none.data() + list_at + 2 + 12), 0) << "count";
    EXPECT_EQ(le::get_i32(none.data() + list_at + 2 + 16), 4) << "record size";

    ItemDoor door;
    door.add_waiting(41);
    door.add_waiting(42);
    door.add_waiting(41);  // once only
    std::vector<uint8_t> saved = saved_body(door);
    ItemDoor back;
    ASSERT_TRUE(load_body(back, saved));
    ASSERT_EQ(back.get_waiting_count(), 2);
    EXPECT_EQ(back.get_waiting(1), 41);
    EXPECT_EQ(back.get_waiting(2), 42);
    EXPECT_EQ(back.get_waiting(3), 0);

    std::vector<uint8_t> big = saved;
    le::put_u32(big.data() + list_at + 2 + 12, 0x40000000u);  // more walkers than bytes
    ItemDoor bad;
    EXPECT_FALSE(load_body(bad, big));
    EXPECT_EQ(bad.get_waiting_count(), 0);
    saved[2 + Item::record_size + 2] = 4;  // no such state
    EXPECT_FALSE(load_body(bad, saved));
}

TEST(ItemDoorStates, OpensWhileSomeoneWaitsAndClosesAfter) {
    struct Step {
        const char* what;
        int add, remove;  // walker ids, 0 none
        uint8_t state;
        int32_t action;
        bool closed_flag;
    };
    const Step steps[] = {
        {"nobody waits: stays closed", 0, 0, ItemDoor::closed, -1, true},
        {"a walker waits: opening", 7, 0, ItemDoor::opening, ItemDoor::action_opening, false},
        {"clip done: open", 0, 0, ItemDoor::open, ItemDoor::action_opened, false},
        {"still waiting: stays open", 0, 0, ItemDoor::open, ItemDoor::action_opened, false},
        {"list empty: closing", 0, 7, ItemDoor::closing, ItemDoor::action_closing, false},
        {"clip done: closed", 0, 0, ItemDoor::closed, ItemDoor::action_idle, true},
    };
    ItemDoor door;
    uint32_t now = 1000;
    for (const Step& s : steps) {
        if (s.add) door.add_waiting(s.add);
        if (s.remove) door.remove_waiting(s.remove);
        door.update_animation(nullptr, now += 10);
        EXPECT_EQ(door.state, s.state) << s.what;
        EXPECT_EQ(door.action, s.action) << s.what;
        EXPECT_EQ((door.flags & Item::flag_closed) != 0, s.closed_flag) << s.what;
    }
    EXPECT_EQ(door.door_value, int32_t(now));
}

TEST_F(ItemFixture, LightStartsWithItsShareOfTheLargestRadius) {
    open({item_row(9, 64), item_row(9, 65)});
    light_max_radius = 400.0f;
    std::unique_ptr<Item> large(ItemArray::create_item(1)), small(ItemArray::create_item(2));
    EXPECT_EQ(large->as_light()->radius, 200.0f);
    EXPECT_EQ(small->as_light()->radius, 100.0f);
    EXPECT_EQ(small->as_light()->intensity, 1.0f);
    light_max_radius = 0;
}

TEST_F(ItemFixture, TablePiecesInSlots) {
    open({item_row(2, 30, 2, 2), item_row(18, 117), item_row(3, 1)});
    const int32_t table_id = item_array.enter(ItemArray::create_item(1));
    ItemTable* table = item_array.get(table_id)->as_table_base();
    table->floor_id = 4;
    table->x1 = 3, table->y1 = 5, table->x2 = 4, table->y2 = 6;

    const int32_t setting = table->place_attached_item5(2);
    ASSERT_NE(setting, 0);
    Item* piece = table->get_attached_item5();
    ASSERT_EQ(piece, item_array.get(setting));
    EXPECT_EQ(piece->as_table_attachment()->table_id, table_id);
    EXPECT_EQ(piece->floor_id, 4);
    EXPECT_EQ(piece->x2, 4);
    EXPECT_EQ(piece->y1, 5);

    const int32_t plain = table->place_attached_item(6, 3);
    EXPECT_EQ(item_array.get(plain)->as_table_attachment(), nullptr);
    EXPECT_EQ(table->place_attached_item(9, 3), 0);
    EXPECT_EQ(table->place_attached_item(6, 99), 0);
    EXPECT_EQ(table->get_attached_id(6), plain);  // a refused record leaves the slot

    // Placing over a piece deletes the old one.
    const int live = live_items();
    const int32_t second = table->place_attached_item5(2);
    EXPECT_EQ(live_items(), live);
    EXPECT_EQ(table->get_attached_id(5), second);
    table->remove_attached_item(5);
    EXPECT_EQ(table->get_attached_item5(), nullptr);
    EXPECT_TRUE(item_array.is_deleted(second));

    EXPECT_EQ(table->get_grouping_key(), table_id);
    table->placed_room_id = 12;
    EXPECT_EQ(table->get_grouping_key(), 12);
}

TEST_F(ItemFixture, AddItemCopiesFieldsIntoANewObjectOfItsKind) {
    open({item_row(5, 54), item_row(9, 64), item_row(10, 1)});
    ItemRoomDoor temp;
    temp.item_class = 5, temp.item_type = 54, temp.item_number = 1;
    temp.facing = 2;
    temp.x1 = 7, temp.y2 = 9;
    temp.passers = 3;
    const int32_t id = item_array.add_item(temp);
    ASSERT_EQ(id, 1);
    Item* made = item_array.get(id);
    ASSERT_NE(made, &temp);
    EXPECT_EQ(made->id, 1);
    EXPECT_EQ(made->facing, 2);
    EXPECT_EQ(made->x1, 7);
    EXPECT_EQ(made->y2, 9);
    ASSERT_NE(made->as_room_door(), nullptr);
    EXPECT_EQ(made->as_room_door()->passers, 3);

    // A temporary of the plain kind brings its base; the kind keeps its defaults.
    light_max_radius = 80.0f;
    Item plain;
    ItemPlacement p;
    p.item_class = 9, p.item_type = 64, p.item_number = 2, p.x1 = 1, p.x2 = 2;
    plain.init(6, p);
    const int32_t lamp = item_array.add_item(plain);
    EXPECT_EQ(lamp, 2);
    EXPECT_EQ(item_array.get(lamp)->floor_id, 6);
    EXPECT_EQ(item_array.get(lamp)->x2, 2);
    EXPECT_EQ(item_array.get(lamp)->as_light()->radius, 40.0f);
    light_max_radius = 0;

    // A door made from a plain temporary starts closed, flag and all.
    Item plain_door;
    plain_door.item_number = 3;
    plain_door.item_class = 10;
    const int32_t door = item_array.add_item(plain_door);
    ASSERT_NE(item_array.get(door)->as_door(), nullptr);
    EXPECT_EQ(item_array.get(door)->as_door()->state, ItemDoor::closed);
    EXPECT_NE(item_array.get(door)->flags & Item::flag_closed, 0);

    Item bad;
    bad.item_number = 50;
    EXPECT_EQ(item_array.add_item(bad), 0);

    ItemPlacement out;
    EXPECT_TRUE(item_array.get_placement(lamp, &out));
    EXPECT_EQ(out.item, item_array.get(lamp));
    EXPECT_EQ(out.item_number, 2);
    EXPECT_FALSE(item_array.get_placement(9, &out));
    EXPECT_EQ(out.item, nullptr);

    item_array.delete_item(id);
    EXPECT_TRUE(item_array.is_deleted(id));
    EXPECT_TRUE(item_array.is_deleted(0));
    EXPECT_EQ(item_array.add_item(temp), id);  // the freed number again
}

class ItemTvScreen : public TextureFixture {
  protected:
    void SetUp() override {
        TextureFixture::SetUp();
        for (const char* name :
             {"BIG_SCREEN_A", "BIG_SCREEN_A01", "BIG_SCREEN_A02", "BIG_SCREEN_A03", "WOOD"})
            dir.write(std::string("TEXTURE/") + name + ".BMP",
                      plat::make_bmp24(2, 2, std::vector<uint32_t>(4, 0xFF808080u)));
        ItemTv::load_textures();
    }
    void TearDown() override {
        ItemTv::free_textures();
        TextureFixture::TearDown();
    }
};

TEST_F(ItemTvScreen, PictureByMinuteAndIdClosedRestaurantShowsNone) {
    ASSERT_EQ(ItemTv::get_texture_count(), 3);
    struct Case {
        int32_t id;
        float minute;
        const Firm* firm;
        int picture;
    };
    Firm open_firm, closing, closed, opening;
    closing.set_closing_state(Firm::state_closing);
    closed.set_closing_state(Firm::state_closed);
    opening.set_closing_state(Firm::state_opening);
    const Case cases[] = {
        {0, 0, nullptr, 1},        // no restaurant counts as open
        {0, 29.9f, nullptr, 3},    // period 2
        {0, 30, &open_firm, 1},    // period 3 wraps
        {10, 100, &open_firm, 2},  // (100 + 31.9) / 10 = 13
        {10, 100, &opening, 2},   {10, 100, &closing, 0}, {10, 100, &closed, 0},
    };
    for (const Case& c : cases) {
        ItemTv tv;
        tv.id = c.id;
        EXPECT_EQ(tv.get_picture(c.firm, c.minute), c.picture) << c.id << " at " << c.minute;
    }
}

TEST_F(ItemTvScreen, ScreenMaterialsTakeThePictureOthersKeepTheirs) {
    Plane mesh(1, 1);
    mesh.create(3, 1, 2, 1);
    Texture* plain = texture_array.get_texture("big_screen_a", Texture::kind_2d);
    Texture* wood = texture_array.get_texture("WOOD", Texture::kind_2d);
    mesh.get_material(0)->set_texture(0, plain);
    mesh.get_material(1)->set_texture(0, wood);
    ItemTv tv;
    tv.id = 10;
    Firm firm;
    tv.update_screen(&mesh, &firm, 100);
    EXPECT_EQ(tv.picture, 2);
    EXPECT_EQ(mesh.get_material(0)->textures[0], ItemTv::get_texture(2));
    EXPECT_EQ(mesh.get_material(1)->textures[0], wood);
    firm.set_closing_state(Firm::state_closed);
    tv.update_screen(&mesh, &firm, 100);
    EXPECT_EQ(tv.picture, 0);
    EXPECT_EQ(mesh.get_material(0)->textures[0], plain);
    mesh.get_material(0)->set_texture(0, nullptr);
    mesh.get_material(1)->set_texture(0, nullptr);
    plain->release();
    wood->release();
}

}  // namespace

namespace {

class FoodLiftWall : public TextureFixture {
  protected:
    void SetUp() override {
        TextureFixture::SetUp();
        for (const char* name : {"DUMBWALL", "BRICKS", "WOOD"})
            dir.write(std::string("TEXTURE/") + name + ".BMP",
                      plat::make_bmp24(2, 2, std::vector<uint32_t>(4, 0xFF808080u)));
        const writers::Bytes walls = writers::texture_table()
                                         .row(writers::texture_row("WOOD", "ANY", 1, 1, {"ANY"}))
                                         .row(writers::texture_row("BRICKS", "ANY", 1, 1, {"ANY"}))
                                         .bytes();
        dir.write("RESOURCE/STD.SET", writers::make_data_set("STD", "standard", {{"WALL_T", walls}}));
        game_set.deinit();
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        wall_texture_res.init("WALL_T", nullptr);
    }
    void TearDown() override {
        wall_texture_res.deinit();
        game_set.deinit();
        TextureFixture::TearDown();
    }
};

TEST_F(FoodLiftWall, WallTextureReplacesDumbwallOnly) {
    ASSERT_EQ(wall_texture_res.count(), 2);
    Plane mesh(1, 1);
    mesh.create(3, 1, 3, 1);
    Texture* dumb = texture_array.get_texture("dumbwall", Texture::kind_2d);
    Texture* wood = texture_array.get_texture("WOOD", Texture::kind_2d);
    mesh.get_material(0)->set_texture(0, dumb);
    mesh.get_material(1)->set_texture(0, wood);
    ItemFoodLift lift;
    for (int16_t record : {0, 3}) {  // outside the table: nothing changes
        lift.update_wall(&mesh, record);
        EXPECT_EQ(mesh.get_material(0)->textures[0], dumb) << record;
    }
    lift.update_wall(&mesh, 2);
    const Texture* wall = mesh.get_material(0)->textures[0];
    ASSERT_NE(wall, nullptr);
    EXPECT_STREQ(wall->name, "BRICKS");
    EXPECT_EQ(mesh.get_material(1)->textures[0], wood);
    EXPECT_EQ(mesh.get_material(2)->textures[0], nullptr);
    for (int i = 0; i < 2; ++i) mesh.get_material(i)->set_texture(0, nullptr);
    dumb->release();
    wood->release();
}

}  // namespace

// The item base: its 80 saved bytes, the fade, users and use, the blend of
// its materials, markers, and a seat's table.
#include <gtest/gtest.h>

#include "ItemFixture.h"

#include <cstring>
#include <vector>

#include "engine/mesh/Plane.h"
#include "interior/goods/FoodLiftArray.h"
#include "interior/items/ItemKinds.h"
#include "platform/system/ByteOrder.h"

namespace {

using item_test::item_row;
using item_test::ItemFixture;

void fill_base(Item& item) {
    item.placed_room_id = 0x01020304;
    item.id = 7;
    item.floor_id = 3;
    item.room_id = 2;
    item.item_class = 2;
    item.item_type = 7;
    item.item_number = 5;
    item.facing = 6;
    item.x1 = -1, item.y1 = 300, item.x2 = 2, item.y2 = 301;
    item.parent_item_id = 9;
    item.placed = 1;
    item.in_use = 1;
    item.actor_id = 11;
    item.actor2_id = 12;
    item.effect_position[0] = 1.5f, item.effect_position[1] = -2.0f, item.effect_position[2] = 8.0f;
    item.action = 3;
    item.ground_height = 4.25f;
    item.fade = 200;
    item.effect_actor_id = 13;
    item.users[0] = 21, item.users[3] = 24;
    item.removal = 1;
    item.use_point_taken[1] = 1;
    item.flags = Item::flag_carried;
}

TEST(ItemBase, StartsZeroWithNoActionAndShown) {
    Item item;
    uint8_t bytes[Item::record_size];
    item.pack(bytes);
    uint8_t expected[Item::record_size] = {};
    le::put_u32(expected + 53, 0xFFFFFFFFu);
    expected[61] = 255;
    EXPECT_EQ(std::memcmp(bytes, expected, sizeof bytes), 0);
}

TEST(ItemBase, PacksEveryFieldAtItsOffset) {
    Item item;
    fill_base(item);
    uint8_t b[Item::record_size];
    item.pack(b);
    EXPECT_EQ(le::get_i32(b), 0x01020304);
    EXPECT_EQ(le::get_i32(b + 4), 7);
    EXPECT_EQ(le::get_i16(b + 8), 3);
    EXPECT_EQ(le::get_i16(b + 10), 2);
    EXPECT_EQ(le::get_i16(b + 12), 2);
    EXPECT_EQ(le::get_i16(b + 14), 7);
    EXPECT_EQ(le::get_i16(b + 16), 5);
    EXPECT_EQ(b[18], 6);
    EXPECT_EQ(le::get_i16(b + 19), -1);
    EXPECT_EQ(le::get_i16(b + 21), 300);
    EXPECT_EQ(le::get_i16(b + 23), 2);
    EXPECT_EQ(le::get_i16(b + 25), 301);
    EXPECT_EQ(le::get_i32(b + 27), 9);
    EXPECT_EQ(b[31], 1);
    EXPECT_EQ(b[32], 1);
    EXPECT_EQ(le::get_i32(b + 33), 11);
    EXPECT_EQ(le::get_i32(b + 37), 12);
    EXPECT_EQ(le::get_f32(b + 41), 1.5f);
    EXPECT_EQ(le::get_f32(b + 49), 8.0f);
    EXPECT_EQ(le::get_i32(b + 53), 3);
    EXPECT_EQ(le::get_f32(b + 57), 4.25f);
    EXPECT_EQ(b[61], 200);
    EXPECT_EQ(le::get_i32(b + 62), 13);
    EXPECT_EQ(le::get_i16(b + 66), 21);
    EXPECT_EQ(le::get_i16(b + 72), 24);
    EXPECT_EQ(b[74], 1);
    EXPECT_EQ(b[76], 1);
    EXPECT_EQ(b[79], Item::flag_carried);
}

TEST(ItemBase, RoundTripClearsTheThreeActorLinksOnLoad) {
    Item item;
    fill_base(item);
    std::vector<uint8_t> saved = item_test::saved_body(item);
    ASSERT_EQ(saved.size(), size_t(2 + Item::record_size)) << "one chunk of 80 bytes";

    Item back;
    ASSERT_TRUE(item_test::load_body(back, saved));
    EXPECT_EQ(back.actor_id, 0);
    EXPECT_EQ(back.actor2_id, 0);
    EXPECT_EQ(back.effect_actor_id, 0);

    for (int offset : {33, 37, 62}) le::put_u32(saved.data() + 2 + offset, 0);
    EXPECT_EQ(item_test::saved_body(back), saved);
}

TEST(ItemBase, ShortBodyIsRefused) {
    Item item;
    fill_base(item);
    std::vector<uint8_t> saved = item_test::saved_body(item);
    saved.pop_back();
    Item back;
    EXPECT_FALSE(item_test::load_body(back, saved));
    EXPECT_EQ(back.id, 0);
}

struct FadeCase {
    const char* what;
    uint8_t from;
    bool fading_out;
    uint32_t frame_ms;
    int speed;
    bool fast_forward;
    uint8_t to;
};

TEST(ItemFade, StepsByFrameTimeAndSpeed) {
    const FadeCase cases[] = {
        {"frame 10 ms at speed 1 steps 2", 0, false, 10, 1, false, 2},
        {"speed 0 counts as 1", 0, false, 10, 0, false, 2},
        {"speed 3 triples the step", 0, false, 10, 3, false, 7},
        {"a frame of 0 ms still steps 1", 100, false, 0, 1, false, 101},
        {"stops at 254", 250, false, 100, 1, false, 254},
        {"254 becomes 255", 254, false, 100, 1, false, 255},
        {"255 stays", 255, false, 100, 1, false, 255},
        {"fading out goes down", 255, true, 10, 1, false, 253},
        {"fading out stops at 0", 1, true, 100, 1, false, 0},
        {"fast-forward shows at once", 10, false, 1, 1, true, 255},
        {"fast-forward hides at once", 200, true, 1, 1, true, 0},
    };
    for (const FadeCase& c : cases) {
        Item item;
        item.fade = c.from;
        item.removal = c.fading_out ? 1 : 0;
        item.step_fade(c.frame_ms, c.speed, c.fast_forward);
        EXPECT_EQ(item.fade, c.to) << c.what;
    }
}

TEST(ItemFade, ReachesShownOnlyThrough254) {
    Item item;
    item.fade = 0;
    std::vector<uint8_t> seen;
    for (int frame = 0; frame < 100 && item.fade != Item::fade_shown; ++frame) {
        item.step_fade(16, 1, false);
        seen.push_back(item.fade);
    }
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.back(), 255);
    EXPECT_EQ(seen[seen.size() - 2], 254);
    for (size_t i = 0; i + 2 < seen.size(); ++i) EXPECT_LT(seen[i], 254);
}

TEST(ItemUsers, SlotsOneToFour) {
    Item item;
    EXPECT_EQ(item.add_user(31, 2), 2);
    EXPECT_EQ(item.add_user(32, 2), 0);  // taken
    EXPECT_EQ(item.add_user(32, 5), 0);
    EXPECT_EQ(item.add_user(0, 1), 0);
    EXPECT_EQ(item.find_user_slot(31), 2);
    EXPECT_EQ(item.find_user_slot(99), 0);
    EXPECT_EQ(item.find_user_slot(0), 0);
    // Random slots fill the free ones only.
    for (int16_t unit = 40; unit < 43; ++unit) {
        const int slot = item.add_user(unit);
        ASSERT_GE(slot, 1);
        EXPECT_NE(slot, 2);
    }
    EXPECT_EQ(item.add_user(50), 0);
    item.remove_user(31);
    EXPECT_EQ(item.find_user_slot(31), 0);
    EXPECT_EQ(item.add_user(50), 2);
}

TEST_F(ItemFixture, InUseByFlagUsePointPassersAndLift) {
    open({item_row(3, 1), item_row(5, 54), item_row(8, 60), item_row(8, 61)});
    Item* plain = ItemArray::create_item(1);
    EXPECT_FALSE(plain->is_in_use());
    plain->set_in_use(true);
    EXPECT_TRUE(plain->is_in_use());
    plain->set_in_use(false);
    plain->use_point_taken[3] = 1;
    EXPECT_TRUE(plain->is_in_use());
    delete plain;

    Item* door = ItemArray::create_item(2);
    door->set_in_use(true);  // a room door goes by its passers alone
    EXPECT_FALSE(door->is_in_use());
    EXPECT_EQ(door->as_room_door()->add_passer(), 1);
    EXPECT_TRUE(door->is_in_use());
    door->as_room_door()->remove_passer();
    EXPECT_FALSE(door->is_in_use());
    delete door;

    // Two storeys of one lift: the lower one is busy when the upper is.
    const int32_t low = item_array.enter(ItemArray::create_item(3));
    const int32_t high = item_array.enter(ItemArray::create_item(4));
    EXPECT_FALSE(item_array.get(low)->is_in_use());  // no lift yet
    const int16_t lift = food_lift_array.create_lift(1);
    food_lift_array.get(lift)->add_item_id(low);
    food_lift_array.get(lift)->add_item_id(high);
    for (int32_t id : {low, high}) item_array.get(id)->as_food_lift()->lift_id = lift;
    EXPECT_FALSE(item_array.get(low)->is_in_use());
    item_array.get(high)->use_point_taken[0] = 1;
    EXPECT_TRUE(item_array.get(low)->is_in_use());
    food_lift_array.delete_all();
}

TEST_F(ItemFixture, GetTableOfSeatTableAndOtherItems) {
    open({item_row(2, 30), item_row(2, 7), item_row(2, 4), item_row(2, 6), item_row(3, 1)});
    const int32_t table = item_array.enter(ItemArray::create_item(1));
    const int32_t chair = item_array.enter(ItemArray::create_item(2));
    const int32_t booth = item_array.enter(ItemArray::create_item(3));
    const int32_t stool = item_array.enter(ItemArray::create_item(4));  // class 2 type 6
    const int32_t lamp = item_array.enter(ItemArray::create_item(5));
    Item* t = item_array.get(table);
    item_array.get(chair)->as_table_base()->linked_table_id = table;
    item_array.get(booth)->as_table_base()->linked_table_id = chair;  // a seat is no table

    EXPECT_EQ(t->get_table(), t);
    EXPECT_EQ(item_array.get(chair)->get_table(), t);
    EXPECT_EQ(item_array.get(booth)->get_table(), nullptr);
    EXPECT_EQ(item_array.get(stool)->get_table(), nullptr);
    EXPECT_EQ(item_array.get(lamp)->get_table(), nullptr);
    item_array.delete_item(table);
    EXPECT_EQ(item_array.get(chair)->get_table(), nullptr);  // gone
}

TEST(ItemMaterials, BlendWhileFadingAndOwnModesWhenShown) {
    Plane model(1, 1), mesh(1, 1);
    model.create(3, 1, 2, 1);
    mesh.create(3, 1, 2, 1);
    for (int i = 0; i < 2; ++i) {
        Material& own = *model.get_material(i);
        own.render_mode = 1 + 5 * i;
        own.pass = 1;
        own.diffuse = 0xFF102030u;
        *mesh.get_material(i) = own;
    }
    Item item;
    item.fade = 128;
    item.update_materials(&mesh, &model);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(mesh.get_material(i)->render_mode, 2);
        EXPECT_EQ(mesh.get_material(i)->diffuse, 0x80102030u);
    }
    EXPECT_NE(mesh.get_changed(), 0u);
    item.fade = 255;
    item.update_materials(&mesh, &model);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(mesh.get_material(i)->equals(*model.get_material(i))) << i;
}

TEST(ItemMarker, OnlyAMarkerTakesAColour) {
    Plane mesh(1, 1);
    mesh.create(3, 1, 2, 1);
    ItemClass12 marker;
    marker.set_marker_colour(0xFF00FF00u, &mesh);
    EXPECT_EQ(marker.marker_colour, 0xFF00FF00u);
    EXPECT_EQ(mesh.get_material(1)->diffuse, 0xFF00FF00u);

    Plane other(1, 1);
    other.create(3, 1, 1, 1);
    const uint32_t before = other.get_material(0)->diffuse;
    Item plain;
    plain.set_marker_colour(0xFF00FF00u, &other);
    EXPECT_EQ(other.get_material(0)->diffuse, before);
}

}  // namespace

// The fixed records of rooms, placed sets and carried goods: their bytes,
// the load fix-ups, and the carried goods' array.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "interior/goods/InventoryArray.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"

namespace {

std::vector<uint8_t> bytes_of(const uint8_t* p, int n) {
    return {p, p + n};
}

TEST(CarriedGoods, TheTwentyByteRecordRoundTrips) {
    InventoryItem good;
    good.item_number = 0x0102;
    good.ingredient = -2;
    good.kind = InventoryItem::kind_ingredient;
    good.quantity = 2.5f;
    good.quality = 80;
    good.price = -1.25f;
    good.id = 0x0A0B;
    good.owner = 300;
    uint8_t bytes[InventoryItem::block_size];
    good.pack(bytes);
    EXPECT_EQ(bytes_of(bytes, 20),
              (std::vector<uint8_t>{0x02, 0x01, 0xFE, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x20, 0x40,
                                    0x50, 0x00, 0x00, 0x00, 0xA0, 0xBF, 0x0B, 0x0A, 0x2C, 0x01}));
    InventoryItem back;
    back.unpack(bytes);
    uint8_t again[InventoryItem::block_size];
    back.pack(again);
    EXPECT_EQ(bytes_of(again, 20), bytes_of(bytes, 20));
    EXPECT_EQ(back.owner, 300);
    EXPECT_FLOAT_EQ(back.price, -1.25f);
}

TEST(CarriedGoods, RecordsAreMadeUsedAndRemoved) {
    const int16_t dish = inventory_array.create(InventoryItem::kind_item, 12, 3, 70, 9.5f, 4);
    const int16_t flour = inventory_array.create(InventoryItem::kind_ingredient, 5, 2, 40, 1, 0);
    const InventoryItem& d = *inventory_array.get(dish);
    const InventoryItem& f = *inventory_array.get(flour);
    EXPECT_EQ(d.id, dish);
    EXPECT_EQ(d.item_number, 12);
    EXPECT_EQ(d.ingredient, 0);
    EXPECT_EQ(f.ingredient, 5);
    EXPECT_EQ(f.item_number, 0);
    EXPECT_EQ(f.owner, 0) << "a company's";
    inventory_array.use_quantity(flour, 0.5f);
    EXPECT_FLOAT_EQ(f.quantity, 1.5f);
    inventory_array.use_quantity(flour, 4);
    EXPECT_FLOAT_EQ(f.quantity, 0) << "never below 0";
    inventory_array.use_quantity(99, 1);
    inventory_array.remove(dish);
    EXPECT_TRUE(inventory_array.is_deleted(dish));
    EXPECT_TRUE(inventory_array.is_deleted(0));
    EXPECT_EQ(inventory_array.create(InventoryItem::kind_item, 1, 1, 1, 1, 1), dish) << "the number again";
    inventory_array.delete_all();
    EXPECT_TRUE(inventory_array.is_deleted(flour));
}

TEST(RoomRecord, TheBlockHoldsColumnsBeforeRowsAndFixesTexturesOnLoad) {
    Room room;
    room.id = 3;
    room.floor_id = 2;
    room.kind = 1;
    room.floor_texture = 9;
    room.wall_texture = 2;
    int marker = 0;
    room.sector = &marker;
    room.x1 = 4, room.y1 = 5, room.x2 = 10, room.y2 = 12;
    uint8_t bytes[Room::block_size];
    room.pack(bytes);
    EXPECT_EQ(bytes_of(bytes, 22),
              (std::vector<uint8_t>{3, 0, 2, 0, 1, 0, 9, 0, 2, 0, 0, 0, 0, 0, 4, 0, 10, 0, 5, 0, 12, 0}));
    Room back;
    back.sector = &marker;
    back.unpack(bytes, 8, 2);
    EXPECT_EQ(back.floor_texture, 1) << "9 of 8 floor textures";
    EXPECT_EQ(back.wall_texture, 2);
    EXPECT_EQ(back.sector, nullptr);
    EXPECT_EQ(back.y2, 12);
    EXPECT_TRUE(back.holds_block(5, 6));
    EXPECT_TRUE(back.holds_block(8, 6));
    EXPECT_FALSE(back.holds_block(9, 6)) << "reaches the wall at x = 10";
}

TEST(RoomRecord, RoomsAndPlacedSetsKeepTheirNumbers) {
    const int16_t a = room_array.add_room();
    const int16_t b = room_array.add_room();
    room_array.get(a)->items.add(40);
    EXPECT_EQ(room_array.get(a)->get_item(1), 40);
    EXPECT_EQ(room_array.get(a)->get_item(2), 0);
    EXPECT_EQ(room_array.get(b)->id, b);
    room_array.remove(a);
    EXPECT_TRUE(room_array.is_deleted(a));
    EXPECT_TRUE(room_array.is_deleted(-1));
    EXPECT_EQ(room_array.add_room(), a);
    EXPECT_EQ(room_array.get(a)->get_item(1), 0) << "a new room";
    room_array.delete_all();

    const int32_t first = placed_room_array.add_record();
    const int32_t second = placed_room_array.add_record();
    PlacedRoom& set = *placed_room_array.get(second);
    EXPECT_EQ(set.id, second);
    EXPECT_EQ(set.item_count, 0);
    set.set_class = 2, set.set_type = 7, set.set_record = 11, set.facing = 4;
    set.x1 = 3, set.y1 = 4, set.x2 = 5, set.y2 = 6;
    set.items[0] = 100, set.items[1] = 101, set.items[2] = 0x01020304;
    set.item_count = 3;
    uint8_t bytes[PlacedRoom::block_size];
    set.pack(bytes);
    EXPECT_EQ(bytes[PlacedRoom::id_at], second);
    EXPECT_EQ(bytes[PlacedRoom::facing_at], 4);
    EXPECT_EQ(bytes[PlacedRoom::items_at + 8], 0x04);
    EXPECT_EQ(bytes_of(bytes + PlacedRoom::items_at + 12, 20), std::vector<uint8_t>(20, 0))
        << "entries 4 to 8";
    EXPECT_EQ(bytes[PlacedRoom::item_count_at], 3);
    PlacedRoom back{};
    back.unpack(bytes);
    uint8_t again[PlacedRoom::block_size];
    back.pack(again);
    EXPECT_EQ(bytes_of(again, 55), bytes_of(bytes, 55));
    placed_room_array.remove(first);
    EXPECT_TRUE(placed_room_array.is_deleted(first));
    EXPECT_FALSE(placed_room_array.is_deleted(second));
    EXPECT_EQ(placed_room_array.add_record(), first);
    placed_room_array.delete_all();
    EXPECT_TRUE(placed_room_array.is_deleted(second));
}

}  // namespace

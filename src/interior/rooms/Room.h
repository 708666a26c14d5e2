// A room of a floor: its ROOM kind, its textures and its cell rectangle
// (the border cells are its walls), with its items and placed item sets.
#pragma once
#include <cstdint>

#include "interior/IdList.h"

class Item;
struct ItemPlacement;

class Room {
  public:
    // The saved block. The rectangle is stored x1, x2, y1, y2.
    static constexpr int block_size = 22;
    static constexpr int id_at = 0, floor_id_at = 2, kind_at = 4, floor_texture_at = 6, wall_texture_at = 8,
                         sector_at = 10, x1_at = 14, x2_at = 16, y1_at = 18, y2_at = 20;
    static_assert(y2_at + 2 == block_size);

    int16_t id = 0;
    int16_t floor_id = 0;
    int16_t kind = 0;           // ROOM record
    int16_t floor_texture = 0;  // floor_texture_res record
    int16_t wall_texture = 0;   // wall_texture_res record
    void* sector = nullptr;     // the view's, run time only
    int16_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    RoomList items{20};
    IdList<int32_t> placed_rooms{20};

    // Item n of the room (1-based), 0 outside.
    int32_t get_item(int n) const { return items.get(n); }
    // The last item of the room holding the cell; 0 none.
    int32_t find_item_at(int x, int y) const;
    // The last item of the room that is a room door; 0 none.
    int32_t get_door_item() const;
    // The placement of an item of the room; false (cleared) for another.
    bool get_item_placement(int32_t item_id, ItemPlacement* out) const;
    // Where the item's cells lie: 0 in no room, 1 not in this one, 2 in this
    // one and another (a shared wall), 3 in this one only.
    int get_wall_item_relation(const Item& item) const;
    // Its floor's can_take_item.
    int can_remove_item(int32_t item_id) const;
    // Its floor's set check, with the set's rectangle on the inner cells.
    int check_item_set_placement(int set, int facing, int x, int y) const;

    bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    bool is_border_cell(int x, int y) const { return contains(x, y) && !is_inner_cell(x, y); }
    // The cells inside the walls.
    bool is_inner_cell(int x, int y) const { return x > x1 && x < x2 && y > y1 && y < y2; }
    // The 2 x 2 block from (x, y) lies on inner cells.
    bool holds_block(int x, int y) const { return is_inner_cell(x, y) && is_inner_cell(x + 1, y + 1); }

    // The sector slot is written 0.
    void pack(uint8_t* out) const;
    // Textures above the tables' counts become 1; the sector is cleared.
    void unpack(const uint8_t* in, int floor_texture_count, int wall_texture_count);
};

// Where an item stands or would stand: its record, facing and cell
// rectangle, and the spots of its use points beside it.
#pragma once
#include <cstdint>

class Item;

struct ItemPlacement {
    // The saved form: a 4-byte item pointer slot (written 0), class, type,
    // record number, facing, x1, y1, x2, y2.
    static constexpr int record_size = 19;
    static constexpr int max_use_points = 4;

    Item* item = nullptr;
    int16_t item_class = 0;
    int16_t item_type = 0;
    int16_t item_number = 0;  // ITEM record
    uint8_t facing = 0;       // 0, 2, 4, 6
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    void clear() { *this = ItemPlacement{}; }

    // Use point `index` (1 to 4) as a spot of w x h cells: its top-left
    // cell and the eight-way direction from the spot towards the item.
    // False (outputs untouched) when the record has no such point. The
    // order and unit arguments pick nothing: every order uses the same four.
    bool get_use_point(int index, int w, int h, int16_t* out_x, int16_t* out_y, uint8_t* out_direction,
                       int32_t order = 0, int32_t n = 0) const;

    void pack(uint8_t out[record_size]) const;
    void unpack(const uint8_t in[record_size]);
};

// A good carried by a unit or held by a company: an item (kind 0) or an
// ingredient (kind 1), its quantity, quality and unit price.
#pragma once
#include <cstdint>

struct InventoryItem {
    static constexpr int16_t kind_item = 0, kind_ingredient = 1;
    // The saved block.
    static constexpr int block_size = 20;
    static constexpr int item_number_at = 0, ingredient_at = 2, kind_at = 4, quantity_at = 6, quality_at = 10,
                         price_at = 12, id_at = 16, owner_at = 18;
    static_assert(owner_at + 2 == block_size);

    int16_t item_number = 0;  // kind 0: item-table record
    int16_t ingredient = 0;   // kind 1: INGRED record
    int16_t kind = kind_item;
    float quantity = 0;
    int16_t quality = 0;  // 0 to 100
    float price = 0;
    int16_t id = 0;     // own record in inventory_array
    int16_t owner = 0;  // the carrying unit, 0 a company

    void pack(uint8_t* out) const;
    void unpack(const uint8_t* in);
};

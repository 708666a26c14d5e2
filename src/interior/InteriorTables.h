// The item and place tables. So far the item table holds each item's code,
// shown name, restaurant kind and price; the place table is PlaceRes.h.
#pragma once
#include <cstdint>

#include "game/TickStep.h"
#include "game/tables/ResTable.h"
#include "interior/PlaceRes.h"

// One record of "ITEM".
struct ItemInfo {
    int16_t number;
    char code[21];  // the item's name for finds and its model name
    char name[65];
    uint8_t restaurant_kind;  // 255 for any
    float price;              // also the item's value
};

class ItemRes : public ResTableOf<ItemInfo>, public TickStep {
  public:
    static constexpr int records_per_tick = 50;

    constexpr ItemRes() : ResTableOf("item_res") {}

    void process() { mark(); }

    int32_t get_count() const { return count(); }
    ItemInfo* get_item(int32_t n) const { return get(n); }
    // The first item whose code equals the name, case ignored; 0 when none.
    int find_item(const char* name) const;

  protected:
    void load() override;
};

extern ItemRes item_res;

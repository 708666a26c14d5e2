// The item and place tables. So far the item table holds each item's code,
// shown name, restaurant kind and price; the place table its records' names
// and footprints (filled by its loader to come) and its per-frame model step.
#pragma once
#include <cstdint>

#include "game/TickStep.h"
#include "game/tables/ResTable.h"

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

// One record of the place table.
struct PlaceRecord {
    int16_t number;
    char name[33];
    int8_t size_x;  // footprint in cells, own axes
    int8_t size_y;
};

class PlaceRes : public ResTableOf<PlaceRecord>, public TickStep {
  public:
    constexpr PlaceRes() : ResTableOf("place_res") {}

    void process() { mark(); }
    // Appends a zeroed record numbered count(); its address until the next add.
    PlaceRecord* add_record() {
        PlaceRecord* rec = records.add();
        rec->number = int16_t(records.count());
        return rec;
    }
    void clear() { records.free(); }

  protected:
    void load() override {}
};

extern ItemRes item_res;
extern PlaceRes place_res;

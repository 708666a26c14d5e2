// The item and place tables. So far the item table holds each item's code,
// shown name, item type, restaurant kind and price and the item types' names;
// the place table the places' names and footprints, with its per-frame model
// step.
#pragma once
#include <cstdint>

#include "game/TickStep.h"
#include "game/tables/ResTable.h"

// One record of "ITEM".
struct ItemInfo {
    int16_t number;
    char code[21];  // the item's name for finds and its model name
    char name[65];
    int16_t type;             // "ITEMTYPE" record, 0 for none
    uint8_t restaurant_kind;  // 255 for any
    float price;              // also the item's value
};

// One record of "ITEMTYPE".
struct ItemTypeInfo {
    int16_t number;
    char name[33];
};

class ItemRes : public ResTableOf<ItemInfo>, public TickStep {
  public:
    static constexpr int records_per_tick = 50;
    static constexpr int type_chars = 52;  // CLASS C(20), NAME C(32), then the rest

    constexpr ItemRes() : ResTableOf("item_res"), types("item_res types") {}

    void process() { mark(); }

    int32_t get_count() const { return count(); }
    ItemInfo* get_item(int32_t n) const { return get(n); }
    // The first item whose code equals the name, case ignored; 0 when none.
    int find_item(const char* name) const;

    int32_t get_item_type_count() const { return types.count(); }
    ItemTypeInfo* get_item_type(int32_t n) const { return types.get(n); }
    // The first item type of the name, case ignored; 0 when none.
    int find_item_type(const char* name) const;

  protected:
    void load() override;
    void free_records() override;

  private:
    ResRecords<ItemTypeInfo> types;
};

// One record of "RESOURCE\PLACE.DBF".
struct PlaceRecord {
    int16_t number;
    char name[33];
    int8_t size_x;  // footprint, in cells
    int8_t size_y;
};

class PlaceRes : public ResTableOf<PlaceRecord>, public TickStep {
  public:
    static constexpr const char* file_name = "RESOURCE\\PLACE.DBF";
    static constexpr int record_chars = 36;  // NAME C(32), SIZEX N(2), SIZEY N(2)

    constexpr PlaceRes() : ResTableOf("place_res") {}

    void process() { mark(); }

    // The last place whose name equals the name, case ignored; 0 when none.
    int find_place(const char* name) const;

    static void read_record(const TableRow& row, PlaceRecord& out, int32_t n);

  protected:
    void load() override;
};

extern ItemRes item_res;
extern PlaceRes place_res;

// Furniture sets: groups of up to eight interior items placed as one, with
// their classes ("SETCLASS") and types ("SETTYPE", which say where a set may
// go), from the game data set.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

struct ItemSetClass {
    int16_t number;
    char code[33];
    char name[33];
};

struct ItemSetType {
    int16_t number;
    int16_t set_class;
    char letter;  // the interior uses item heights for 'M' and 'W'
    char code[33];
    char name[33];
    int16_t placement_codes[5];  // -1 any, -2 floor, -3 ground

    // One of the codes is -1 or the placement.
    bool allows_item_kind(int placement) const;
};

struct ItemSetEntry {
    int16_t item;
    int16_t x;
    int16_t y;
    int16_t height;
    uint8_t direction;  // eighths of a turn
};

struct ItemSet {
    static constexpr int max_items = 8;

    int16_t number;
    int16_t type;
    int16_t set_class;
    char code[32];
    char name[33];
    int8_t restaurant_kind;  // -1 for any
    int16_t size_1;          // wide facing north or south
    int16_t size_2;          // deep facing north or south
    int16_t reserved;
    int16_t item_count;
    ItemSetEntry items[max_items];
    char* description;  // its own block; null when empty

    // The type allows the placement and the set suits the restaurant kind
    // (-1 on either side suits all).
    bool allows(int placement, int restaurant_kind) const;
    int get_size_x(int direction) const;
    int get_size_y(int direction) const;
    // The items' values summed.
    float get_total_value() const;
};

class ItemSetRes : public ResTable {
  public:
    constexpr ItemSetRes()
        : classes("item_set_res classes"), types("item_set_res types"), sets("item_set_res") {}

    int32_t get_class_count() const { return classes.count(); }
    int32_t get_type_count() const { return types.count(); }
    int32_t get_set_count() const { return sets.count(); }
    ItemSetClass* get_class(int32_t n) const { return classes.get(n); }
    ItemSetType* get_type(int32_t n) const { return types.get(n); }
    ItemSet* get_set(int32_t n) const { return sets.get(n); }

    // Numbers by code, case ignored; 0 when none.
    int find_class(const char* code) const;
    int find_type(const char* code) const;
    int find_set(const char* code) const;

  protected:
    void load() override;
    void free_records() override;

  private:
    ResRecords<ItemSetClass> classes;
    ResRecords<ItemSetType> types;
    ResRecords<ItemSet> sets;
};

extern ItemSetRes item_set_res;

// The goods carried by units and held by companies, by record number. Empty
// after `init_game`; `delete_all` deletes every record. The holders keep
// their own lists of ids.
#pragma once
#include <cstdint>

#include "interior/OwnedArray.h"
#include "interior/goods/InventoryItem.h"

class InventoryArray {
  public:
    // `ref` is the item-table record for kind 0, the ingredient for kind 1;
    // the new record's id.
    int16_t create(int16_t kind, int16_t ref, float quantity, int16_t quality, float price, int16_t owner);
    void remove(int16_t id) { goods.remove(id); }
    // Takes q from the quantity, never below 0; an empty id does nothing.
    void use_quantity(int16_t id, float q);
    // A zeroed record under the next number, for a saved game's items.
    InventoryItem* add_loaded() { return goods.create(); }
    const DynArrayB& records() const { return goods.records(); }
    DynArrayB& records() { return goods.records(); }
    InventoryItem* get(int id) const { return goods.get(id); }
    bool is_deleted(int id) const { return goods.is_deleted(id); }
    int size() const { return goods.size(); }
    void init_game() {}
    void delete_all() { goods.delete_all(); }

  private:
    OwnedArray<InventoryItem> goods{20, "InventoryArray"};
};

inline InventoryArray inventory_array;

// Every interior item by id (its record number, from 1); it owns them. A
// removed item's id is taken again by the next one. Empty after
// `init_game`; `delete_all` deletes every item.
#pragma once
#include <cstdint>

#include "core/memory/DynArrayB.h"
#include "interior/items/Item.h"

class ItemArray {
  public:
    ItemArray() = default;
    ~ItemArray() { delete_all(); }
    ItemArray(const ItemArray&) = delete;
    ItemArray& operator=(const ItemArray&) = delete;

    // An unplaced item of the kind the ITEM record's class and type select,
    // with the record's class, type and number and the kind's defaults; in
    // no array. Null for a record outside the table.
    static Item* create_item(int record);
    // The kind alone: a plain Item for what the table does not list.
    static Item* create_kind(int16_t item_class, int16_t item_type);

    // A new item of the given one's kind taking its saved fields (a
    // placement-built temporary, which stays the caller's); its id, 0 for a
    // record outside the table.
    int32_t add_item(const Item& item);
    // Takes an item made by create_item; its new id.
    int32_t enter(Item* item);
    void delete_item(int32_t id);
    // A loaded item, its id as read, at the next record number (the number).
    int32_t add_loaded(Item* item);
    // The records by number, for the saved-game sections: an empty number
    // holds a null pointer.
    const DynArrayB& records() const { return store; }
    DynArrayB& records() { return store; }

    // Null when empty, out of range or 0.
    Item* get(int32_t id) const { return static_cast<Item*>(store.get_ptr(id)); }
    bool is_deleted(int32_t id) const { return get(id) == nullptr; }
    int size() const { return store.size(); }
    // False (and a cleared placement) for no item.
    bool get_placement(int32_t id, ItemPlacement* out) const;

    void init_game() {}
    void delete_all();

  private:
    DynArrayB store{int(sizeof(Item*)), 100, 0};
};

inline ItemArray item_array;

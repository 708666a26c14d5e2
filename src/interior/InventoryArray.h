// The goods carried by units and held by companies. Empty after `init_game`;
// `delete_all` deletes every element.
#pragma once

class InventoryArray {
  public:
    void init_game() {}
    void delete_all() {}
};

inline InventoryArray inventory_array;

// The items of the game. Empty after `init_game`; `delete_all` deletes every
// element.
#pragma once

class ItemArray {
  public:
    void init_game() {}
    void delete_all() {}
};

inline ItemArray item_array;

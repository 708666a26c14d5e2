// The storeys and places of the game. Empty after `init_game`; `delete_all`
// deletes every element.
#pragma once

class FloorArray {
  public:
    void init_game() {}
    void delete_all() {}
};

inline FloorArray floor_array;

// The item sets put down in the game. Empty after `init_game`; `delete_all`
// deletes every element.
#pragma once

class PlacedRoomArray {
  public:
    void init_game() {}
    void delete_all() {}
};

inline PlacedRoomArray placed_room_array;

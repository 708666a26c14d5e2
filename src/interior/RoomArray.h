// The rooms of the game. Empty after `init_game`; `delete_all` deletes every
// element.
#pragma once

class RoomArray {
  public:
    void init_game() {}
    void delete_all() {}
};

inline RoomArray room_array;

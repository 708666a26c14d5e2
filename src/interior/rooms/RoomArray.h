// The rooms of the game by record number. Empty after `init_game`;
// `delete_all` deletes every room.
#pragma once
#include <cstdint>

#include "interior/OwnedArray.h"
#include "interior/rooms/Room.h"

class RoomArray {
  public:
    // A zeroed room knowing its own number; that number.
    int16_t add_room() {
        Room* room = rooms.create();
        room->id = int16_t(rooms.get_last_id());
        return room->id;
    }
    void remove(int16_t id) { rooms.remove(id); }
    // Null (or deleted) for empty or out-of-range ids.
    Room* get(int id) const { return rooms.get(id); }
    bool is_deleted(int id) const { return rooms.is_deleted(id); }
    int size() const { return rooms.size(); }
    // A new room for a load to fill (its id as read), at the next number.
    Room* add_loaded() { return rooms.create(); }
    const DynArrayB& records() const { return rooms.records(); }
    DynArrayB& records() { return rooms.records(); }
    void init_game() {}
    void delete_all() { rooms.delete_all(); }

  private:
    OwnedArray<Room> rooms{20, "RoomArray"};
};

inline RoomArray room_array;

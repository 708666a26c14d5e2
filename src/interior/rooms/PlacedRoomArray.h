// The item sets put down in the game (`PlacedRoom`), held in the array's own
// records. Empty after `init_game`; `delete_all` deletes every record.
#pragma once
#include <cstdint>

#include "core/memory/DynArrayB.h"

// One item set put down: its SET record, facing, normalised cell rectangle
// and the ids of its items.
struct PlacedRoom {
    static constexpr int block_size = 55;
    static constexpr int max_items = 8;
    static constexpr int id_at = 0, set_class_at = 6, set_type_at = 8, set_record_at = 10, facing_at = 12,
                         x1_at = 13, y1_at = 15, x2_at = 17, y2_at = 19, items_at = 21, item_count_at = 53;
    static_assert(item_count_at + 2 == block_size);

    int32_t id;
    int16_t set_class;   // the set record's third int16
    int16_t set_type;    // its second
    int16_t set_record;  // item_set_res record
    uint8_t facing;
    int16_t x1, y1, x2, y2;
    int32_t items[max_items];
    int16_t item_count;

    void pack(uint8_t* out) const;
    void unpack(const uint8_t* in);
};

class PlacedRoomArray {
  public:
    // A zero-filled record knowing its own number; that number.
    int32_t add_record();
    void remove(int32_t id);
    // Null when empty or out of range.
    PlacedRoom* get(int32_t id) const;
    bool is_deleted(int32_t id) const { return get(id) == nullptr; }
    int size() const { return store.size(); }
    // The records by number, for the saved-game sections.
    const DynArrayB& records() const { return store; }
    DynArrayB& records() { return store; }
    void init_game() {}
    void delete_all() { store.clear(); }

  private:
    DynArrayB store{int(sizeof(PlacedRoom)), 20, 0};
};

inline PlacedRoomArray placed_room_array;

// The kinds of interior items that the item factory makes by class and
// type, each with the bytes it saves after its base's (`own_size`).
#pragma once
#include <cstdint>
#include <vector>

#include "interior/IdList.h"
#include "interior/items/Item.h"

class Light;

// Declares a kind's own bytes and its save and load through them.
#define ZM_ITEM_OWN_BYTES(n)             \
    static constexpr int own_size = n;   \
    int save_to(File& f) const override; \
    int load_from(File& f) override;     \
    void pack_own(uint8_t* out) const;   \
    void unpack_own(const uint8_t* in)

// A piece attached to a table (class 18: settings, used pieces).
class ItemClass18 : public Item {
  public:
    ZM_ITEM_OWN_BYTES(4);
    ItemClass18* as_table_attachment() override { return this; }
    int32_t table_id = 0;
};

class ItemClass1 : public ItemClass18 {
  public:
    ZM_ITEM_OWN_BYTES(0);
};

class ItemClass7 : public ItemClass18 {
  public:
    ZM_ITEM_OWN_BYTES(4);
    uint8_t kept[4] = {};
};

// Class 2, type 6: where a seated person is shown against the seat.
class ItemClass2Type6 : public Item {
  public:
    ZM_ITEM_OWN_BYTES(12);
    float seat_offset_x = 0, seat_offset_y = 0;  // floor units
    float seat_angle = 0;                        // degrees
};

// Tables and seats (class 2, every other type). A seat's linked table is
// the table it belongs to; a table's is 0.
class ItemTable : public ItemClass2Type6 {
  public:
    ZM_ITEM_OWN_BYTES(44);
    static constexpr int slot_count = 8;
    static constexpr int16_t drink_water_poured = -1;

    ItemTable* as_table_base() override { return this; }

    // The piece in slot 1 to 8, null when empty or gone.
    Item* get_attached_item(int slot) const;
    Item* get_attached_item5() const { return get_attached_item(5); }
    Item* get_attached_item6() const { return get_attached_item(6); }
    Item* get_attached_item7() const { return get_attached_item(7); }
    Item* get_attached_item8() const { return get_attached_item(8); }
    int32_t get_attached_id(int slot) const {
        return slot >= 1 && slot <= slot_count ? attached[slot - 1] : 0;
    }
    // Deletes the slot's piece and empties the slot.
    void remove_attached_item(int slot);
    void remove_attached_item2() { remove_attached_item(2); }
    void remove_attached_item3() { remove_attached_item(3); }
    void remove_attached_item4() { remove_attached_item(4); }
    // A new piece of the ITEM record on the table's floor and cells, in no
    // floor list, its id in the slot (a piece already there is deleted);
    // the id, 0 for a record outside the table or a bad slot.
    int32_t place_attached_item(int slot, int16_t record, int flag = 0);
    int32_t place_attached_item2(int16_t record, int flag = 0) {
        return place_attached_item(2, record, flag);
    }
    int32_t place_attached_item3(int16_t record, int flag = 0) {
        return place_attached_item(3, record, flag);
    }
    int32_t place_attached_item4(int16_t record, int flag = 0) {
        return place_attached_item(4, record, flag);
    }
    int32_t place_attached_item5(int16_t record, int flag = 0) {
        return place_attached_item(5, record, flag);
    }
    // Tables of one placed set share a key.
    int32_t get_grouping_key() const { return placed_room_id ? placed_room_id : id; }

    int32_t linked_table_id = 0;
    int16_t customer = 0;
    int16_t attendant = 0;
    int16_t waiter = 0;
    int32_t attached[slot_count] = {};
    int16_t drink_id = 0;
};

// The door of a room (class 5), with the people passing through it.
class ItemRoomDoor : public Item {
  public:
    ZM_ITEM_OWN_BYTES(2);
    ItemRoomDoor* as_room_door() override { return this; }
    int16_t add_passer() { return ++passers; }
    void remove_passer() { --passers; }
    int16_t passers = 0;
};
using ItemClass5 = ItemRoomDoor;

// A food lift's item on one storey.
class ItemFoodLift : public Item {
  public:
    ZM_ITEM_OWN_BYTES(2);
    static constexpr const char* wall_texture_name = "DUMBWALL";
    ItemFoodLift* as_food_lift() override { return this; }
    // The wall texture record (of wall_texture_res: the lift's room's or
    // the floor's) on every material of the mesh showing "DUMBWALL".
    void update_wall(Plane* mesh, int16_t wall_texture) const;
    int16_t lift_id = 0;
};

class ItemLight : public Item {
  public:
    ZM_ITEM_OWN_BYTES(12);
    static constexpr int16_t type_large = 64;
    ItemLight* as_light() override { return this; }
    void* get_extra_object() override { return light; }
    // A new light's radius and intensity ("LIGHT" "MAXRADIU").
    void set_defaults();
    float radius = 0;
    float intensity = 1.0f;
    Light* light = nullptr;  // the scene's, run-time only
};
using ItemClass9 = ItemLight;

// An automatic door: it opens while someone waits at it.
class ItemDoor : public Item {
  public:
    static constexpr int own_size = 5;
    enum State : uint8_t { closed = 0, opening = 1, open = 2, closing = 3 };
    // The item actions of the states: clips "idle", "dopening", "dopened",
    // "dclosing".
    static constexpr int32_t action_idle = 0, action_opening = 1, action_opened = 2, action_closing = 3;

    ItemDoor();
    ItemDoor* as_door() override { return this; }
    // Its chunk of 5 bytes, then the waiting walkers as an array dump.
    int save_to(File& f) const override;
    int load_from(File& f) override;

    int get_waiting_count() const { return int(waiting.size()); }
    // Entry 1 to the count, 0 outside.
    int32_t get_waiting(int n) const;
    void add_waiting(int32_t walker);
    void remove_waiting(int32_t walker);
    // The next state; the action changes with it (on the actor when there
    // is one). A clip is done when its length has passed since its start;
    // without an actor at once.
    void update_animation(Actor* actor, uint32_t now);
    // Flag 0x02 from the state: set while closed.
    void refresh_closed_flag();

    uint8_t state = closed;
    int32_t door_value = 0;  // game time of the last change

  private:
    void set_state(State s, Actor* actor, uint32_t now);
    IdList<int32_t> waiting{10};
};

// The arrow marker (class 12, type 78).
class ItemClass12 : public Item {
  public:
    ZM_ITEM_OWN_BYTES(4);
    uint32_t marker_colour = 0;
};

// The reception desk.
class ItemClass13 : public Item {
  public:
    ZM_ITEM_OWN_BYTES(0);
};

// The staircase.
class ItemClass14 : public Item {
  public:
    ZM_ITEM_OWN_BYTES(0);
};

// A table top (class 15, type 109).
class ItemClass15 : public Item {
  public:
    ZM_ITEM_OWN_BYTES(16);
    ItemClass15* as_table_top() override { return this; }
    uint8_t kept[16] = {};
};

// Class 19: a light that fades by the time of day.
class ItemClass19 : public Item {
  public:
    ZM_ITEM_OWN_BYTES(30);
    int32_t actor_link = 0;  // run-time, cleared on load
    uint8_t mode = 2;        // 2 or 6
    int32_t colour = 0;
    float minutes[4] = {360, 660, 900, 1200};
    uint8_t extra = 0;
    float last_update = -1;
};

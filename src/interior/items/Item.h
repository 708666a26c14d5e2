// An item of an interior: furniture, doors, lights, lifts and the pieces on
// tables, placed on a floor or carried. The base holds the 80 bytes every
// kind saves; the kinds (ItemKinds.h) add their own after them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "interior/items/ItemPlacement.h"

class Actor;
class File;
class ItemClass15;
class ItemClass18;
class ItemDoor;
class ItemFoodLift;
class ItemLight;
class ItemRoomDoor;
class ItemTable;
class ItemTv;
class Plane;

class Item {
  public:
    static constexpr int record_size = 80;
    static constexpr int max_users = 4;
    static constexpr uint8_t fade_shown = 255;
    static constexpr uint8_t fade_almost_shown = 254;
    enum Flag : uint8_t {
        flag_closed = 0x02,  // a closed door; also read as "not pickable"
        flag_carried = 0x04,
    };

    Item();
    virtual ~Item() = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    virtual ItemDoor* as_door() { return nullptr; }
    virtual ItemRoomDoor* as_room_door() { return nullptr; }
    virtual ItemTv* as_tv() { return nullptr; }
    virtual ItemFoodLift* as_food_lift() { return nullptr; }
    virtual ItemLight* as_light() { return nullptr; }
    virtual ItemTable* as_table_base() { return nullptr; }
    virtual ItemClass15* as_table_top() { return nullptr; }
    virtual ItemClass18* as_table_attachment() { return nullptr; }
    // The kind's own run-time object (a light's scene light), or null.
    virtual void* get_extra_object() { return nullptr; }
    // The per-frame actor work: the second actor follows the main one, the
    // effect actor stands at the record's particle anchor.
    virtual void update_extra_actor(Actor* main, Actor* second);
    virtual void update_emitter(Actor* main, Actor* effect);
    virtual void update_special_effect(Actor* main, Actor* effect);
    // The mesh's blend modes from the fade byte; `model` holds the modes the
    // materials have when fully shown (null or the mesh itself: kept).
    virtual void update_materials(Plane* mesh, const Plane* model);
    // The base's chunk of 80 bytes, then each kind's own chunks after its
    // base's (a kind that adds nothing still writes its chunk of no bytes);
    // 1, or 0 at the first chunk that fails. Loading clears the run-time
    // actor links.
    virtual int save_to(File& f) const;
    virtual int load_from(File& f);

    void pack(uint8_t out[record_size]) const;
    void unpack(const uint8_t in[record_size]);

    // Class, type, record, facing and rectangle from the placement.
    void init(int16_t floor, const ItemPlacement& placement);
    void fill_placement(ItemPlacement* out);
    // Copies the saved base fields of another item (not its id).
    void copy_base(const Item& other);

    // User slots 1 to 4 hold unit ids.
    int find_user_slot(int16_t unit) const;
    // Into `slot` (1 to 4, it must be free) or, with -1, a random free
    // one; the slot, 0 when refused.
    int add_user(int16_t unit, int slot = -1);
    void remove_user(int16_t unit);

    // A food lift through its lift, a room door while people pass, any
    // other item by its flag or a taken use point.
    bool is_in_use();
    bool is_marked_in_use() const;
    void set_in_use(bool on) { in_use = on ? 1 : 0; }
    bool is_fading_out() const { return removal != 0; }
    // One frame of the fade: by the frame time and the game speed towards
    // 254, then 255 (towards 0 while fading out); fast-forward jumps.
    void step_fade();
    void step_fade(uint32_t frame_ms, int speed, bool fast_forward);
    // Stored by a marker (class 12); when it changed, the mesh's first
    // colour of every material follows.
    void set_marker_colour(uint32_t colour, Plane* mesh);
    // A seat's table (null when it has none or it is gone), a table
    // itself, null for every other item.
    ItemTable* get_table();
    bool is_seat() const;

    int32_t placed_room_id = 0;
    int32_t id = 0;
    int16_t floor_id = 0;
    int16_t room_id = 0;
    int16_t item_class = 0;
    int16_t item_type = 0;
    int16_t item_number = 0;  // ITEM record
    uint8_t facing = 0;
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t parent_item_id = 0;  // the item it is attached to
    uint8_t placed = 0;          // its actor was placed once
    uint8_t in_use = 0;
    int32_t actor_id = 0;
    int32_t actor2_id = 0;  // the mirrored second actor
    float effect_position[3] = {0, 0, 0};
    int32_t action = -1;  // the action its actor plays
    float ground_height = 0;
    uint8_t fade = fade_shown;
    int32_t effect_actor_id = 0;
    int16_t users[max_users] = {};
    uint8_t removal = 0;
    uint8_t use_point_taken[max_users] = {};
    uint8_t flags = 0;
};

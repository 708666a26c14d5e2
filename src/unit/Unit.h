// A person inside a restaurant or a place: customers, the staff and the
// player's avatar derive from it. Its stored block (object bytes 4 to 617
// of the game's layout) goes through pack_block / unpack_block field by
// field; the goods it carries are records of `inventory_array` whose ids it
// keeps in its own list. Tasks (what it does) run through the class's task
// table; orders and actions (how it does it) through the order layer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/memory/DynArray.h"
#include "unit/MorphKey.h"
#include "unit/PathFinder.h"
#include "unit/UnitRecords.h"
#include "unit/UnitTaskTable.h"

class Actor;
class ActorDef;
class File;
class Firm;
class Font;
struct Color;
class Floor;
class UnitCaptain;
class UnitChef;
class UnitCustomer;
class UnitKitchenPorter;
class UnitPlayer;
class UnitReceptionist;
class UnitServer;
class UnitStaff;
struct InventoryItem;
struct ItemPlacement;

// A use instruction of an item: kind 2 is a seat use of the item's use
// point `point` (1 to 4).
struct ItemUse {
    static constexpr int16_t kind_seat = 2;
    int16_t kind = 0;
    int32_t item_id = 0;
    int16_t point = 1;
};

class Unit {
  public:
    // Unit flag bits (`control_flags`).
    static constexpr uint8_t flag_marked = 0x01, flag_holds_cell = 0x02, flag_seated = 0x04,
                             flag_script_control = 0x08, flag_free_standing = 0x10, flag_morph_loop = 0x20,
                             flag_in_way = 0x40, flag_hidden_staff = 0x80;
    // Unit types.
    static constexpr int16_t type_customer = 1, type_chef = 2, type_captain = 5, type_server = 7,
                             type_kitchen_porter = 9, type_receptionist = 11, type_avatar = 12,
                             type_unique_avatar = 13;
    // Bytes 4 to 617 of the unit: the saved-game block.
    static constexpr int block_first = 4, block_size = 614;
    static constexpr int task_stack_size = 3, carried_slots = 4, used_item_count = 4, bone_entries = 11,
                         waypoint_max = 3;
    static constexpr int max_inventory = 100;
    // 16 floor units to a cell.
    static constexpr int cell_size = 16;

    // Kind as the restaurant's lists ask it (a chef is 1).
    enum Kind : int8_t { kind_none = 0, kind_chef = 1 };

    Unit();
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

    // The virtual operations, in the order of their slots.
    virtual ~Unit();
    virtual void setup_from_record(int32_t, int32_t) {}
    virtual void reserved_op2() {}
    virtual void update_mood() {}
    virtual UnitCustomer* as_customer() { return nullptr; }
    virtual UnitStaff* as_staff() { return nullptr; }
    virtual UnitChef* as_chef() { return nullptr; }
    virtual UnitServer* as_server() { return nullptr; }
    virtual UnitKitchenPorter* as_kitchen_porter() { return nullptr; }
    virtual UnitCaptain* as_captain() { return nullptr; }
    virtual UnitReceptionist* as_receptionist() { return nullptr; }
    // The player's character or a story character, else null.
    virtual UnitPlayer* as_player() { return nullptr; }
    // The unit's saved record: the block, the walk path, the morph entries
    // and the carried goods; each class adds its own after its base's.
    // Read fails on a short or inconsistent record. After reading, the
    // look is repaired against the model tables, the animation set chosen
    // again, the current action looked up in it and the scene links cleared.
    virtual bool write_file(File& file) const;
    virtual bool read_file(File& file);
    virtual int get_task_count() const { return 0; }
    virtual void select_default_task() {}
    // Through the class's task table (nothing without one).
    virtual void enter_task();
    virtual void end_task();
    virtual void process_task();
    virtual void notify_task(int16_t result);
    // The animation-variant substitution of this frame.
    virtual void process();
    virtual void run_task_handler4();
    virtual void set_default_task() {}
    virtual void run_task_handler5();

    // --- Set-up and release ---
    // Gives a fresh or reloaded unit its type, place and look; the record
    // and arg go to setup_from_record.
    void setup(int16_t unit_type, int16_t floor, int x, int y, const UnitLook& unit_look, int32_t record,
               int32_t arg);
    // Frees what the unit holds in the world; every destructor ends in it.
    void release();
    void set_free_standing() { control_flags |= flag_free_standing; }

    // --- The stored block ---
    void pack_block(uint8_t out[block_size]) const;
    void unpack_block(const uint8_t in[block_size]);

    // --- Place ---
    Floor* get_floor() const;
    // The restaurant the unit is in, null outside one.
    Firm* get_firm() const;
    // At the origin of a cell of a floor, holding the cell's block.
    void set_position(int16_t floor, int x, int y);
    void update_floor_location();
    // -1 for either coordinate: the unit's own cell. False, the unit left
    // where it was, when no free spot is found around the target.
    bool move_to_floor(int16_t floor, int x, int y);
    // Floor n (1-based) of the unit's restaurant.
    bool move_to_firm_floor(int16_t n, int x, int y);
    void release_cell_if_held() { release_cell(); }
    bool is_idle() const;
    void set_item_user(int32_t item_id, bool add, int slot);
    bool is_item_in_use(int32_t item_id) const;
    bool is_using_stairs() const;
    void claim_cell(int x, int y);
    bool claim_use_point();
    bool check_sit_side(const ItemUse& use) const;
    bool is_at_direction(uint8_t item_direction) const { return compass() == item_direction; }
    void turn_around();
    // The block of 2 x 2 cells from position (px, py), floor units.
    void occupy_cell(int px, int py);
    void release_cell();
    // The cell the unit stands on.
    int16_t get_loc_x() const { return int16_t(int(pos_x) / cell_size); }
    int16_t get_loc_y() const { return int16_t(int(pos_y) / cell_size); }

    // --- Facing and head turn ---
    // The head turns towards the other unit by at most 45 degrees; false
    // (nothing changed) for a deleted id, this unit or one on another
    // floor or at the very same position.
    bool start_turn_to_unit(int16_t other_id);
    void face_unit(int16_t other_id);
    void set_direction(uint8_t angle) { direction = angle; }
    // The facing as a compass direction 0-7.
    uint8_t compass() const { return uint8_t(((direction + 15) >> 5) & 7); }
    void reset_look_rotation() { head_target[0] = head_target[1] = head_target[2] = 0; }

    // --- Carried goods ---
    int get_inventory_count() const { return inventory.size(); }
    // Carried good n (1-based); null outside.
    InventoryItem* get_inventory_item(int n) const;
    int16_t get_inventory_id(int n) const;
    // Goods of a dish (kind 0) or an ingredient (kind 1); merged into a
    // record of the same goods and quality, the unit price weighted by the
    // quantities. The record's id, 0 when refused (100 held).
    int16_t add_inventory_item(int16_t kind, int16_t ref, float quantity, int16_t quality, float unit_price);
    // Drops carried good n (1-based) and deletes its record.
    void remove_inventory_item(int n);
    bool has_inventory_quantity(int n, float q) const;
    void use_inventory_quantity(int n, float q);
    // Removes the item (with the flag) and zeroes the link.
    void delete_item_link(int32_t& item_id, uint8_t flag);

    // --- Story characters and gender ---
    // Cached; "DELIA" anywhere in the unique model's name is character 9.
    int16_t get_story_character_id();
    uint8_t get_gender() const;  // 2 female, 1 anyone else
    // A customer takes its visitor's own look; anyone else gets body type 2
    // for 0 and the missing head and body (UnitLook.cpp).
    void complete_look();
    bool is_child_body() const { return look.body_type == 1; }
    bool has_own_model() const { return look.unique_model != 0; }
    bool is_chef_with_own_model() const { return type == type_chef && has_own_model(); }
    bool is_customer_with_own_model() const { return type == type_customer && has_own_model(); }
    // A customer's visitor, 0 for every other unit.
    int32_t get_int_value();
    bool can_talk();
    bool is_walking_to_destination() const;

    // --- Tasks ---
    int start_task(int32_t task_id, int16_t param);
    void set_task(int32_t task_id);
    void clear_task() { task.task_id = 0; }
    void push_task(uint8_t tag);
    void pop_task();
    // Suspends the task and starts another with the parameter.
    void start_subtask(int32_t task_id, int16_t param);
    // A walk to a random free spot of its floor, inside the room when that
    // is on this floor (0 or another floor: any room); false when none.
    bool walk_to_free_spot(int16_t room);
    // Gives up the use point the unit holds on its work item and clears it.
    void release_work_item();
    // What a cooking step leaves beside its station while it runs: the
    // chopping board (item type 116) of ORDER_COOK_CHOP, the pot (114) of
    // ORDER_COOK_BOIL, put down at the station's use cell (x, y) facing d,
    // used by the unit and kept in `product_item_id`. Other methods, or no
    // item of the type, place nothing.
    void place_product_item(int16_t method, int16_t x, int16_t y, uint8_t d);
    bool is_task_stack_full() const { return task_stack_depth >= task_stack_size; }
    void finish_subtask(int8_t result);
    void unwind_tasks();
    void count_task_step() { ++task.task_step; }
    // The two steps of the go-to-storey tasks (staff and customers), the
    // storey in the task parameter: off the seat (step `first`), then a
    // staircase a flight at a time (first + 1), three failed flights giving up.
    void process_go_floor(int32_t first);
    void notify_go_floor(int32_t first, int16_t result);
    // 2 when the unit stands free, else the result of giving it its idle
    // destination.
    int interrupt_action(uint8_t force);

    // --- Each frame ---
    void process_frame();
    bool is_marked() const { return (control_flags & flag_marked) != 0; }
    void mark_for_deletion() { control_flags |= flag_marked; }
    // The per-frame step of the meal actions: 1 when the meal is over.
    int step_meal();

    // --- Script control ---
    int go_to_for_script(const UnitDestination& dest);
    int release_from_script();
    int is_free_for_script();
    bool is_script_controlled() const { return (control_flags & flag_script_control) != 0; }

    // --- Orders and actions ---
    // 0 refused (only the pending destination was cleared), 1 deferred
    // (pending until the unit is free), 2 accepted.
    int move_to(const UnitDestination& dest);
    // By the current action: 0 refuse, 1 later, 2 now. With test nothing
    // changes.
    int check_interrupt(int32_t new_order, bool test);
    // 1 when the order's start handler may run at once, 0 when a walk or a
    // door detour began.
    int plan_move(ItemPlacement& placement);
    // The value is the push flag of the walking actions and the length of
    // a pause (16) in ms.
    void set_action(const UnitAction& a, uint32_t value = 0);
    void wait(uint32_t ms) { set_action(UnitAction(16, action.a, action.b, action.c), ms); }
    bool is_standing_action() const { return is_standing_action(action.id); }
    static bool is_standing_action(int32_t action_id);
    bool has_pending_destination() const { return pending_destination.holds_order(); }
    UnitDestination idle_destination() const;
    void process_order();
    // 1 finished, 0 going on, 2 the walk or pause set another action.
    int process_action();
    void finish_order(int16_t success);
    void call_order_start(int32_t order, ItemPlacement& placement);
    int call_order_run(int32_t order);
    bool is_waiting_order() const { return action.id == 30; }
    // Neither a running nor a pending destination holds an order.
    bool has_finished_order() const {
        return !destination.holds_order() && !pending_destination.holds_order();
    }
    bool is_seated_timed() const { return action.id == 28; }
    bool is_seated_action() const { return action.id == 30 || action.id == 28; }
    bool is_order_in_place_now() const;
    // The placement of the item at the destination cell; false without one.
    bool get_destination_placement(ItemPlacement& out) const;
    // Sits on the seat of the placement (chairs front or back, booths):
    // move_to's answer, 0 for an empty placement or another item.
    int go_sit_on_item(const ItemPlacement& placement, int16_t extra);
    // The stand-up order of the seat kind: move_to's answer, 0 without a seat.
    int go_stand_up();
    // A free item of the class and type (0 any; both 0 none), the last one
    // listed or, with random, any with equal chance; its id, 0 none.
    int32_t find_free_item_on_floor(int16_t item_class, int16_t item_type, int16_t floor, ItemPlacement& out,
                                    bool random);
    int32_t find_free_item_in_room(int16_t item_class, int16_t item_type, int16_t room, ItemPlacement& out,
                                   bool random);

    // --- Morphs (UnitMorph.cpp) ---
    // SCRIPT\UNIT\<name>.txt, a plain name of at most 20 characters, one
    // entry per used key appended; false (nothing added, one warning per
    // name) when there is no such script.
    bool load_morph_script(const char* script_name);
    void add_morph_entry(const char* script_name, const MorphKey& key);
    void free_morphs();
    void restart_morphs(bool loop);
    void stop_morphs();
    // Ends the entries whose time is over; a looping script starts again
    // the frame after all have ended.
    void process_morphs();
    // Sets the actor's morphs from the running entries: the previous key at
    // once and a timed blend to the active one, or the last idle key.
    void apply_morphs(Actor& actor);
    void alloc_morph_weights(Actor& actor);
    // The weights of the actor's morph `morph_name` for the key, in its
    // target order; false when the actor has no such morph.
    bool fill_morph_weights(Actor& actor, const char* morph_name, const MorphKey& key);
    int get_morph_entry_count() const { return int(morph_entries.size()); }
    const UnitMorphEntry* get_morph_entry(int n) const {
        return n >= 1 && n <= get_morph_entry_count() ? &morph_entries[size_t(n) - 1] : nullptr;
    }
    const std::vector<float>& get_morph_weights() const { return morph_weights; }
    // The entries that follow the stored block in a saved game
    // (`morph_count` of them); false when the file refuses or runs short.
    bool write_morphs(File& file) const;
    bool read_morphs(File& file);

    // --- Walking ---
    static constexpr float max_step_length = 15;
    static constexpr int turn_step = 32, retry_limit = 5;
    static uint8_t get_turn_step() { return turn_step; }
    // Position units a frame.
    float get_walk_speed() const;
    float get_step_length() const;
    // 0 walking, 1 arrived at the last waypoint, 2 gave up or paused.
    int process_move(float d);
    // 0 pausing, 2 a new action was set.
    int process_wait();
    // A free cell for a side step behind the unit.
    bool can_move_back(int& x, int& y);
    // May the unit's block stand at cell (x, y)? Storey -128 is its own.
    bool can_enter_cell(int x, int y, int storey) const;
    void clear_path() { path_index = path_length = 0; }
    const PathNode* get_path_node(int n) const {
        return n >= 0 && n < path_capacity && path_nodes ? &path_nodes[n] : nullptr;
    }
    // Searches from the held cell to the goal and keeps the path; false
    // without one.
    bool find_path_to(int gx, int gy, bool free_goal_box);
    // The stack of goal cells: entry 1 the final goal, later ones side steps.
    bool push_waypoint(int16_t x, int16_t y);
    const int16_t* get_waypoint(int n) const;  // {x, y}, null outside 1..count
    const int16_t* top_waypoint() const { return get_waypoint(waypoint_count); }
    void pop_waypoint() { remove_waypoint(waypoint_count); }
    void remove_waypoint(int n);
    void clear_waypoints();
    // Marks up to four units whose block overlaps the block at (x, y).
    void nudge_units_at(int x, int y);
    // Use point 1 of the item at (x, y) for the order: its cell, the
    // wanted facing and a path to it. True when a path was stored.
    bool choose_use_point(int x, int y, ItemPlacement& placement, int& gx, int& gy, int32_t order);
    // 0 no door, 1 a door to pass (its id in door), 2 undecidable.
    int find_door_on_way(int gx, int gy, int32_t& door);
    // 0, 1 (a door id given) or 2 (no door, or no other side).
    int find_room_door(int x, int y, int16_t& other_room, int32_t& door) const;

    // --- Pose (UnitPose.cpp) ---
    // Attach keys: 1 head, 2 left hand, 3 right hand, 4 a fourth point.
    static constexpr int16_t bone_key_head = 1, bone_key_left_hand = 2, bone_key_right_hand = 3,
                             bone_key_fourth = 4;
    // The body actor the views made for the unit, null without a live one.
    Actor* get_body_actor() const;
    // Keys 1 to 4 from the body model's named bones, else the UNITMDL
    // bones (bone 0 for key 4); waits for the body actor.
    void fill_bone_table();
    // The bone of the key, 0 for a key the table does not hold.
    int16_t get_bone_index(int16_t key);
    // Hangs the actor's node from the body actor's bone of the key, at the
    // offset when one is given; 0 without a body bone to hang it from.
    int attach_to_bone(Actor& item_actor, int16_t key, const float* offset);
    // Turns the posed body's head bone by the head rotation.
    void apply_head_turn(Actor& body);
    // The body's model: the unit's own (unique) model, else its body
    // record's; the head record's model. Null when the look names none.
    ActorDef* get_body_model() const;
    ActorDef* get_head_model() const;
    // The attach key a held slot hangs from: in the left group by hand code
    // (1 the left hand, 2 the fourth point, 3 the head, else none: bone 0),
    // the right group always the right hand.
    static int16_t slot_attach_key(bool left, int32_t hand_code);
    // Removes the head and body actors the views made for the unit.
    void release_actors();
    int create_actors_now();
    // The shown clip's length in ms, 0 without an animation set.
    float get_animation_length() const;
    bool is_animation_done() const;
    // Fewer than four live entries: the use goes into the first entry
    // without a live item.
    void add_used_item(int32_t item_id, int16_t item_action);
    int16_t count_used_items() const;
    UsedItem* get_used_item(int16_t n);  // 1-based, null outside
    // The pose of the actor of an item in the used-item list: its action,
    // or a seat's slide while its user sits down or stands up; 0 for a
    // null actor or an item that is not in use.
    int pose_used_item_actor(Actor* item_actor);
    // The player looks at the unit: the city view shows its restaurant's
    // storey, or, outside restaurants, the place view is on.
    bool is_floor_shown() const;
    // A text above the head, only while the unit's floor is shown; false
    // when nothing was drawn.
    bool draw_label(Font* font, const char* text, const Color& colour, const float* head_offset,
                    const float* screen_offset, int style, bool centred);

    // --- Stairs (UnitStairs.cpp) ---
    // One frame of the stair action (40 to 67): 1 when its leg is done.
    int step_stairs();

    // --- Carried items (UnitCarry.cpp) ---
    // Hand letters: 'r' the right hand (code 0), 'l' the left (1), 'h' the
    // head (3), any other an attachment (2). Codes 1 to 3 go to the left
    // group, 0 to the right one; a group chosen by letter is the left one
    // for 'l' only.
    static int32_t hand_code_of(char letter);
    static bool is_left_code(int32_t hand_code) { return hand_code != 0; }
    CarriedSlot* get_group(bool left) { return left ? carried_group1 : carried_group2; }
    // The new item's id; 0 (nothing made) for a record outside the table or
    // not carriable, or a group already holding four items.
    int32_t attach_item(int16_t record, int32_t hand_code, int8_t fade, const float* offset, int8_t keep);
    int32_t attach_item_of_type(int16_t item_type, char letter, int8_t fade, const float* offset,
                                int8_t keep);
    int32_t attach_item_by_name(const char* item_name, char letter, int8_t fade, const float* offset,
                                int8_t keep);
    // Puts down the left group's attachments at once first: one effect item.
    int32_t attach_effect_item(int16_t item_type, int8_t fade, const float* offset, int8_t keep);
    // Fade 10 (or a restaurant in the background) removes at once; a slot
    // with its keep byte stays unless forced.
    void release_carried_item(int32_t item_id, bool left, int8_t fade, int8_t force);
    void release_group(bool left, int8_t fade, int8_t force);
    void release_hand(char letter, int8_t fade, int8_t force);
    void release_group_items_of_type(int16_t item_type, bool left, int8_t fade, int8_t force);
    void release_items_of_type(int16_t item_type, char letter, int8_t fade, int8_t force);
    // The left group's attachments (code 2): all for id 0, else that item.
    void release_tray_items(int32_t item_id, int8_t fade, int8_t force);
    void drop_carried_items(int8_t fade, int8_t force);
    // The left group first, each from its last slot: id and 'l' or 'r'.
    bool find_carried_item_of_type(int16_t item_type, int32_t& item_id, char& letter);
    // Story character 1 (not as the player's avatar) holds an item of type
    // 69 in its left hand while it stands or idles without an order.
    void hold_story_item(bool hold);
    void compact_item_group(bool left);
    int count_items_group1();
    int count_items_group2();
    // The actor of slot n (0-3) of a group, null when its item has none.
    Actor* get_carried_actor(bool left, int n) const;
    // The slot (0-3) whose item shows actor number `actor`, last first; -1.
    int find_carried_slot_of_actor(bool left, int32_t actor) const;
    void clear_used_items();

    // --- Fields (the stored block's, by offset) ---
    int32_t unit_number = 0;                    // 4: record number in unit_array
    int16_t type = 0;                           // 6: 1 customer, 2 chef ... 12, 13 avatars
    int16_t story_character_id = 0;             // 8: -1 not yet computed
    int16_t floor_id = 0;                       // 10
    int16_t room_id = 0;                        // 12: the room of its cell, 0 none
    uint8_t model_state = 0;                    // 14: 255 once set up
    uint8_t control_flags = 0;                  // 15: flag bits
    UnitLook look;                              // 16
    int32_t actor_id = 0;                       // 39: run time
    int32_t actor2_id = 0;                      // 43: run time
    int16_t bone_table[2 * bone_entries] = {};  // 47: {key, bone index}
    uint8_t bone_table_ready = 0;               // 91
    uint8_t move_again = 0;                     // 92
    UnitTask task;                              // 93
    UnitTask previous_task;                     // 112
    UnitTask task_stack[task_stack_size];       // 131
    int8_t task_stack_depth = 0;                // 188
    uint8_t task_push_tag = 0;                  // 189
    int32_t seat_item_id = 0;                   // 191
    int32_t door_item_id = 0;                   // 195
    int32_t work_item_id = 0;                   // 199
    int32_t product_item_id = 0;                // 203
    CarriedSlot carried_group1[carried_slots];  // 207: left hand, other, head
    CarriedSlot carried_group2[carried_slots];  // 295: right hand
    int32_t temp_item1_id = 0;                  // 383
    int32_t temp_item2_id = 0;                  // 387
    int16_t partner_unit_id = 0;                // 391
    UnitDestination script_saved_destination;   // 393
    float pos_x = 0, pos_y = 0, pos_z = 0;      // 407: floor units
    int16_t morph_count = 0;                    // 435
    int16_t spare_action_id = 0;                // 441
    int16_t idle_action_override = 0;           // 443
    int16_t talk_action_override = 0;           // 445
    int16_t reserved_x = 0, reserved_y = 0;     // 447: origin of the held block, floor units
    uint8_t direction = 0;                      // 451: facing, a byte angle
    float head_rot[3] = {0, 0, 0};              // 452: radians
    float head_target[3] = {0, 0, 0};           // 464
    UnitAction action;                          // 476
    int16_t anim_action_id = 0;                 // 486
    int16_t anim_first = 0;                     // 488
    uint8_t anim_count = 0;                     // 490
    int16_t saved_anim_action_id = 0;           // 491: -1 none
    int16_t saved_anim_first = 0;               // 493: -1 none
    uint8_t saved_anim_count = 0;               // 495: 255 none
    uint32_t action_start_time = 0;             // 496
    UnitDestination destination;                // 500
    UnitDestination pending_destination;        // 514
    uint8_t skip_notify = 0;                    // 528
    uint8_t wanted_facing = 0;                  // 529
    uint8_t wait_count = 0;                     // 530
    UsedItem used_items[used_item_count];       // 531
    uint32_t action_clock = 0;                  // 571: game minute stamp
    uint32_t idle_since = 0;                    // 575
    uint8_t seat_kind = 0;                      // 579
    uint8_t walk_style = 0;                     // 580
    uint8_t idle_style = 0;                     // 581
    uint8_t path_retry_count = 0;               // 582
    uint32_t wait_duration = 0;                 // 583
    int16_t path_capacity = 0;                  // 591
    int32_t path_index = 0;                     // 593
    int32_t path_length = 0;                    // 597
    int32_t walk_distance = 0;                  // 601
    int16_t waypoints[2 * waypoint_max] = {};   // 605
    int8_t waypoint_count = 0;                  // 617

    // Not stored in the block.
    int8_t kind = kind_none;
    // The animation set of the unit's class (its second for a player-made
    // body), chosen when the unit is loaded; 0 none.
    int16_t anim_set = 0;
    int16_t firm_occupier = 0;  // occupier number of its restaurant, 0 for none
    int16_t staff_record = 0;   // a staff member's record of `staff_res`, 0 for anyone else
    // The player's character's name, a customer's display name or a staff
    // member's name.
    std::string name;
    // The fraction of a fade step the opacity byte could not take, per
    // carried slot (left group first).
    float carried_fade_rest[2][carried_slots] = {};

  protected:
    // The class's task table; null: the task operations do nothing.
    virtual const TaskTable* task_table() const { return nullptr; }
    const TaskHandlers* current_task_row() const;
    // The guard of process_task for every class but the customers'.
    bool may_process_task() const { return is_idle() || action.id == 30; }
    // Runs the task's process handler, or resumes a stacked task.
    void run_task_process();

    // Puts action a in place of the shown one for this frame.
    void replace_anim_action(int16_t a);

  private:
    void refresh();
    void late_steps();
    void fade_carried_items();
    void ease_head();
    // Hides or shows the table-top items around a script-led customer's table.
    int show_table_items(bool shown);
    bool is_same_spot(const Unit& other) const;

    // Sets the node buffer to n entries (tag "pfind"), or frees it for 0.
    void resize_path_buffer(int16_t n);
    // What a loaded unit takes again from the game's tables.
    void repair_after_load();
    // The body class's animation set (its second one for a combination
    // body), at set-up and again on loading.
    void choose_animation_set();
    // The stored action's clips in the animation set, when the set names it.
    void find_current_action();

    // Morphs: the script's timed keys and one weight per target of a morph.
    void start_intro_morphs();
    std::vector<UnitMorphEntry> morph_entries;
    std::vector<float> morph_weights;

    DynArray inventory{2, 10, 10};   // int16 ids of inventory_array
    PathNode* path_nodes = nullptr;  // path_capacity corners, goal first
};

// Cells of kinds 1 and 10 only, inside the floor; a doorway under a closed
// door of type 53 of a kitchen refuses the block.
bool are_cells_walkable(int16_t floor_id, int x1, int y1, int x2, int y2);
// People's marks: mode 2 takes OPEN and doorway cells, mode 1 frees them.
void mark_unit_cells(int16_t floor_id, int x1, int y1, int x2, int y2, int mode);

// A storey of a restaurant, or a place: the cell grid, its counters and
// matrix, the rooms, items, units and placed item sets on it, the spot
// searches people use and the floor's bookkeeping of rooms.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Math3D.h"
#include "interior/ByteGrid.h"
#include "interior/IdList.h"

class Firm;
class Item;
class Place;
class Room;
class Unit;
struct ItemInfo;
struct ItemPlacement;
struct ItemSetEntry;
struct PlacedRoom;
struct UnitLook;

class Floor : public ByteGrid {
  public:
    static constexpr uint8_t kind_floor = 1, kind_place = 2;
    // A grid side a saved floor may give.
    static constexpr int max_grid_side = 1024;

    // The saved block.
    static constexpr int block_size = 106;
    static constexpr int id_at = 0, storey_at = 2, occupier_at = 4, kind_at = 6, grid_slot_at = 7,
                         width_at = 11, height_at = 13, solid_count_at = 15, box_at = 19,
                         floor_texture_at = 27, wall_texture_at = 29, last_refusal_at = 31, laid_out_at = 35,
                         item_change_at = 37, matrix_at = 38, sector_at = 102;
    static_assert(sector_at + 4 == block_size);

    Floor() = default;
    virtual ~Floor() = default;
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;
    // The place, when this floor is one; else null.
    virtual Place* as_place() { return nullptr; }

    // The share of an item's price written off when it is sold
    // ("ITEM$$$$" "writeOff"), read once; while an override is set (the
    // move tool's 0) the override.
    static void load_constants();
    static void free_constants() { write_off_rate = 0; }
    static float get_write_off_rate() { return has_override ? write_off_override : write_off_rate; }
    static void set_write_off_override(float rate) {
        write_off_override = rate;
        has_override = true;
    }
    static void clear_write_off_override() { has_override = false; }

    // The block's bytes; the grid slot is 1 while the floor has a grid, the
    // sector slot 0.
    void pack(uint8_t* out) const;
    // Reads a block; textures above the tables' counts become 1 and the
    // sector is cleared. A grid the block announces is made AIR, for the
    // grid's own chunk to fill; false (the floor unchanged) for a grid size
    // outside 0..max_grid_side.
    bool unpack(const uint8_t* in, int floor_texture_count, int wall_texture_count);

    // A grid of width x height cells: the cells both sizes share keep their
    // kind, new cells are OPEN.
    void create_grid(int grid_width, int grid_height);
    // The kind of every cell of the rectangle, clipped to the grid; the
    // views refresh only when a cell changes class (cell::class_of). A kind
    // outside the table changes nothing.
    void set_cell_kind(int x1, int y1, int x2, int y2, uint8_t new_kind);
    int32_t get_solid_count() const { return solid_count; }
    // The bounding box of the non-AIR cells; x2 < x1 when there are none.
    int16_t get_box_x1() const { return box[0]; }
    int16_t get_box_y1() const { return box[1]; }
    int16_t get_box_x2() const { return box[2]; }
    int16_t get_box_y2() const { return box[3]; }

    // The restaurant whose building holds the storey; null for a place.
    Firm* get_firm() const;
    float get_base_height() const { return matrix[14]; }
    // A floor-space box (low and high corners) as an axis-aligned box in
    // world space: the eight corners through the matrix.
    void transform_box(const float low[3], const float high[3], float out_low[3], float out_high[3]) const;

    // The lists, entries from 1.
    int get_room_count() const { return rooms.size(); }
    Room* get_room(int n) const;
    int16_t get_room_id(int n) const { return rooms.get(n); }
    int get_item_count() const { return items.size(); }
    int32_t get_item(int n) const { return items.get(n); }
    int get_own_item_count() const { return own_items.size(); }
    int32_t get_own_item(int n) const { return own_items.get(n); }
    int get_unit_count() const { return units.size(); }
    Unit* get_unit(int n) const;
    int16_t get_unit_id(int n) const { return units.get(n); }
    int get_placed_room_count() const { return placed_rooms.size(); }
    int32_t get_placed_room(int n) const { return placed_rooms.get(n); }

    // The last room whose rectangle holds the cell; 0 none.
    int16_t find_room_at(int x, int y) const;
    // Every cell of the rectangle lies on the grid and is passable (OPEN or
    // a doorway; with flag 1 doorways do not count).
    bool is_area_free(int x1, int y1, int x2, int y2, int flag) const;
    // The nearest free 2 x 2 block around (x, y), its top-left cell: ring
    // by ring (Chebyshev distance 0 .. rings), each ring row by row from its
    // top-left. Room -1 takes any block, 0 one with both corners outside
    // every room, n one on room n's inner cells.
    bool get_best_passable_floor_location(int x, int y, int16_t& out_x, int16_t& out_y, int room, int rings,
                                          int flag) const;
    // A free 2 x 2 block in the room's inner cells (-1: in the bounds of
    // the non-AIR cells), doorways excluded: 100 random tries, then a scan.
    bool find_random_free_spot(int16_t& out_x, int16_t& out_y, int room) const;

    // People. A new unit of the type at cell (x, y); 0 outside the grid or
    // when no unit is made. Types 1 to 11 on a restaurant's floor enter the
    // restaurant's unit list.
    int16_t add_unit(int16_t unit_type, int16_t x, int16_t y, const UnitLook& look, int32_t record,
                     int32_t arg);
    void attach_unit(int16_t unit_id, bool also_firm);
    void detach_unit(int n, bool also_firm);
    // Detaches unit n (from the restaurant too) and deletes it.
    void remove_unit(int n);
    // The index of the unit in the floor's list, searched from the end; 0
    // when absent.
    int find_unit(int16_t unit_id) const;
    // A character standing for the chef at (x, y) facing 0..7: type 13 when
    // the chef's look names a unique model, else 12, with the chef's look
    // and name; 0 when refused.
    int16_t add_avatar_for_chef(int16_t chef_id, int16_t x, int16_t y, int facing);

    // A room of the ROOM kind on the rectangle, its border's OPEN cells made
    // walls; on a restaurant's floor listed with the restaurant and, with
    // the charge, its price moved from cash to fixed assets on restaurant,
    // company and franchise. 0 for an unknown kind, a rectangle off the grid
    // or under 3 x 3.
    int16_t add_room(int16_t room_kind, int x1, int y1, int x2, int y2, int charge = 1);
    // Removes room n of the list with its items and sets, each sold, and
    // sells the room; its walls go where no other room keeps them, and wall
    // items on a shared wall stay with the other room.
    void delete_room(int n);
    // 1 when the room may change or go: nobody stands on its cells and no
    // item of it is in use; else 0 with a hint.
    int can_change_room(int16_t room_id);
    int can_remove_room(int16_t room_id) { return can_change_room(room_id); }
    // Resizing: the new rectangle passes the room check (mode 2) and keeps
    // every item of the room (wall items and doors on its border, the rest
    // inside). Applying moves the walls; items stay.
    int check_room_resize(int x1, int y1, int x2, int y2, int old_x1, int old_y1, int old_x2, int old_y2,
                          int16_t room_id);
    void apply_room_resize(int16_t room_id, int x1, int y1, int x2, int y2);
    // Moving: the room's items and the wall items wholly in it, shifted by
    // (dx, dy) and turned by `turn` (cells as row vectors), land on the
    // grid where no other item stands. move_room takes them along, turning
    // each item by `facing`.
    int check_room_move(int16_t room_id, int dx, int dy, const Matrix& turn, int facing);
    // A rectangle shifted by (dx, dy), then turned, low and high corners.
    static void move_rectangle(const Matrix& turn, int x1, int y1, int x2, int y2, int dx, int dy,
                               int& out_x1, int& out_y1, int& out_x2, int& out_y2);
    void move_room(int16_t room_id, int x1, int y1, int x2, int y2, int dx, int dy, const Matrix& turn,
                   int facing);
    // Empties the floor without booking money: units, then placed sets,
    // rooms with their walls, items. Cells, grid and textures stay.
    void clear();

    // Items. add_item puts an ITEM record down at facing 0, 2, 4 or 6 with
    // its corner at (x, y); 0 for a record outside the table, another
    // facing or a footprint off the grid, and no other check. With the
    // charge its price moves from cash to fixed assets on restaurant,
    // company and franchise. An entrance door on storey 1 of a restaurant
    // without one becomes its door, a food lift item makes the lift with an
    // item on every storey, seats and tables are linked.
    int32_t add_item(int16_t record, int facing, int x, int y, int charge, int arg = 0);
    // A SET record with its anchor at (x, y): its members at their cells;
    // the placed set's id, 0 when refused (as add_item) or no member fits.
    int32_t add_item_set(int16_t set, int facing, int x, int y, int charge, int arg = 0);
    // Removes item n of the floor's list (by id: any item; one in no floor
    // list is only deleted) and gives its value, with the loose items on it
    // when its type's price includes them. With the sale flag the value
    // goes back to cash and its write-off share is an expense. A food lift
    // item takes the whole lift along; the third argument is not used.
    float remove_item(int n, int sale, int arg = 0);
    float remove_item_by_id(int32_t item_id, int sale, int arg = 0);
    // Placed set n of the list, every member; the values summed.
    float remove_placed_room(int n, int sale, int arg = 0);
    // Item n of the room's list.
    float remove_room_item(int n, int16_t room_id, int sale, int arg = 0);

    // Finds: the last item of the list holding the cell; the last that
    // others stand on (not an 'O' item, top above 0); the last own item
    // (with the flag an 'O' item only); 0 when none.
    int32_t find_item_at(int x, int y) const;
    int32_t find_support_item_at(int x, int y) const;
    int32_t find_own_item_at(int x, int y, int on_top_only) const;
    // The placement of the last item covering the cell, with flag 0 one
    // that is not an 'O' item when there is one; false when none.
    bool get_item_placement_at(int x, int y, int flag, ItemPlacement* out) const;

    // Placement checks: non-zero when allowed; a refusal stores its text
    // number in last_refusal and shows its hint.
    int check_item_placement(int record, int facing, int x, int y);
    int check_door_placement(int record, int facing, int x, int y);
    int check_wall_item_placement(int record, int facing, int x, int y);
    int check_ceiling_item_placement(int record, int facing, int x, int y);
    int check_item_set_placement(int set, int facing, int x, int y);
    // Mode 0 a new room of the kind, mode 2 room `room_id` moved.
    int check_room_placement(int x1, int y1, int x2, int y2, int room_kind, int mode, int16_t room_id);
    // May an item or a placed set be taken up: not in use, not carried, a
    // room door not while someone is in its room.
    int can_take_item(int32_t item_id);
    int can_take_placed_room(int32_t placed_id);
    // The check a placement code asks for, at a set member's cell.
    int check_placement_of(int record, int facing, int x, int y);
    // The cells of SET record `set` at the facing from its anchor; false for
    // a record outside the table or a facing other than 0, 2, 4, 6.
    static bool get_set_rectangle(int set, int facing, int x, int y, int& x1, int& y1, int& x2, int& y2);
    // A member's corner cell: its offsets turned with the set's facing.
    static void get_member_cell(const ItemInfo& info, const ItemSetEntry& member, int facing, int x, int y,
                                int& out_x, int& out_y);

    // The hint categories of the refusals and their numbers.
    enum Refusal : int {
        item_outside = 1,
        item_cells_taken = 2,
        item_not_here = 3,
        item_spot_blocked = 4,
        item_in_use = 5,
        item_lift_storeys = 6,
        wall_none = 1,
        wall_no_floor = 2,
        door_no_wall = 1,
        door_no_floor = 2,
        room_outside = 1,
        room_too_small = 2,
        room_overlaps = 3,
        room_in_the_way = 4,
        room_busy = 5,
        room_items_off = 6,
    };
    // Stores the refusal, shows the T_INTER text of the category with
    // rating -1; 0.
    int refuse(const char* category, int number);

    // The six id lists in their saved order: rooms, own items, units, placed
    // sets, every item, the spare.
    static constexpr int list_count = 6;
    DynArray& get_list(int i);
    const DynArray& get_list(int i) const { return const_cast<Floor*>(this)->get_list(i); }

    int16_t id = 0;           // record in floor_array
    int16_t storey = 0;       // 1 the lowest (1 for a place)
    int16_t occupier_id = 0;  // the building that holds it
    uint8_t kind = 0;         // kind_floor, kind_place
    int16_t floor_texture = 0;
    int16_t wall_texture = 0;
    int32_t last_refusal = 0;  // text number of the last placement refusal, 0 none
    int16_t laid_out = 0;
    uint8_t item_change_count = 0;  // +1 on every item added or removed
    float matrix[16] = {};          // floor units to world units (row vectors)
    void* sector = nullptr;         // the city view's, run time only

  protected:
    void count_solid_cells();

    IdList<int16_t> rooms{5};
    IdList<int32_t> own_items{50};  // items in no room
    IdList<int16_t> units{20};
    IdList<int32_t> placed_rooms{20};
    IdList<int32_t> items{20};  // every item of the floor
    IdList<int32_t> spare{20};  // carried empty

  private:
    static constexpr int refresh_cells = 1, refresh_rooms = 8;

    // The storey s of the same restaurant; null when none.
    Floor* find_storey(int s) const;
    // Books an item or room bought, or sold back with its write-off.
    void book_purchase(float price) const;
    void book_sale(float value) const;
    // An item on the lists and its cells, nothing more; null as add_item.
    Item* place_item(int16_t record, int facing, int x, int y);
    int32_t add_item_of_set(int16_t record, int facing, int x, int y, int charge, int32_t placed_id);
    // Takes one item off the lists and its cells, drops its actors and
    // deletes it; its price.
    float take_item(int32_t item_id);
    void mark_item_cells(const Item& item, bool placing);
    void restore_ground_cell(int x, int y, int32_t leaving);
    void join_food_lift(Item& item, Firm& firm);
    float remove_food_lift(int16_t lift_id, int32_t kept);
    void link_seat_or_table(Item& item);
    int32_t find_table_near(const Item& seat) const;
    void unlink_seats_of(int32_t table_id);
    void leave_placed_room(Item& item);
    void remove_room(int n, bool sale);
    void build_room_walls(const Room& room);
    // -2 open floor, a room kind for one room's inner cells, 0 neither.
    int locate(int x1, int y1, int x2, int y2) const;
    bool fits_location(const ItemInfo& info, int x1, int y1, int x2, int y2) const;
    int get_firm_kind() const;
    bool unit_stands_in(int x1, int y1, int x2, int y2) const;
    // The room's items and the wall items wholly on it, which move with it.
    void collect_moving_items(const Room& room, std::vector<int32_t>& out) const;

    bool block_fits_room(int x, int y, int room) const;
    bool is_wall_of_other_room(int x, int y, int16_t room_id) const;
    void remove_room_cells(const Room& room);
    // Removes room n with its walls and lists, no money.
    void remove_room_unbooked(int n);

    int32_t solid_count = 0;
    int16_t box[4] = {};

    static inline float write_off_rate = 0;
    static inline float write_off_override = 0;
    static inline bool has_override = false;
};

// A restaurant person, as the shell, the game events and the scripts see
// it: its kind, the special-chef flag, the restaurant it is in, a staff
// member's staff record, where it stands on which floor and the ids of the
// goods it carries (records of `inventory_array`).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class Firm;
class UnitChef;
class UnitCustomer;
class UnitPlayer;
class UnitStaff;
struct InventoryItem;

class Unit {
  public:
    enum Kind : int8_t { kind_none = 0, kind_chef = 1 };

    virtual ~Unit() = default;
    // The unit as a chef, null for any other kind.
    virtual UnitChef* as_chef() { return nullptr; }
    // The unit as the player's character or a story character, else null.
    virtual UnitPlayer* as_player() { return nullptr; }

    // Puts the unit of that type on the floor at cell (x, y) with its look
    // (appearance record) and record (a customer's visitor; a staff member
    // is hired from that staff record); a floor of a restaurant makes it the
    // unit's.
    void setup(int16_t unit_type, int16_t floor, int16_t x, int16_t y, int16_t look_record, int32_t record,
               int32_t arg);

    // What its restaurant's business asks of a person: the unit as a staff
    // member or a customer (null for any other), and the script control of
    // a customer that a section script leads (flag 0x08).
    virtual UnitStaff* as_staff() { return nullptr; }
    virtual UnitCustomer* as_customer() { return nullptr; }
    static constexpr uint8_t flag_script_control = 0x08;
    bool is_script_controlled() const { return (control_flags & flag_script_control) != 0; }
    void release_from_script() { control_flags = uint8_t(control_flags & ~flag_script_control); }
    uint8_t control_flags = 0;

    // The restaurant the unit is in, null outside one.
    Firm* get_firm() const;

    int32_t unit_number = 0;
    int8_t kind = kind_none;
    uint8_t special_chef = 0;
    int16_t firm_occupier = 0;  // occupier number of its restaurant, 0 for none
    int16_t staff_record = 0;   // a staff member's record of `staff_res`, 0 for anyone else
    int16_t type = 0;           // unit type: 1 customer, 2 chef ... 12, 13 avatars
    int16_t floor_id = 0;       // the floor it stands on, 0 none
    int16_t cell_x = 0, cell_y = 0;
    uint8_t direction = 0;     // facing x 32
    int16_t look = 0;          // appearance record
    uint8_t unique_model = 0;  // 1 when the look names a unique model
    int32_t record = 0;        // the record it was set up with
    int32_t actor_id = 0;      // the view's body actor, run time
    int32_t actor2_id = 0;     // the view's head actor, run time
    uint8_t idle_style = 0;    // idle variant 0 or 1-3 (staff get 1-3 at hiring)
    // The player's character's name, a customer's display name or a staff
    // member's name.
    std::string name;

    int get_inventory_count() const { return int(inventory_ids.size()); }
    // Carried good n (1-based); null outside.
    InventoryItem* get_inventory_item(int n) const;
    void add_inventory_id(int16_t id) { inventory_ids.push_back(id); }
    // Drops carried good n (1-based) and deletes its record.
    void remove_inventory_item(int n);

  private:
    std::vector<int16_t> inventory_ids;
};

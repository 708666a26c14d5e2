// A restaurant person, as the shell, the game events and the scripts see
// it: its kind, the special-chef flag, the restaurant it is in and a staff
// member's staff record.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class Firm;
class UnitChef;
class UnitCustomer;
class UnitStaff;

// A record the unit carries: an item or an ingredient.
struct InventoryItem {
    int16_t kind = 0;
    int16_t number = 0;
    float amount = 0;
    int16_t quality = 0;
    float price = 0;
};

class Unit {
  public:
    enum Kind : int8_t { kind_none = 0, kind_chef = 1 };

    virtual ~Unit() = default;
    // The unit as a chef, null for any other kind.
    virtual UnitChef* as_chef() { return nullptr; }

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
    // The player's character's name, a customer's display name or a staff
    // member's name.
    std::string name;

    int get_inventory_count() const { return int(inventory.size()); }
    // Removes carried record n (1-based).
    void remove_inventory_item(int n) {
        if (n >= 1 && n <= get_inventory_count()) inventory.erase(inventory.begin() + (n - 1));
    }
    std::vector<InventoryItem> inventory;
};

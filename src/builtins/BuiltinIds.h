// How scripts name things, the same in every theme of built-ins. Owner
// kinds: 4 the game, 3 a place, 2 a customer unit, 1 the player's character
// (the owner is then its Unit).
#pragma once
#include <cstdint>
#include <string>

class City;
class Firm;
class Group;
class Place;
class Unit;
struct Visitor;

namespace builtin_ids {

// The unit number a script means: 0 the owner's unit (owner kinds 1 and 2;
// in a game or place script 0 names no unit), -1 the player unit of the
// place on show; else the number itself.
int32_t resolve_unit_number(int32_t id, uint8_t owner_kind, void* owner);
Unit* find_unit(int32_t id, uint8_t owner_kind, void* owner);

// The staff unit of a staff record: the first unit from the last record of
// the unit array whose staff record it is. Names give the record through
// the character-name and staff tables.
Unit* find_staff(const std::string& first_name, const std::string& last_name);

// A customer by display name (any case), from the last unit to the first.
Unit* find_customer_by_name(const std::string& name);
// A visitor group by name (any case); its number, 0 when none.
int32_t find_visitor_by_name(const std::string& name);

// The restaurant a script names: an empty name is the owner's restaurant
// (a customer's, owner kind 2); a name that matches no firm names none.
Firm* find_firm(const std::string& name, uint8_t owner_kind, void* owner);
// The last firm whose name record is `record`; null for 0 or no match.
Firm* find_firm_by_name_record(int16_t record);
// The player's company.
Group* get_player_group();
// The city of a city-table record, searched from the last city; 0 when none.
int32_t find_city_by_record(int16_t record);
int32_t find_city(const std::string& name);
// The place of a place-name record: through the cities from the last and
// their place buildings from the last, skipping buildings without a place.
Place* find_place_by_name_record(int16_t record);
Place* find_place(const std::string& name);

// The table finds: the record of a name, 0 when not found.
int32_t find_recipe_code(const std::string& code);
int32_t find_ingredient_code(const std::string& code);
int32_t find_item(const std::string& name);
int32_t find_item_type(const std::string& name);
int32_t find_award(const std::string& name);
int32_t find_animation(const std::string& name);
int32_t find_building(const std::string& name);
int32_t find_place_kind(const std::string& name);
int32_t find_firm_name(const std::string& name);

}  // namespace builtin_ids

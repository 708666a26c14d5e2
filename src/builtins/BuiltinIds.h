// How scripts name things, the same in every theme of built-ins. Owner
// kinds: 4 the game, 3 a place, 2 a customer unit, 1 the player's character
// (the owner is then its Unit).
#pragma once
#include <cstdint>
#include <string>

class AnimDef;
class City;
class Firm;
class Group;
class Place;
class Unit;
struct Visitor;

namespace builtin_ids {

// Which of the two stand-in numbers a unit argument takes.
enum UnitMarks : uint8_t { marks_owner = 1, marks_player = 2, marks_both = 3 };

// The unit number a script means: 0 the owner's unit (owner kinds 1 and 2;
// in a game or place script 0 names no unit), -1 the player unit of the
// place on show; else the number itself. A mark the argument does not take
// is the number itself (no unit).
int32_t resolve_unit_number(int32_t id, uint8_t owner_kind, void* owner, uint8_t marks = marks_both);
Unit* find_unit(int32_t id, uint8_t owner_kind, void* owner, uint8_t marks = marks_both);

// The staff member of a first and a last name (character-name keys, exact):
// the staff record carrying both, then the first unit from the last of the
// unit array with that staff record (a chef only, with `chef`); null when
// a name, the record or the unit is missing.
Unit* find_staff(const std::string& first_name, const std::string& last_name, bool chef = false);

// A customer by display name (any case), from the last unit to the first;
// a unit of another class by its own name.
Unit* find_customer_by_name(const std::string& name);
// A visitor group with that name (any case, not empty), from the last; its
// number, 0 when none.
int32_t find_visitor_by_name(const std::string& name);

// The restaurant a script names: the restaurant-name record of the name
// (exact), then the last firm with that record; an empty name is the
// owner's restaurant (a customer's, owner kind 2); a name that matches no
// firm names none.
Firm* find_firm(const std::string& name, uint8_t owner_kind, void* owner);
// The last firm whose name record is `record`; null for 0 or no match.
Firm* find_firm_by_name_record(int16_t record);
// The player's company.
Group* get_player_group();
// The city of a city-table record, searched from the last city; 0 when none.
int32_t find_city_by_record(int16_t record);
// The same for a city-table name (exact).
int32_t find_city(const std::string& name);
// The place of a place-name record: through the cities from the last and
// their place buildings from the last, skipping buildings without a place.
Place* find_place_by_name_record(int16_t record);
// The same for a place-name key (exact).
Place* find_place(const std::string& name);

// The table finds: the record of a name, 0 when not found. Recipe and
// ingredient codes, award names and firm-name keys compare exactly; item,
// item-type, animation, building and place names without case. An award
// is the last of the game's awards of that name.
int32_t find_recipe_code(const std::string& code);
int32_t find_ingredient_code(const std::string& code);
int32_t find_item(const std::string& name);
int32_t find_item_type(const std::string& name);
int32_t find_award(const std::string& name);
// The first animation definition of the name, with its set and entry when
// asked; null when none.
AnimDef* find_animation(const std::string& name, int* set = nullptr, int* entry = nullptr);
// The last building of the model name, the last place of the name, the
// first firm name of the key.
int32_t find_building(const std::string& name);
int32_t find_place_kind(const std::string& name);
int32_t find_firm_name(const std::string& name);

}  // namespace builtin_ids

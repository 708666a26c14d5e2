// Every unit of the game, owned by record number (the unit id, from 1): a
// deleted unit's number is the next one given out. Units are made by type
// through the factory. Four scratch lists serve unit code as candidate
// lists; each user empties one before filling it.
#pragma once
#include <cstdint>
#include <memory>

#include "core/memory/DynArray.h"
#include "core/memory/DynArrayB.h"
#include "unit/Unit.h"

class UnitArray : public DynArrayB {
  public:
    static constexpr int max_live = 32767;
    // The longest walking sub-step, floor units.
    static constexpr float max_walk_sub_step = 15;

    UnitArray();
    ~UnitArray();

    // A new, not set-up object of the type's class (1, 2, 5, 7, 9, 11, 12,
    // 13), in no array; null for any other type.
    static Unit* create_unit_by_type(int16_t unit_type);
    // True for the types the factory makes.
    static bool is_class_type(int16_t unit_type);
    // The new unit's id; 0 when 32767 units are live or the type has no class.
    int16_t add_unit(int16_t unit_type);
    // Destroys the unit, then frees its number; an empty record only stays empty.
    void delete_unit(int16_t id);
    // The scratch lists emptied, every unit deleted from the highest id down.
    void clear();
    void init() {}

    Unit* get(int id) const { return static_cast<Unit*>(get_ptr(id)); }
    bool is_deleted(int id) const { return get(id) == nullptr; }
    int get_live_count() const { return get_used_count(); }

    // Frame milliseconds x "UNIT" "WALKMULT" (the city view) or
    // "WALKRMUL" (any other view) / 1000 x game speed.
    float get_frame_move_scale() const;
    // The walking sub-step of the restaurant's unit processing, at most 15;
    // 0 none.
    void set_walk_sub_step(float length);
    float get_walk_sub_step() const { return walk_sub_step; }

    // The number of the first live chef with the special-chef flag, 0 for none.
    int find_special_chef() const;

    // Least entries of the restaurant's lists and their tests: a chef, or
    // a unit of no class, with the special-chef flag; any unit made
    // elsewhere. Each takes the next number.
    Unit* add(int8_t kind, bool special_chef);
    Unit* add(std::unique_ptr<Unit> unit);
    void remove(int n) { delete_unit(int16_t(n)); }

    DynArray scratch_units_a{int(sizeof(Unit*)), 50};
    DynArray scratch_units_b{int(sizeof(Unit*)), 50};
    DynArray scratch_ids{2, 50};
    DynArray scratch_ids_b{2, 50};

  private:
    Unit* enter(Unit* unit);

    float walk_sub_step = 0;
};

extern UnitArray unit_array;

// The units in list order (1-based); deleted records keep their place.
#pragma once
#include <memory>
#include <vector>

#include "unit/Unit.h"

class UnitArray {
  public:
    int size() const { return int(units.size()); }
    Unit* get(int n) const { return n >= 1 && n <= size() ? units[size_t(n) - 1].get() : nullptr; }
    bool is_deleted(int n) const { return get(n) == nullptr; }
    void init() {}
    // Appends a unit and gives it its number.
    Unit* add(int8_t kind, bool special_chef);
    // Appends a unit of any class and gives it its number.
    Unit* add(std::unique_ptr<Unit> unit);
    void remove(int n);
    // A new unit of the type (a chef for 2, the player's or a story
    // character for 12 and 13); its number.
    int16_t add_unit(int16_t type);
    void delete_unit(int16_t id) { remove(id); }
    void clear() { units.clear(); }
    // The number of the first live chef with the special-chef flag, 0 for none.
    int find_special_chef() const;

  private:
    std::vector<std::unique_ptr<Unit>> units;
};

extern UnitArray unit_array;

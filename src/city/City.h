// A city of the game: for now its list of restaurants (1-based, not owned)
// and the ids of its decorations in decor_array.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/memory/DynArray.h"

class Firm;

class City {
  public:
    int get_firm_count() const { return int(firms.size()); }
    Firm* get_firm(int n) const { return n >= 1 && n <= get_firm_count() ? firms[size_t(n) - 1] : nullptr; }
    void add_firm(Firm* f) { firms.push_back(f); }
    void remove_firm(Firm* f);

    int get_decor_count() const { return decor_ids.size(); }
    // Entry n (from 1) of the decoration list, 0 out of range.
    int32_t get_decor_id(int n) const;
    void add_decor(int32_t id) { decor_ids.add(&id); }
    void remove_decor_entry(int n) { decor_ids.remove(n); }

    int16_t city_id = 0;  // its number in city_array

  private:
    std::vector<Firm*> firms;
    DynArray decor_ids{4, 100};
};

// The restaurants of the game in the order they were added (1-based). The
// occupier array owns them; this list only points at them.
#pragma once
#include <cstddef>
#include <vector>

#include "game/TickStep.h"

class Firm;

class FirmArray {
  public:
    int size() const { return int(firms.size()); }
    Firm* get(int n) const { return n >= 1 && n <= size() ? firms[size_t(n) - 1] : nullptr; }
    void add(Firm* f) { firms.push_back(f); }
    void remove(Firm* f);
    void clear() { firms.clear(); }

    // The day, month and year steps of every restaurant.
    void process_new_day(int days);
    void process_new_month();
    void process_new_year();
    TickStep day_step, month_step, year_step;

  private:
    std::vector<Firm*> firms;
};

extern FirmArray firm_array;

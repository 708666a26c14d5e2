// The companies of the game, records from 1; record 1 is the player's.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "firm/Group.h"
#include "game/TickStep.h"

class GroupArray {
  public:
    Group* get(int n) const { return n >= 1 && n <= size() ? groups[size_t(n) - 1].get() : nullptr; }
    int size() const { return int(groups.size()); }
    // The new company's number.
    int add_group(int16_t type, const char* name);
    void init_game() {}
    void delete_all() { groups.clear(); }

    void process_new_day(int days);
    void process_new_month();
    void process_new_year();
    TickStep day_step, month_step, year_step;

  private:
    std::vector<std::unique_ptr<Group>> groups;
};

extern GroupArray group_array;

// The franchises of the game; their day, month and year steps.
#pragma once
#include "game/TickStep.h"

class FranchiseArray {
  public:
    void process_new_day(int days);
    void process_new_month() { month_step.mark(); }
    void process_new_year() { year_step.mark(); }
    void init_game() {}
    void delete_all() {}
    TickStep day_step, month_step, year_step;
};

extern FranchiseArray franchise_array;

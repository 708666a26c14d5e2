// A chef of a restaurant's kitchen: tasks 8 and 9, cooking by default.
#pragma once
#include "unit/people/UnitStaff.h"

class UnitChef : public UnitStaff {
  public:
    UnitChef* as_chef() override { return this; }
    int can_work() const override { return 1; }
    int get_task_count() const override { return 2; }
    void select_default_task() override;
    void set_default_task() override;
    // Chefs keep the unique models' variants.
    void process() override { Unit::process(); }
    // A special chef may not leave with a closed restaurant.
    bool is_special_chef() const { return special_chef != 0; }
    // The player's own chef, who goes on the trips to places.
    uint8_t player_flag = 0;

  protected:
    const TaskTable* task_table() const override;
};

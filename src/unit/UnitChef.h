// A chef of a restaurant's kitchen.
#pragma once
#include "unit/UnitStaff.h"

class UnitChef : public UnitStaff {
  public:
    UnitChef* as_chef() override { return this; }
    int can_work() const override { return 1; }
    // A special chef may not leave with a closed restaurant.
    bool is_special_chef() const { return special_chef != 0; }
};

// A chef of a restaurant's kitchen.
#pragma once
#include "unit/UnitStaff.h"

class UnitChef : public UnitStaff {
  public:
    UnitChef* as_chef() override { return this; }
    // A special chef may not leave with a closed restaurant.
    bool is_special_chef() const { return special_chef != 0; }
};

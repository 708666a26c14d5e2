// A restaurant's staff member, as its restaurant's month step sees it: the
// monthly salary, the morale bonus of the month's profit and the month's
// working hours.
#pragma once
#include "unit/Unit.h"

class UnitStaff : public Unit {
  public:
    UnitStaff* as_staff() override { return this; }

    // The morale bonus of the restaurant's month profit; morale comes with
    // the staff's moods.
    void add_morale_bonus(float) {}
    // The month's working hours; they come with the staff's tasks.
    void apply_working_hours() {}

    float salary = 0;  // monthly pay
};

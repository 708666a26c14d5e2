// The economy: the interest rate that companies apply to their balance,
// drifting once a month. The drift itself comes with the goal conditions.
#pragma once
#include "game/TickStep.h"

class Economy {
  public:
    void init() {}
    // The monthly drift, from the clock's month step.
    void update() { update_step.mark(); }
    TickStep update_step;
    // Percent a year that companies pay on their loans.
    float interest_rate = 0;
};

extern Economy economy;

// The economy: the interest rate that companies apply to their balance,
// drifting once a month within "ECONOMY" "MAXDI" of "DEFLI".
#pragma once
#include "game/TickStep.h"

class Economy {
  public:
    // The constants from the game parameters; the rate back at "DEFLI".
    void init();
    // The constants only: the rate drifts on (the city view's activation,
    // which also follows a load, keeps a saved rate).
    void read_constants();
    void deinit() {}
    // The monthly drift, from the clock's month step: a random step of 0.1
    // to 1.0 towards a random position between the bounds, so the rate tends
    // back to DEFLI; held to DEFLI +- MAXDI.
    void update();
    TickStep update_step;
    // Percent a year that companies pay on their loans.
    float interest_rate = 0;
    // Shared constants, read by `init`.
    static inline float default_rate = 0, max_deviation = 0;
};

extern Economy economy;

// The random special customers: their parameter records by request number,
// read for a scenario.
#pragma once

class RandCust {
  public:
    void init() {}
    void reset() {}
    void load(int scenario) { (void)scenario; }
};

inline RandCust rand_cust;

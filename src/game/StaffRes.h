// The staff table and the hiring candidates of each city; `reset` drops the
// state a game left in it.
#pragma once
#include "game/ResTable.h"

class StaffRes : public ResTable {
  public:
    void reset() {}

  protected:
    void load() override {}
    void free_records() override {}
};

inline StaffRes staff_res;

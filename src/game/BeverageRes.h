// The beverage table.
#pragma once
#include "game/ResTable.h"

class BeverageRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline BeverageRes beverage_res;

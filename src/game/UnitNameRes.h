// The character names.
#pragma once
#include "game/ResTable.h"

class UnitNameRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline UnitNameRes unit_name_res;

// The building table.
#pragma once
#include "game/ResTable.h"

class BuildingRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline BuildingRes building_res;

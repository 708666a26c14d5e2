// The building names.
#pragma once
#include "game/ResTable.h"

class BuildingNameRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline BuildingNameRes building_name_res;
